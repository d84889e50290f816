// Small building blocks for synthesising the game's sounds: mono buffers at one sample rate,
// filters, envelopes and mixing. Everything is seeded, so the same sources give the same bytes.
#pragma once

#include <cstddef>
#include <vector>

#include "tools/assetgen/seeded_random.h"

namespace corvel {

inline constexpr int kSampleRate = 22050;
using Samples = std::vector<float>;

std::size_t SampleCount(double seconds);
Samples Silence(double seconds);

// Adds `source` times `gain` into `target` from `atSeconds` on, growing `target` if needed.
void MixInto(Samples& target, const Samples& source, double atSeconds, double gain = 1.0);

// Linear fade in and out, so a sound starts and ends at silence (no click).
void FadeEnds(Samples& samples, double fadeInSeconds, double fadeOutSeconds);

// Scales so the loudest sample is `peak` (0..1).
void Normalize(Samples& samples, double peak);

// First-order filters and a band-pass biquad, run in place.
void LowPass(Samples& samples, double cutoffHz);
void HighPass(Samples& samples, double cutoffHz);
void BandPass(Samples& samples, double centreHz, double q);

// White noise in -1..1.
Samples Noise(double seconds, SeededRandom& random);

// Multiplies by exp(-t / decaySeconds) after an attack ramp of `attackSeconds`.
void Decay(Samples& samples, double attackSeconds, double decaySeconds);

// A sine whose frequency glides exponentially from `startHz` to `endHz`.
Samples Sweep(double startHz, double endHz, double seconds);

}  // namespace corvel

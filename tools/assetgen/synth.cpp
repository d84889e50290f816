/*
 * Implements the mono building blocks on float buffers at kSampleRate. Durations in seconds are
 * turned into sample counts by SampleCount. Generators return new buffers, while the filters and
 * envelopes change a buffer in place, so callers chain them freely.
 */
#include "tools/assetgen/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvel {
namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
}

std::size_t SampleCount(double seconds) {
    // This rounds to the nearest sample and clamps negatives to zero: 0.04 s gives 882.5 → 882
    // samples.
    return static_cast<std::size_t>(std::max(0.0, seconds) * kSampleRate + 0.5);
}

Samples Silence(double seconds) {
    return Samples(SampleCount(seconds), 0.0f);
}

void MixInto(Samples& target, const Samples& source, double atSeconds, double gain) {
    const std::size_t start = SampleCount(atSeconds);
    if (target.size() < start + source.size()) target.resize(start + source.size(), 0.0f);
    for (std::size_t i = 0; i < source.size(); ++i) {
        target[start + i] += static_cast<float>(source[i] * gain);
    }
}

void FadeEnds(Samples& samples, double fadeInSeconds, double fadeOutSeconds) {
    const std::size_t n = samples.size();
    // Each fade covers at least one sample, so the first and last samples always become zero. When
    // a fade is longer than the buffer, it is capped at the buffer's length.
    const std::size_t in = std::min(n, std::max<std::size_t>(1, SampleCount(fadeInSeconds)));
    const std::size_t out = std::min(n, std::max<std::size_t>(1, SampleCount(fadeOutSeconds)));
    for (std::size_t i = 0; i < in; ++i)
        samples[i] *= static_cast<float>(i) / in;
    for (std::size_t i = 0; i < out; ++i)
        samples[n - 1 - i] *= static_cast<float>(i) / out;
}

void Normalize(Samples& samples, double peak) {
    float loudest = 0.0f;
    for (float s : samples)
        loudest = std::max(loudest, std::abs(s));
    // An all-zero buffer has no peak to scale and is left unchanged.
    if (loudest <= 0.0f) return;
    const float scale = static_cast<float>(peak) / loudest;
    for (float& s : samples)
        s *= scale;
}

void LowPass(Samples& samples, double cutoffHz) {
    // This is a one-pole smoother. At 700 Hz, a = 1 − exp(−0.1995) ≈ 0.181, so each output moves
    // 18% of the way to the input.
    const double a = 1.0 - std::exp(-kTwoPi * cutoffHz / kSampleRate);
    double y = 0.0;
    for (float& s : samples) {
        y += a * (s - y);
        s = static_cast<float>(y);
    }
}

void HighPass(Samples& samples, double cutoffHz) {
    const double a = 1.0 - std::exp(-kTwoPi * cutoffHz / kSampleRate);
    double low = 0.0;
    for (float& s : samples) {
        low += a * (s - low);
        // The high-pass is the input minus its own low-passed part.
        s = static_cast<float>(s - low);
    }
}

void BandPass(Samples& samples, double centreHz, double q) {
    // RBJ band-pass with constant 0 dB peak gain.
    const double w = kTwoPi * centreHz / kSampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    const double b0 = alpha / a0, b2 = -alpha / a0;
    const double a1 = -2.0 * std::cos(w) / a0, a2 = (1.0 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (float& s : samples) {
        const double x = s;
        const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        s = static_cast<float>(y);
    }
}

Samples Noise(double seconds, SeededRandom& random) {
    Samples samples(SampleCount(seconds));
    for (float& s : samples)
        s = static_cast<float>(random.Range(-1.0, 1.0));
    return samples;
}

void Decay(Samples& samples, double attackSeconds, double decaySeconds) {
    const std::size_t attack = SampleCount(attackSeconds);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The exponential runs from t = 0, so the attack ramp shapes its start rather than
        // delaying it.
        double gain = std::exp(-t / decaySeconds);
        if (i < attack) gain *= static_cast<double>(i) / attack;
        samples[i] *= static_cast<float>(gain);
    }
}

Samples Sweep(double startHz, double endHz, double seconds) {
    Samples samples(SampleCount(seconds));
    double phase = 0.0;
    // Frequency follows i / n, and n is at least 1 so an empty sweep never divides by zero.
    // startHz must be non-zero for the ratio.
    const double n = static_cast<double>(std::max<std::size_t>(1, samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double f = startHz * std::pow(endHz / startHz, static_cast<double>(i) / n);
        // Accumulating phase keeps the wave continuous while its frequency changes.
        phase += kTwoPi * f / kSampleRate;
        samples[i] = static_cast<float>(std::sin(phase));
    }
    return samples;
}

}  // namespace corvel

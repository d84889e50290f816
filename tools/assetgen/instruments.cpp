/*
 * Synthesises single notes and drum strokes as sample buffers at kSampleRate from synth.h's noise,
 * filter, sweep, decay and mixing helpers. The brass and fife notes are SampleCount(seconds) long,
 * rise from zero in their attack and ramp back towards zero at their end.
 */
#include "tools/assetgen/instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvel {
namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
}

double NoteHz(int midi) {
    // Twelve equal steps per octave from A 440: note 81 gives 880 Hz, note 57 gives 220 Hz.
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

Samples BrassNote(double hz, double seconds, double loud) {
    Samples note(SampleCount(seconds));
    for (std::size_t i = 0; i < note.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Linear rise over the first 40 ms and fall over the last 60 ms.
        const double attack = std::min(1.0, t / 0.04);
        const double release = std::clamp((seconds - t) / 0.06, 0.0, 1.0);
        // Brightness grows from 0.35 to 0.35 + 0.65 * loud as the attack completes; harmonic k is
        // weighted bright^(k-1) / k, so a loud note gains upper harmonics.
        const double bright = 0.35 + 0.65 * attack * loud;
        double v = 0.0;
        for (int k = 1; k <= 8; ++k) {
            // Harmonics at or above kSampleRate / 2.2, just under half the sample rate, are left
            // out so none folds back as a false tone.
            if (hz * k > kSampleRate / 2.2) break;
            v += std::pow(bright, k - 1) * std::sin(kTwoPi * hz * k * t) / k;
        }
        note[i] = static_cast<float>(v * attack * release);
    }
    return note;
}

Samples FifeNote(double hz, double seconds, SeededRandom& random) {
    Samples note(SampleCount(seconds));
    Samples breath = Noise(seconds, random);
    // Breath noise is band-passed around twice the pitch, capped below kSampleRate / 2.5.
    BandPass(breath, std::min(hz * 2.0, kSampleRate / 2.5), 3.0);
    double phase = 0.0;
    for (std::size_t i = 0; i < note.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double attack = std::min(1.0, t / 0.025);
        const double release = std::clamp((seconds - t) / 0.04, 0.0, 1.0);
        const double vibrato = 1.0 + 0.004 * std::min(1.0, t / 0.25) * std::sin(kTwoPi * 5.5 * t);
        // Phase is accumulated per sample, so the vibrato, 0.4% at 5.5 Hz and growing in over 250
        // ms, bends the pitch without jumps.
        phase += kTwoPi * hz * vibrato / kSampleRate;
        const double tone =
            std::sin(phase) + 0.22 * std::sin(2 * phase) + 0.07 * std::sin(3 * phase);
        const double chiff = 0.35 * std::exp(-t / 0.02);  // the tongued start
        note[i] = static_cast<float>((tone + (0.12 + chiff) * breath[i] * 3.0) * attack * release);
    }
    return note;
}

Samples SnareStroke(SeededRandom& random, double loud) {
    // A 0.3 s buffer holding a high-passed noise rattle and a short falling skin tone, both scaled
    // by loud.
    Samples hit = Silence(0.3);
    Samples rattle = Noise(0.25, random);
    HighPass(rattle, 1200.0);
    Decay(rattle, 0.001, 0.06);
    MixInto(hit, rattle, 0.0, 0.7 * loud);
    Samples skin = Sweep(240.0, 180.0, 0.15);
    Decay(skin, 0.001, 0.03);
    MixInto(hit, skin, 0.0, 0.5 * loud);
    return hit;
}

Samples BassDrumStroke(double loud) {
    Samples boom = Sweep(80.0, 45.0, 0.35);
    Decay(boom, 0.002, 0.1);
    for (float& v : boom)
        v *= static_cast<float>(loud);
    return boom;
}

}  // namespace corvel

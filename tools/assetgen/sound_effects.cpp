/*
 * Builds every short sound effect from the synth blocks. Each generator seeds its own SeededRandom
 * with a fixed number and places noise bursts, sweeps and instrument strokes with MixInto at set
 * times and gains. These layers are shaped with filters and Decay. Every result passes through
 * Finished, which trims to kEffectLength, normalizes to a peak and fades the ends. The battle
 * sounds share CannonShot, Musketry and Rumble, and also pass through Saturate first.
 * SynthesiseEffects calls each generator once and pairs its buffer with an output path.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/assetgen/asset_list.h"
#include "tools/assetgen/instruments.h"
#include "tools/assetgen/sounds.h"

namespace corvel {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kEffectLength = 1.85;  // every effect stays under two seconds

// A cannon shot: the crack of the charge, the low thump and the rolling echo. `distance` 0 near
// to 1 far: farther shots lose their crack and their high end.
Samples CannonShot(SeededRandom& random, double distance) {
    // Every layer below ends by 1.32 s (the echo starts at 0.12 s and lasts 1.2 s), so the 1.4 s
    // buffer holds the whole shot.
    Samples shot = Silence(1.4);
    Samples thump = Sweep(95.0, 38.0, 0.9);
    Decay(thump, 0.004, 0.22);
    MixInto(shot, thump, 0.0, 0.9);
    Samples body = Noise(1.3, random);
    // Two low-passes in series roll off more steeply than one. Distance lowers both cutoffs: at
    // 0.85 they become 317.5 Hz and 475 Hz, against 700 and 900 Hz at 0.
    LowPass(body, 700.0 - 450.0 * distance);
    LowPass(body, 900.0 - 500.0 * distance);
    // Farther shots also linger: the decay time grows from 0.28 s at distance 0 to 0.48 s at 1.
    Decay(body, 0.003, 0.28 + 0.2 * distance);
    MixInto(shot, body, 0.0, 2.4);
    // The crack is added only below distance 0.6, and its gain falls with distance: at 0.1 it is
    // 0.8 × 0.9 = 0.72.
    if (distance < 0.6) {
        Samples crack = Noise(0.05, random);
        HighPass(crack, 1500.0);
        Decay(crack, 0.0005, 0.01);
        MixInto(shot, crack, 0.0, 0.8 * (1.0 - distance));
    }
    Samples echo = Noise(1.2, random);
    LowPass(echo, 300.0);
    LowPass(echo, 300.0);
    Decay(echo, 0.08, 0.35);
    // The echo's slow 0.08 s attack lets it swell in behind the charge instead of starting
    // sharply.
    MixInto(shot, echo, 0.12, 1.6);
    return shot;
}

// One musket going off: a sharp band-limited pop.
Samples MusketPop(SeededRandom& random, double distance) {
    Samples pop = Noise(0.12, random);
    // The band centre is drawn anew for each pop and lowered by distance. At 0.4, the 1200–2600 Hz
    // range becomes 960–2080 Hz.
    BandPass(pop, random.Range(1200.0, 2600.0) * (1.0 - 0.5 * distance), 0.9);
    Decay(pop, 0.001, 0.018 + 0.02 * distance);
    Samples body = Noise(0.12, random);
    LowPass(body, 500.0);
    Decay(body, 0.002, 0.035);
    MixInto(pop, body, 0.0, 1.5);
    return pop;
}

// Many muskets: `shots` pops spread over `spread` seconds from `start`.
void Musketry(Samples& into, SeededRandom& random, double start, double spread, int shots,
              double distance, double gain) {
    // Each pop gets its own start in [start, start + spread) and a gain between half and all of
    // `gain`. Overlapping pops simply add.
    for (int i = 0; i < shots; ++i) {
        MixInto(into, MusketPop(random, distance), start + random.Range(0.0, spread),
                gain * random.Range(0.5, 1.0));
    }
}

// Rumble is noise through two 160 Hz low-passes. It is not normalized, so callers set its level
// with the mix gain.
Samples Rumble(SeededRandom& random, double seconds) {
    Samples rumble = Noise(seconds, random);
    LowPass(rumble, 160.0);
    LowPass(rumble, 160.0);
    return rumble;
}

// For Click's 0.04 s (882 samples), the fade-out is min(0.12, 0.012) = 0.012 s, or 265 samples.
// The 0.3 factor stops a short sound from being mostly fade.
Samples Finished(Samples samples, double peak = 0.89) {
    samples.resize(std::min(samples.size(), SampleCount(kEffectLength)));
    Normalize(samples, peak);
    const double seconds = static_cast<double>(samples.size()) / kSampleRate;
    FadeEnds(samples, 0.004, std::min(0.12, seconds * 0.3));
    return samples;
}

// Gunfire is all peaks: a gentle saturation brings its body up to the level of the other sounds.
void Saturate(Samples& samples, double drive) {
    Normalize(samples, 1.0);
    // Dividing by tanh(drive) maps ±1 back to ±1 while lifting small values. With drive 2.5,
    // tanh(2.5) ≈ 0.987, so a sample of 0.1 becomes tanh(0.25) / 0.987 ≈ 0.25.
    const double scale = 1.0 / std::tanh(drive);
    for (float& s : samples)
        s = static_cast<float>(std::tanh(drive * s) * scale);
}

Samples Battlefield(int number) {
    // The seed depends only on `number`, so each battle sound is the same on every run.
    SeededRandom random(100 + static_cast<std::uint64_t>(number));
    Samples s = Silence(kEffectLength);
    // Numbers 1 to 6 pick a scene; 7 and any other value take the full-field default. A layer may
    // run past kEffectLength: the battery's last shot, at 0.98 s, lasts until 2.38 s. Finished
    // cuts it.
    switch (number) {
        case 1:  // a single gun close by
            MixInto(s, CannonShot(random, 0.1), 0.02);
            break;
        case 2:  // a battery firing down the line
            for (int i = 0; i < 4; ++i)
                MixInto(s, CannonShot(random, 0.3 + 0.1 * i), 0.02 + 0.32 * i, 0.9 - 0.1 * i);
            break;
        case 3:  // a battalion volley
            Musketry(s, random, 0.05, 0.18, 60, 0.2, 0.5);
            Musketry(s, random, 0.3, 1.2, 14, 0.3, 0.3);
            break;
        case 4:  // ragged skirmish fire
            Musketry(s, random, 0.02, 1.7, 40, 0.4, 0.6);
            break;
        case 5:  // volley answered by a gun
            Musketry(s, random, 0.02, 0.2, 50, 0.3, 0.45);
            MixInto(s, CannonShot(random, 0.2), 0.7, 0.9);
            break;
        case 6:  // distant cannonade
            MixInto(s, Rumble(random, kEffectLength), 0.0, 1.2);
            for (int i = 0; i < 5; ++i)
                MixInto(s, CannonShot(random, 0.85), random.Range(0.0, 1.2), 0.6);
            break;
        default:  // the whole field at once
            MixInto(s, Rumble(random, kEffectLength), 0.0, 1.0);
            Musketry(s, random, 0.0, 1.7, 70, 0.5, 0.35);
            MixInto(s, CannonShot(random, 0.4), 0.15, 0.7);
            MixInto(s, CannonShot(random, 0.6), 0.95, 0.6);
            break;
    }
    Saturate(s, 2.5);
    return Finished(std::move(s));
}

Samples DrumHit(SeededRandom& random, bool snare, double loud) {
    // The bass stroke is given no `random`, so only snare strokes draw from the sequence here.
    return snare ? SnareStroke(random, loud) : BassDrumStroke(loud);
}

Samples Victory() {
    SeededRandom random(7);
    Samples s = Silence(kEffectLength);
    // A rising call: G C E G, then the held top C over a drum.
    const int notes[] = {67, 72, 76, 79};
    // Call notes last 0.16 s and start at 0.02, 0.17, 0.32 and 0.47 s. The held pair enters at
    // 0.62 s and ends at 1.72 s, inside kEffectLength.
    for (int i = 0; i < 4; ++i)
        MixInto(s, BrassNote(NoteHz(notes[i]), 0.16, 0.8), 0.02 + 0.15 * i, 0.5);
    MixInto(s, BrassNote(NoteHz(84), 1.1, 1.0), 0.62, 0.5);
    MixInto(s, BrassNote(NoteHz(76), 1.1, 0.8), 0.62, 0.3);
    MixInto(s, DrumHit(random, false, 1.0), 0.62, 0.6);
    return Finished(std::move(s));
}

Samples Defeat() {
    SeededRandom random(8);
    Samples s = Silence(kEffectLength);
    // A falling minor line on a muted horn, with a slow muffled drum.
    const int notes[] = {64, 62, 60, 59};
    // Notes start at 0.02, 0.38, 0.74 and 1.10 s. The last is held 0.75 s and so ends exactly at
    // kEffectLength.
    for (int i = 0; i < 4; ++i) {
        Samples note = BrassNote(NoteHz(notes[i]), i == 3 ? 0.75 : 0.36, 0.3);
        LowPass(note, 1400.0);
        MixInto(s, note, 0.02 + 0.36 * i, 0.6);
    }
    // Drum strokes fall at 0.02, 0.74 and 1.46 s; the first two land with the first and third
    // notes.
    for (int i = 0; i < 3; ++i)
        MixInto(s, DrumHit(random, false, 0.8), 0.02 + 0.72 * i, 0.5);
    return Finished(std::move(s));
}

// Mallet on timber: a few resonant modes and a dull knock.
Samples Knock(SeededRandom& random) {
    Samples knock = Silence(0.3);
    for (double mode : {420.0, 730.0, 1150.0}) {
        // Each mode starts up to 5% off its pitch and glides to it, so no two knocks are alike.
        Samples ring = Sweep(mode * random.Range(0.95, 1.05), mode, 0.3);
        Decay(ring, 0.0005, 0.03);
        MixInto(knock, ring, 0.0, 0.4);
    }
    Samples thud = Noise(0.1, random);
    LowPass(thud, 900.0);
    Decay(thud, 0.0005, 0.015);
    MixInto(knock, thud, 0.0, 2.0);
    return knock;
}

Samples BridgeBuilt() {
    SeededRandom random(9);
    Samples s = Silence(kEffectLength);
    // Six blows, the last three closer together. The creak follows at 1.45 s and ends by 1.8 s.
    const double times[] = {0.02, 0.30, 0.58, 0.86, 1.04, 1.22};
    for (double t : times)
        MixInto(s, Knock(random), t, random.Range(0.7, 1.0));
    // the timber settling
    Samples creak = Sweep(180.0, 120.0, 0.35);
    // Taking the sign turns the sweep into a harmonic-rich square wave, from which the 600 Hz
    // band-pass picks.
    for (std::size_t i = 0; i < creak.size(); ++i)
        creak[i] = creak[i] > 0 ? 0.6f : -0.6f;
    BandPass(creak, 600.0, 2.0);
    Decay(creak, 0.05, 0.15);
    MixInto(s, creak, 1.45, 0.5);
    return Finished(std::move(s));
}

Samples BridgeDestroyed() {
    SeededRandom random(10);
    Samples s = Silence(kEffectLength);
    MixInto(s, CannonShot(random, 0.15), 0.02, 1.0);
    Samples blast = Noise(1.4, random);
    LowPass(blast, 1200.0);
    Decay(blast, 0.01, 0.3);
    MixInto(s, blast, 0.03, 0.9);
    // timbers falling into the water
    for (int i = 0; i < 7; ++i) {
        // Seven splashes start between 0.55 and 1.5 s, after the blast. A late one can last until
        // 1.8 s.
        Samples splash = Noise(0.3, random);
        BandPass(splash, random.Range(500.0, 1500.0), 1.2);
        Decay(splash, 0.01, 0.07);
        MixInto(s, splash, random.Range(0.55, 1.5), 0.8);
    }
    return Finished(std::move(s));
}

Samples PaperRustle() {
    SeededRandom random(11);
    Samples s = Silence(1.0);
    // The 26 crinkles start anywhere in the first 0.85 s, each with its own band and decay, so the
    // rustle has no regular rhythm.
    for (int i = 0; i < 26; ++i) {
        Samples crinkle = Noise(0.08, random);
        BandPass(crinkle, random.Range(2500.0, 6000.0), 1.5);
        Decay(crinkle, 0.002, random.Range(0.008, 0.03));
        MixInto(s, crinkle, random.Range(0.0, 0.85), random.Range(0.3, 1.0));
    }
    Samples hiss = Noise(1.0, random);
    BandPass(hiss, 3500.0, 0.7);
    Decay(hiss, 0.15, 0.4);
    MixInto(s, hiss, 0.0, 0.2);
    return Finished(std::move(s), 0.7);
}

Samples Chirp(double fromHz, double toHz, double seconds) {
    Samples chirp = Sweep(fromHz, toHz, seconds);
    // Attack and decay scale with length: a 0.06 s chirp swells over 18 ms and decays with a 30 ms
    // time constant.
    Decay(chirp, seconds * 0.3, seconds * 0.5);
    return chirp;
}

Samples ClearWeather() {
    SeededRandom random(12);
    Samples s = Rumble(random, kEffectLength);  // a light breeze
    // The breeze is scaled to 0.6 before the chirps go in. This fixes its level against them,
    // since Finished then scales both together.
    BandPass(s, 400.0, 0.5);
    for (float& v : s)
        v *= 0.6f;
    double t = 0.1;
    // Groups start only while t < 1.6, but every note of a started group is placed, so the last
    // group can run past 1.6 s. Notes in a group are 0.08 s apart, followed by a 0.12–0.35 s gap.
    while (t < 1.6) {
        const int notes = 2 + random.Below(4);
        const double base = random.Range(2600.0, 4200.0);
        for (int k = 0; k < notes; ++k) {
            MixInto(s, Chirp(base * random.Range(0.9, 1.1), base * random.Range(1.2, 1.5), 0.06), t,
                    0.25);
            t += 0.08;
        }
        t += random.Range(0.12, 0.35);
    }
    return Finished(std::move(s), 0.7);
}

Samples Rain() {
    SeededRandom random(13);
    Samples s = Noise(kEffectLength, random);
    HighPass(s, 800.0);
    LowPass(s, 6000.0);
    for (float& v : s)
        v *= 0.35f;
    for (int i = 0; i < 90; ++i) {
        Samples drop = Noise(0.03, random);
        BandPass(drop, random.Range(2000.0, 5000.0), 3.0);
        Decay(drop, 0.0005, 0.006);
        // The latest start is kEffectLength − 0.05, so each 30 ms drop fits inside the buffer.
        MixInto(s, drop, random.Range(0.0, kEffectLength - 0.05), random.Range(0.5, 1.5));
    }
    Samples out = std::move(s);
    // These long fades make the rain rise and fall. Finished's shorter fades then apply on top.
    FadeEnds(out, 0.25, 0.3);
    return Finished(std::move(out), 0.6);
}

Samples Snow() {
    SeededRandom random(14);
    Samples wind = Noise(kEffectLength, random);
    // a hollow wind whose pitch and strength swell and fall
    Samples out(wind.size(), 0.0f);
    // The filter state carries across samples while the coefficients change with the moving
    // centre. This is why BandPass, with its fixed centre, is not used.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (std::size_t i = 0; i < wind.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The centre swings between 260 and 780 Hz once every 1 / 0.45 ≈ 2.2 s. The 6.0 in alpha
        // plays the role of q.
        const double centre = 520.0 + 260.0 * std::sin(kTwoPi * 0.45 * t);
        const double w = kTwoPi * centre / kSampleRate, alpha = std::sin(w) / (2.0 * 6.0);
        const double a0 = 1 + alpha;
        const double y =
            (alpha * wind[i] - alpha * x2 + 2 * std::cos(w) * y1 - (1 - alpha) * y2) / a0;
        x2 = x1;
        x1 = wind[i];
        y2 = y1;
        y1 = y;
        // A second swell at 0.5 Hz scales the level between 0.1 and 1.0.
        out[i] = static_cast<float>(y * (0.55 + 0.45 * std::sin(kTwoPi * 0.5 * t - 1.2)));
    }
    FadeEnds(out, 0.3, 0.4);
    return Finished(std::move(out), 0.6);
}

Samples TurnProcess() {
    SeededRandom random(15);
    Samples s = Silence(kEffectLength);
    // a roll that swells, closed by an accented stroke with the bass drum
    double t = 0.02;
    // There are 27 strokes, 45 ms apart from 0.02 to 1.19 s, with loudness rising from about 0.26
    // to 0.85.
    for (; t < 1.2; t += 0.045) {
        MixInto(s, DrumHit(random, true, 0.25 + 0.6 * t / 1.2), t, 1.0);
    }
    MixInto(s, DrumHit(random, true, 1.0), 1.25, 1.0);
    MixInto(s, DrumHit(random, false, 1.0), 1.25, 1.2);
    return Finished(std::move(s));
}

Samples Click() {
    Samples s = Sweep(2400.0, 1800.0, 0.04);
    Decay(s, 0.0005, 0.006);
    return Finished(std::move(s), 0.6);
}

Samples Legal() {
    Samples s = Silence(0.2);
    // Equal start and end make Sweep a steady tone. The 990 Hz note, a fifth above, enters at 70
    // ms, before the first ends at 80 ms.
    Samples first = Sweep(660.0, 660.0, 0.08), second = Sweep(990.0, 990.0, 0.11);
    Decay(first, 0.004, 0.05);
    Decay(second, 0.004, 0.06);
    MixInto(s, first, 0.0, 1.0);
    MixInto(s, second, 0.07, 1.0);
    return Finished(std::move(s), 0.6);
}

Samples Illegal() {
    Samples s = Sweep(150.0, 130.0, 0.28);
    for (float& v : s)
        v = v > 0 ? 0.5f : -0.5f;  // a buzz
    LowPass(s, 1800.0);
    Decay(s, 0.005, 0.2);
    return Finished(std::move(s), 0.6);
}

Samples Shuffle() {
    SeededRandom random(16);
    Samples s = Silence(0.6);
    for (int i = 0; i < 18; ++i) {
        Samples flick = Noise(0.05, random);
        BandPass(flick, random.Range(3000.0, 5000.0), 1.0);
        Decay(flick, 0.001, 0.008);
        // Flicks come every 28 ms with up to 8 ms of jitter. The last ends by 0.554 s, within the
        // 0.6 s buffer.
        MixInto(s, flick, 0.02 + i * 0.028 + random.Range(0.0, 0.008), random.Range(0.6, 1.0));
    }
    return Finished(std::move(s), 0.6);
}

Samples Hoofbeats() {
    SeededRandom random(17);
    Samples s = Silence(kEffectLength);
    // a gallop: three beats and a pause, again and again
    for (double bar = 0.02; bar < 1.6; bar += 0.36) {
        // Bars start at 0.02, 0.38, 0.74, 1.10 and 1.46 s, which gives five gallops of three beats
        // each.
        for (double beat : {0.0, 0.07, 0.14}) {
            Samples hoof = Noise(0.12, random);
            LowPass(hoof, 700.0);
            Decay(hoof, 0.001, 0.02);
            Samples thud = Sweep(140.0, 90.0, 0.1);
            Decay(thud, 0.001, 0.025);
            MixInto(hoof, thud, 0.0, 0.5);
            MixInto(s, hoof, bar + beat + random.Range(0.0, 0.01), random.Range(0.7, 1.0));
        }
    }
    return Finished(std::move(s));
}

}  // namespace

// Seven battle sounds come first, then fourteen others. Because each generator seeds its own
// SeededRandom, reordering these calls changes no sound.
std::vector<NamedSound> SynthesiseEffects() {
    std::vector<NamedSound> out;
    for (int n = 1; n <= 7; ++n)
        out.push_back({BattlefieldSoundPath(n), Battlefield(n)});
    out.push_back({"sound/InBattleVictory.wav", Victory()});
    out.push_back({"sound/InBattleDefeat.wav", Defeat()});
    out.push_back({"sound/BridgeRepair-Built.wav", BridgeBuilt()});
    out.push_back({"sound/BridgeDestroyed.wav", BridgeDestroyed()});
    out.push_back({"sound/paper-rustle.wav", PaperRustle()});
    out.push_back({"sound/Clear.wav", ClearWeather()});
    out.push_back({"sound/Rain.wav", Rain()});
    out.push_back({"sound/Snow.wav", Snow()});
    out.push_back({"sound/TurnProcess.wav", TurnProcess()});
    out.push_back({"sound/click.wav", Click()});
    out.push_back({"sound/legal.wav", Legal()});
    out.push_back({"sound/illegal.wav", Illegal()});
    out.push_back({"sound/shuffle.wav", Shuffle()});
    out.push_back({"sound/ArmyMovCav.wav", Hoofbeats()});
    return out;
}

}  // namespace corvel

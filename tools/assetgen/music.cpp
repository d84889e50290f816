// Fife and drum music, all original tunes written for this game: the intro theme and five short
// marches. Tunes are written as note names with octave and a length in sixteenths ("F#5/2"),
// "R" a rest.
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/assetgen/asset_list.h"
#include "tools/assetgen/instruments.h"
#include "tools/assetgen/sounds.h"

namespace corvel {
namespace {

struct Note {
    // ParsePitch can return 0 only for a name below octave 0 (for example "Cb-" is already
    // rejected), so 0 is left free to mean a rest.
    int midi;  // 0 for a rest
    int sixteenths;
};

// "G5", "F#5", "Bb4" to a MIDI number; throws on anything else so a typing slip in a tune stops
// the build.
int ParsePitch(std::string_view name) {
    // Semitone offsets from C, indexed by letter minus 'A', so 'F' is index 5 and gives 5.
    static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
        throw std::invalid_argument(std::string(name));
    int semitone = kSteps[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#')
        ++semitone, ++at;
    else if (name[at] == 'b')
        --semitone, ++at;
    // Exactly one octave digit must follow the letter and accidental, so "G10" or "F#" is
    // rejected.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '9')
        throw std::invalid_argument(std::string(name));
    // Octave 4 maps to 60, so C4 gives 60, "F#5" gives 12*6+5+1 = 78 and "Bb4" gives 12*5+11-1 =
    // 70.
    return 12 * (name[at] - '0' + 1) + semitone;
}

std::vector<Note> ParseTune(std::string_view text, int sixteenthsPerBar) {
    std::vector<Note> notes;
    std::string spaced;
    // Bar lines are padded with spaces so "A5/8|F#5/4" still splits into separate tokens for the
    // stream.
    for (char c : text) {
        if (c == '|')
            spaced += " | ";
        else
            spaced += c;
    }
    std::istringstream in{spaced};
    std::string token;
    int total = 0;
    while (in >> token) {
        if (token == "|") {
            // Only the running total is checked at each bar line, so the error fires when the
            // notes so far stop on a point between bar lines.
            if (total % sixteenthsPerBar != 0)
                throw std::invalid_argument("bar length before " + token);
            continue;
        }
        const auto slash = token.find('/');
        if (slash == std::string::npos) throw std::invalid_argument(token);
        const std::string pitch = token.substr(0, slash);
        // std::stoi throws std::invalid_argument on a length that is not a number, which also
        // stops the build.
        const int length = std::stoi(token.substr(slash + 1));
        notes.push_back({pitch == "R" ? 0 : ParsePitch(pitch), length});
        total += length;
    }
    // Catches a last bar left short when the text does not end with a bar line.
    if (total % sixteenthsPerBar != 0) throw std::invalid_argument("tune does not fill its bars");
    return notes;
}

struct Tune {
    std::string_view partA, partB;
    int beatsPerMinute;    // quarter notes
    int sixteenthsPerBar;  // 8 for 2/4, 16 for 4/4
    int introBars;         // drums alone before the fife comes in
};

// At 112 quarters a minute a sixteenth lasts 60/112/4 ≈ 0.134 s. Each part has 8 bars of 16, with
// one bar of drums before the fife enters.
constexpr Tune kIntroTheme{
    "D5/4 D5/3 E5/1 F#5/4 F#5/4 | A5/8 F#5/4 D5/4 | G5/4 G5/3 F#5/1 E5/4 G5/4 | F#5/12 R/4 |"
    "A5/4 A5/3 B5/1 C#6/4 A5/4 | D6/6 C#6/2 B5/4 A5/4 | G5/4 E5/4 F#5/4 E5/4 | D5/12 R/4 |",
    "F#5/4 A5/4 D6/4 A5/4 | B5/6 A5/2 G5/8 | E5/4 G5/4 C#6/4 B5/4 | A5/12 R/4 |"
    "D6/4 C#6/4 B5/4 A5/4 | G5/4 F#5/4 E5/4 D5/4 | E5/6 F#5/2 E5/4 C#5/4 | D5/12 R/4 |",
    112, 16, 1};

// Marches are in 2/4, 8 sixteenths a bar, with two bars of drums in front. Each part has 8 bars,
// so a march runs 2 + 8 + 8 + 8 = 26 bars.
constexpr Tune kMarches[5] = {
    {"G5/4 D5/2 G5/2 | B5/4 A5/2 G5/2 | A5/2 B5/2 C6/2 A5/2 | B5/6 G5/2 |"
     "D6/4 C6/2 B5/2 | C6/4 B5/2 A5/2 | B5/2 A5/2 G5/2 F#5/2 | G5/6 R/2 |",
     "D6/2 D6/2 E6/2 D6/2 | C6/4 A5/4 | C6/2 C6/2 D6/2 C6/2 | B5/4 G5/4 |"
     "A5/2 B5/2 C6/2 D6/2 | E6/4 D6/2 C6/2 | B5/2 A5/2 G5/2 A5/2 | G5/6 R/2 |",
     116, 8, 2},
    {"A5/2 F#5/2 A5/2 D6/2 | C#6/2 B5/2 A5/4 | G5/2 B5/2 E6/2 D6/2 | C#6/6 A5/2 |"
     "B5/2 C#6/2 D6/2 B5/2 | A5/2 F#5/2 D5/4 | E5/2 F#5/2 G5/2 E5/2 | D5/6 R/2 |",
     "F#6/4 E6/2 D6/2 | E6/4 C#6/4 | D6/2 C#6/2 B5/2 A5/2 | B5/6 R/2 |"
     "G5/2 A5/2 B5/2 G5/2 | A5/2 B5/2 C#6/2 A5/2 | D6/2 A5/2 C#6/2 E6/2 | D6/6 R/2 |",
     124, 8, 2},
    {"E5/4 B5/4 | B5/2 A5/2 G5/2 F#5/2 | G5/4 E5/4 | B4/6 R/2 |"
     "E5/2 F#5/2 G5/2 A5/2 | B5/4 C6/2 B5/2 | A5/2 G5/2 F#5/2 D#5/2 | E5/6 R/2 |",
     "G5/2 G5/2 A5/2 B5/2 | C6/4 B5/4 | A5/2 A5/2 B5/2 C6/2 | D6/4 B5/4 |"
     "E6/2 D6/2 C6/2 B5/2 | A5/4 G5/2 F#5/2 | G5/2 F#5/2 E5/2 D#5/2 | E5/6 R/2 |",
     100, 8, 2},
    {"C6/4 G5/2 E5/2 | C5/4 E5/2 G5/2 | C6/2 D6/2 E6/2 C6/2 | D6/6 G5/2 |"
     "E6/4 D6/2 C6/2 | D6/4 C6/2 B5/2 | C6/2 G5/2 A5/2 B5/2 | C6/6 R/2 |",
     "A5/2 A5/2 B5/2 C6/2 | D6/4 A5/4 | G5/2 G5/2 A5/2 B5/2 | C6/4 G5/4 |"
     "F5/2 A5/2 C6/2 F6/2 | E6/4 C6/4 | D6/2 E6/2 D6/2 B5/2 | C6/6 R/2 |",
     108, 8, 2},
    {"E5/3 A5/1 A5/2 C#6/2 | B5/3 A5/1 G#5/2 B5/2 | A5/3 C#6/1 E6/2 C#6/2 | B5/6 R/2 |"
     "C#6/3 D6/1 E6/2 C#6/2 | D6/3 C#6/1 B5/2 A5/2 | G#5/2 B5/2 E5/2 G#5/2 | A5/6 R/2 |",
     "E6/3 D6/1 C#6/2 B5/2 | A5/4 E5/4 | F#5/3 G#5/1 A5/2 B5/2 | C#6/4 A5/4 |"
     "D6/3 C#6/1 B5/2 A5/2 | G#5/2 A5/2 B5/2 E5/2 | A5/2 C#6/2 B5/2 G#5/2 | A5/6 R/2 |",
     112, 8, 2},
};

// Lays a tune down at `start`; returns its length in seconds. `octaveDown` doubles it an octave
// lower, softly, as a second fife would.
double PlayTune(Samples& into, const std::vector<Note>& notes, double start, double sixteenth,
                SeededRandom& random, bool octaveDown) {
    double t = start;
    for (const Note& note : notes) {
        const double length = note.sixteenths * sixteenth;
        if (note.midi != 0) {
            // The gap is 12% of the note, capped at 0.05 s. A quarter at 112 (0.536 s) sounds for
            // 0.486 s, and a sixteenth at 124 (0.121 s) sounds for about 0.107 s.
            const double sounding =
                length - std::min(0.05, length * 0.12);  // detached, as fifes play
            MixInto(into, FifeNote(NoteHz(note.midi), sounding, random), t, 0.45);
            if (octaveDown)
                MixInto(into, FifeNote(NoteHz(note.midi - 12), sounding, random), t, 0.22);
        }
        // Rests add their length here without sounding, so the returned duration covers the whole
        // written tune.
        t += length;
    }
    return t - start;
}

// The field drums under `bars` bars from `start`: strokes on the beats, a pickup, a roll at the
// end of every fourth bar, and a closing stroke.
void PlayDrums(Samples& into, int bars, int perBar, double start, double sixteenth,
               SeededRandom& random) {
    for (int bar = 0; bar < bars; ++bar) {
        const double t0 = start + bar * perBar * sixteenth;
        // Every fourth bar ends in a roll, except the final bar, which leads into the closing
        // stroke instead. With 26 bars, rolls fall in bars 3, 7, 11, 15, 19 and 23.
        const bool rollBar = bar % 4 == 3 && bar + 1 < bars;
        for (int step = 0; step < perBar; ++step) {
            const double t = t0 + step * sixteenth;
            const bool beat = step % 4 == 0;
            // The bass drum sounds on the downbeat and on the half bar (step 4 in 2/4, step 8 in
            // 4/4), including in roll bars.
            if (step == 0)
                MixInto(into, BassDrumStroke(1.0), t, 0.5);
            else if (step == perBar / 2)
                MixInto(into, BassDrumStroke(0.7), t, 0.5);
            if (rollBar && step >= perBar - 4) {
                for (int k = 0; k < 2; ++k) {
                    // Each of the last four steps gets two strokes half a sixteenth apart, rising
                    // from 0.35 through 0.40, 0.45 and so on up to 0.70.
                    const double loud = 0.35 + 0.1 * (step - (perBar - 4)) + 0.05 * k;
                    MixInto(into, SnareStroke(random, loud), t + k * sixteenth / 2, 0.35);
                }
            } else if (step % 2 == 0) {
                // In 2/4 the even steps give 1.0 at step 0, 0.45 at step 2, 0.75 at step 4 and
                // 0.45 at step 6. Step 7 then falls to the pickup branch below.
                MixInto(into, SnareStroke(random, beat ? (step == 0 ? 1.0 : 0.75) : 0.45), t, 0.35);
            } else if (step == perBar - 1) {
                MixInto(into, SnareStroke(random, 0.3), t, 0.35);
            }
        }
    }
    // Lands exactly one bar length after the last bar begins, on the beat where the next bar would
    // start.
    MixInto(into, SnareStroke(random, 1.0), start + bars * perBar * sixteenth, 0.35);
    MixInto(into, BassDrumStroke(1.0), start + bars * perBar * sixteenth, 0.6);
}

// A little room: three short feedback echoes mixed in.
void AddRoom(Samples& samples) {
    Samples wet(samples.size(), 0.0f);
    for (double delay : {0.037, 0.053, 0.071}) {
        const std::size_t d = SampleCount(delay);
        Samples comb(samples.size(), 0.0f);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // A feedback comb: each echo repeats d samples later at 0.35 times the previous one.
            comb[i] = samples[i] + (i >= d ? 0.35f * comb[i - d] : 0.0f);
        }
        for (std::size_t i = 0; i < samples.size(); ++i)
            wet[i] += comb[i] / 3.0f;
    }
    LowPass(wet, 3500.0);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.8f * samples[i] + 0.25f * wet[i];
}

Samples Perform(const Tune& tune, std::uint64_t seed) {
    SeededRandom random(seed);
    const double sixteenth = 60.0 / tune.beatsPerMinute / 4.0;
    const std::vector<Note> a = ParseTune(tune.partA, tune.sixteenthsPerBar);
    const std::vector<Note> b = ParseTune(tune.partB, tune.sixteenthsPerBar);
    Samples music;
    // A 0.05 s lead-in applies to both fife and drums, keeping the first stroke away from the very
    // start of the file.
    double t = 0.05;
    const double intro = tune.introBars * tune.sixteenthsPerBar * sixteenth;
    double played = intro;
    played += PlayTune(music, a, t + played, sixteenth, random, false);
    played += PlayTune(music, b, t + played, sixteenth, random, false);
    // The repeat of part A is doubled an octave below, so the piece ends fuller than it began.
    played += PlayTune(music, a, t + played, sixteenth, random, true);
    // Every part fills whole bars, so played is a whole number of bars and lround only absorbs
    // floating-point error. The drums start at t rather than after the intro, so they also cover
    // the intro bars.
    const int bars = static_cast<int>(std::lround(played / (tune.sixteenthsPerBar * sixteenth)));
    PlayDrums(music, bars, tune.sixteenthsPerBar, t, sixteenth, random);
    music.resize(music.size() + SampleCount(1.2), 0.0f);  // let the last stroke ring
    AddRoom(music);
    Normalize(music, 0.89);
    FadeEnds(music, 0.01, 1.0);
    return music;
}

}  // namespace

std::vector<NamedSound> ComposeMusic() {
    std::vector<NamedSound> out;
    // Each piece gets its own fixed seed, so the random strokes and notes differ between pieces
    // but repeat exactly from run to run.
    out.push_back({"sound/IntroMusic.wav", Perform(kIntroTheme, 1805)});
    for (int n = 1; n <= 5; ++n)
        out.push_back({MarchPath(n), Perform(kMarches[n - 1], 1808 + n)});
    return out;
}

}  // namespace corvel

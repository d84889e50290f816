// The instruments shared by the effects and the music: brass, fife and the field drums.
#pragma once

#include "tools/assetgen/synth.h"

namespace corvel {

// Frequency of a MIDI note number (69 = A 440 Hz).
double NoteHz(int midi);

// A brass note whose brightness grows with the attack; `loud` 0..1.
Samples BrassNote(double hz, double seconds, double loud);

// A fife note: a breathy, slightly vibrating flute tone.
Samples FifeNote(double hz, double seconds, SeededRandom& random);

Samples SnareStroke(SeededRandom& random, double loud);
Samples BassDrumStroke(double loud);

}  // namespace corvel

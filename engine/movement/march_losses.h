// What marching and withdrawing cost a division on the way: stragglers, the corps' stress they
// raise, and the extra hours of rough going off the road.
#pragma once

#include "engine/core/game.h"

namespace corvel {

// The confidence of the division's commander: its corps', or its side's for a division without
// a corps.
int CommanderConfidence(const GameState& gs, int division);

// The corps' stress roll after a division's straggler: for a division with a corps whose
// `Stress` is below `StressLimit` - 2, one point of stress when the corps' admin rating plus the
// division's quality falls short of two dice less one.
void StragglerStress(Game& game, int division);

// One straggler roll against `s` (two dice at or below it lose a man), then the stress roll.
// A division of strength 1 or less has nobody left to straggle.
void StraggleRoll(Game& game, int division, int s);

}  // namespace corvel

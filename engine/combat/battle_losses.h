// What hits cost: morale, killed, wounded and stragglers, the corps' stress and the side's
// casualty count.
#pragma once

#include "engine/core/game.h"

namespace corvel {

// Turns each division's hits of the round into losses, side 1 first, and clears them.
void ApplyLosses(Game& game);

// The morale a division loses to its hits of the round; a collapse to 0 owes two retreat steps.
void MoraleTest(Game& game, int division);

// Adds stress to a corps, a third less for the winner of the battle being fought while its
// train still carries supplies.
void CorpsStress(Game& game, int corps, int amount);

// A straggler's stress roll in battle: for a division with a corps whose Stress is below
// StressLimit - 1, one point when the corps' admin rating plus the division's quality falls
// short of two dice less one.
void BattleStragglerStress(Game& game, int division);

// The side of the division's army counts the hits as casualties (twice for other arms than
// infantry); nothing for a division without an army.
void AddCasualties(GameState& gs, int division, int hits);

}  // namespace corvel

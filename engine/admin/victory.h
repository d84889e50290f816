// Victory points and the end of a scenario.
#pragma once

#include "engine/core/game.h"

namespace corvel {

void ComputeVictoryPoints(Game& game);
// Whether the scenario has ended (its last day, a decisive capture or a victory threshold);
// writes GameOver.
bool TestGameEnd(Game& game);

}  // namespace corvel

// The battle phase: plans for each pitched battle of the day, then its resolution.
#pragma once

#include "engine/core/game.h"

namespace corvel {

// Starts the battle phase after the replay: CurrentBattle 0, the stacks rebuilt; the window then
// takes the battles one by one.
void SelectBattlePlans(Game& game);

}  // namespace corvel

// The combat set-up at the end of the movement phase, and the count of pitched battles.
#pragma once

#include "engine/core/game.h"

namespace corvel {

// Builds the day's battle records, settles skirmishes and counts the pitched battles.
void TestForBattle(Game& game);
// Battles 1..15 that are pitched battles with both sides present.
int CountPitchedBattles(const GameState& gs);

}  // namespace corvel

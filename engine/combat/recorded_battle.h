// The resolution of a two-player game's battle: no display, every line written into the
// battle's log for both players to watch later.
#pragma once

#include <string>
#include <vector>

#include "engine/core/game.h"

namespace corvel {

// "Battle 12 miles from Ulm" or "Battle at Ulm": the city nearest the battle CurrentBattle
// names; empty when there is no battle or no city.
std::string BattleLocationText(const GameState& gs);

// The ground, the cavalry superiority and the two plans, as the log lists them before the
// first round.
std::vector<std::string> BattleConditionLines(const GameState& gs);

// "*** ROUND 2", " French Intensity 3", " Coalition Intensity 1": the lines that open a round on
// the tactical screen and in the log.
std::vector<std::string> RoundHeaderLines(const GameState& gs, int round);

// Resolves the battle CurrentBattle names with the plans both players chose, round by round,
// writing each step into its log; CurrentRound ends at 0.
void ResolveRecorded(Game& game);

}  // namespace corvel

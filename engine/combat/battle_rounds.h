// The rounds of a pitched battle and its end. Each works on the battle CurrentBattle names.
//
// A front end that shows the battle round by round calls, for each round while CurrentRound is
// at most RoundCount: FireRound, then EndRound; after the last, EndBattle. ResolveBattle does
// all of it at once with the plans compared for the automatic resolution.
#pragma once

#include <string>
#include <vector>

#include "engine/core/game.h"

namespace corvel {

// Every fighting division of side 1, then of side 2, fires, with the overflow of hits after each
// side; then the hits are spread. Answers one line per division that fired.
std::vector<std::string> FireRound(Game& game);

// Divisions destroyed or routed off the field leave the battle. In a two-player game the lines
// go into the battle log; otherwise, outside fog level 3, they are answered for the screen.
std::vector<std::string> RoutCheck(Game& game);
// Late divisions count down and join the fight; lines as RoutCheck's.
std::vector<std::string> Arrivals(Game& game);
// Decides the winner when a side has no fighting divisions left, when a side feints or
// withdraws, or after the last round; true when the battle is over.
bool EndTest(Game& game);
// Losses, the rout check, arrivals and the new Engaged lists, then the next round (or past the
// last when the battle is over). Answers the lines of RoutCheck and Arrivals.
std::vector<std::string> EndRound(Game& game);

// The loser falls back, the winner recovers, every division on the field stops fighting, then
// the aftermath of retreats and losses.
void EndBattle(Game& game);

// The automatic resolution, with no display: plans compared, every round, and the end.
void ResolveBattle(Game& game);

// "Battle ends in a draw", "Battle ends in a French victory", "Battle ends in a Coalition
// victory"; empty while undecided.
std::string_view BattleResultText(int winner);

}  // namespace corvel

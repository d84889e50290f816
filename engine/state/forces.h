// Lookups over the forces records and the routines that keep their totals.
#pragma once

#include <string>
#include <vector>

#include "engine/core/game.h"

namespace corvel {

// Unit types.
inline constexpr int kInfantry = 1;
inline constexpr int kCavalry = 2;
inline constexpr int kArtillery = 3;
inline constexpr int kEngineers = 4;

// Nations (counter sets).
inline constexpr int kFrenchAllies = 1;
inline constexpr int kFrance = 2;
inline constexpr int kAustria = 3;
inline constexpr int kPrussia = 4;
inline constexpr int kRussia = 5;
inline constexpr int kSweden = 6;

int LeaderOfArmy(const GameState& gs, int army);
int LeaderOfCorps(const GameState& gs, int corps);
// The leader of the division's corps, or of its army for a division without a corps.
int LeaderOfDivision(const GameState& gs, int division);
int CorpsOfDivision(const GameState& gs, int division);
int ArmyOfCorps(const GameState& gs, int corps);
// The divisions in use that name the corps, in index order.
std::vector<int> DivisionsOfCorps(const GameState& gs, int corps);

// "IV Corps under Soult", as the viewing side's notices name a corps; the Coalition's corps of
// 1805 are "Column"s.
std::string CorpsTitle(const Game& game, int corps);

// Rebuilds the corps and army totals from their divisions and each side's confidence.
void UpdateTotals(GameState& gs);

// Dissolves every corps on the map that has no division left, with a notice to the viewing side.
void DissolveEmptyCorps(Game& game);

// Under "reports only" the viewing side sees its forces, and the enemy divisions it knows of,
// where their last reports put them.
void ShowReportedPositions(Game& game);

// Reported positions := true positions (a new game, or any game not played under fog level 3);
// under fog level 3 a loaded game then shows the reported positions.
void InitReportedPositions(Game& game, bool fresh);

}  // namespace corvel

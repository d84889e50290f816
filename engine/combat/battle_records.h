// What every combat rule shares: the battle being handled, the divisions standing in its hex,
// its log, and the tests of a battle sent to the table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game.h"

namespace corvel {

inline constexpr bool IsSide(int side) {
    return side == kSideFrance || side == kSideCoalition;
}
inline constexpr int OtherSide(int side) {
    return kSideCount + 1 - side;
}

// CurrentBattle when it names a battle 1..15, else 0 (a file may hold anything there).
int CurrentBattleIndex(const GameState& gs);
// The battle CurrentBattle names, or nullptr.
BattleRecord* CurrentBattleRecord(GameState& gs);
const BattleRecord* CurrentBattleRecord(const GameState& gs);

// Whether the division is in use and stands in the battle's hex.
bool StandsInBattleHex(const Division& d, const BattleRecord& battle);
// The same, for a division of the given side.
bool StandsInBattleHex(const Division& d, const BattleRecord& battle, int side);

// Text cut to at most n characters.
std::string Cut(std::string_view text, std::size_t n);

// Adds a line to the battle's log while it has fewer than 200 lines; a count out of range
// (a damaged file) takes no line.
void AddLogLine(BattleRecord& battle, std::string_view line);
// The lines 0..LogCount-1 that hold text.
std::vector<std::string> LogLines(const BattleRecord& battle);

// A pitched battle in use whose plan of either side (or of the given side) is the off-game
// resolution: record, kind and plan are tested together, so a plan left in a record that is no
// longer a pitched battle never sends anything to the table.
bool SentOffGame(const GameState& gs, int battle);
bool SentOffGameBy(const GameState& gs, int battle, int side);

// The first free combat report record, cleared; 0 when all 50 are in use.
int AllocateCombatReport(GameState& gs);

}  // namespace corvel

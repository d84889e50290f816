/*
 * Small shared helpers for the combat rules. They turn CurrentBattle into a battle record or
 * nullptr, test whether a division stands in a battle's hex, append to and read a battle's bounded
 * log, test the off-game plan, and claim a free combat report slot. Battle and report numbers run
 * from 1, and 0 stands for none.
 */
#include "battle_records.h"

#include <algorithm>
#include <vector>

namespace corvel {

int CurrentBattleIndex(const GameState& gs) {
    const int b = gs.Header().CurrentBattle;
    // Any value outside 1..kBattleCount gives 0; for example, both 0 and kBattleCount+1 give 0.
    // Callers therefore test for 0 and never range-check again.
    return b >= 1 && b <= kBattleCount ? b : 0;
}

BattleRecord* CurrentBattleRecord(GameState& gs) {
    const int b = CurrentBattleIndex(gs);
    // A null result is the only sign that no battle is being handled, and both overloads depend on
    // the same index test.
    return b == 0 ? nullptr : &gs.Battle(b);
}

const BattleRecord* CurrentBattleRecord(const GameState& gs) {
    const int b = CurrentBattleIndex(gs);
    return b == 0 ? nullptr : &gs.Battle(b);
}

bool StandsInBattleHex(const Division& d, const BattleRecord& battle) {
    return d.DivisionInUse && d.DivisionColumn == battle.BattleColumn &&
           d.DivisionRow == battle.BattleRow;
}

bool StandsInBattleHex(const Division& d, const BattleRecord& battle, int side) {
    return StandsInBattleHex(d, battle) && d.DivisionSide == side;
}

std::string Cut(std::string_view text, std::size_t n) {
    return std::string(text.substr(0, n));
}

void AddLogLine(BattleRecord& battle, std::string_view line) {
    const int count = battle.LogCount;
    // A negative count or a full log drops the line without a sign, and LogCount is left
    // unchanged.
    if (count < 0 || count >= kBattleLogLines) return;
    // A longer line is cut to kBattleLogLength before it is stored, so the slot never receives
    // more than it holds.
    battle.BattleLog[count].Set(line.substr(0, kBattleLogLength));
    battle.LogCount = static_cast<std::int16_t>(count + 1);
}

std::vector<std::string> LogLines(const BattleRecord& battle) {
    std::vector<std::string> lines;
    // The count is clamped only from above, so a negative LogCount runs no loop and gives an empty
    // list.
    const int count = std::min<int>(battle.LogCount, kBattleLogLines);
    for (int k = 0; k < count; ++k)
        if (!battle.BattleLog[k].Empty()) lines.push_back(battle.BattleLog[k].Str());
    return lines;
}

bool SentOffGameBy(const GameState& gs, int battle, int side) {
    // A battle or side out of range answers false without reading any record.
    if (battle < 1 || battle > kBattleCount || !IsSide(side)) return false;
    const BattleRecord& b = gs.Battle(battle);
    return b.InUse() && b.BattleKind == kPitchedBattle && b.Plan[side] == kPlanOffGame;
}

bool SentOffGame(const GameState& gs, int battle) {
    return SentOffGameBy(gs, battle, kSideFrance) || SentOffGameBy(gs, battle, kSideCoalition);
}

int AllocateCombatReport(GameState& gs) {
    for (int i = 1; i <= kCombatReportCount; ++i) {
        if (gs.CombatReport(i).InUse) continue;
        gs.CombatReport(i) = CombatReport{};
        // The first slot not in use is reset to a default record before its number is returned.
        return i;
    }
    return 0;
}

}  // namespace corvel

/*
 * Turns a pitched-battle record into the texts shown to players who fight it at a table, and only
 * reads the state. DescribeBattleForTheTable checks the record, then calls the helpers for the
 * attacker, start hour, terrain and river lines. It adds one line for each division listed on
 * either side. French lines end with an arrival range taken from their countdown. Coalition lines
 * are padded into fixed columns.
 */
#include "off_game_description.h"

#include <algorithm>
#include <array>

#include "engine/combat/battle_records.h"
#include "engine/map/hex_geometry.h"
#include "engine/map/map_queries.h"
#include "engine/state/band_words.h"

namespace corvel {

namespace {

constexpr int kFirstTableHour = 6;  // the table battle starts no earlier than 6am
constexpr int kLastTableHour = 17;  // and no later than 5pm
// Each step of an arrival countdown stands for six hours.
constexpr int kHoursPerRoundStep = 6;

// Spaces, at least one, until the line reaches the column.
void PadToColumn(std::string& line, std::size_t column) {
    // The do-while adds a space even when the line already reaches or passes the column, so an
    // overlong piece never runs into the next one.
    do {
        line += ' ';
    } while (line.size() < column);
}

}  // namespace

std::string Aggressortext(int attacker) {
    if (attacker == kSideFrance) return "France attacking";
    if (attacker == kSideCoalition) return "Coalition attacking";
    return {};
}

std::string Hourstext(int startStep) {
    // Steps outside 1..24 give the "Hours Remaining" text instead of a start time.
    if (startStep < 1 || startStep > 24) return "Hours Remaining";
    // The step is used directly as an hour and clamped into 6..17. Step 3 shows 6am, 14 shows 2pm,
    // and 20 shows 5pm; no midnight case can arise.
    const int hour = std::clamp(startStep, kFirstTableHour, kLastTableHour);
    // Noon is 12pm.
    const int shown = hour > 12 ? hour - 12 : hour;
    return "Start : " + std::to_string(shown) + (hour >= 12 ? "pm" : "am");
}

std::string TerrainText(int terrain) {
    // Indexed by terrain code; codes 0 and 7 both read "Impassable".
    static constexpr std::array<std::string_view, 8> kTexts = {
        "Impassable",
        "Open, moderate amount of woods",
        "Some hills and woods, no large open spaces",
        "Lots of woods",
        "Lots of woods and marsh",
        "Lots of hills and woods",
        "Open with large town",
        "Impassable",
    };
    if (terrain < 0 || terrain >= static_cast<int>(kTexts.size())) return {};
    return "Terrain : " + std::string(kTexts[static_cast<std::size_t>(terrain)]);
}

std::string RiverText(const GameState& gs, int column, int row) {
    // An off-map hex is answered without reading any cell.
    if (!GameState::OnMap(column, row)) return "No river";
    std::string text;
    const HexCell& hex = gs.Hex(column, row);
    // Each side d with a nonzero river class adds one part, and a bridge index on that side turns
    // it into a Bridge part. For example, a river on sides 2 and 5 with a bridge on 5 gives "
    // River Dir-2 Bridge Dir-5", leading space included.
    for (int d = 1; d <= 6; ++d) {
        if (RiverClassOfSide(gs, column, row, d) == 0) continue;
        text += (hex.BridgeIndex[d] != 0 ? " Bridge Dir-" : " River Dir-") + std::to_string(d);
    }
    return text.empty() ? "No river" : text;
}

std::string_view OffGameFatigueWord(int fatigue) {
    // Out-of-range values give an empty word, which the line builders skip or leave as padding.
    if (fatigue < 0 || fatigue > 100) return {};
    return FatigueWord(fatigue);
}

std::string_view OffGameMoraleWord(int morale) {
    if (morale < 0 || morale > 12) return {};
    return MoraleWord(morale);
}

std::string ArrivalText(int countdown) {
    if (countdown <= 0) return {};
    // A countdown of n stands for a lateness of 6(n-1) to 6n-1 hours (at least one).
    const int earliest = std::max(1, (countdown - 1) * kHoursPerRoundStep);
    const int latest = countdown * kHoursPerRoundStep - 1;
    return " Arrive " + std::to_string(earliest) + "-" + std::to_string(latest) + " hrs";
}

std::string FrenchForceLine(const GameState& gs, int division, int countdown) {
    const Division& d = gs.Division(division);
    std::string line = Cut(d.DivisionName.Str() + "    ", 19);
    line += "Strength " + std::to_string(d.Strength.Get()) + "  ";
    line += std::string(QualityWord(d.Quality)) + " ";
    // The fatigue and morale words are added only when non-empty, each followed by a space. The
    // arrival text brings its own leading space.
    if (const std::string_view word = OffGameFatigueWord(d.Fatigue); !word.empty())
        line += std::string(word) + " ";
    if (const std::string_view word = OffGameMoraleWord(d.Morale); !word.empty())
        line += std::string(word) + " ";
    return line + ArrivalText(countdown);
}

std::string CoalitionForceLine(const GameState& gs, int division) {
    const Division& d = gs.Division(division);
    std::string line = d.DivisionName.Str();
    // Every piece is padded to its column even when the fatigue or morale word is empty, so the
    // columns stay aligned down the box.
    PadToColumn(line, 15);
    line += "Strength " + std::to_string(d.Strength.Get());
    PadToColumn(line, 27);
    line += QualityWord(d.Quality);
    PadToColumn(line, 35);
    line += OffGameFatigueWord(d.Fatigue);
    PadToColumn(line, 45);
    line += OffGameMoraleWord(d.Morale);
    return line;
}

OffGameDescription DescribeBattleForTheTable(const GameState& gs, int battle) {
    OffGameDescription description;
    if (battle < 1 || battle > kBattleCount) return description;
    const BattleRecord& b = gs.Battle(battle);
    // A record that is not in use, or is not a pitched battle, yields the default description with
    // battle 0.
    if (!b.InUse() || b.BattleKind != kPitchedBattle) return description;
    description.battle = battle;
    description.column = b.BattleColumn;
    description.row = b.BattleRow;
    description.aggressor = Aggressortext(b.Attacker);
    description.hours = Hourstext(b.StartStep);
    // The terrain is read only for an on-map hex; otherwise it stays empty.
    description.terrain = GameState::OnMap(b.BattleColumn, b.BattleRow)
                              ? TerrainText(gs.Hex(b.BattleColumn, b.BattleRow).Terrain)
                              : std::string{};
    description.river = RiverText(gs, b.BattleColumn, b.BattleRow);
    // Slot k is checked separately for each side, and empty or out-of-range entries are dropped.
    // The two lists can therefore differ in length, and only French entries pass on their
    // Countdown.
    for (int k = 1; k <= kBattleListSize; ++k) {
        const BattleEntry& french = b.Arriving[static_cast<std::size_t>(k)][kSideFrance];
        if (french.Division >= 1 && french.Division <= kDivisionCount)
            description.french.push_back(
                {french.Division, FrenchForceLine(gs, french.Division, french.Countdown)});
        const BattleEntry& coalition = b.Arriving[static_cast<std::size_t>(k)][kSideCoalition];
        if (coalition.Division >= 1 && coalition.Division <= kDivisionCount)
            description.coalition.push_back(
                {coalition.Division, CoalitionForceLine(gs, coalition.Division)});
    }
    return description;
}

}  // namespace corvel

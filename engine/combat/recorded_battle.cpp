/*
 * Resolves a two-player battle with no display and writes every step into the battle's log.
 * ResolveRecorded takes the battle CurrentBattleRecord finds. It logs the location from
 * BattleLocationText, the plan comparison and the BattleConditionLines. Then, for each round, it
 * logs the RoundHeaderLines followed by the fire and end-of-round lines, and finally the result.
 * Every function here returns early, or returns empty, when there is no current battle.
 */
#include "recorded_battle.h"

#include <algorithm>

#include "engine/ai/history_records.h"
#include "engine/combat/battle_plans.h"
#include "engine/combat/battle_records.h"
#include "engine/combat/battle_rounds.h"
#include "engine/combat/battle_setup.h"
#include "engine/map/hex_geometry.h"

namespace corvel {

namespace {

// Longest "Battle at" text kept; the miles form of the text is not cut.
constexpr std::size_t kLocationLength = 27;
// Hex distance becomes miles at this rate: a battle 2 hexes from the nearest city reads "12
// miles".
constexpr int kMilesPerHex = 6;

// Both members view string literals, so they stay valid after TerrainLines returns.
struct TerrainEffects {
    std::string_view artillery;
    std::string_view cavalry;
};

// Terrain codes 1 and 3 to 6 have lines. Code 2 and any unknown code give empty views, which
// BattleConditionLines takes as no terrain lines at all.
TerrainEffects TerrainLines(int terrain) {
    switch (terrain) {
        case 1:
            return {"Clear (Terrain) Effect On Artillery +20%",
                    "Clear (Terrain) Effect On Cavalry 0%"};
        case 3:
            return {"Woods (Terrain) Effect On Artillery -40%",
                    "Woods (Terrain) Effect On Cavalry -30%"};
        case 4:
            return {"Marsh (Terrain) Effect On Artillery -50%",
                    "Marsh (Terrain) Effect On Cavalry -40%"};
        case 5:
            return {"Rough (Terrain) Effect On Artillery -50%",
                    "Rough (Terrain) Effect On Cavalry -40%"};
        case 6:
            return {"Town (Terrain) Effect On Artillery 0%",
                    "Town (Terrain) Effect On Cavalry -20%"};
        default:
            return {};  // broken ground has no lines
    }
}

}  // namespace

std::vector<std::string> RoundHeaderLines(const GameState& gs, int round) {
    const BattleRecord* battle = CurrentBattleRecord(gs);
    // A round outside 1..kBattleRounds gives no header rather than reading past the intensity
    // table.
    if (battle == nullptr || round < 1 || round > kBattleRounds) return {};
    return {"*** ROUND " + std::to_string(round),
            " French Intensity " + std::to_string(battle->Intensity[1][round].Get()),
            " Coalition Intensity " + std::to_string(battle->Intensity[2][round].Get())};
}

std::string BattleLocationText(const GameState& gs) {
    const BattleRecord* battle = CurrentBattleRecord(gs);
    if (battle == nullptr) return {};
    // nearest 0 means no city found yet; cities are numbered from 1, so 0 never names a real one.
    int nearest = 0;
    int best = 0;
    for (int c = 1; c <= kCityCount; ++c) {
        const City& city = gs.City(c);
        if (!city.InUse) continue;
        const int distance =
            HexDistance(city.Column, city.Row, battle->BattleColumn, battle->BattleRow);
        // The strict comparison keeps the lowest-numbered city among those at equal distance.
        if (nearest == 0 || distance < best) {
            nearest = c;
            best = distance;
        }
    }
    if (nearest == 0) return {};
    const std::string name = gs.City(nearest).Name.Str();
    // Distance 0 means the battle stands in the city's own hex.
    if (best == 0) return Cut("Battle at " + name, kLocationLength);
    return "Battle " + std::to_string(kMilesPerHex * best) + " miles from " + name;
}

std::vector<std::string> BattleConditionLines(const GameState& gs) {
    std::vector<std::string> lines;
    const BattleRecord* battle = CurrentBattleRecord(gs);
    if (battle == nullptr) return lines;
    const TerrainEffects terrain = TerrainLines(battle->BattleTerrain);
    // The two lines go in together; a terrain with no artillery line has no cavalry line either.
    if (!terrain.artillery.empty()) {
        lines.emplace_back(terrain.artillery);
        lines.emplace_back(terrain.cavalry);
    }
    const int superior = battle->CavalrySuperiorSide;
    if (superior == kSideFrance) lines.emplace_back("French have Cavalry Superiority");
    if (superior == kSideCoalition) lines.emplace_back("Coalition has Cavalry Superiority");
    // The superiority's effects apply only on terrain 1 and only for levels 2 to 4. Other levels
    // add nothing beyond the superiority line itself.
    if (IsSide(superior) && battle->BattleTerrain == 1) {
        switch (battle->CavalrySuperiority) {
            case 2:
                lines.emplace_back("Effect On Artillery +33%");
                lines.emplace_back("Effect On Infantry +20%");
                break;
            case 3:
                lines.emplace_back("Effect On Artillery +66%");
                lines.emplace_back("Effect On Infantry +35%");
                break;
            case 4:
                lines.emplace_back("Effect On Artillery +100%");
                lines.emplace_back("Effect On Infantry +50%");
                break;
            default:
                break;
        }
    }
    lines.push_back("France : " + std::string(PlanName(battle->Plan[kSideFrance])));
    lines.push_back("Coalition : " + std::string(PlanName(battle->Plan[kSideCoalition])));
    return lines;
}

void ResolveRecorded(Game& game) {
    BattleRecord* found = CurrentBattleRecord(game.state);
    if (found == nullptr) return;
    BattleRecord& battle = *found;
    // Winner is reset before any round is fought, and the attacker as the battle opens is kept in
    // AttackerAtStart.
    battle.Winner = kUndecided;
    battle.AttackerAtStart = battle.Attacker;
    MarkEngaged(game);

    // The log reads in this order: location, plan comparison, conditions, then the rounds.
    AddLogLine(battle, BattleLocationText(game.state));
    for (const std::string& line : CompareRecorded(game))
        AddLogLine(battle, line);
    for (const std::string& line : BattleConditionLines(game.state))
        AddLogLine(battle, line);

    // Rounds are bounded both by the battle's own count and by the size of the round tables.
    const int lastRound = std::min<int>(battle.RoundCount, kBattleRounds);
    // This loop never changes CurrentRound itself; it ends only when the round calls leave
    // CurrentRound outside 1..lastRound.
    while (battle.CurrentRound >= 1 && battle.CurrentRound <= lastRound) {
        for (const std::string& line : RoundHeaderLines(game.state, battle.CurrentRound))
            AddLogLine(battle, line);
        for (const std::string& line : FireRound(game))
            AddLogLine(battle, line);
        for (const std::string& line : EndRound(game))
            AddLogLine(battle, line);
    }
    EndBattle(game);
    RecordBattleForComputerSides(game);
    // Zeroed only after EndBattle and RecordBattleForComputerSides have run, so both are called
    // with the round counter as the rounds left it.
    battle.CurrentRound = 0;
    // The result is the last log line, and it reads Winner only after EndBattle has run.
    AddLogLine(battle, BattleResultText(battle.Winner));
}

}  // namespace corvel

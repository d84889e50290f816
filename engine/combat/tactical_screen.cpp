/*
 * Prepares what the tactical battle screen shows and splits the battle into steps the screen can
 * call one at a time. The order is OpenScreenBattle, then OpenScreenRound, FireRound and EndRound
 * while ScreenRoundPending holds, then CloseScreenBattle, which is what ResolveScreenBattle
 * follows. The caption, column and picture functions only read the state, so they can be called
 * between any two steps.
 */
#include "tactical_screen.h"

#include <algorithm>

#include "engine/ai/history_records.h"
#include "engine/combat/battle_plans.h"
#include "engine/combat/battle_records.h"
#include "engine/combat/battle_rounds.h"
#include "engine/combat/recorded_battle.h"

namespace corvel {

namespace {

// Terrain code 1, the only ground on which the superiority effect captions appear.
constexpr int kClear = 1;
// Longest side label; longer leader names are cut.
constexpr std::size_t kSideLabelLength = 23;

struct TerrainCaption {
    int terrain;
    const char* artillery;
    const char* cavalry;
};

// Looked up by terrain code, so the entry order does not matter; a code with no entry leaves both
// terrain captions blank.
constexpr std::array<TerrainCaption, 6> kTerrainCaptions{{
    {5, "Terrain rough : Artillery effect -50%", "Terrain rough : Cavalry effect -40%"},
    {3, "Terrain woods : Artillery effect -40%", "Terrain woods : Cavalry effect -30%"},
    {2, "Terrain broken : Artillery effect -30%", "Terrain broken : Cavalry effect +25%"},
    {6, "Terrain town : Artillery effect 0%", "Terrain town : Cavalry effect -20%"},
    {4, "Terrain marsh : Artillery effect -50%", "Terrain marsh : Cavalry effect -40%"},
    {kClear, "Terrain open : Artillery effect +20%", "Terrain open : Cavalry effect 0%"},
}};

// A figure as the picture writes it: two characters at most.
std::string TwoCharacters(int value) {
    // Longer figures keep only their first two characters: 123 shows as "12".
    return Cut(std::to_string(value), 2);
}

}  // namespace

EffectCaptions TacticalEffectCaptions(const GameState& gs) {
    EffectCaptions captions;
    const BattleRecord* battle = CurrentBattleRecord(gs);
    if (battle == nullptr) return captions;
    // Every entry is compared; since the codes are distinct, at most one matches.
    for (const TerrainCaption& entry : kTerrainCaptions) {
        if (entry.terrain != battle->BattleTerrain) continue;
        captions.terrainArtillery = entry.artillery;
        captions.terrainCavalry = entry.cavalry;
    }
    const int superior = battle->CavalrySuperiorSide;
    if (!IsSide(superior)) return captions;
    // A side with cavalry superiority takes over the cavalry caption, replacing the terrain's
    // cavalry effect.
    captions.terrainCavalry = superior == kSideFrance ? "French have cavalry superiority"
                                                      : "Coalition has cavalry superiority";
    // Superiority effects are captioned only on clear ground, and only for levels 2 to 4.
    if (battle->BattleTerrain != kClear) return captions;
    switch (battle->CavalrySuperiority) {
        case 2:
            captions.superiorityArtillery = "Artillery effect +33%";
            captions.superiorityInfantry = "Infantry effect +20%";
            break;
        case 3:
            captions.superiorityArtillery = "Artillery effect +66%";
            captions.superiorityInfantry = "Infantry effect +35%";
            break;
        case 4:
            captions.superiorityArtillery = "Artillery effect +100%";
            captions.superiorityInfantry = "Infantry effect +50%";
            break;
        default:
            break;
    }
    return captions;
}

BattleColumn BattleColumnOf(const GameState& gs, int side) {
    BattleColumn column;
    column.side = side;
    const BattleRecord* battle = CurrentBattleRecord(gs);
    if (battle == nullptr || !IsSide(side)) return column;
    const int leader = battle->Commander[side];
    // A commander number out of range gives an empty name, so the label is just "Fra " or "Coa ".
    const std::string name =
        leader >= 1 && leader <= kLeaderCount ? gs.Leader(leader).LeaderName.Str() : std::string();
    column.label = Cut((side == kSideFrance ? "Fra " : "Coa ") + name, kSideLabelLength);
    column.infantry = battle->SideInfantry[side];
    column.cavalry = battle->SideCavalry[side];
    column.artillery = battle->SideArtillery[side];
    // Losses per arm are summed over rounds 1 to kBattleRounds.
    for (int round = 1; round <= kBattleRounds; ++round) {
        column.infantryLost += battle->InfantryHits[side][round];
        column.cavalryLost += battle->CavalryHits[side][round];
        column.artilleryLost += battle->ArtilleryHits[side][round];
    }
    return column;
}

std::vector<std::string> OpenScreenBattle(Game& game) {
    BattleRecord* battle = CurrentBattleRecord(game.state);
    if (battle == nullptr) return {};
    // The same opening as ResolveRecorded, but without its log lines: Winner is reset and the
    // attacker at the start is kept before the plans are compared.
    battle->Winner = kUndecided;
    battle->AttackerAtStart = battle->Attacker;
    return CompareScreen(game);
}

bool ScreenRoundPending(const GameState& gs) {
    const BattleRecord* battle = CurrentBattleRecord(gs);
    // The same bounds ResolveRecorded loops on, so both paths fight the same rounds.
    return battle != nullptr && battle->CurrentRound >= 1 &&
           battle->CurrentRound <= std::min<int>(battle->RoundCount, kBattleRounds);
}

std::vector<std::string> OpenScreenRound(Game& game) {
    BattleRecord* battle = CurrentBattleRecord(game.state);
    if (battle == nullptr) return {};
    // A CurrentRound out of range yields no lines, so nothing is logged.
    std::vector<std::string> lines = RoundHeaderLines(game.state, battle->CurrentRound);
    for (const std::string& line : lines)
        AddLogLine(*battle, line);
    return lines;
}

void CloseScreenBattle(Game& game) {
    // Unlike ResolveRecorded, this leaves CurrentRound as the rounds left it and writes no result
    // line.
    if (CurrentBattleRecord(game.state) == nullptr) return;
    EndBattle(game);
    RecordBattleForComputerSides(game);
}

void ResolveScreenBattle(Game& game) {
    OpenScreenBattle(game);
    // The lines each step returns are dropped here; only their effect on the battle record
    // remains.
    while (ScreenRoundPending(game.state)) {
        OpenScreenRound(game);
        FireRound(game);
        EndRound(game);
    }
    CloseScreenBattle(game);
}

BattlePictureText PictureTextOf(const GameState& gs, int division, int viewingSide) {
    BattlePictureText text;
    if (division < 1 || division > kDivisionCount) return text;
    const Division& d = gs.Division(division);
    text.division = division;
    text.counterKind = d.CounterKind;
    text.name = Cut(d.DivisionName.Str(), 10);
    const int c = d.DivisionCorps;
    text.corps = c >= 1 && c <= kCorpsCount ? Cut(gs.Corps(c).CorpsName.Str(), 8) : "*";
    // For the other side's divisions only the counter, name and corps are filled; strength and
    // losses stay empty.
    if (d.DivisionSide != viewingSide) return text;
    // At the reports-only fog level, even the viewer's own divisions show their reported figures.
    const bool reported = gs.Header().FogLevel == kFogReportsOnly;
    text.strength = TwoCharacters(reported ? d.DivReportedStrength : d.Strength);
    text.losses = TwoCharacters(reported ? d.DivReportedStragglers + d.DivReportedWounded
                                         : d.Stragglers + d.Wounded);
    return text;
}

std::vector<PicturePlace> PlaceBattlePictures(const GameState& gs, int viewingSide) {
    std::vector<PicturePlace> places;
    const BattleRecord* battle = CurrentBattleRecord(gs);
    if (battle == nullptr) return places;
    // Own rows run downward from the middle and the other side's rows run upward, so each side's
    // first eight entries face each other.
    constexpr std::array<int, 3> kOwnRows{206, 270, 334};
    constexpr std::array<int, 3> kOtherRows{142, 78, 14};
    for (int side = 1; side <= kSideCount; ++side) {
        const auto& rows = side == viewingSide ? kOwnRows : kOtherRows;
        for (int entry = 1; entry <= kPicturesPerSide; ++entry) {
            const int d = battle->Engaged[entry][side].Division;
            if (d < 1 || d > kDivisionCount) continue;
            const Division& division = gs.Division(d);
            if (!division.DivisionInUse || !division.InBattle ||
                division.BattleSlot != kSlotFighting)
                continue;
            // Position follows the entry number, not the count placed, so skipped entries leave
            // gaps. Entry 10 goes to x = 64 * 1 + 14 = 78 in the second row: y 270 for the viewing
            // side, y 78 for the other.
            places.push_back({side, entry, d, 64 * ((entry - 1) % 8) + 14,
                              rows[static_cast<std::size_t>((entry - 1) / 8)]});
        }
    }
    return places;
}

}  // namespace corvel

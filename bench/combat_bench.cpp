// Combat speed: one pitched battle of 20 divisions a side resolved automatically, and the whole
// combat set-up plus battle phase of a day with 15 battles on the campaign map. Each should take
// at most 1 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "combat/combat_board.h"
#include "engine/combat/battle_detection.h"
#include "engine/combat/battle_phase.h"
#include "engine/combat/battle_plans.h"
#include "engine/combat/battle_rounds.h"
#include "engine/map/map_queries.h"
#include "engine/scenarios/build_scenario.h"
#include "engine/scenarios/game_type_setup.h"

namespace corvel {
namespace {

// Puts back what a battle changes, through the typed views, so that the route engine keeps the
// map it has read (a write to the raw bytes would make it read the map again).
void Restore(GameState& gs, const GameState& saved) {
    gs.Header() = saved.Header();
    gs.Ledger() = saved.Ledger();
    gs.Losses() = saved.Losses();
    for (int s = 1; s <= kSideCount; ++s)
        gs.Side(s) = saved.Side(s);
    for (int c = 1; c <= kCorpsCount; ++c)
        gs.Corps(c) = saved.Corps(c);
    for (int i = 1; i <= kDivisionCount; ++i)
        gs.Division(i) = saved.Division(i);
    for (int b = 1; b <= kBattleCount; ++b)
        gs.Battle(b) = saved.Battle(b);
    for (int i = 1; i <= kNoticeCount; ++i)
        gs.Report(i) = saved.Report(i);
    for (int i = 1; i <= kCorpsReportCount; ++i)
        gs.CorpsReport(i) = saved.CorpsReport(i);
}

void BM_PitchedBattle20Divisions(benchmark::State& state) {
    test::CombatBoard board;
    for (int i = 1; i <= 40; ++i)
        board.Place(i, {.side = i <= 20 ? kSideFrance : kSideCoalition,
                        .type = i % 5 == 0   ? kArtillery
                                : i % 4 == 0 ? kCavalry
                                             : kInfantry,
                        .strength = 8 + i % 7,
                        .quality = i % 5});
    board.Prepared();
    Game& game = board.game;
    const GameState saved = game.state.Clone();
    std::uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        Restore(game.state, saved);
        game.random.Seed(seed++);
        state.ResumeTiming();
        ComputerPlan(game, kSideFrance);
        ComputerPlan(game, kSideCoalition);
        ResolveBattle(game);
        benchmark::DoNotOptimize(game.state.Battle(1).Winner.Get());
    }
}
BENCHMARK(BM_PitchedBattle20Divisions)->Unit(benchmark::kMicrosecond);

// Scenario 5 with a division of each side, as strong as the other, on each of 15 road hexes
// spread over the map: 15 pitched battles.
void FifteenContacts(Game& game) {
    BuildScenario(game, 5);
    SetUpGameType(game, GameType::FranceSolitaire, 2);
    GameState& gs = game.state;
    std::vector<HexPos> roads;
    for (int c = 1; c <= kMapColumns; ++c)
        for (int r = 1; r <= kMapRows; ++r)
            if (IsRoadHex(gs, c, r)) roads.push_back({c, r});
    std::vector<int> sides[kSideCount + 1];
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        if (d.DivisionInUse && d.ReinforcementDay == 0 && d.UnitType != kEngineers)
            sides[d.DivisionSide].push_back(i);
    }
    for (std::size_t k = 0; k < 15 && !roads.empty(); ++k) {
        const HexPos at = roads[k * roads.size() / 15];
        for (int side = 1; side <= kSideCount; ++side) {
            if (k >= sides[side].size()) continue;
            Division& d = gs.Division(sides[side][k]);
            d.DivisionColumn = static_cast<U8>(at.column);
            d.DivisionRow = static_cast<U8>(at.row);
            d.InContact = 1;
            d.UnitType = kInfantry;
            d.Strength = 12;
        }
    }
}

void BM_CombatDayOf15Battles(benchmark::State& state) {
    Game game;
    FifteenContacts(game);
    const GameState saved = game.state.Clone();
    std::uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        Restore(game.state, saved);
        game.random.Seed(seed++);
        state.ResumeTiming();
        TestForBattle(game);
        FightBattlesAutomatically(game);
        benchmark::DoNotOptimize(game.state.Battle(15).Winner.Get());
    }
    int pitched = 0;
    for (const BattleOutcome& action : DayBattles(game.state))
        if (action.kind == kPitchedBattle) ++pitched;
    state.counters["battles"] = pitched;
}
BENCHMARK(BM_CombatDayOf15Battles)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace corvel

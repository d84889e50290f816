// The computer opponent: one side's turn on the morning of a scenario's third day (facts, plan,
// values, tasks, orders, supply and army housekeeping), from the same morning each time; and a
// whole campaign of scenario 7, both sides played by the computer, without the window.
#include <benchmark/benchmark.h>

#include "engine/ai/computer_turn.h"
#include "engine/scenarios/build_scenario.h"
#include "engine/scenarios/game_type_setup.h"
#include "engine/state/forces.h"
#include "engine/turn/game_start.h"
#include "engine/turn/headless_day.h"

namespace corvel {
namespace {

constexpr int kCampaignScenario = 7;

void NewGame(Game& game, int scenario, bool campaign, std::uint64_t seed) {
    BuildScenario(game, scenario);
    ApplyCampaignOption(game.state, campaign);
    InitReportedPositions(game, true);
    SetUpGameType(game, GameType::FranceSolitaire, kFogNone);
    game.random.Seed(seed);
    game.state.Side(kSideFrance).HumanPlayed = 0;
    game.state.Side(kSideCoalition).HumanPlayed = 0;
    StartGame(game, GameOrigin::NewScenario);
}

// Scenario 1, the Coalition's turn, two days in.
void BM_ComputerSideTurn(benchmark::State& state) {
    Game game;
    NewGame(game, 1, false, 2024);
    for (int day = 0; day < 2; ++day)
        PlayDay(game);
    const GameState morning = game.state.Clone();
    const OpponentMemory memory = game.opponent;
    for (auto _ : state) {
        state.PauseTiming();
        game.state = morning.Clone();
        game.opponent = memory;
        state.ResumeTiming();
        UpdateTotals(game.state);
        ComputerSideTurn(game, 2);
        benchmark::DoNotOptimize(game.state.Side(2).OpponentPlan);
    }
}
BENCHMARK(BM_ComputerSideTurn)->Unit(benchmark::kMillisecond);

void BM_CampaignOfScenario7BothComputer(benchmark::State& state) {
    int days = 0;
    for (auto _ : state) {
        Game game;
        NewGame(game, kCampaignScenario, true, 7);
        days = 0;
        while (!game.state.Header().GameOver) {
            PlayDay(game);
            ++days;
        }
        benchmark::DoNotOptimize(game.state.Ledger().VictoryPoints);
    }
    state.counters["days"] = days;
}
BENCHMARK(BM_CampaignOfScenario7BothComputer)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace corvel

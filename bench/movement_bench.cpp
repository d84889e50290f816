// A whole movement phase (the day's preparations and its 24 hours) of the scenario with the most
// forces, every corps marching on the enemy and a messenger on its way to every corps and
// division, riding all day. Target: at most 2 ms.
#include <benchmark/benchmark.h>

#include "engine/scenarios/build_scenario.h"
#include "engine/scenarios/game_type_setup.h"
#include "engine/state/forces.h"
#include "engine/turn/turn_cycle.h"
#include "movement/marching_orders.h"

namespace corvel {
namespace {

constexpr int kScenarioSelections = 7;

int ForcesInUse(const GameState& gs) {
    int count = 0;
    for (int i = 1; i <= kDivisionCount; ++i)
        count += gs.Division(i).DivisionInUse;
    for (int c = 1; c <= kCorpsCount; ++c)
        count += gs.Corps(c).CorpsInUse;
    return count;
}

struct Fixture {
    Game game;
    GameState start;
    int selection = 0;
    int forces = 0;
    int messengers = 0;

    Fixture() {
        for (int s = 1; s <= kScenarioSelections; ++s) {
            BuildScenario(game, s);
            if (ForcesInUse(game.state) > forces) {
                forces = ForcesInUse(game.state);
                selection = s;
            }
        }
        BuildScenario(game, selection);
        SetUpGameType(game, GameType::FranceSolitaire, 2);
        InitReportedPositions(game, true);
        game.viewingSide = kSideFrance;
        test::OrderEveryCorpsOnTheEnemy(game.state);
        test::SendMessengersToEveryForce(game.state);
        // Not the first day of the game: on the first day every messenger stands on its
        // recipient's hex in hour 1, while on later days they ride hex by hex all day.
        game.state.Header().DaysElapsed = 1;
        for (int i = 1; i <= kMessengerCount; ++i)
            messengers += game.state.Messenger(i).MsgInUse;
        start = game.state.Clone();
    }
};

void BM_MovementPhase(benchmark::State& state) {
    static Fixture f;
    for (auto _ : state) {
        state.PauseTiming();
        f.game.state = f.start.Clone();
        f.game.random.Seed(1805);
        f.game.orders = OrderTally{};
        state.ResumeTiming();
        MovementPhase(f.game);
        benchmark::DoNotOptimize(f.game.state.Header().CurrentDate);
    }
    state.SetLabel("scenario selection " + std::to_string(f.selection) + ", " +
                   std::to_string(f.forces) + " corps and divisions, " +
                   std::to_string(f.messengers) + " messengers, " +
                   std::to_string(f.game.orders.delivered) + " delivered in the day");
}
BENCHMARK(BM_MovementPhase)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace corvel

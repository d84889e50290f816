// The day's supply on the largest scenario: the supply phase (divisions draw, corps trains
// refill and send for wagons) and the day's 40 wagon ticks, from the same morning each time.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/scenarios/build_scenario.h"
#include "engine/scenarios/game_type_setup.h"
#include "engine/state/forces.h"
#include "engine/supply/supply_phase.h"
#include "engine/supply/wagons.h"
#include "engine/turn/headless_day.h"
#include "engine/turn/turn_cycle.h"

namespace corvel {
namespace {

constexpr int kWagonTicksPerDay = 40;
constexpr int kScenarioCount = 7;

int DivisionsInUse(const GameState& gs) {
    int count = 0;
    for (int i = 1; i <= kDivisionCount; ++i)
        count += gs.Division(i).DivisionInUse;
    return count;
}

struct Morning {
    Game game;
    GameState snapshot;
    int scenario = 0;
};

// The scenario with the most divisions on the map, played two days: the computer's first
// gathering of its depots is still on the road. France played by a person, or both sides by the
// computer.
Morning& LargestScenarioMorning(bool bothByComputer) {
    static Morning mornings[2];
    Morning& m = mornings[bothByComputer ? 1 : 0];
    if (m.scenario != 0) return m;
    int most = -1;
    for (int s = 1; s <= kScenarioCount; ++s) {
        Game probe;
        BuildScenario(probe, s);
        const int count = DivisionsInUse(probe.state);
        if (count > most) {
            most = count;
            m.scenario = s;
        }
    }
    m.game.random.Seed(2024);
    BuildScenario(m.game, m.scenario);
    SetUpGameType(m.game, GameType::FranceSolitaire, 1);
    if (bothByComputer) m.game.state.Side(kSideFrance).HumanPlayed = 0;
    InitReportedPositions(m.game, true);
    m.game.viewingSide = ChooseViewingSide(m.game.state);
    StartOrders(m.game);
    for (int day = 0; day < 2; ++day)
        PlayDay(m.game);
    m.snapshot = m.game.state.Clone();
    return m;
}

// Puts back everything the supply rules change, leaving the hex table (and so the route
// engine's knowledge of the map) as it was, as it is in play.
void Restore(GameState& gs, const GameState& from) {
    gs.Header() = from.Header();
    for (int i = 1; i <= kSideCount; ++i)
        gs.Side(i) = from.Side(i);
    for (int i = 1; i <= kCityCount; ++i)
        gs.City(i) = from.City(i);
    for (int i = 1; i <= kArmyCount; ++i)
        gs.Army(i) = from.Army(i);
    for (int i = 1; i <= kCorpsCount; ++i)
        gs.Corps(i) = from.Corps(i);
    for (int i = 1; i <= kDivisionCount; ++i)
        gs.Division(i) = from.Division(i);
    for (int i = 1; i <= kWagonCount; ++i)
        gs.Wagon(i) = from.Wagon(i);
    for (int i = 1; i <= kNoticeCount; ++i)
        gs.Report(i) = from.Report(i);
    for (int i = 1; i <= kCorpsReportCount; ++i)
        gs.CorpsReport(i) = from.CorpsReport(i);
}

void SupplyDay(benchmark::State& state) {
    const bool bothByComputer = state.range(0) != 0;
    Morning& m = LargestScenarioMorning(bothByComputer);
    int wagons = 0;
    for (int w = 1; w <= kWagonCount; ++w)
        wagons += m.snapshot.Wagon(w).InUse;
    for (auto _ : state) {
        state.PauseTiming();
        Restore(m.game.state, m.snapshot);
        m.game.random.Seed(7);
        state.ResumeTiming();
        DivisionSupply(m.game);
        CorpsSupply(m.game);
        for (int tick = 0; tick < kWagonTicksPerDay; ++tick)
            WagonTick(m.game);
        benchmark::DoNotOptimize(m.game.state.Wagon(1).Load.Get());
    }
    state.SetLabel(
        std::string(bothByComputer ? "both sides by the computer" : "France by a person") +
        ", scenario " + std::to_string(m.scenario) + ", " +
        std::to_string(DivisionsInUse(m.snapshot)) + " divisions, " + std::to_string(wagons) +
        " wagons on the road");
}
BENCHMARK(SupplyDay)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace corvel

// The messengers' share of a movement hour: every corps and division of both sides of the
// largest scenario with an order on the way from its army headquarters, and under "reports
// only" every corps' situation report riding the other way.
#include <benchmark/benchmark.h>

#include "engine/command/messengers.h"
#include "engine/command/report_messages.h"
#include "engine/scenarios/build_scenario.h"
#include "engine/scenarios/game_type_setup.h"
#include "engine/state/forces.h"

namespace corvel {
namespace {

constexpr int kLargestScenario = 5;

// A game in its third day with a messenger from the army headquarters to every force in play.
const GameState& OrdersInFlight() {
    static const GameState prepared = [] {
        Game game;
        game.random.Seed(5);
        BuildScenario(game, kLargestScenario);
        SetUpGameType(game, GameType::Hotseat, 3, "Lannes");
        game.state.Header().DaysElapsed = 3;
        GameState& gs = game.state;
        const auto send = [&gs](int side, auto address) {
            const int i = AllocateMessenger(gs);
            Messenger& m = gs.Messenger(i);
            m.MsgInUse = 1;
            m.MsgSide = static_cast<U8>(side);
            m.MsgColumn = gs.Army(side).HqColumn;
            m.MsgRow = gs.Army(side).HqRow;
            m.MsgFromArmy = static_cast<U8>(side);
            m.MsgObjectiveColumn = m.MsgObjectiveRow = m.MsgUrgency = 255;
            m.MsgStance = m.MsgBridge = 255;
            address(m);
        };
        for (int c = 1; c <= kCorpsCount; ++c)
            if (gs.Corps(c).CorpsInUse)
                send(gs.Corps(c).CorpsSide,
                     [c](Messenger& m) { m.MsgToCorps = static_cast<U8>(c); });
        for (int d = 1; d <= kDivisionCount; ++d)
            if (gs.Division(d).DivisionInUse)
                send(gs.Division(d).DivisionSide,
                     [d](Messenger& m) { m.MsgToDivision = static_cast<U8>(d); });
        game.hour = 10;
        SendCorpsSituationReports(game);
        return gs.Clone();
    }();
    return prepared;
}

// The messengers and reports set out again; the rest of the record, and the route engine's
// knowledge of the map, stay as a running game keeps them.
void SetOutAgain(GameState& gs) {
    const GameState& prepared = OrdersInFlight();
    for (int i = 1; i <= kMessengerCount; ++i)
        gs.Messenger(i) = prepared.Messenger(i);
    for (int i = 1; i <= kCorpsReportCount; ++i)
        gs.CorpsReport(i) = prepared.CorpsReport(i);
}

void BM_StepMessengers(benchmark::State& state) {
    Game game;
    game.random.Seed(9);
    game.state = OrdersInFlight().Clone();
    int inFlight = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SetOutAgain(game.state);
        state.ResumeTiming();
        StepMessengers(game);
    }
    for (int i = 1; i <= kMessengerCount; ++i)
        inFlight += OrdersInFlight().Messenger(i).MsgInUse;
    state.counters["messengers"] = inFlight;
}
BENCHMARK(BM_StepMessengers)->Unit(benchmark::kMicrosecond);

void BM_StepReportMessengers(benchmark::State& state) {
    Game game;
    game.random.Seed(9);
    game.hour = 11;
    game.state = OrdersInFlight().Clone();
    int inFlight = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SetOutAgain(game.state);
        state.ResumeTiming();
        StepReportMessengers(game);
    }
    for (int i = 1; i <= kCorpsReportCount; ++i)
        inFlight += OrdersInFlight().CorpsReport(i).InUse;
    state.counters["reports"] = inFlight;
}
BENCHMARK(BM_StepReportMessengers)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace corvel

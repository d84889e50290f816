// Every force of a scenario on the march at once: the same seed plays the same bytes, the record
// stays sound, and every division's trace keeps to its arm's hours.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scenarios/build_scenario.h"
#include "engine/scenarios/game_type_setup.h"
#include "engine/state/record_validator.h"
#include "engine/turn/headless_day.h"
#include "engine/turn/turn_cycle.h"
#include "movement/marching_orders.h"
#include "movement/trace_checks.h"

namespace corvel {
namespace {

// Scenario 2 of the set-up dialog, with every corps marching on the enemy's nearest city.
void StartMarch(Game& game, std::uint64_t seed) {
    game.random.Seed(seed);
    ASSERT_TRUE(BuildScenario(game, 2));
    SetUpGameType(game, GameType::FranceSolitaire, 2);
    InitReportedPositions(game, true);
    test::OrderEveryCorpsOnTheEnemy(game.state);
    // No cavalry screens, so that each arm keeps to its own hours.
    for (int i = 1; i <= kDivisionCount; ++i)
        if (game.state.Division(i).Stance == 4) game.state.Division(i).Stance = 3;
    game.viewingSide = kSideFrance;
    StartOrders(game);
}

TEST(ScenarioMarch, EveryForceMarchesSoundlyAndTheSameSeedPlaysTheSameBytes) {
    Game games[2];
    for (Game& game : games)
        StartMarch(game, 1805);
    GameState& gs = games[0].state;

    std::vector<HexPos> dawn(kDivisionCount + 1);
    std::vector<HexPos> start(kDivisionCount + 1);
    for (int i = 1; i <= kDivisionCount; ++i)
        start[static_cast<std::size_t>(i)] = dawn[static_cast<std::size_t>(i)] = {
            gs.Division(i).DivisionColumn, gs.Division(i).DivisionRow};
    for (int day = 1; day <= 2; ++day) {
        SCOPED_TRACE(day);
        std::vector<BattleOutcome> fights;
        for (Game& game : games)
            fights = PlayDay(game).actions;
        for (int i = 1; i <= kDivisionCount; ++i) {
            const Division& d = gs.Division(i);
            if (!d.DivisionInUse) continue;
            // Retreats after the day's fights move divisions without a trace.
            const HexPos dusk = test::TraceEnd(d, dawn[static_cast<std::size_t>(i)]);
            const bool fought = std::any_of(fights.begin(), fights.end(), [&](const auto& f) {
                return HexPos{f.column, f.row} == dusk;
            });
            test::ExpectSoundTrace(d, dawn[static_cast<std::size_t>(i)], fought);
            dawn[static_cast<std::size_t>(i)] = {d.DivisionColumn, d.DivisionRow};
        }
        const std::vector<std::string> problems = ValidateRecord(gs);
        EXPECT_TRUE(problems.empty()) << problems.front();
    }
    int moved = 0;
    for (int i = 1; i <= kDivisionCount; ++i)
        moved += gs.Division(i).DivisionInUse &&
                 start[static_cast<std::size_t>(i)] !=
                     HexPos{gs.Division(i).DivisionColumn, gs.Division(i).DivisionRow};
    EXPECT_GE(moved, 40) << "most of the armies are on the move";
    EXPECT_TRUE(games[0].state == games[1].state);
}

}  // namespace
}  // namespace corvel

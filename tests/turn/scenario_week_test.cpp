// A week of every scenario, played headless from its first morning as the window would play it.
#include <gtest/gtest.h>

#include "engine/admin/calendar.h"
#include "engine/scenarios/build_scenario.h"
#include "engine/scenarios/game_type_setup.h"
#include "engine/state/forces.h"
#include "engine/state/record_validator.h"
#include "engine/turn/headless_day.h"
#include "engine/turn/turn_cycle.h"

namespace corvel {
namespace {

class ScenarioWeek : public ::testing::TestWithParam<int> {};

TEST_P(ScenarioWeek, SevenDaysAdvanceTheCalendarAndKeepTheRecordSound) {
    Game game;
    game.random.Seed(1809);
    ASSERT_TRUE(BuildScenario(game, GetParam()));
    SetUpGameType(game, GameType::FranceSolitaire, 2);
    InitReportedPositions(game, true);
    const Date start = game.state.Header().StartDate;

    StartOrders(game);
    Date expected = start;
    for (int day = 1; day <= 7; ++day) {
        GameState next = game.state.Clone();
        Game probe;
        probe.state = std::move(next);
        AdvanceDate(probe);
        expected = probe.state.Header().CurrentDate;

        const DaySummary summary = PlayDay(game);
        EXPECT_EQ(summary.date, expected) << "day " << day;
        EXPECT_FALSE(summary.gameOver);
    }
    const Header& h = game.state.Header();
    EXPECT_EQ(h.TurnNumber, 8);
    EXPECT_EQ(h.DaysElapsed, 7);
    EXPECT_EQ(h.InputMode, 1) << "the eighth orders phase has begun";
    const std::vector<std::string> problems = ValidateRecord(game.state);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

INSTANTIATE_TEST_SUITE_P(AllScenarios, ScenarioWeek, ::testing::Range(1, 8));

TEST(ScenarioWeek, TheSameSeedPlaysTheSameWeek) {
    GameState results[2];
    for (GameState& result : results) {
        Game game;
        game.random.Seed(77);
        BuildScenario(game, 5);
        SetUpGameType(game, GameType::CoalitionSolitaire, 3);
        InitReportedPositions(game, true);
        StartOrders(game);
        for (int day = 1; day <= 7; ++day)
            PlayDay(game);
        result = game.state.Clone();
    }
    EXPECT_TRUE(results[0] == results[1]);
}

}  // namespace
}  // namespace corvel

// A week of every scenario, played headless from its first morning as the window would play it.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/scenarios/build_scenario.h"
#include "engine/scenarios/game_type_setup.h"
#include "engine/state/forces.h"
#include "engine/state/record_validator.h"
#include "engine/turn/headless_day.h"
#include "engine/turn/turn_cycle.h"

namespace corvel {
namespace {

// Each scenario's first morning and the date of each of its first seven days.
struct Week {
    // Passed to BuildScenario.
    int scenario;
    // Compared with the header's StartDate once the scenario is built.
    Date start;
    // days[i] is the date that PlayDay reports for day i + 1.
    std::array<Date, 7> days;
};

// A short name that keeps the table of dates below readable.
constexpr Date D(int year, int month, int day) {
    return MakeDate(year, month, day);
}

// Each Week in the Values list below becomes one instance of the test.
class ScenarioWeek : public ::testing::TestWithParam<Week> {};

// The seed is fixed and the fog level is 2, the same for every scenario.
TEST_P(ScenarioWeek, SevenDaysAdvanceTheCalendarAndKeepTheRecordSound) {
    const Week& week = GetParam();
    Game game;
    game.random.Seed(1809);
    ASSERT_TRUE(BuildScenario(game, week.scenario));
    SetUpGameType(game, GameType::FranceSolitaire, 2);
    InitReportedPositions(game, true);
    // StartDate is checked before StartOrders and before any day has been played.
    EXPECT_EQ(game.state.Header().StartDate, week.start);

    StartOrders(game);
    for (int day = 1; day <= 7; ++day) {
        const DaySummary summary = PlayDay(game);
        // day counts from 1, so day 1 is checked against days[0].
        EXPECT_EQ(summary.date, week.days[static_cast<std::size_t>(day - 1)]) << "day " << day;
        // No scenario may end within its first seven days.
        EXPECT_FALSE(summary.gameOver);
    }
    const Header& h = game.state.Header();
    // The test expects a built scenario to start at turn 1 with no days elapsed, and each played
    // day to add one to both counts.
    EXPECT_EQ(h.TurnNumber, 8);
    EXPECT_EQ(h.DaysElapsed, 7);
    EXPECT_EQ(h.InputMode, 1) << "the eighth orders phase has begun";
    // ValidateRecord returns one text per problem it finds in the record; an empty list means the
    // record is sound.
    const std::vector<std::string> problems = ValidateRecord(game.state);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

// Scenarios 1 and 3 share the start of October 2, 1805, and scenarios 4 and 6 share April 1, 1809.
// Each instance is still told apart by its scenario number.
INSTANTIATE_TEST_SUITE_P(
    AllScenarios, ScenarioWeek,
    ::testing::Values(Week{1,
                           D(1805, 10, 2),
                           {D(1805, 10, 3), D(1805, 10, 4), D(1805, 10, 5), D(1805, 10, 6),
                            D(1805, 10, 7), D(1805, 10, 8), D(1805, 10, 9)}},
                      Week{2,
                           D(1805, 10, 9),
                           {D(1805, 10, 10), D(1805, 10, 11), D(1805, 10, 12), D(1805, 10, 13),
                            D(1805, 10, 14), D(1805, 10, 15), D(1805, 10, 16)}},
                      Week{3,
                           D(1805, 10, 2),
                           {D(1805, 10, 3), D(1805, 10, 4), D(1805, 10, 5), D(1805, 10, 6),
                            D(1805, 10, 7), D(1805, 10, 8), D(1805, 10, 9)}},
                      Week{4,
                           D(1809, 4, 1),
                           {D(1809, 4, 2), D(1809, 4, 3), D(1809, 4, 4), D(1809, 4, 5),
                            D(1809, 4, 6), D(1809, 4, 7), D(1809, 4, 8)}},
                      Week{5,
                           D(1809, 4, 9),
                           {D(1809, 4, 10), D(1809, 4, 11), D(1809, 4, 12), D(1809, 4, 13),
                            D(1809, 4, 14), D(1809, 4, 15), D(1809, 4, 16)}},
                      Week{6,
                           D(1809, 4, 1),
                           {D(1809, 4, 2), D(1809, 4, 3), D(1809, 4, 4), D(1809, 4, 5),
                            D(1809, 4, 6), D(1809, 4, 7), D(1809, 4, 8)}},
                      Week{7,
                           D(1809, 5, 17),
                           {D(1809, 5, 18), D(1809, 5, 19), D(1809, 5, 20), D(1809, 5, 21),
                            D(1809, 5, 22), D(1809, 5, 23), D(1809, 5, 24)}}),
    [](const ::testing::TestParamInfo<Week>& info) {
        // Gives the instances the names Scenario1 to Scenario7. Each name must be unique and made
        // only of letters, digits and underscores.
        return "Scenario" + std::to_string(info.param.scenario);
    });

TEST(ScenarioWeek, TheSameSeedPlaysTheSameWeek) {
    // Two runs with seed 77, Coalition solitaire and fog 3. If the week is deterministic, the two
    // final states must be identical.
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
        // Clone copies the state out so it outlives the Game, which is destroyed at the end of
        // each pass through the loop.
        result = game.state.Clone();
    }
    // The whole record is compared at once, so any difference after seven days makes the test
    // fail.
    EXPECT_TRUE(results[0] == results[1]);
}

}  // namespace
}  // namespace corvel

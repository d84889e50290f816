// Scenarios played to their end through the turn cycle: the last day, the verdict, and a
// campaign game that plays on past the scenario's end.
#include <gtest/gtest.h>

#include "engine/admin/victory.h"
#include "engine/scenarios/build_scenario.h"
#include "engine/scenarios/game_type_setup.h"
#include "engine/state/forces.h"
#include "engine/state/record_validator.h"
#include "engine/turn/headless_day.h"
#include "engine/turn/turn_cycle.h"
#include "support/recording_frontend.h"

namespace corvel {
namespace {

class ScenarioEnd : public ::testing::Test {
  protected:
    ScenarioEnd() : game(&ui) {}
    void Start(int scenario, bool campaign = false) {
        game.random.Seed(1805);
        ASSERT_TRUE(BuildScenario(game, scenario));
        ApplyCampaignOption(game.state, campaign);
        SetUpGameType(game, GameType::FranceSolitaire, kFogHiddenEnemy);
        InitReportedPositions(game, true);
        StartOrders(game);
    }
    test::RecordingFrontend ui;
    Game game;
};

TEST_F(ScenarioEnd, Scenario1EndsAfterItsLastDayInconclusiveWhenNothingHappens) {
    Start(1);
    std::vector<Date> played;
    DaySummary summary;
    // Capped well past the 22 days of the scenario, so a game that never ends fails.
    for (int day = 1; day <= 30 && !summary.gameOver; ++day) {
        summary = PlayDay(game);
        played.push_back(summary.date);
    }
    ASSERT_TRUE(summary.gameOver);
    EXPECT_EQ(played.size(), 22u);
    EXPECT_EQ(played.back(), MakeDate(1805, 10, 24));
    EXPECT_EQ(ui.endOfGame, 1);
    EXPECT_FALSE(ui.Shown(PanelButton::EndOrders));
    EXPECT_TRUE(ui.Shown(PanelButton::VictoryReport));
    // The cities as they were, no losses, every corps steady: France holds 14 points of
    // cities against the Coalition's 18.
    EXPECT_EQ(game.state.Ledger().VictoryPoints, -4);
    EXPECT_EQ(Verdict(game.state), "The campaign is inconclusive");
    EXPECT_EQ(game.state.Header().FogLevel, kFogNone);
    const std::vector<std::string> problems = ValidateRecord(game.state);
    EXPECT_TRUE(problems.empty()) << problems.front();

    // Nothing more happens to a finished game.
    const GameState after = game.state.Clone();
    EndOrders(game);
    EXPECT_TRUE(game.state == after);
}

TEST_F(ScenarioEnd, Scenario5EndsOnTenMay) {
    Start(5);
    game.state.Header().CurrentDate = MakeDate(1809, 5, 8);
    DaySummary summary = PlayDay(game);
    EXPECT_EQ(summary.date, MakeDate(1809, 5, 9));
    EXPECT_FALSE(summary.gameOver);
    summary = PlayDay(game);
    EXPECT_EQ(summary.date, MakeDate(1809, 5, 10));
    EXPECT_TRUE(summary.gameOver);
}

TEST_F(ScenarioEnd, ACampaignGamePlaysOnPastTheScenariosEnd) {
    Start(2, true);
    EXPECT_EQ(game.state.Header().EndDate, MakeDate(1805, 12, 5));
    game.state.Header().CurrentDate = MakeDate(1805, 10, 23);
    for (int day = 1; day <= 2; ++day)
        EXPECT_FALSE(PlayDay(game).gameOver);
    EXPECT_EQ(game.state.Header().CurrentDate, MakeDate(1805, 10, 25));
    game.state.Header().CurrentDate = MakeDate(1805, 12, 4);
    EXPECT_TRUE(PlayDay(game).gameOver);
}

}  // namespace
}  // namespace corvel

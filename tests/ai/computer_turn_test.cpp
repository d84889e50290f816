// The computer opponent on whole scenarios: the plan each side takes up on the first day, its city
// values while the war is not yet declared, and whether its orders do better than none.
#include "engine/ai/computer_turn.h"

#include <utility>

#include <gtest/gtest.h>

#include "engine/scenarios/build_scenario.h"
#include "engine/scenarios/game_type_setup.h"
#include "engine/state/forces.h"
#include "engine/turn/game_start.h"
#include "engine/turn/headless_day.h"

namespace corvel {
namespace {

// A scenario as the set-up dialog builds it, taken up; `computer` says which sides the computer
// plays (bit 1 France, bit 2 the Coalition).
void NewGame(Game& game, int scenario, int computer, std::uint64_t seed) {
    ASSERT_TRUE(BuildScenario(game, scenario));
    ApplyCampaignOption(game.state, false);
    InitReportedPositions(game, true);
    SetUpGameType(game, GameType::FranceSolitaire, kFogNone);
    game.random.Seed(seed);
    StartGame(game, GameOrigin::NewScenario);
    for (int side = 1; side <= kSideCount; ++side)
        game.state.Side(side).HumanPlayed = (computer & (1 << (side - 1))) != 0 ? 0 : 1;
}

TEST(ComputerTurn, TheFirstDayPlanOfEachSideInEachScenario) {
    // The plan in force after the first day's update, seed 11. It is drawn among the plans the
    // scenario allows (France 1 in 1..3, 2 or 3 in 4..6, 7 in 7; the Coalition 7 in 1 and 2, 2, 3
    // or 4 in 3, 2 in 4 and 5, 1 in 6, 5 or 6 in 7), and left at once by one of its ways out when
    // the side's confidence already stands at the plan's floor (France 2 and 6 in scenarios 3, 4
    // and 6, the Coalition's 4 in scenario 3).
    const struct {
        int scenario;
        int france;
        int coalition;
    } kCases[] = {{1, 1, 7}, {2, 1, 7}, {3, 2, 4}, {4, 6, 2}, {5, 3, 2}, {6, 6, 1}, {7, 7, 6}};
    for (const auto& c : kCases) {
        Game game;
        NewGame(game, c.scenario, 3, 11);
        UpdateTotals(game.state);
        PlanComputerTurn(game, kSideFrance);
        PlanComputerTurn(game, kSideCoalition);
        EXPECT_EQ(game.state.Side(kSideFrance).OpponentPlan, c.france) << c.scenario;
        EXPECT_EQ(game.state.Side(kSideCoalition).OpponentPlan, c.coalition) << c.scenario;
    }
}

TEST(ComputerTurn, ItsDayReadsTheMapWithoutANewHexTable) {
    // The route searches and the ground marking keep what they read from the hex table until its
    // version moves; the computer's day only reads the map, so a read through a mutable hex cell
    // would make the whole day's searches read the map again.
    for (int scenario = 1; scenario <= 7; ++scenario) {
        Game game;
        NewGame(game, scenario, 3, 11);
        const GameState::HexTableVersion before = std::as_const(game.state).HexVersion();
        ComputerTurn(game);
        EXPECT_EQ(std::as_const(game.state).HexVersion(), before) << scenario;
    }
}

TEST(ComputerTurn, ItsPlansLiveInTheHistoryWhichCountsTheirDaysAndTheCities) {
    // A history that has learned to play France's plan 3 (a 1809 plan by default) in scenario 1,
    // and to favour it, is followed.
    Game game;
    NewGame(game, 1, 1, 11);
    ASSERT_TRUE(game.history);
    ASSERT_FALSE(game.history->Plan(kSideFrance, 3).AllowedIn(1));
    game.history->Plan(kSideFrance, 3).AllowedInScenario(1) = 1;
    game.history->Plan(kSideFrance, 3).PlanScore() = 1000;
    PlayDay(game);
    EXPECT_EQ(game.state.Side(kSideFrance).OpponentPlan, 3);
    EXPECT_EQ(game.history->Plan(kSideFrance, 3).PlanDays(), 1);
    EXPECT_EQ(game.history->Plan(kSideFrance, 1).PlanDays(), 0);
    EXPECT_EQ(
        game.history->Entry(kSideFrance, 3, 1).EntryHeld,
        game.state.City(game.history->Entry(kSideFrance, 3, 1).EntryCity).Owner == kSideFrance);
    int recorded = 0;
    for (int c = 1; c <= kCityCount; ++c)
        recorded += game.history->Day(1, c).DayOwner != 0;
    EXPECT_GT(recorded, 20) << "the first day's cities are in the history";

    // A game without a history (a headless run) takes the default plans.
    Game headless;
    NewGame(headless, 1, 1, 11);
    headless.history.reset();
    UpdateTotals(headless.state);
    PlanComputerTurn(headless, kSideFrance);
    ASSERT_TRUE(headless.history);
    EXPECT_EQ(headless.state.Side(kSideFrance).OpponentPlan, 1);
}

TEST(ComputerTurn, BeforeTheWarOnlyItsOwnCitiesHaveValuesAndTheWarComesOnItsDate) {
    Game game;
    NewGame(game, 4, 2, 5);  // 1 April 1809, at peace
    GameState& gs = game.state;
    ASSERT_EQ(gs.Header().AtWar, 0);
    UpdateTotals(gs);
    PlanComputerTurn(game, kSideCoalition);
    int valued = 0;
    for (int c = 1; c <= kCityCount; ++c) {
        const City& city = gs.City(c);
        if (!city.InUse) continue;
        const bool any = city.HoldValue || city.FrontValue || city.DefendValue || city.AttackValue;
        if (city.Owner != kSideCoalition) {
            EXPECT_FALSE(any) << city.Name.Str();
        } else {
            valued += any;
        }
    }
    EXPECT_GT(valued, 10);
    for (int k = 1; k <= kCorpsCount; ++k) {
        const Corps& corps = gs.Corps(k);
        if (corps.CorpsInUse && corps.CorpsSide == kSideCoalition && corps.Objective != 0) {
            EXPECT_EQ(gs.City(corps.Objective).Owner, kSideCoalition) << corps.CorpsName.Str();
        }
    }
    EXPECT_EQ(gs.Header().AtWar, 0);

    gs.Header().CurrentDate = MakeDate(1809, 4, 10);
    PlanComputerTurn(game, kSideCoalition);
    EXPECT_EQ(gs.Header().AtWar, 1);
}

// Victory points after `days` days, or at the end of the scenario if it ends first; positive in
// France's favour.
int PointsAfter(int scenario, int computer, std::uint64_t seed, int days) {
    Game game;
    NewGame(game, scenario, computer, seed);
    for (int day = 1; !game.state.Header().GameOver && day <= days; ++day)
        PlayDay(game);
    return game.state.Ledger().VictoryPoints;
}

// Over twenty seeds the computer's orders do better than none. Each game runs only until its
// verdict is plain: a computer-played France takes the Coalition's cities from the second to the
// fourth day of scenario 1, and the Coalition draws ahead of a passive France in scenario 5 once
// its corps meet hers, from about the eighth day.
// The two scenarios are two tests, so that they run side by side.
TEST(ComputerTurn, FranceWithItsOrdersDoesBetterThanWithoutOverTwentySeeds) {
    // Scenario 1, six days, against the computer-played Coalition: France computer-played, or
    // left without orders.
    int franceAhead = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed)
        franceAhead += PointsAfter(1, 3, seed, 6) > PointsAfter(1, 2, seed, 6);
    EXPECT_GT(franceAhead, 15);
}

TEST(ComputerTurn, TheCoalitionWithItsOrdersDoesBetterThanWithoutOverTwentySeeds) {
    // Scenario 5, ten days, against a France left without orders: the Coalition computer-played,
    // or left without orders too.
    int coalitionAhead = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed)
        coalitionAhead += PointsAfter(5, 2, seed, 10) < PointsAfter(5, 0, seed, 10);
    EXPECT_GT(coalitionAhead, 10);
}

}  // namespace
}  // namespace corvel

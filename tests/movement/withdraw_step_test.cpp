// The withdrawal of a broken corps: a hex towards safety for each of its divisions, with the
// fatigue, busy hours and stragglers it costs, and nothing for a division with nowhere to go.
#include "engine/movement/withdraw_step.h"

#include <gtest/gtest.h>

#include "movement/route_board.h"

namespace corvel {
namespace {

using test::EastAlongRow;
using test::RouteBoard;

// A road along row 10 from column 5 to 20; corps 1 of France with divisions 1 and 2 on 15,10,
// its retreat city 1 on 5,10.
RouteBoard WithdrawalBoard() {
    RouteBoard board;
    board.RoadAlong(EastAlongRow(10, 5, 20));
    for (int c = 5; c <= 20; ++c)
        board.Territory({c, 10}, kSideFrance);
    board.City(1, {5, 10});
    board.gs.Corps(1).CorpsInUse = 1;
    board.gs.Corps(1).CorpsSide = kSideFrance;
    board.gs.Corps(1).RetreatCity = 1;
    board.gs.Corps(1).StressLimit = 20;
    for (int i = 1; i <= 2; ++i) {
        board.Division(i, kSideFrance, {15, 10});
        Division& d = board.gs.Division(i);
        d.DivisionCorps = 1;
        d.DivisionArmy = 1;
        d.Morale = 6;
        d.Strength = 10;
        d.Fatigue = 4;
        d.InContact = 1;
    }
    return board;
}

TEST(WithdrawStep, EveryDivisionOfTheCorpsFallsBackAHexTowardsItsRetreatCity) {
    Game game;
    game.state = WithdrawalBoard().gs;
    game.state.Division(3) = game.state.Division(1);
    game.state.Division(3).DivisionCorps = 2;  // another corps stays
    WithdrawStep(game, 1);
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        const Division& d = game.state.Division(i);
        EXPECT_EQ(d.DivisionColumn, 14);
        EXPECT_EQ(d.DivisionRow, 10);
        EXPECT_EQ(d.InContact, 0);
        EXPECT_EQ(d.Fatigue, 6);
        EXPECT_EQ(d.WorkDone, 3);
        EXPECT_EQ(d.Strength + d.Stragglers, 10);
        EXPECT_NE(d.DivRoute[1], 0);  // the rest of the way is kept
    }
    EXPECT_EQ(game.state.Division(3).DivisionColumn, 15);
}

TEST(WithdrawStep, ADivisionWithNowhereToGoStaysWhateverTheRouteBufferHolds) {
    Game game;
    game.state = WithdrawalBoard().gs;
    game.state.Corps(1).RetreatCity = 0;  // and the army has no operations centre
    game.routes.buffer.steps[0] = kSouthWest;
    WithdrawStep(game, 1);
    EXPECT_EQ(game.state.Division(1).DivisionColumn, 15);
    EXPECT_EQ(game.state.Division(1).Fatigue, 4);
}

TEST(WithdrawStep, StragglingRisesWithFatigueAndFallsWithConfidence) {
    // Fatigue 12 and no confidence: two dice at or below 12 always lose a man; confidence 12
    // leaves nothing to roll against, so nobody straggles.
    for (const int confidence : {0, 12}) {
        SCOPED_TRACE(confidence);
        Game game;
        game.state = WithdrawalBoard().gs;
        game.state.Corps(1).CorpsConfidence = static_cast<I8>(confidence);
        game.state.Division(1).Fatigue = 10;  // 12 after the step
        game.state.Division(2).DivisionCorps = 0;
        WithdrawStep(game, 1);
        EXPECT_EQ(game.state.Division(1).Stragglers, confidence == 0 ? 1 : 0);
    }
}

}  // namespace
}  // namespace corvel

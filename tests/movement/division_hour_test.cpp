// A division's hourly turn: the busy roll that keeps it idle, the choice between marching,
// engaging, resting and bridge work, and what a step, an advance and an hour of rest cost and
// give back.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/movement/choose_activity.h"
#include "engine/movement/division_hour.h"
#include "movement/march_board.h"

namespace corvel {
namespace {

using test::HexOf;
using test::kMarchStart;
using test::kMarchTown;
using test::MarchBoard;

constexpr int kMarch = 1, kEngage = 2, kRest = 3;

TEST(BusyRoll, TheTargetAddsUpStaffWorkArmDistanceHurryAndIdleness) {
    struct Case {
        const char* what;
        int nation;
        int year;
        int hour;
        int unitType;
        int distanceToHq;
        int moved;
        int activity;  // all three entries of the history
        int target;
    };
    // The corps' admin rating 5 and urgency 3 give (5 + 3) div 2 = 4 before anything else.
    const Case cases[] = {
        {"a marching French division by its headquarters", kFrance, 1805, 1, kInfantry, 0, 0,
         kMarch, 4},
        {"cavalry and artillery are quicker to move", kFrance, 1805, 1, kCavalry, 0, 0, kMarch, 6},
        {"far from headquarters, and marching to the guns", kFrance, 1805, 1, kInfantry, 2, 1,
         kMarch, 12},
        {"idle or resting in each of the last three turns", kFrance, 1805, 1, kInfantry, 0, 0,
         kRest, 8},
        {"Austrians before 9 in 1805: 4 - 6 is nothing", kAustria, 1805, 8, kInfantry, 0, 0, kMarch,
         0},
        {"Austrians from 9 in 1805", kAustria, 1805, 9, kInfantry, 0, 0, kMarch, 4},
        {"Austrians before 5 in 1809: 4 - 4 is nothing", kAustria, 1809, 4, kInfantry, 0, 0, kMarch,
         0},
        {"Austrians far from headquarters early in 1805: 8 - 6", kAustria, 1805, 3, kInfantry, 2, 0,
         kMarch, 2},
        {"Austrians from 5 in 1809", kAustria, 1809, 5, kInfantry, 0, 0, kMarch, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game game;
        MarchBoard board;
        game.state = std::move(board.gs);
        game.state.Header().CurrentDate = MakeDate(c.year, 10, 4);
        game.hour = c.hour;
        Division& d = game.state.Division(1);
        d.DivisionNation = static_cast<std::int16_t>(c.nation);
        d.UnitType = static_cast<U8>(c.unitType);
        d.DivisionMoved = static_cast<U8>(c.moved);
        for (int k = 1; k <= 3; ++k)
            d.Activity[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(c.activity);
        EXPECT_EQ(BusyRollTarget(game, d, c.distanceToHq), c.target);
    }
}

TEST(BusyRoll, AnAustrianDivisionEarlyInAn1805DayStaysIdleAndLaterWakesUp) {
    Game game;
    game.random.Seed(3);
    MarchBoard board;
    game.state = std::move(board.gs);
    Division& d = game.state.Division(1);
    d.DivisionNation = kAustria;
    // Forty turns before 9 in the morning: with a roll target of 0 no hour is ever worked off.
    game.hour = 8;
    for (int turn = 0; turn < 40; ++turn) {
        d.WorkDone = 3;
        for (int k = 1; k <= 3; ++k)
            d.Activity[static_cast<std::size_t>(k)] = kMarch;
        ChooseActivity(game, 1);
        ASSERT_EQ(d.WorkDone, 3);
        EXPECT_EQ(d.Activity[1], 0);
        EXPECT_EQ(d.Activity[2], kMarch) << "the history shifts even while busy";
    }
    // From 9 the same division works its hours off and, once free, chooses what to do.
    game.hour = 9;
    int turns = 0;
    while (d.WorkDone > 0 && turns < 200) {
        ChooseActivity(game, 1);
        ++turns;
    }
    EXPECT_EQ(d.WorkDone, 0);
    EXPECT_GE(turns, 3);
}

// A division of the march board on a road, ordered to the town, free to act.
struct Marcher {
    Marcher() {
        board.OrderCorpsTo(kMarchTown);
        game.state = std::move(board.gs);
        game.hour = 1;
    }
    Division& D(int i = 1) { return game.state.Division(i); }
    MarchBoard board;
    Game game;
};

TEST(DivisionHour, AMarchStepsAlongTheRoadTiresAndKeepsTheRestOfTheWay) {
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        Marcher m;
        m.game.random.Seed(seed);
        DivisionHour(m.game, 1);
        const Division& d = m.D();
        ASSERT_EQ(d.Activity[1], kMarch);
        EXPECT_EQ(HexOf(d), (HexPos{11, 10}));
        EXPECT_EQ(d.Fatigue, 1);
        EXPECT_GE(d.WorkDone, 2);
        EXPECT_LE(d.WorkDone, 4);
        // Seven more steps east along the row: north-east and south-east by turns.
        for (int k = 1; k <= 7; ++k)
            EXPECT_EQ(d.DivRoute[static_cast<std::size_t>(k)], k % 2 == 1 ? kSouthEast : kNorthEast)
                << k;
        EXPECT_EQ(d.DivRoute[8], 0);
    }
}

TEST(DivisionHour, LeavingTheRoadCostsHoursByTerrainAndMoreForHorsesInWoodsAndMarsh) {
    struct Case {
        const char* what;
        int terrain;
        bool cavalry;
        int least;
        int most;
    };
    const Case cases[] = {
        {"clear", 1, false, 0, 0},
        {"town", 6, true, 0, 0},
        {"broken", 2, false, 1, 2},
        {"woods", 3, false, 1, 1},
        {"woods on horseback", 3, true, 2, 3},
        {"marsh", 4, false, 2, 3},
        {"marsh on horseback", 4, true, 3, 5},
        {"rough", 5, true, 2, 3},
    };
    Game game;
    game.random.Seed(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int least = 100;
        int most = 0;
        for (int k = 0; k < 200; ++k) {
            const int hours = MarchOffRoadHours(game, c.terrain, c.cavalry);
            least = std::min(least, hours);
            most = std::max(most, hours);
        }
        EXPECT_EQ(least, c.least);
        EXPECT_EQ(most, c.most);
    }
}

TEST(DivisionHour, ARoutedDivisionWithNowhereToFallBackStaysWhateverTheRouteBufferHolds) {
    for (const bool retreatCity : {false, true}) {
        SCOPED_TRACE(retreatCity);
        Marcher m;
        m.game.random.Seed(9);
        GameState& gs = m.game.state;
        // Routed where it stands with an enemy division, three hexes east of the start.
        const HexPos at{13, 10};
        m.D().DivisionColumn = static_cast<U8>(at.column);
        m.D().DivisionRow = static_cast<U8>(at.row);
        m.D().Stance = 0;
        m.D().InContact = 1;
        test::PutDivision(gs, 60, kSideCoalition, at, 10, 8);
        if (!retreatCity) {
            gs.Corps(1).RetreatCity = 0;
            gs.Army(1).CommCentre = 0;
        }
        m.game.routes.buffer.Clear();
        m.game.routes.buffer.steps[0] = kNorthEast;  // what an earlier search left there
        DivisionHour(m.game, 1);
        if (retreatCity) {
            EXPECT_EQ(HexOf(m.D()), (HexPos{12, 10})) << "one hex back towards Ulm";
            EXPECT_EQ(m.D().Activity[1], kMarch);
        } else {
            EXPECT_EQ(HexOf(m.D()), at);
            EXPECT_EQ(m.D().Activity[1], kRest) << "a march that cannot be made is a rest";
        }
        EXPECT_EQ(m.D().Stance, 1) << "it falls back once it has somewhere to go";
    }
}

TEST(DivisionHour, NextToTheEnemyAnEngagedDivisionAdvancesOnHimAndATiredOneFallsBack) {
    struct Case {
        const char* what;
        int fatigue;
        int stance;
        HexPos expected;
    };
    const Case cases[] = {
        {"fresh and ordered to engage: into the enemy's hex", 0, 3, {14, 10}},
        {"ordered to defend: it holds", 0, 2, {13, 10}},
        {"exhausted: it falls back towards headquarters", 12, 3, {12, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Marcher m;
        m.game.random.Seed(4);
        GameState& gs = m.game.state;
        m.D().DivisionColumn = 13;
        m.D().DivisionRow = 10;
        m.D().Fatigue = static_cast<std::int16_t>(c.fatigue);
        m.D().Stance = static_cast<U8>(c.stance);
        m.D().Activity[1] = kRest;  // it rested last turn
        for (int e = 60; e <= 61; ++e)
            test::PutDivision(gs, e, kSideCoalition, {14, 10}, 8, 8);
        DivisionHour(m.game, 1);
        EXPECT_EQ(HexOf(m.D()), c.expected);
        if (c.expected == HexPos{14, 10}) {
            EXPECT_EQ(m.D().Activity[1], kEngage);
            EXPECT_EQ(m.D().Fatigue, 2);
        }
    }
}

TEST(DivisionHour, RestRecoversFatigueFasterAfterRestAndNeverBelowZero) {
    struct Case {
        int fatigue;
        int before;  // the activity of the turn before
        int after;
    };
    const Case cases[] = {
        {5, kMarch, 4}, {5, kRest, 3}, {1, kRest, 1}, {1, kMarch, 0}, {0, kMarch, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fatigue << " after " << c.before);
        Marcher m;
        m.game.random.Seed(2);
        m.D().DivObjectiveColumn = m.D().DivObjectiveRow = 0;  // nowhere to go
        m.D().Fatigue = static_cast<std::int16_t>(c.fatigue);
        m.D().Activity[1] = static_cast<std::int16_t>(c.before);
        m.D().Morale = 5;  // rest always scores: 2 + R(5)
        DivisionHour(m.game, 1);
        EXPECT_EQ(m.D().Activity[1], kRest);
        EXPECT_EQ(m.D().Fatigue, c.after);
        EXPECT_GE(m.D().WorkDone, 1);
        EXPECT_LE(m.D().WorkDone, 2);
    }
}

TEST(ChooseActivity, AFreshDivisionWaitingForItsStragglersDrawsNothingForItsFatigue) {
    // With stragglers and no hurry the division weighs resting for them by a roll of its
    // fatigue; at fatigue 0 there is nothing to roll, and the only draw stragglers add is the
    // roll against its urgency.
    Random after[2];
    for (int stragglers = 0; stragglers <= 1; ++stragglers) {
        Marcher m;
        m.game.random.Seed(44);
        m.D().Stragglers = static_cast<std::int16_t>(stragglers);
        m.D().MarchUrgency = 0;
        ChooseActivity(m.game, 1);
        after[stragglers] = m.game.random;
    }
    after[0].R(10);
    EXPECT_EQ(after[0].Next(), after[1].Next());
}

TEST(ChooseActivity, ArtilleryWaitsForItsEscortToGoAhead) {
    struct Case {
        const char* what;
        bool companion;  // infantry of its corps in its hex
        bool ahead;      // a division of its corps on the next hex of its route
        bool enemyHere;  // an enemy division in its hex
        bool marches;
    };
    const Case cases[] = {
        {"infantry with it and none ahead: it waits", true, false, false, false},
        {"infantry gone ahead: it follows", true, true, false, true},
        {"no escort at all: it marches as any division", false, false, false, true},
        {"the enemy in its hex: it does not wait", true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Marcher m;
        m.game.random.Seed(8);
        GameState& gs = m.game.state;
        Division& gun = m.D(1);
        gun.UnitType = kArtillery;
        std::fill(std::begin(gun.DivRoute.Items), std::end(gun.DivRoute.Items), U8{0});
        gun.DivRoute[1] = kNorthEast;
        // Division 2 is the escort, division 3 goes ahead or is elsewhere.
        if (!c.companion) gs.Division(2).DivisionInUse = 0;
        gs.Division(3).DivisionColumn = static_cast<U8>(c.ahead ? 11 : 4);
        // In the hex, but shattered: no threat that draws the guns into a fight.
        if (c.enemyHere) test::PutDivision(gs, 60, kSideCoalition, kMarchStart, 5, 0);
        ChooseActivity(m.game, 1);
        EXPECT_EQ(gun.Activity[1] == kMarch, c.marches);
    }
}

TEST(ChooseActivity, TheNearestEnemyIsWeighedByHowTheGroundLetsTheDivisionReachHim) {
    struct Case {
        const char* what;
        HexPos enemy;
        bool roadToEnemy;
        bool riverBetween;
        int distance;
    };
    // The division stands at (10,10) on the road along row 10; (11,10) is on the road.
    const Case cases[] = {
        {"beside it along the road", {11, 10}, true, false, 1},
        {"beside it across a side without a road", {10, 9}, false, false, 2},
        {"beside it across a river no bridge spans", {10, 11}, false, true, 0},
        {"three hexes off", {13, 10}, true, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Marcher m;
        GameState& gs = m.game.state;
        const HexPos e = c.enemy;
        if (!c.roadToEnemy) gs.Hex(e.column, e.row).Road[1] = 1;  // a road hex all the same
        if (c.riverBetween) {
            // A river on the south side of the start, and the hex beyond joined only southwards.
            gs.Hex(e.column, e.row).RiverClass[1] = 2;
            gs.Hex(e.column, e.row).HasRiver = 1;
            gs.Hex(e.column, e.row).Road[1] = 0;
            gs.Hex(e.column, e.row).Road[4] = 1;
            gs.Hex(e.column, e.row + 1).Road[1] = 1;
        }
        test::PutDivision(gs, 60, kSideCoalition, e, 5, 5);
        EXPECT_EQ(NearestEnemyForActivity(m.game, 1), c.distance);
    }
    Marcher alone;
    EXPECT_EQ(NearestEnemyForActivity(alone.game, 1), kNoEnemyInSight);
}

TEST(ChooseActivity, ADivisionTooFarFromItsHeadquartersClosesUpOnIt) {
    Marcher m;
    m.game.random.Seed(5);
    m.D().DivisionColumn = 16;  // six hexes from the corps at (10,10)
    ChooseActivity(m.game, 1);
    EXPECT_EQ(m.D().DivObjectiveColumn, kMarchStart.column);
    EXPECT_EQ(m.D().Activity[1], kMarch);
    EXPECT_EQ(m.D().DivRoute[1], kNorthWest) << "back west along the road";

    m.D().Detached = 1;  // a detached division goes its own way
    m.D().DivObjectiveColumn = kMarchTown.column;
    m.D().WorkDone = 0;
    ChooseActivity(m.game, 1);
    EXPECT_EQ(m.D().DivObjectiveColumn, kMarchTown.column);
}

}  // namespace
}  // namespace corvel

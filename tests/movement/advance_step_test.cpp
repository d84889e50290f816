// The one-hex advance every mover shares: roads, broken bridges on either side, stacking by
// terrain and what the step tells the armies under the "reports only" fog.
#include "engine/movement/advance_step.h"

#include <gtest/gtest.h>

#include "movement/route_board.h"

namespace corvel {
namespace {

using test::RouteBoard;

// The start hex for every test. Its north-east neighbour is {11,10} and its south neighbour is
// {10,11}, as the hex checks after a step show.
constexpr HexPos kFrom{10, 10};

// Each test builds its map in `board` and then calls Step, which moves that state into `game`. A
// test that steps a second time, or runs a table of cases, must first start a new board with
// `board = RouteBoard{}`.
class AdvanceStepTest : public ::testing::Test {
  protected:
    // A road from kFrom across side `direction`, and division 1 of France on kFrom.
    void SetUp() override { board.Division(1, kSideFrance, kFrom); }

    // This lays a road only on the given side of kFrom. Whether a road continues beyond the
    // neighbour is up to each test.
    void RoadTo(int direction) { board.Road(kFrom, direction); }

    // Moves the board into the game, puts the walker on the division and the direction in the
    // route buffer, and steps.
    bool Step(int direction, MoverKind kind, bool ordered, int division = 1) {
        // After this move `board.gs` no longer holds the map. Any change to the board after Step
        // reaches `game.state` only through a new board and another Step.
        game.state = std::move(board.gs);
        game.walker = kFrom;
        // The buffer is cleared so that steps left from an earlier route cannot follow the one
        // direction set below.
        game.routes.buffer.Clear();
        // Only the first step is filled. A direction of 0 is the "no direction" case, which the
        // refusal table expects to move nothing.
        game.routes.buffer.steps[0] = static_cast<std::uint8_t>(direction);
        return AdvanceStep(game, division, kind, ordered);
    }
    // Friendly divisions 2.. standing on the neighbour across `direction`.
    void Crowd(int direction, int count, int strength, int side = kSideFrance) {
        const HexPos at = NeighbourOf(kFrom.column, kFrom.row, direction);
        for (int i = 0; i < count; ++i) {
            board.Division(2 + i, side, at);
            // Each helper's strength is written after it is placed, so every helper in the crowd
            // has the same strength.
            board.gs.Division(2 + i).Strength = static_cast<std::int16_t>(strength);
        }
    }
    // This reads `game.state`, so it tells where a division stands only after Step has moved the
    // board into the game.
    HexPos DivisionHex(int i) const {
        return {game.state.Division(i).DivisionColumn, game.state.Division(i).DivisionRow};
    }

    RouteBoard board;
    Game game;
};

// The bridge is placed with no damage value, so the step crosses it. The test then checks that
// DivisionBlocked becomes 1 for a division that crossed a river.
TEST_F(AdvanceStepTest, ADivisionMovesAlongTheRoadAndNotesARiverCrossed) {
    RoadTo(kNorthEast);
    board.River(kFrom, kNorthEast);
    board.BridgeOn(kFrom, kNorthEast);
    board.gs.Division(1).Morale = 8;
    EXPECT_TRUE(Step(kNorthEast, MoverKind::Division, true));
    EXPECT_EQ(DivisionHex(1), (HexPos{11, 10}));
    EXPECT_EQ(game.state.Division(1).DivisionBlocked, 1);
}

TEST_F(AdvanceStepTest, RefusedStepsMoveNothing) {
    struct Case {
        const char* what;
        int direction;
        bool road;
        int brokenBridgeSide;  // side of kFrom carrying a damaged bridge over a river, 0 none
    };
    // Every row is a refusal. The two bridge rows put a road on the damaged side as well, so only
    // the bridge can be what stops the step.
    const Case cases[] = {
        {"no direction", 0, true, 0},
        {"no road beyond", kNorth, false, 0},
        {"damaged bridge on the near side", kSouthEast, true, kSouthEast},
        {"damaged bridge on the far side", kSouthWest, true, kSouthWest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh board is needed for each case, because the previous Step moved the last one into
        // the game.
        board = RouteBoard{};
        board.Division(1, kSideFrance, kFrom);
        board.gs.Division(1).Morale = 8;
        board.Road(kFrom, kSouth);  // kFrom is a road hex in every case
        if (c.road && c.direction != 0) RoadTo(c.direction);
        if (c.brokenBridgeSide != 0) {
            board.River(kFrom, c.brokenBridgeSide);
            // This leaves a damage of 3 on the bridge. The near-side and far-side rows differ only
            // in the direction the step tries.
            board.BridgeOn(kFrom, c.brokenBridgeSide, 3);
            RoadTo(c.direction);  // a road on the side as well: only the bridge stops it
        }
        EXPECT_FALSE(Step(c.direction, MoverKind::Division, true));
        EXPECT_EQ(DivisionHex(1), kFrom);
    }
}

TEST_F(AdvanceStepTest, StackingCountsByTerrainAndByWhatTheMoverIsDoing) {
    struct Case {
        const char* what;
        int terrain;
        int friends;
        int strength;
        bool ordered;
        int enemies;
        bool passes;
    };
    // The points in each title are what the step is expected to count. In rough ground (terrain 5)
    // an advance counts 2 per friend: 48 passes and 50 is refused. A withdrawal into clear ground
    // counts 1 + 10 + strength per friend: four friends of 20 make 124 and are refused, while one
    // makes 31 and passes.
    const Case cases[] = {
        {"24 friends in rough ground, an advance: 48 points", 5, 24, 5, true, 0, true},
        {"25 friends in rough ground, an advance: 50 points", 5, 25, 5, true, 0, false},
        {"a withdrawal into clear ground counts strength: 4 x (1 + 10 + 20)", 1, 4, 20, false, 0,
         false},
        {"a withdrawal into clear ground past one weak division", 1, 1, 20, false, 0, true},
        {"one enemy and no friend: 1 point", 5, 0, 5, true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        board = RouteBoard{};
        board.Division(1, kSideFrance, kFrom);
        board.gs.Division(1).Morale = 8;
        // The mover and its friends share corps 1 but differ in urgency, 3 against 5. The expected
        // results in the table hold under this setup.
        board.gs.Division(1).DivisionCorps = 1;
        board.gs.Division(1).MarchUrgency = 3;
        RoadTo(kSouth);
        const HexPos to = NeighbourOf(kFrom.column, kFrom.row, kSouth);
        board.gs.Hex(to.column, to.row).Terrain = static_cast<std::int16_t>(c.terrain);
        Crowd(kSouth, c.friends, c.strength);
        for (int i = 0; i < c.friends; ++i) {
            board.gs.Division(2 + i).DivisionCorps = 1;
            board.gs.Division(2 + i).MarchUrgency = 5;
        }
        // Division 60 of side 2 is an enemy standing on the target hex. With no friends there, the
        // title counts it as 1 point.
        if (c.enemies > 0) board.Division(60, 2, to);
        EXPECT_EQ(Step(kSouth, MoverKind::Division, c.ordered), c.passes);
    }
}

TEST_F(AdvanceStepTest, AFallingBackDivisionCountsAsWithdrawingAndScreenersIgnoreStacking) {
    RoadTo(kSouth);
    const HexPos to = NeighbourOf(kFrom.column, kFrom.row, kSouth);
    board.gs.Hex(to.column, to.row).Terrain = 5;
    Crowd(kSouth, 1, 60);
    board.gs.Division(1).Morale = 8;
    board.gs.Division(1).Stance = 1;  // fallback: the step is not ordered, whatever is asked
    // The step is asked as ordered, yet a single friend of strength 60 in rough ground refuses it.
    // This is because a division with stance 1 is counted as withdrawing.
    EXPECT_FALSE(Step(kSouth, MoverKind::Division, true));

    board = RouteBoard{};
    board.Division(1, kSideFrance, kFrom);
    RoadTo(kSouth);
    board.gs.Hex(to.column, to.row).Terrain = 5;
    // Thirty friends of strength 60 would refuse a withdrawal, but a screening division (stance 4)
    // passes anyway.
    Crowd(kSouth, 30, 60);
    board.gs.Division(1).Morale = 8;
    board.gs.Division(1).Stance = 4;  // screening
    EXPECT_TRUE(Step(kSouth, MoverKind::Division, false));
}

TEST_F(AdvanceStepTest, OtherMoversAreOnlyTestedAndLeaveTheHexEnteredInTheWalker) {
    RoadTo(kSouth);
    const HexPos to = NeighbourOf(kFrom.column, kFrom.row, kSouth);
    Crowd(kSouth, 40, 60);
    // Division 0 with the Messenger kind only tests the step. The walker moves onto the target hex
    // even past 40 crowding divisions, while division 1 stays on kFrom.
    EXPECT_TRUE(Step(kSouth, MoverKind::Messenger, true, 0));
    EXPECT_EQ(game.walker, to);
    EXPECT_EQ(DivisionHex(1), kFrom);
}

TEST_F(AdvanceStepTest, UnderReportsOnlyEachPlayedSideHearsOfItsStepsAndOfSpottedEnemies) {
    RoadTo(kSouth);
    // Under this fog level, and with both sides human-played, each side gets its own report of the
    // step below.
    board.gs.Header().FogLevel = kFogReportsOnly;
    board.gs.Header().CurrentDate = MakeDate(1809, 4, 20);
    board.gs.Side(kSideFrance).HumanPlayed = 1;
    board.gs.Side(2).HumanPlayed = 1;
    for (int a = 1; a <= 2; ++a) {
        board.gs.Army(a).ArmyInUse = 1;
        board.gs.Army(a).ArmyNation = static_cast<U8>(a);
        // The HQs are at columns 21 and 22 on row 5. The corps report is expected to carry army
        // 1's column, 21.
        board.gs.Army(a).HqColumn = static_cast<U8>(20 + a);
        board.gs.Army(a).HqRow = 5;
    }
    Division& d = board.gs.Division(1);
    d.Morale = 7;
    d.Strength = 9;
    d.DivisionArmy = 1;
    // Because the division is spotted, the other side's army 2 receives a sighting of it.
    d.Spotted = 1;
    // The hour of the game is copied into the ReportHour of the corps report.
    game.hour = 6;
    ASSERT_TRUE(Step(kSouth, MoverKind::Division, true));

    const CorpsReport& own = game.state.CorpsReport(1);
    EXPECT_EQ(own.InUse, 1);
    EXPECT_EQ(own.DestinationArmy, 1);
    EXPECT_EQ(own.Side, kSideFrance);
    EXPECT_EQ(own.ReportHour, 6);
    EXPECT_EQ(own.HqColumn, 21);
    // Slot 1 of the corps report holds division 1 on the hex it entered, {10,11}, with its
    // strength and morale from before the step.
    EXPECT_EQ(own.Division[1], 1);
    EXPECT_EQ(own.DivisionHex[1].Column, 10);
    EXPECT_EQ(own.DivisionHex[1].Row, 11);
    EXPECT_EQ(own.DivisionStrength[1], 9);
    EXPECT_EQ(own.DivisionMorale[1], 7);

    const UnitReport& sighting = game.state.UnitReport(1);
    EXPECT_EQ(sighting.InUse, 1);
    EXPECT_EQ(sighting.DestinationArmy, 2);
    EXPECT_EQ(sighting.Side, 2);
    EXPECT_EQ(sighting.Division, 1);
    EXPECT_EQ(sighting.SightedRow, 11);
    // Only a range around the true strength of 9 is checked, so the estimate is allowed to vary.
    EXPECT_GE(sighting.EstimatedStrength, 9);
    EXPECT_LE(sighting.EstimatedStrength, 14);
}

}  // namespace
}  // namespace corvel

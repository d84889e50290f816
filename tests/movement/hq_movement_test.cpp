// Headquarters on the move: a corps headquarters follows the weight of its divisions and records
// its steps as the fog of war allows, an army headquarters follows its attached corps, and an
// enemy division drives headquarters off its hex.
#include "engine/movement/hq_movement.h"

#include <gtest/gtest.h>

#include "movement/march_board.h"

namespace corvel {
namespace {

using test::HexOf;
using test::kMarchStart;
using test::MarchBoard;

class HqMovement : public ::testing::Test {
  protected:
    HqMovement() {
        game.state = std::move(board.gs);
        game.random.Seed(17);
    }
    Corps& C() { return game.state.Corps(1); }
    Division& D(int i) { return game.state.Division(i); }
    // Runs the corps headquarters' hours until it has stepped, at most 30 hours.
    int HoursToStep() {
        const HexPos from = HexOf(C());
        for (int hour = 1; hour <= 30; ++hour) {
            game.hour = hour;
            CorpsHQMove(game);
            if (HexOf(C()) != from) return hour;
        }
        return 0;
    }

    MarchBoard board;
    Game game;
};

TEST_F(HqMovement, ACorpsHeadquartersHeadsForItsArtilleryBeforeItsInfantry) {
    // Infantry three hexes east, artillery three hexes west, cavalry on the headquarters' hex.
    D(1).DivisionColumn = 13;
    D(2).DivisionColumn = 7;
    D(2).UnitType = kArtillery;
    D(3).DivisionColumn = 10;
    ASSERT_NE(HoursToStep(), 0);
    EXPECT_EQ(HexOf(C()), (HexPos{9, 10}));
}

TEST_F(HqMovement, DivisionsNearTheEnemyWeighHalfAndDetachedOnesAlmostNothing) {
    D(1).DivisionColumn = 13;  // infantry east, the enemy beside it
    D(2).DivisionColumn = 7;   // infantry west
    D(3).DivisionColumn = 10;
    test::PutDivision(game.state, 60, kSideCoalition, {14, 10}, 5, 8);
    ASSERT_NE(HoursToStep(), 0);
    EXPECT_EQ(HexOf(C()), (HexPos{9, 10})) << "6..9 + 3 halved never outweighs 9..12";

    D(2).Detached = 1;
    game.state.Division(60).DivisionInUse = 0;
    C().CorpsColumn = 10;
    ASSERT_NE(HoursToStep(), 0);
    EXPECT_EQ(HexOf(C()), (HexPos{11, 10}));
}

TEST_F(HqMovement, ACorpsStepIsTracedUnderTheFirstFogLevelsAndReportedOnlyInATwoPlayerGame) {
    struct Case {
        const char* what;
        int fog;
        int twoPlayer;
        bool traced;
        bool reported;
    };
    const Case cases[] = {
        {"no fog", 1, 0, true, false},
        {"hidden enemy", 2, 1, true, false},
        {"reports only, solitaire", 3, 0, false, false},
        {"reports only, two players", 3, 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.state = MarchBoard().gs;
        game.state.Header().FogLevel = static_cast<std::int16_t>(c.fog);
        game.state.Header().TwoPlayer = static_cast<U8>(c.twoPlayer);
        D(1).DivisionColumn = D(2).DivisionColumn = D(3).DivisionColumn = 13;
        const int hour = HoursToStep();
        ASSERT_NE(hour, 0);
        const TraceEntry& step = C().CorpsTrace[static_cast<std::size_t>(hour)];
        if (c.traced) {
            EXPECT_EQ((HexPos{step.FromColumn, step.FromRow}), kMarchStart);
            EXPECT_EQ(step.Direction, kNorthEast);
            EXPECT_EQ((HexPos{step.ToColumn, step.ToRow}), (HexPos{11, 10}));
            EXPECT_EQ(step.Valid, 1);
        } else {
            EXPECT_EQ(step.ToColumn, 0);
        }
        const CorpsReport& report = game.state.CorpsReport(1);
        EXPECT_EQ(report.InUse, c.reported ? 1 : 0);
        if (c.reported) {
            EXPECT_EQ(report.Corps, 1);
            EXPECT_EQ((HexPos{report.CorpsColumn, report.CorpsRow}), (HexPos{11, 10}));
            EXPECT_EQ(report.DestinationArmy, 1);
            EXPECT_EQ(report.Side, kSideFrance);
            EXPECT_EQ(report.ReportHour, hour);
            EXPECT_EQ(report.Status, 2) << "the stance it holds, not 'shattered'";
            EXPECT_EQ(report.Division[1], 0);
        }
    }
}

TEST_F(HqMovement, APersonsArmyFollowsItsAttachedCorpsStepByStepAndTracesIt) {
    GameState& gs = game.state;
    gs.Army(1).AttachedCorps = 1;
    C().CorpsColumn = 13;
    game.hour = 2;
    ArmyHQMove(game);
    EXPECT_EQ((HexPos{gs.Army(1).ArmyObjectiveColumn, gs.Army(1).ArmyObjectiveRow}),
              (HexPos{13, 10}));
    EXPECT_EQ(HexOf(gs.Army(1)), (HexPos{9, 10}));
    const TraceEntry& step = gs.Army(1).ArmyTrace[2];
    EXPECT_EQ((HexPos{step.FromColumn, step.FromRow}), (HexPos{8, 10}));
    EXPECT_EQ((HexPos{step.ToColumn, step.ToRow}), (HexPos{9, 10}));

    // With the way blocked (no road beyond), a person's headquarters waits.
    gs.Army(1).HqColumn = 30;
    gs.Army(1).HqRow = 2;
    ArmyHQMove(game);
    EXPECT_EQ(HexOf(gs.Army(1)), (HexPos{30, 2}));
}

TEST_F(HqMovement, AComputerArmyThatCannotStepJumpsToItsNearestCorps) {
    GameState& gs = game.state;
    gs.Side(kSideFrance).HumanPlayed = 0;
    gs.Army(1).HqColumn = 30;  // off the roads
    gs.Army(1).HqRow = 2;
    gs.Army(1).ArmyObjectiveColumn = 12;
    gs.Army(1).ArmyObjectiveRow = 10;
    gs.Army(1).AttachedCorps = 0;
    game.random.Seed(3);
    game.hour = 1;
    ArmyHQMove(game);
    // The attachment review (four times in ten at this distance) may pick the corps; either way
    // the headquarters ends up with it.
    EXPECT_EQ(HexOf(gs.Army(1)), kMarchStart);
}

TEST_F(HqMovement, AnEnemyDivisionDrivesHeadquartersOffItsHexToTheirNearestDivision) {
    GameState& gs = game.state;
    // A Coalition corps and army headquarters at (14,10), their divisions at 16 and 20.
    gs.Corps(2) = gs.Corps(1);
    gs.Corps(2).CorpsSide = kSideCoalition;
    gs.Corps(2).CorpsArmy = 2;
    gs.Corps(2).CorpsColumn = 14;
    gs.Army(2) = gs.Army(1);
    gs.Army(2).ArmyNation = kSideCoalition;
    gs.Army(2).HqColumn = 14;
    gs.Army(2).HqRow = 10;
    test::PutDivision(gs, 60, kSideCoalition, {20, 10}, 5, 8);
    test::PutDivision(gs, 61, kSideCoalition, {16, 10}, 5, 8);
    gs.Division(60).DivisionCorps = 2;
    gs.Division(60).DivisionArmy = 2;
    gs.Division(61).DivisionArmy = 2;  // independent

    D(1).DivisionColumn = 14;  // French infantry reaches the hex
    DisplaceEnemyHeadquarters(game, 1);
    EXPECT_EQ(HexOf(gs.Corps(2)), (HexPos{20, 10})) << "to the corps' own division";
    EXPECT_EQ(HexOf(gs.Army(2)), (HexPos{16, 10})) << "to the army's nearest division";
    EXPECT_EQ(HexOf(C()), kMarchStart) << "its own headquarters are not touched";

    // With an enemy division still in the hex, nobody is driven off.
    gs.Corps(2).CorpsColumn = 14;
    test::PutDivision(gs, 62, kSideCoalition, {14, 10}, 5, 8);
    DisplaceEnemyHeadquarters(game, 1);
    EXPECT_EQ(HexOf(gs.Corps(2)), (HexPos{14, 10}));
}

}  // namespace
}  // namespace corvel

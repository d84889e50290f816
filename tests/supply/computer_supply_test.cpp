// The computer's supply management: its choice of operations centre, its hospital, the wagons it
// pushes to corps, the stock it gathers and the depots it evacuates or burns.
#include "engine/supply/computer_supply.h"

#include <gtest/gtest.h>

#include "engine/supply/depots.h"
#include "supply/supply_board.h"

namespace corvel {
namespace {

using test::SupplyBoard;

// Counts in-use messengers carrying order kind to town city; each match adds 1 through the
// bool-to-int sum.
int MessengersFor(const GameState& gs, int kind, int city) {
    int count = 0;
    for (int i = 1; i <= kMessengerCount; ++i) {
        const Messenger& m = gs.Messenger(i);
        count += m.MsgInUse && m.MsgToCity == city && m.MsgCityOrder == kind;
    }
    return count;
}

// The Coalition, played by the computer, with its headquarters at column 40 and its base at 58;
// a corps of one division at column 30.
class ComputerSupplyTest : public ::testing::Test {
  protected:
    // France is the viewing side, and HumanPlayed 0 hands the Coalition to the computer. ArmyOf
    // takes the headquarters column, the base column and then the centre, 0 here.
    void SetUp() override {
        b.game.viewingSide = kSideFrance;
        b.gs().Side(kSideCoalition).HumanPlayed = 0;
        b.ArmyOf(kSideCoalition, 40, 58, 0);
        b.CorpsAt(2, kSideCoalition, 30);
        b.DivisionAt(1, kSideCoalition, 2, 30, 16);
    }
    Army& Coalition() { return b.gs().Army(kSideCoalition); }

    SupplyBoard b;
};

TEST_F(ComputerSupplyTest, AnArmyWithoutACentreOrdersTheBestTownOnce) {
    b.Town(5, 41, kSideCoalition, 9000, 1);  // size 1: never a centre
    b.Town(6, 45, kSideCoalition, 500, 3);   // 95 + 15 hexes from the corps
    b.Town(7, 50, kSideCoalition, 5000, 3);  // 50 + 20 hexes: the best
    b.Town(8, 56, kSideCoalition, 9000, 3);
    b.CorpsAt(9, kSideFrance, 60);  // an enemy corps within 6 hexes of town 8
    // Town 5 is too small, town 8 has an enemy corps within 6 hexes, and town 7 beats town 6, so
    // the order must go to 7.
    ComputerOpsCentre(b.game, kSideCoalition);
    EXPECT_EQ(Coalition().CommCentre, 0) << "the order has yet to arrive";
    EXPECT_EQ(Coalition().LocOperating, 0);
    EXPECT_EQ(MessengersFor(b.gs(), kCityOrderCommCentre, 7), 1);
    // A second pass must not send another order while the first is on its way.
    ComputerOpsCentre(b.game, kSideCoalition);
    EXPECT_EQ(MessengersFor(b.gs(), kCityOrderCommCentre, 7), 1) << "one order is enough";

    // Delivers every messenger in use at town 7, as on arrival; the next pass then finds the
    // centre in place and marks the line operating.
    for (int i = 1; i <= kMessengerCount; ++i)
        if (b.gs().Messenger(i).MsgInUse) ApplySupplyOrder(b.game, 7, i);
    ComputerOpsCentre(b.game, kSideCoalition);
    EXPECT_EQ(Coalition().CommCentre, 7);
    EXPECT_EQ(Coalition().LocOperating, 1);
}

TEST_F(ComputerSupplyTest, TheBestTownCutOffFromTheBaseIsPassedOverForTheNextBest) {
    b.Town(6, 56, kSideCoalition, 500, 3);   // 95 + 26 hexes from the corps, beside the base
    b.Town(7, 50, kSideCoalition, 5000, 3);  // 50 + 20 hexes, but beyond the sea
    // Column 53 becomes sea on every row, with no road on any of its six sides. Town 7 at 50 thus
    // has no land link to the base at 58, while town 6 at 56 keeps one.
    for (int row = 1; row <= kMapRows; ++row) {
        HexCell& sea = b.gs().Hex(53, row);
        sea.Terrain = 0;
        sea.HasRoad = 0;
        for (std::size_t side = 1; side <= 6; ++side)
            sea.Road[side] = 0;
    }
    ComputerOpsCentre(b.game, kSideCoalition);
    EXPECT_EQ(MessengersFor(b.gs(), kCityOrderCommCentre, 7), 0);
    EXPECT_EQ(MessengersFor(b.gs(), kCityOrderCommCentre, 6), 1);
}

TEST_F(ComputerSupplyTest, ACentreTooFarOrLostIsGivenUpForANewOne) {
    struct Case {
        const char* what;
        int centreColumn, centreOwner;
    };
    // Column 19 is 40 - 19 = 21 hexes from the headquarters at 40; a centre held by France is
    // lost. Each case builds its own board, because the fixture's army has no centre.
    const Case cases[] = {{"21 hexes from the headquarters", 19, kSideCoalition},
                          {"taken by the enemy", 45, kSideFrance}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SupplyBoard board;
        board.gs().Side(kSideCoalition).HumanPlayed = 0;
        board.ArmyOf(kSideCoalition, 40, 58, 5);
        board.Town(5, c.centreColumn, c.centreOwner, 100, 3);
        board.Town(7, 50, kSideCoalition, 5000, 3);
        ComputerOpsCentre(board.game, kSideCoalition);
        EXPECT_EQ(MessengersFor(board.gs(), kCityOrderCommCentre, 7), 1);
        EXPECT_EQ(board.gs().Army(kSideCoalition).CommCentre, 5)
            << "the old centre stands until the order arrives";
    }
}

TEST_F(ComputerSupplyTest, AHospitalOpensAtTheCentre) {
    // The hospital opens at level 1 in the centre town and the army records it; a later pass
    // leaves an existing level 3 hospital at 3.
    Coalition().CommCentre = 7;
    b.Town(7, 50, kSideCoalition, 0, 3);
    ComputerHospital(b.game, kSideCoalition);
    EXPECT_EQ(b.gs().City(7).HospitalLevel, 1);
    EXPECT_EQ(Coalition().HospitalCity, 7);
    b.gs().City(7).HospitalLevel = 3;
    ComputerHospital(b.game, kSideCoalition);
    EXPECT_EQ(b.gs().City(7).HospitalLevel, 3);
}

TEST_F(ComputerSupplyTest, AHungryCorpsGetsAWagonFromTheNearestDepotThatCanFillIt) {
    // Town 6 holds 99, below the 100 a push carries, so town 5 sends 100 and keeps 150 - 100 = 50.
    // DestKind 2 with DestIndex 2 sends the wagon to corps 2.
    Coalition().CommCentre = 7;
    b.Town(7, 50, kSideCoalition, 5000, 3);
    b.Town(6, 36, kSideCoalition, 99, 2);   // nearer, but short of the 100 pushed at least
    b.Town(5, 40, kSideCoalition, 150, 2);  // the nearest that can
    b.gs().Side(kSideCoalition).HumanPlayed = 1;
    b.gs().Side(kSideCoalition).SupplyByComputer = 1;  // no gathering at the centre
    ComputerSupply(b.game, kSideCoalition);
    const corvel::Wagon& w = b.gs().Wagon(1);
    ASSERT_EQ(w.InUse, 1);
    EXPECT_EQ(w.Column, 40);
    EXPECT_EQ(w.Load, 100);
    EXPECT_EQ(w.DestKind, 2);
    EXPECT_EQ(w.DestIndex, 2);
    EXPECT_EQ(b.gs().City(5).Stock, 50);
    EXPECT_EQ(b.WagonsInUse(), 1);

    // The wagon already on its way counts as the corps' supply, so no second wagon leaves.
    ComputerSupply(b.game, kSideCoalition);
    EXPECT_EQ(b.WagonsInUse(), 1) << "the wagon on its way counts";
}

TEST_F(ComputerSupplyTest, TheComputerGathersDepotsWithoutAReserveAtItsCentre) {
    Coalition().CommCentre = 7;
    // HumanPlayed stays 0 from SetUp, so the computer gathers: town 5 sends its whole 150 to
    // centre 7 with DestKind 0 and is left empty.
    b.gs().Corps(2).SupplyStock = 500;  // fed: no push
    b.Town(7, 50, kSideCoalition, 5000, 3);
    b.Town(5, 40, kSideCoalition, 150, 2);
    ComputerSupply(b.game, kSideCoalition);
    const corvel::Wagon& w = b.gs().Wagon(1);
    ASSERT_EQ(w.InUse, 1);
    EXPECT_EQ(w.Load, 150);
    EXPECT_EQ(w.DestKind, 0);
    EXPECT_EQ(w.DestIndex, 7);
    EXPECT_EQ(b.gs().City(5).Stock, 0);
    EXPECT_EQ(b.WagonsInUse(), 1) << "the centre sends nothing to itself";
}

TEST_F(ComputerSupplyTest, ADepotTheEnemyApproachesIsEvacuatedToASafeTownOrBurnt) {
    struct Case {
        const char* what;
        int enemyColumn;
        bool refuge;
    };
    const Case cases[] = {{"a safe town within reach", 26, true},
                          {"no town far from the enemy", 26, false}};
    // Town 5 at 32 is 6 hexes from the French division at 26. With a refuge, town 7 at 50 lies far
    // from the enemy and takes the 300 by wagon with DestKind 1. Without one, town 7 at 33 is as
    // near, so no wagon leaves and a burn order goes to town 5 by messenger.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SupplyBoard board;
        board.gs().Side(kSideCoalition).HumanPlayed = 1;  // no gathering: a player hands over
        board.gs().Side(kSideCoalition).SupplyByComputer = 1;
        board.ArmyOf(kSideCoalition, 40, 58, 7);
        board.CorpsAt(2, kSideCoalition, 30).SupplyStock = 500;
        board.DivisionAt(1, kSideCoalition, 2, 30, 16);
        board.DivisionAt(2, kSideFrance, 0, c.enemyColumn);
        board.Town(5, 32, kSideCoalition, 300, 2);  // 6 hexes from the French division
        board.Town(7, c.refuge ? 50 : 33, kSideCoalition, 5000, 3);
        // Two daily passes run before the checks.
        for (int day = 0; day < 2; ++day)
            ComputerSupply(board.game, kSideCoalition);
        if (c.refuge) {
            const corvel::Wagon& w = board.gs().Wagon(1);
            ASSERT_EQ(w.InUse, 1);
            EXPECT_EQ(w.Load, 300);
            EXPECT_EQ(w.DestKind, 1);
            EXPECT_EQ(w.DestIndex, 7) << "the evacuation knows where it goes";
            EXPECT_EQ(board.gs().City(5).Stock, 0);
        } else {
            EXPECT_EQ(board.WagonsInUse(), 0);
            EXPECT_EQ(MessengersFor(board.gs(), kCityOrderBurnDepot, 5), 1);
        }
    }
}

}  // namespace
}  // namespace corvel

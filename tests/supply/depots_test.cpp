// The line of communication: the daily column, the Coalition's supply base, supply orders
// arriving at a town and the stock cap.
#include "engine/supply/depots.h"

#include <gtest/gtest.h>

#include "engine/command/messengers.h"
#include "engine/supply/supply_ledger.h"
#include "supply/supply_board.h"

namespace corvel {
namespace {

using test::SupplyBoard;

TEST(AddToStock, AddsInFullWidthAndCapsAt65000) {
    struct Case {
        int stock, amount, expected, overflow;
    };
    const Case cases[] = {{100, 50, 150, 0},    {64800, 500, 65000, 300},
                          {65000, 0, 65000, 0}, {60000, 30000, 65000, 25000},
                          {64999, 1, 65000, 0}, {65535, 10, 65000, 545}};
    // AddToStock adds in full width, caps at 65000 and returns the excess. 64800 + 500 = 65300
    // keeps 65000 and returns 300. 60000 + 30000 = 90000 would wrap in 16 bits; it keeps 65000 and
    // returns 25000. A stock already at 65535 drops to 65000 and returns 65545 - 65000 = 545.
    for (const Case& c : cases) {
        U16 stock = static_cast<std::uint16_t>(c.stock);
        EXPECT_EQ(AddToStock(stock, c.amount), c.overflow) << c.stock << " + " << c.amount;
        EXPECT_EQ(stock, c.expected) << c.stock << " + " << c.amount;
    }
}

TEST(DailySupplyColumn, EachArmyHoldingItsCentreSendsTheDaysLoadFromItsBase) {
    struct Case {
        int side, year, low, high;
    };
    const Case cases[] = {{kSideFrance, 1805, 200, 399},
                          {kSideFrance, 1809, 50, 149},
                          {kSideCoalition, 1805, 50, 149},
                          {kSideCoalition, 1809, 50, 199}};
    for (const Case& c : cases) {
        SupplyBoard b;
        b.gs().Header().CurrentDate = MakeDate(c.year, 4, 20);
        // Headquarters at column 20, base at column 2, and centre town 5 at column 30, held by the
        // same side.
        b.ArmyOf(c.side, 20, 2, 5);
        b.Town(5, 30, c.side, 0);
        int low = 1000, high = 0;
        // Sixty days of columns, each leaving the base at column 2 for centre 5 by road (Mode 1).
        // Removing the wagon each day frees slot 1 for the next day's column.
        for (int day = 0; day < 60; ++day) {
            DailySupplyColumn(b.game);
            const corvel::Wagon& w = b.gs().Wagon(1);
            ASSERT_EQ(w.InUse, 1);
            EXPECT_EQ(w.Nation, c.side);
            EXPECT_EQ(w.Column, 2);
            EXPECT_EQ(w.DestKind, 0);
            EXPECT_EQ(w.DestIndex, 5);
            EXPECT_EQ(w.Mode, 1);
            low = std::min<int>(low, w.Load);
            high = std::max<int>(high, w.Load);
            RemoveWagon(b.gs(), 1);
        }
        EXPECT_GE(low, c.low);
        EXPECT_LE(high, c.high);
        // For France in 1805 the range is 399 - 200 = 199, so the loads seen must span more than
        // 99.
        EXPECT_GT(high - low, (c.high - c.low) / 2) << "the loads spread over the range";
    }
}

TEST(DailySupplyColumn, NoColumnLeavesWithoutACentreItsSideHoldsOrASlot) {
    struct Case {
        const char* what;
        int centre, centreOwner, freeSlots;
    };
    const Case cases[] = {{"no centre", 0, kSideFrance, 1},
                          {"centre captured", 5, kSideCoalition, 1},
                          {"every slot taken", 5, kSideFrance, 0}};
    // The cases are: no centre; centre town 5 held by the Coalition while the army is French;
    // every wagon slot already filled by WagonAt.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SupplyBoard b;
        b.ArmyOf(kSideFrance, 20, 2, c.centre);
        b.Town(5, 30, c.centreOwner, 0);
        if (c.freeSlots == 0)
            for (int w = 1; w <= kWagonCount; ++w)
                b.WagonAt(w, kSideFrance, 40, 1, 1, 5);
        // Equal draws before and after the call show DailySupplyColumn drew no random number, so
        // no load was rolled.
        const std::uint32_t before = Random(b.game.random).Next();
        DailySupplyColumn(b.game);
        EXPECT_EQ(b.WagonsInUse(), c.freeSlots == 0 ? kWagonCount : 0);
        EXPECT_EQ(b.game.random.Next(), before) << "nothing was drawn";
        EXPECT_EQ(b.game.supplyLedger.Amount(kSideFrance, SupplyFlow::Column), 0);
    }
}

TEST(DailySupplyColumn, AFrenchColumnGoesByRiverToAPortWhileTheRiverIsOpen) {
    struct Case {
        const char* what;
        int side, centre;
        bool baseOnRiver;
        int coalitionPort;  // a port between Ulm and the centre held by the Coalition, 0 none
        int expectedMode;
    };
    const Case cases[] = {
        {"to Vienna, every port French", kSideFrance, kCityVienna, true, 0, 3},
        {"to Vienna past a Coalition Linz", kSideFrance, kCityVienna, true, 26, 1},
        {"a base off the river", kSideFrance, kCityVienna, false, 0, 1},
        {"a centre that is no port", kSideFrance, 5, true, 0, 1},
        {"the Coalition goes by road", kSideCoalition, kCityVienna, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SupplyBoard b;
        b.ArmyOf(c.side, 20, 2, c.centre);
        b.gs().Hex(2, test::kRoadRow).HasRiver = c.baseOnRiver ? 1 : 0;
        // Every river port first goes to the army's side, then one may be handed back to the
        // Coalition. Mode 3 (river) is expected only for France, with the base hex on the river, a
        // centre that is a port, and no Coalition port on the way; every other case is Mode 1.
        for (const int port : kRiverPorts)
            b.gs().City(port).Owner = static_cast<U8>(c.side);
        if (c.coalitionPort != 0) b.gs().City(c.coalitionPort).Owner = kSideCoalition;
        b.Town(c.centre, 30, c.side, 0);
        DailySupplyColumn(b.game);
        ASSERT_EQ(b.WagonsInUse(), 1);
        EXPECT_EQ(b.gs().Wagon(1).Mode, c.expectedMode);
    }
}

TEST(RelocateCoalitionBase, ABaseOnGroundNoLongerTheCoalitionsMovesEast) {
    struct Case {
        int startYear, territory, expectedColumn;
    };
    // Olmutz stands at column 50 and Brunn at column 55 on this board.
    const Case cases[] = {{1805, 2, 58}, {1805, 1, 50}, {1809, 1, 55}, {1809, 0, 55}};
    // Territory 2 on the base hex keeps the Coalition base at 58. Territory 1 in an 1805 game
    // moves it to Olmutz at 50; in an 1809 game, 1 and 0 both move it to Brunn at 55.
    for (const Case& c : cases) {
        SupplyBoard b;
        b.gs().Header().StartDate = MakeDate(c.startYear, 4, 1);
        b.Town(kCityOlmutz, 50, kSideCoalition, 0);
        b.Town(kCityBrunn, 55, kSideCoalition, 0);
        b.ArmyOf(kSideCoalition, 40, 58, 0);
        b.gs().Hex(58, test::kRoadRow).Territory = static_cast<std::int16_t>(c.territory);
        b.ArmyOf(kSideFrance, 10, 58, 0);  // a French base is never moved
        RelocateCoalitionBase(b.game);
        EXPECT_EQ(b.gs().Army(kSideCoalition).BaseColumn, c.expectedColumn);
        EXPECT_EQ(b.gs().Army(kSideFrance).BaseColumn, 58);
    }
}

class SupplyOrderArrival : public ::testing::Test {
  protected:
    // The French army has centre 5 and its line cut. Ulm (5) holds the level 3 hospital and 200
    // stock; Augsburg (6) holds 400.
    void SetUp() override {
        b.ArmyOf(kSideFrance, 20, 2, 5).LocCut = 1;
        b.gs().Army(kSideFrance).HospitalCity = 5;
        b.Town(5, 30, kSideFrance, 200, 3, "Ulm").HospitalLevel = 3;
        b.Town(6, 35, kSideFrance, 400, 2, "Augsburg");
    }
    // Fills a freshly allocated messenger as sent by the French army and delivers it at once,
    // returning whether ApplySupplyOrder carried the order out.
    bool Arrive(int kind, int city) {
        const int m = AllocateMessenger(b.gs());
        Messenger& messenger = b.gs().Messenger(m);
        messenger.MsgInUse = 1;
        messenger.MsgSide = kSideFrance;
        messenger.MsgFromArmy = kSideFrance;
        messenger.MsgToCity = static_cast<U8>(city);
        messenger.MsgCityOrder = static_cast<std::int16_t>(kind);
        return ApplySupplyOrder(b.game, city, m);
    }
    std::vector<std::string> Notices() { return test::NoticesFor(b.gs(), kSideFrance); }

    SupplyBoard b;
};

TEST_F(SupplyOrderArrival, ANewOperationsCentreReopensTheLine) {
    // Besides moving the centre to Augsburg, the order clears LocCut and posts one notice.
    Arrive(kCityOrderCommCentre, 6);
    EXPECT_EQ(b.gs().Army(kSideFrance).CommCentre, 6);
    EXPECT_EQ(b.gs().Army(kSideFrance).LocCut, 0);
    EXPECT_EQ(Notices(),
              std::vector<std::string>{"New communication centre setting up at Augsburg"});
}

TEST_F(SupplyOrderArrival, TheHospitalMovesAndAnOrderForItsOwnTownKeepsIt) {
    // Moving shuts Ulm's hospital and opens Augsburg's at level 1. A repeat order for Augsburg
    // opens it again at level 1 rather than raising it.
    Arrive(kCityOrderHospital, 6);
    EXPECT_EQ(b.gs().City(5).HospitalLevel, 0);
    EXPECT_EQ(b.gs().City(6).HospitalLevel, 1);
    EXPECT_EQ(b.gs().Army(kSideFrance).HospitalCity, 6);
    Arrive(kCityOrderHospital, 6);
    EXPECT_EQ(b.gs().City(6).HospitalLevel, 1) << "the hospital opens again where it stands";
    EXPECT_EQ(Notices().back(), "New hospital setting up at Augsburg");
}

TEST_F(SupplyOrderArrival, ABurntDepotLosesItsWholeStock) {
    // The whole 400 leaves the town and is booked as Burnt for France in the supply ledger.
    Arrive(kCityOrderBurnDepot, 6);
    EXPECT_EQ(b.gs().City(6).Stock, 0);
    EXPECT_EQ(b.game.supplyLedger.Amount(kSideFrance, SupplyFlow::Burnt), 400);
    EXPECT_EQ(Notices(), std::vector<std::string>{"Augsburg (depot) burnt.)"});
}

TEST_F(SupplyOrderArrival, AnOrderForATownTheEnemyTookOnTheWayIsDropped) {
    // With Augsburg held by the Coalition, each kind of order returns false and changes nothing:
    // stock, centre, Ulm's hospital and the notices all stay as they were.
    b.gs().City(6).Owner = kSideCoalition;
    for (const int kind : {kCityOrderCommCentre, kCityOrderHospital, kCityOrderBurnDepot})
        EXPECT_FALSE(Arrive(kind, 6)) << kind;
    EXPECT_EQ(b.gs().City(6).Stock, 400);
    EXPECT_EQ(b.gs().Army(kSideFrance).CommCentre, 5);
    EXPECT_EQ(b.gs().City(5).HospitalLevel, 3);
    EXPECT_TRUE(Notices().empty());
}

}  // namespace
}  // namespace corvel

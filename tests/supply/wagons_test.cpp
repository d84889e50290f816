// Wagon trains: their journey, spoilage, delivery to depots and corps trains, the destinations
// they fall back on, and capture.
#include "engine/supply/wagons.h"

#include <gtest/gtest.h>

#include "engine/supply/supply_ledger.h"
#include "supply/supply_board.h"

namespace corvel {
namespace {

using test::SupplyBoard;

constexpr int kToCentre = 0;
constexpr int kToCity = 1;
constexpr int kToCorps = 2;

// The wagon starts at column 20 bound for town 5 at column 30, so its first tick moves it one
// column along the road and sets a delay of three to seven ticks before it moves again.
TEST(WagonTick, ARoadWagonStepsTowardsItsTownAndRests) {
    SupplyBoard b;
    b.ArmyOf(kSideFrance, 20, 2, 5);
    b.Town(5, 30, kSideFrance, 0);
    corvel::Wagon& w = b.WagonAt(1, kSideFrance, 20, 50, kToCity, 5);
    WagonTick(b.game);
    EXPECT_EQ(w.Column, 21);
    EXPECT_EQ(w.DestColumn, 30);
    EXPECT_EQ(w.DestRow, test::kRoadRow);
    EXPECT_GE(w.Delay, 3);
    EXPECT_LE(w.Delay, 7);
    // The loop runs one tick fewer than the delay. With a delay of 5, ticks 1 to 4 leave the wagon
    // at column 21, and the tick after them moves it to 22.
    const int delay = w.Delay;
    for (int tick = 1; tick < delay; ++tick)
        WagonTick(b.game);
    EXPECT_EQ(w.Column, 21) << "it waits out its delay";
    WagonTick(b.game);
    EXPECT_EQ(w.Column, 22);
}

// Each case pairs a load with the most one step may spoil. A load of 121 loses at most 5 and a
// load of 10 at most 1.
TEST(WagonTick, RoadWagonsSpoilByTheirLoad) {
    struct Case {
        int load, most;
    };
    SupplyBoard b;
    b.ArmyOf(kSideFrance, 20, 2, 5);
    b.Town(5, 40, kSideFrance, 0);
    // The same board is reused for every seed, because WagonAt refills slot 1 each time.
    for (const Case& c : {Case{121, 5}, Case{10, 1}}) {
        int least = 99, worst = 0;
        for (int seed = 0; seed < 150; ++seed) {
            b.game.random.Seed(static_cast<std::uint64_t>(seed));
            corvel::Wagon& w = b.WagonAt(1, kSideFrance, 20, c.load, kToCity, 5);
            // With no delay the wagon steps on this tick, so spoilage on the road is measured, as
            // the ASSERT on its column checks.
            w.Delay = 0;
            const std::int64_t spoiledBefore =
                b.game.supplyLedger.Amount(kSideFrance, SupplyFlow::Spoiled);
            WagonTick(b.game);
            ASSERT_EQ(w.Column, 21);
            const int lost = c.load - w.Load;
            least = std::min(least, lost);
            worst = std::max(worst, lost);
            // Every unit the wagon loses is booked as Spoiled, so load and ledger always agree.
            EXPECT_EQ(b.game.supplyLedger.Amount(kSideFrance, SupplyFlow::Spoiled) - spoiledBefore,
                      lost);
        }
        // Over 150 seeds some step spoils nothing, and the worst step reaches the bound or one
        // below it.
        EXPECT_EQ(least, 0) << c.load;
        EXPECT_LE(worst, c.most) << c.load;
        EXPECT_GE(worst, c.most - 1) << c.load;
    }
}

// A stock of 64800 plus a load of 500 gives 65300. The depot keeps 65000 and the 300 above the cap
// are booked as OverCap.
TEST(WagonTick, ADeliveryTopsADepotUpTo65000AndFreesTheSlot) {
    SupplyBoard b;
    b.ArmyOf(kSideFrance, 20, 2, 5).LocCut = 1;
    b.Town(5, 20, kSideFrance, 64800);
    b.WagonAt(1, kSideFrance, 20, 500, kToCentre, 5);
    WagonTick(b.game);
    EXPECT_EQ(b.gs().City(5).Stock, 65000);
    EXPECT_EQ(b.game.supplyLedger.Amount(kSideFrance, SupplyFlow::OverCap), 300);
    // A freed slot has both InUse and Nation cleared.
    EXPECT_EQ(b.gs().Wagon(1).InUse, 0);
    EXPECT_EQ(b.gs().Wagon(1).Nation, 0);
    EXPECT_EQ(b.gs().Army(kSideFrance).LocCut, 0) << "supplies reached the operations centre";
}

// Corps stock starts at 10 and the class 3 division sets the aim at 12. The first tick moves 2
// units (stock 12, load 48), and the second still moves 3 (stock 15, load 45).
TEST(WagonTick, ACorpsTrainTakesWhatItLacksAndAtLeastItsClassSumEachTick) {
    SupplyBoard b;
    b.ArmyOf(kSideFrance, 20, 2, 0);
    b.CorpsAt(1, kSideFrance, 20).SupplyStock = 10;
    b.DivisionAt(1, kSideFrance, 1, 20, 12);  // class 3: France aims at 12
    corvel::Wagon& w = b.WagonAt(1, kSideFrance, 20, 50, kToCorps, 1);
    WagonTick(b.game);
    EXPECT_EQ(b.gs().Corps(1).SupplyStock, 12);
    EXPECT_EQ(w.Load, 48);
    WagonTick(b.game);
    EXPECT_EQ(b.gs().Corps(1).SupplyStock, 15);
    EXPECT_EQ(w.Load, 45);
}

// Each case gives the wagon's first destination, the army's centre town and that town's owner, and
// expects the destination the wagon falls back on.
TEST(WagonTick, AWagonWhoseDestinationIsLostTurnsBackAndKeepsItsLoad) {
    struct Case {
        const char* what;
        int destKind, destIndex;
        int centre, centreOwner;
        int expectedKind, expectedIndex, expectedColumn;
    };
    // Town 5 (column 30) is French, town 6 (column 35) Coalition, town 7 (column 10) the
    // French base; corps 2 is Coalition.
    const Case cases[] = {
        {"town taken: to the centre", kToCity, 6, 5, kSideFrance, kToCentre, 5, 30},
        {"corps of the enemy: to the centre", kToCorps, 2, 5, kSideFrance, kToCentre, 5, 30},
        {"no centre: to the base town", kToCity, 6, 0, 0, kToCentre, 7, 10},
        {"centre captured: to the base town", kToCentre, 5, 5, kSideCoalition, kToCentre, 7, 10},
        {"sent nowhere: to the centre", kToCentre, 0, 5, kSideFrance, kToCentre, 5, 30},
    };
    // Each case gets a fresh board, so no case sees another's wagon or ledger.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SupplyBoard b;
        b.ArmyOf(kSideFrance, 20, 10, c.centre);
        // An owner of 0 marks the case with no centre, and town 5 then stays French.
        b.Town(5, 30, c.centreOwner == 0 ? kSideFrance : c.centreOwner, 0);
        b.Town(6, 35, kSideCoalition, 0);
        b.Town(7, 10, kSideFrance, 0);
        b.CorpsAt(2, kSideCoalition, 40);
        corvel::Wagon& w = b.WagonAt(1, kSideFrance, 20, 80, c.destKind, c.destIndex);
        WagonTick(b.game);
        EXPECT_EQ(w.InUse, 1);
        // The new destination keeps the load: only spoilage on the step may take from the 80.
        EXPECT_EQ(w.Load + b.game.supplyLedger.Amount(kSideFrance, SupplyFlow::Spoiled), 80);
        EXPECT_EQ(w.DestKind, c.expectedKind);
        EXPECT_EQ(w.DestIndex, c.expectedIndex);
        EXPECT_EQ(w.DestColumn, c.expectedColumn);
        // The wagon has already stepped one column towards the new destination: to 21 when heading
        // for column 30, to 19 when heading for column 10.
        EXPECT_EQ(w.Column, c.expectedColumn > 20 ? 21 : 19);
    }
}

// The wagon stands at column 10 with no centre to go to, and its base town there is the enemy's.
TEST(WagonTick, AtABaseWithoutItsTownAWagonWaitsWithItsLoad) {
    SupplyBoard b;
    b.ArmyOf(kSideFrance, 20, 10, 0);
    b.Town(7, 10, kSideCoalition, 0);  // the base town is the enemy's
    corvel::Wagon& w = b.WagonAt(1, kSideFrance, 10, 80, kToCentre, 0);
    // For five ticks the wagon is neither unloaded nor freed.
    for (int tick = 0; tick < 5; ++tick)
        WagonTick(b.game);
    EXPECT_EQ(w.InUse, 1);
    EXPECT_EQ(w.Load, 80);
    EXPECT_EQ(b.gs().City(7).Stock, 0) << "the enemy's town is not fed";
    // Once the town is French again, the next tick delivers all 80 units and frees the slot.
    b.gs().City(7).Owner = kSideFrance;
    WagonTick(b.game);
    EXPECT_EQ(b.gs().City(7).Stock, 80);
    EXPECT_EQ(w.InUse, 0);
}

// Wagon 1 carries nothing, and wagon 2 is out of play but still has a nation. The tick clears
// both.
TEST(WagonTick, EmptyWagonsAndBlockedSlotsAreFreed) {
    SupplyBoard b;
    b.ArmyOf(kSideFrance, 20, 10, 0);
    b.WagonAt(1, kSideFrance, 20, 0, kToCity, 5);
    corvel::Wagon& blocked = b.WagonAt(2, kSideFrance, 20, 40, kToCity, 5);
    blocked.InUse = 0;  // an older save's wagon taken out of play with its nation still set
    WagonTick(b.game);
    EXPECT_EQ(b.gs().Wagon(1).Nation, 0);
    EXPECT_EQ(b.gs().Wagon(2).Nation, 0);
    // AddWagon handing back slot 1 shows the freed slots can be taken again.
    EXPECT_EQ(AddWagon(b.gs()), 1);
}

// Murat leads corps 4, and the notice names the cavalry division with its corps's leader.
TEST(CaptureWagons, ACavalryDivisionTakesAnEnemyWagonWithItsLoad) {
    SupplyBoard b;
    b.Leader(3, "Murat");
    b.CorpsAt(4, kSideFrance, 15, 3);
    corvel::Division& cavalry = b.DivisionAt(1, kSideFrance, 4, 20);
    cavalry.UnitType = 2;
    cavalry.DivisionName.Set("Klein");
    b.ArmyOf(kSideCoalition, 50, 60, 9);
    b.Town(5, 5, kSideFrance, 0);
    b.Town(6, 31, kSideFrance, 0);  // the nearer French town
    b.Town(9, 45, kSideCoalition, 0);
    corvel::Wagon& w = b.WagonAt(1, kSideCoalition, 20, 80, kToCentre, 9);
    // Only a wagon in the division's own hex, column 20, is taken.
    b.WagonAt(2, kSideCoalition, 21, 30, kToCentre, 9);  // the next hex: out of reach
    CaptureWagons(b.game, 1);
    EXPECT_EQ(w.Nation, kSideFrance);
    EXPECT_EQ(w.Army, kSideFrance);
    EXPECT_EQ(w.Load, 80);
    // The captured wagon is sent to the nearer French town: town 6 at column 31 is 11 columns
    // away, town 5 at column 5 is 15.
    EXPECT_EQ(w.DestKind, kToCity);
    EXPECT_EQ(w.DestIndex, 6);
    EXPECT_EQ(w.DestColumn, 31);
    EXPECT_EQ(b.gs().Wagon(2).Nation, kSideCoalition);
    EXPECT_EQ(test::NoticesFor(b.gs(), kSideFrance),
              std::vector<std::string>{"Klein under Murat has captured 80 supplies."});
    // A capture is booked on both sides: CapturedOut for the loser and CapturedIn for the taker.
    EXPECT_EQ(b.game.supplyLedger.Amount(kSideCoalition, SupplyFlow::CapturedOut), 80);
    EXPECT_EQ(b.game.supplyLedger.Amount(kSideFrance, SupplyFlow::CapturedIn), 80);
}

// The French cavalry and a Coalition division share column 20, and the wagon stays Coalition.
TEST(CaptureWagons, NothingIsTakenWhileAnEnemyDivisionGuardsTheHex) {
    SupplyBoard b;
    b.DivisionAt(1, kSideFrance, 0, 20).UnitType = 2;
    b.DivisionAt(2, kSideCoalition, 0, 20);
    b.WagonAt(1, kSideCoalition, 20, 80, kToCentre, 9);
    CaptureWagons(b.game, 1);
    EXPECT_EQ(b.gs().Wagon(1).Nation, kSideCoalition);
}

// The wagon is captured in both cases, but no notice is given: in one the fog level is reports
// only, in the other the Coalition is the viewing side.
TEST(CaptureWagons, UnderReportsOnlyOrForTheOtherSideNoNoticeIsGiven) {
    for (const bool reportsOnly : {true, false}) {
        SupplyBoard b;
        if (reportsOnly)
            b.gs().Header().FogLevel = kFogReportsOnly;
        else
            b.game.viewingSide = kSideCoalition;
        b.DivisionAt(1, kSideFrance, 0, 20);
        b.WagonAt(1, kSideCoalition, 20, 80, kToCentre, 9);
        CaptureWagons(b.game, 1);
        EXPECT_EQ(b.gs().Wagon(1).Nation, kSideFrance);
        EXPECT_TRUE(test::NoticesFor(b.gs(), kSideFrance).empty());
    }
}

// A wagon bound for a town is read out by the town's name. One bound for a corps is read out by
// the corps's leader with the corps name in brackets.
TEST(ReadOutWagon, SaysWhereTheWagonGoesAndWhatItCarries) {
    SupplyBoard b;
    b.Town(5, 30, kSideFrance, 0, 2, "Ulm");
    b.Leader(2, "Soult");
    b.CorpsAt(4, kSideFrance, 25, 2).CorpsName.Set("IV");
    b.WagonAt(1, kSideFrance, 20, 120, kToCity, 5);
    b.WagonAt(2, kSideFrance, 20, 7, kToCorps, 4);
    EXPECT_EQ(ReadOutWagon(b.gs(), 1).goingTo, "Going to Ulm");
    EXPECT_EQ(ReadOutWagon(b.gs(), 1).supplies, "Supplies 120");
    EXPECT_EQ(ReadOutWagon(b.gs(), 2).goingTo, "Going to Soult (IV)");
}

}  // namespace
}  // namespace corvel

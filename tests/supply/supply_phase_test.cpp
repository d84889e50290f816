// The day's supply: rations, the need classes, divisions drawing from their sources, corps trains
// refilling and sending for wagons, and what going without supply costs.
#include <gtest/gtest.h>

#include "engine/supply/supply_ledger.h"
#include "engine/supply/supply_needs.h"
#include "engine/supply/supply_phase.h"
#include "supply/supply_board.h"

namespace corvel {
namespace {

using test::SupplyBoard;

// Cases at each edge of a band: 1 to 3 men give class 1, 4 to 8 class 2, 9 to 15 class 3, and 16
// up to the top class 4. A count above the top, such as 101 with a top of 100 or 26 with a top of
// 25, gives 0, and so does a negative count.
TEST(SupplyNeeds, NeedClassesFollowTheirBands) {
    struct Case {
        int men, top, expected;
    };
    const Case cases[] = {{0, 100, 0}, {1, 100, 1},  {3, 100, 1},  {4, 100, 2},   {8, 100, 2},
                          {9, 100, 3}, {15, 100, 3}, {16, 100, 4}, {100, 100, 4}, {101, 100, 0},
                          {25, 25, 4}, {26, 25, 0},  {-3, 100, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(NeedClass(c.men, c.top), c.expected) << c.men << " men, top " << c.top;
}

// Staying put doubles the ration, so 12 strength with 4 stragglers takes 3 on a marching day and 6
// on a resting day.
TEST(SupplyNeeds, TheRationDoublesForADivisionThatDidNotMarch) {
    struct Case {
        int strength, stragglers;
        bool marched;
        int expected;
    };
    const Case cases[] = {{0, 0, true, 1},   {0, 0, false, 2}, {12, 4, true, 3},
                          {12, 4, false, 6}, {24, 9, true, 6}, {45, 0, true, 10}};
    for (const Case& c : cases) {
        Division d{};
        d.Strength = static_cast<std::int16_t>(c.strength);
        d.Stragglers = static_cast<std::int16_t>(c.stragglers);
        // Activity[2] holds 1 for a division that marched and 3 for one that did not.
        d.Activity[2] = static_cast<std::int16_t>(c.marched ? 1 : 3);
        EXPECT_EQ(DailyRation(d), c.expected) << c.strength << "+" << c.stragglers;
    }
}

// Division 3 belongs to corps 2 and is left out of corps 1's sums. The same two divisions add up
// to 8, 7 or 3 depending on the band.
TEST(SupplyNeeds, AClassSumCountsTheCorpsDivisionsByBand) {
    SupplyBoard b;
    b.DivisionAt(1, kSideFrance, 1, 20, 12).Wounded = 8;  // 12 + 8 = 20 men refill: class 4
    b.DivisionAt(2, kSideFrance, 1, 20, 30);              // above the wagon band's top of 25
    b.DivisionAt(3, kSideFrance, 2, 20, 12);              // another corps
    EXPECT_EQ(CorpsClassSum(b.gs(), 1, NeedBand::CorpsRefill), 8);
    EXPECT_EQ(CorpsClassSum(b.gs(), 1, NeedBand::ComputerPlan), 7);
    EXPECT_EQ(CorpsClassSum(b.gs(), 1, NeedBand::WagonDelivery), 3);
}

// Division 1 of France stands at column 20 and needs `strength` div 5 + 1 for the day.
TEST(DivisionSupply, ADivisionTakesItsWholeRationFromTheFirstSourceThatHoldsIt) {
    // Each case sets up the sources and shows which single source paid the whole ration. A train
    // at 23, 3 hexes from the division, pays 3 and falls from 50 to 47. A train at 24 is passed
    // over for the town 1 hex away. A train of 2 cannot meet a need of 3. A town 2 hexes away is
    // out of reach, and an independent division reaches a town 3 hexes off by road but not one 4
    // hexes off.
    struct Case {
        const char* what;
        bool inCorps;
        int hqColumn, train;        // corps train, when in a corps
        int cityColumn, cityStock;  // city 5, 0 stock for none
        int wagonColumn, wagonLoad;
        int strength;
        int trainAfter, cityAfter, wagonAfter, days;
    };
    const Case cases[] = {
        {"train 3 hexes away", true, 23, 50, 20, 100, 0, 0, 12, 47, 100, 0, 0},
        {"train 4 hexes away: the town next door", true, 24, 50, 21, 100, 0, 0, 12, 50, 97, 0, 0},
        {"train too small: the town", true, 20, 2, 20, 100, 0, 0, 12, 2, 97, 0, 0},
        {"town 2 hexes away is out of reach", true, 30, 50, 22, 100, 0, 0, 12, 50, 100, 0, 1},
        {"town of 9 passed over for a need of 10", true, 30, 0, 20, 9, 21, 10, 45, 0, 9, 0, 0},
        {"wagon too small", true, 30, 0, 40, 0, 21, 9, 45, 0, 0, 9, 1},
        {"independent: town 3 hexes by road", false, 0, 0, 23, 100, 0, 0, 12, 0, 97, 0, 0},
        {"independent: town 4 hexes away", false, 0, 0, 24, 100, 0, 0, 12, 0, 100, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SupplyBoard b;
        b.DivisionAt(1, kSideFrance, c.inCorps ? 1 : 0, 20, c.strength);
        if (c.inCorps) b.CorpsAt(1, kSideFrance, c.hqColumn).SupplyStock = c.train;
        b.Town(5, c.cityColumn, kSideFrance, c.cityStock);
        if (c.wagonLoad != 0) b.WagonAt(1, kSideFrance, c.wagonColumn, c.wagonLoad, 1, 5);
        DivisionSupply(b.game);
        // An independent division leaves corps 1 unset, so its stock is expected to read 0.
        EXPECT_EQ(b.gs().Corps(1).SupplyStock, c.inCorps ? c.trainAfter : 0);
        EXPECT_EQ(b.gs().City(5).Stock, c.cityAfter);
        EXPECT_EQ(b.gs().Wagon(1).Load, c.wagonAfter);
        EXPECT_EQ(b.gs().Division(1).DaysUnsupplied, c.days);
    }
}

// A wagon carrying 3, the whole ration for 12 strength, is emptied. Its slot goes out of use and
// its Nation is cleared, and the 3 are booked as eaten in the ledger.
TEST(DivisionSupply, AWagonDrawnEmptyFreesItsSlot) {
    SupplyBoard b;
    b.DivisionAt(1, kSideFrance, 0, 20, 12);
    b.WagonAt(1, kSideFrance, 20, 3, 1, 5);
    DivisionSupply(b.game);
    EXPECT_EQ(b.gs().Division(1).DaysUnsupplied, 0);
    EXPECT_EQ(b.gs().Wagon(1).InUse, 0);
    EXPECT_EQ(b.gs().Wagon(1).Nation, 0) << "the slot is free for the next wagon";
    EXPECT_EQ(b.game.supplyLedger.Amount(kSideFrance, SupplyFlow::Eaten), 3);
}

// Division 1 draws from nothing and loses no straggler on its first unsupplied day, then one on
// each of the next two, going from 4 to 2. Division 2's losses depend on the rolls, so the test
// only requires at least 2 of the 3 days to cost a straggler.
TEST(DivisionSupply, DaysWithoutSupplyCostStragglers) {
    SupplyBoard b;
    b.DivisionAt(1, kSideFrance, 0, 20).Stragglers = 4;  // independent: one a day
    corvel::Division& inCorps = b.DivisionAt(2, kSideFrance, 1, 40);
    inCorps.Stragglers = 4;
    inCorps.DaysUnsupplied = 30;  // past twice the rating: g = 0, so any roll but 0 costs one
    b.CorpsAt(1, kSideFrance, 40).CorpsRatingAdmin = 5;
    int lost = 0;
    for (int day = 0; day < 3; ++day) {
        const int before = b.gs().Division(2).Stragglers;
        DivisionSupply(b.game);
        lost += before - b.gs().Division(2).Stragglers;
    }
    EXPECT_EQ(b.gs().Division(1).DaysUnsupplied, 3);
    EXPECT_EQ(b.gs().Division(1).Stragglers, 2) << "none on the first day, then one a day";
    EXPECT_GE(lost, 2);
}

// Corps 1 of France at column 20 under Soult, with `divisions` divisions of class 4 (16 men):
// its train aims at 6 x 4 per division.
corvel::Corps& FrenchCorps(SupplyBoard& b, int divisions, int stock) {
    b.Leader(2, "Soult");
    b.ArmyOf(kSideFrance, 20, 2, 0);
    corvel::Corps& c = b.CorpsAt(1, kSideFrance, 20, 2);
    for (int i = 1; i <= divisions; ++i)
        b.DivisionAt(i, kSideFrance, 1, 20, 16);
    c.SupplyStock = static_cast<std::uint16_t>(stock);
    return c;
}

class CorpsSupplyTest : public ::testing::Test {
  protected:
    corvel::Corps& Corps(int divisions, int stock) { return FrenchCorps(b, divisions, stock); }
    std::vector<std::string> Notices(int side) { return test::NoticesFor(b.gs(), side); }

    SupplyBoard b;
};

// A train of 24 already meets the 24 a single class-4 division aims at, so the town is not touched
// and no notice is raised.
TEST_F(CorpsSupplyTest, ATrainAtItsTargetDrawsNothing) {
    Corps(1, 24);
    b.Town(5, 21, kSideFrance, 100);
    CorpsSupply(b.game);
    EXPECT_EQ(b.gs().City(5).Stock, 100);
    EXPECT_EQ(b.gs().Corps(1).SupplyStock, 24);
    EXPECT_TRUE(Notices(kSideFrance).empty());
}

// The two towns hold 10 + 30 = 40 against a target of 48, and both are drawn dry. SupplyCity
// records Augsburg, the last town drawn, while the notice names Ulm. The 8 still lacking count as
// one corps out of supply, and no request is sent because Augsburg has nothing left.
TEST_F(CorpsSupplyTest, AnEmptyTrainRefillsFromDepotsInOnePassAndSaysWhereFrom) {
    Corps(2, 0);  // target 48
    b.Town(5, 18, kSideFrance, 10, 2, "Ulm");
    b.Town(6, 22, kSideFrance, 30, 2, "Augsburg");
    b.Town(7, 23, kSideFrance, 0);  // no stock: not asked
    CorpsSupply(b.game);
    const corvel::Corps& c = b.gs().Corps(1);
    EXPECT_EQ(c.SupplyStock, 40);
    EXPECT_EQ(c.SupplyCity, 6);
    EXPECT_EQ(b.gs().City(5).Stock, 0);
    EXPECT_EQ(b.gs().City(6).Stock, 0);
    EXPECT_EQ(b.WagonsInUse(), 0) << "the town it last drew from has nothing left to send";
    const std::vector<std::string> expected = {"Soult (C1) being supplied from Ulm",
                                               "1 corps is out of supply"};
    EXPECT_EQ(Notices(kSideFrance), expected);
}

// The train still fills to 24 under fog, but no notice is raised to tell where the supplies came
// from.
TEST_F(CorpsSupplyTest, UnderReportsOnlyNoTownIsNamed) {
    b.gs().Header().FogLevel = kFogReportsOnly;
    Corps(1, 0);
    b.Town(5, 21, kSideFrance, 100);
    CorpsSupply(b.game);
    EXPECT_EQ(b.gs().Corps(1).SupplyStock, 24);
    EXPECT_TRUE(Notices(kSideFrance).empty());
}

// Only wagon 1, which is bound for corps 1, hands over the 14 the corps lacks, going from 50 to
// 36.
TEST_F(CorpsSupplyTest, WagonsWithTheCorpsHandOverWhatItLacksAndCarryThatMuchLess) {
    Corps(1, 10);  // lacks 14
    b.WagonAt(1, kSideFrance, 21, 50, 2, 1);
    b.WagonAt(2, kSideFrance, 20, 50, 1, 5);  // bound for a town: not the corps's
    CorpsSupply(b.game);
    EXPECT_EQ(b.gs().Corps(1).SupplyStock, 24);
    EXPECT_EQ(b.gs().Wagon(1).Load, 36);
    EXPECT_EQ(b.gs().Wagon(2).Load, 50);
}

// The request is the shortfall plus the shortfall times the distance in hexes divided by 20. It is
// capped at 100 and at the town's stock, and it is taken from the town at once. The wagon starts
// at the town's column and is bound for corps 1.
TEST(CorpsSupply, ARequestAsksForMoreTheFartherTheTownUpTo100AndTheStock) {
    struct Case {
        int divisions, stock;  // shortfall = 24 x divisions - stock
        int townColumn, townStock;
        int expectedLoad;
    };
    const Case cases[] = {
        {3, 22, 30, 1000, 75},  // 50 from 10 hexes: 50 + 50 x 10 div 20
        {4, 6, 40, 1000, 100},  // 90 from 20 hexes asks for 180, capped at 100
        {4, 6, 40, 40, 40},     // the town holds only 40
        {1, 23, 44, 1000, 2},   // 1 from 24 hexes: 1 + 24 div 20
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.townColumn);
        SupplyBoard board;
        FrenchCorps(board, c.divisions, c.stock).SupplyCity = 5;
        board.Town(5, c.townColumn, kSideFrance, c.townStock);
        CorpsSupply(board.game);
        const corvel::Wagon& w = board.gs().Wagon(1);
        ASSERT_EQ(w.InUse, 1);
        EXPECT_EQ(w.Load, c.expectedLoad);
        EXPECT_EQ(w.DestKind, 2);
        EXPECT_EQ(w.DestIndex, 1);
        EXPECT_EQ(w.Column, c.townColumn);
        EXPECT_EQ(board.gs().City(5).Stock, c.townStock - c.expectedLoad);
    }
}

// SupplyCity points at a Coalition town and is skipped. The request goes to SupplySource town 6
// instead: the shortfall is 24, the town is 15 hexes away, so the load is 24 + 24 × 15 / 20 = 42,
// leaving 458.
TEST_F(CorpsSupplyTest, RequestsGoOnlyToTownsTheCorpsSideHolds) {
    corvel::Corps& c = Corps(1, 0);
    c.SupplyCity = 5;
    c.SupplySource = 6;
    b.Town(5, 30, kSideCoalition, 500);
    b.Town(6, 35, kSideFrance, 500);
    CorpsSupply(b.game);
    EXPECT_EQ(b.gs().City(5).Stock, 500) << "the enemy's town is never asked";
    EXPECT_EQ(b.gs().City(6).Stock, 500 - 24 - 24 * 15 / 20);
    EXPECT_EQ(b.WagonsInUse(), 1);
}

TEST_F(CorpsSupplyTest, TheArmyLineStoredAs255IsNoTownToAsk) {
    Corps(1, 0).SupplySource = kArmySupplySystem;
    CorpsSupply(b.game);
    EXPECT_EQ(b.WagonsInUse(), 0);
}

// The corps at 40 asks the town at 50, 10 hexes away, for 12 + 12 × 10 / 20 = 18. The Coalition's
// known stock falls by 18, while France's false belief of 111 is left as it was.
TEST_F(CorpsSupplyTest, UnderReportsOnlyACorpsAsksByWhatItsOwnSideKnows) {
    // France views; a Coalition corps sends for supplies from a town the Coalition knows it holds
    // while France believes it French.
    b.gs().Header().FogLevel = kFogReportsOnly;
    b.ArmyOf(kSideCoalition, 40, 60, 0);
    b.CorpsAt(2, kSideCoalition, 40).SupplyCity = 5;
    b.DivisionAt(1, kSideCoalition, 2, 40, 16);
    City& town = b.Town(5, 50, kSideCoalition, 300);
    town.KnownOwner[kSideFrance] = kSideFrance;
    town.KnownStock[kSideFrance] = 111;
    CorpsSupply(b.game);
    ASSERT_EQ(b.gs().Wagon(1).InUse, 1);
    EXPECT_EQ(b.gs().Wagon(1).Load, 12 + 12 * 10 / 20);
    EXPECT_EQ(b.gs().Wagon(1).Nation, kSideCoalition);
    EXPECT_EQ(town.KnownStock[kSideCoalition], 300 - 18);
    EXPECT_EQ(town.KnownStock[kSideFrance], 111);
}

// Only the viewing side's short corps are counted, and only that side gets a notice. The noun and
// its plural depend on the viewing side and the current year, so the Coalition's count is worded
// as columns in one of the years tested.
TEST(CorpsSupply, TheViewingSideHearsHowManyCorpsAreOutOfSupply) {
    struct Case {
        int viewing, year, corpsShort;
        const char* expected;
    };
    const Case cases[] = {
        {kSideFrance, 1805, 1, "1 corps is out of supply"},
        {kSideFrance, 1809, 2, "2 corps are out of supply"},
        {kSideCoalition, 1805, 1, "1 column is out of supply"},
        {kSideCoalition, 1805, 3, "3 columns are out of supply"},
        {kSideCoalition, 1809, 1, "1 corps is out of supply"},
    };
    for (const Case& c : cases) {
        SupplyBoard b;
        b.game.viewingSide = c.viewing;
        b.gs().Header().CurrentDate = MakeDate(c.year, 5, 1);
        for (int k = 1; k <= c.corpsShort; ++k) {
            b.CorpsAt(k, c.viewing, 10 * k);
            b.DivisionAt(k, c.viewing, k, 10 * k);
        }
        b.CorpsAt(9, 3 - c.viewing, 55);  // the other side's corps short too: not counted
        b.DivisionAt(9, 3 - c.viewing, 9, 55);
        CorpsSupply(b.game);
        EXPECT_EQ(test::NoticesFor(b.gs(), c.viewing), std::vector<std::string>{c.expected});
        EXPECT_TRUE(test::NoticesFor(b.gs(), 3 - c.viewing).empty());
    }
}

// Under fog an independent division sends a report to its army. The report starts from the
// division's column, 20, is addressed to the headquarters at 30, and carries the hour along with
// the division's strength, wounded and days unsupplied. The division in corps 1 adds no second
// report.
TEST(CorpsSupply, UnderReportsOnlyIndependentDivisionsReportToTheirArmy) {
    SupplyBoard b;
    b.gs().Header().FogLevel = kFogReportsOnly;
    b.game.hour = 25;
    b.ArmyOf(kSideFrance, 30, 2, 0);
    corvel::Division& d = b.DivisionAt(7, kSideFrance, 0, 20, 9);
    d.DaysUnsupplied = 2;
    d.Wounded = 3;
    b.DivisionAt(8, kSideFrance, 1, 22);  // in a corps: its corps reports for it
    b.CorpsAt(1, kSideFrance, 22);
    CorpsSupply(b.game);
    const CorpsReport& r = b.gs().CorpsReport(1);
    ASSERT_EQ(r.InUse, 1);
    EXPECT_EQ(r.DestinationArmy, kSideFrance);
    EXPECT_EQ(r.Side, kSideFrance);
    EXPECT_EQ(r.ReportHour, 25);
    EXPECT_EQ(r.MsgColumn, 20);
    EXPECT_EQ(r.HqColumn, 30);
    EXPECT_EQ(r.Corps, 0);
    EXPECT_EQ(r.Division[1], 7);
    EXPECT_EQ(r.DivisionStrength[1], 9);
    EXPECT_EQ(r.DivisionWounded[1], 3);
    EXPECT_EQ(r.DivisionUnsupplied[1], 2);
    EXPECT_EQ(b.gs().CorpsReport(2).InUse, 0);
}

// With 0 days unsupplied and no contact, fatigue 4 drops to 0, 5 to 2 and 10 to 7. In contact, 1
// drops to 0 and 2 to 1. Hungrier divisions recover less or not at all: 3 days takes 3 to 2, and 4
// or more days leaves 9 unchanged.
TEST(SupplyRecovery, SuppliedDivisionsRestAndStarvingOnesDoNot) {
    struct Case {
        int days, contact, fatigue, expected;
    };
    const Case cases[] = {{0, 0, 4, 0}, {0, 0, 5, 2}, {0, 0, 10, 7}, {0, 1, 1, 0}, {0, 1, 2, 1},
                          {2, 0, 2, 0}, {3, 0, 3, 2}, {4, 0, 9, 9},  {9, 1, 9, 9}};
    for (const Case& c : cases) {
        SupplyBoard b;
        corvel::Division& d = b.DivisionAt(1, kSideFrance, 0, 20);
        d.DaysUnsupplied = static_cast<std::int16_t>(c.days);
        d.InContact = static_cast<U8>(c.contact);
        d.Fatigue = static_cast<std::int16_t>(c.fatigue);
        SupplyFatigueRecovery(b.game);
        EXPECT_EQ(d.Fatigue, c.expected)
            << c.days << " days, contact " << c.contact << ", fatigue " << c.fatigue;
    }
}

// Fatigue is reset to 6 each day, so every day is a fresh roll that ends at either 5 or 6. The
// 5..35 bounds out of 40 only require that both outcomes occur.
TEST(SupplyRecovery, InContactAHungryDivisionRestsOneDayInTwo) {
    SupplyBoard b;
    corvel::Division& d = b.DivisionAt(1, kSideFrance, 0, 20);
    d.DaysUnsupplied = 2;
    d.InContact = 1;
    int rested = 0;
    for (int day = 0; day < 40; ++day) {
        d.Fatigue = 6;
        SupplyFatigueRecovery(b.game);
        ASSERT_TRUE(d.Fatigue == 6 || d.Fatigue == 5);
        rested += d.Fatigue == 5;
    }
    EXPECT_GT(rested, 5);
    EXPECT_LT(rested, 35);
}

// Each case sets the days unsupplied for all three divisions. With none, stress stays at 2. With
// 300 or 1200 days in all, the corps gains 3.
TEST(SupplyRecovery, HungryDivisionsStressTheirCorps) {
    struct Case {
        bool human;
        int daysEach;  // over three divisions
        int expected;
    };
    // Three halvings of the days summed: a person's corps rolls 0..49, the computer's 20..119.
    const Case cases[] = {{true, 0, 0}, {true, 100, 3}, {false, 400, 3}, {false, 10, 0}};
    for (const Case& c : cases) {
        SupplyBoard b;
        b.gs().Side(kSideFrance).HumanPlayed = c.human ? 1 : 0;
        b.CorpsAt(1, kSideFrance, 20).Stress = 2;
        for (int i = 1; i <= 3; ++i)
            b.DivisionAt(i, kSideFrance, 1, 20).DaysUnsupplied =
                static_cast<std::int16_t>(c.daysEach);
        SupplyStress(b.game);
        EXPECT_EQ(b.gs().Corps(1).Stress, 2 + c.expected) << c.daysEach << " days each";
    }
}

}  // namespace
}  // namespace corvel

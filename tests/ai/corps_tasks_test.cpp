// The computer's corps tasks on a small theatre: one road along row 10, the Coalition played by
// the computer with its army HQ at column 40, its supply base at 58 and its operations centre in
// town 7 at column 50.
#include "engine/ai/corps_tasks.h"

#include <gtest/gtest.h>

#include "engine/ai/computer_turn.h"
#include "engine/ai/influence.h"
#include "supply/supply_board.h"

namespace corvel {
namespace {

using test::OnRoad;
using test::SupplyBoard;

class CorpsTasksTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int c = 2; c <= 60; ++c)
            b.gs().Hex(c, test::kRoadRow).OnRoadNet = 1;
        b.gs().Header().AtWar = 1;
        b.gs().Side(kSideCoalition).HumanPlayed = 0;
        b.gs().Side(kSideCoalition).OpponentPlan = 9;  // an empty plan: only the facts count
        b.ArmyOf(kSideCoalition, 40, 58, 7);
        b.Town(7, 50, kSideCoalition, 100, 3).VictoryValue = 1;
        b.Town(8, 55, kSideCoalition, 100, 3).VictoryValue = 3;
    }
    Corps& AddCorps(int k, int column, int division) {
        Corps& c = b.CorpsAt(k, kSideCoalition, column);
        c.CorpsStance = 2;
        c.StressLimit = 20;
        c.SupplyStock = 10;
        c.CorpsMorale = 6;
        b.DivisionAt(division, kSideCoalition, k, column);
        return c;
    }
    // Messengers riding to the corps, as (objective column, stance).
    std::vector<std::pair<int, int>> OrdersTo(int corps) {
        std::vector<std::pair<int, int>> orders;
        for (int i = 1; i <= kMessengerCount; ++i) {
            const Messenger& m = b.gs().Messenger(i);
            if (m.MsgInUse && m.MsgToCorps == corps)
                orders.emplace_back(m.MsgObjectiveColumn, m.MsgStance.Get());
        }
        return orders;
    }

    SupplyBoard b;
};

TEST_F(CorpsTasksTest, ACorpsCutFromItsSupplyFallsBackToTheRearCity) {
    AddCorps(2, 20, 1);
    b.DivisionAt(5, kSideFrance, 0, 30);  // across the road between the corps and its centre
    ComputerSideTurn(b.game, kSideCoalition);
    const Corps& corps = b.gs().Corps(2);
    EXPECT_EQ(corps.SupplyCut, 1);
    EXPECT_EQ(corps.Task, kTaskFallBack);
    EXPECT_EQ(corps.Objective, 7) << "the operations centre is named";
    EXPECT_EQ(b.gs().Army(kSideCoalition).RearCity, 8);
    // The order goes to the rear city, town 8 at column 55, not to the centre.
    EXPECT_EQ(OrdersTo(2), (std::vector<std::pair<int, int>>{{55, 3}}));
    EXPECT_EQ(corps.CorpsDissolved, 1) << "marked as the computer's";
}

TEST_F(CorpsTasksTest, AFallBackWithoutARearCityIsNoOrder) {
    AddCorps(2, 20, 1);
    b.DivisionAt(5, kSideFrance, 0, 30);
    b.gs().City(8).InUse = 0;
    b.gs().City(7).Owner = kSideFrance;  // no city of its own left to fall back on
    ComputerSideTurn(b.game, kSideCoalition);
    EXPECT_EQ(b.gs().Army(kSideCoalition).RearCity, 0);
    EXPECT_TRUE(OrdersTo(2).empty());
}

TEST_F(CorpsTasksTest, AnEngagedCorpsGetsTheNearestFreeCorpsAsSupporter) {
    const struct {
        int enemyColumn;  // the nearest enemy division to the would-be supporters
        int supporter;    // 0: none
    } kCases[] = {{60, 3}, {35, 4}};
    for (const auto& c : kCases) {
        SetUp();
        for (int i = 1; i <= kDivisionCount; ++i)
            b.gs().Division(i).DivisionInUse = 0;
        Corps& engaged = AddCorps(2, 30, 1);
        AddCorps(3, 36, 2);  // 6 hexes from the engaged corps
        AddCorps(4, 24, 3);  // 6 hexes too, the other way
        b.DivisionAt(5, kSideFrance, 0, c.enemyColumn);
        for (int k : {3, 4}) {
            Corps& other = b.gs().Corps(k);
            other.Free = 1;
            other.Task = kTaskNone;
            other.Supports = 0;
        }
        engaged.Engaged = 1;
        engaged.Free = 0;
        engaged.Task = kTaskDefend;
        engaged.StrengthNeeded = 0;
        AssignSupport(b.game, kSideCoalition);
        for (int k : {3, 4}) {
            const Corps& other = b.gs().Corps(k);
            EXPECT_EQ(other.Task, k == c.supporter ? kTaskSupport : kTaskNone) << k;
            EXPECT_EQ(other.Supports, k == c.supporter ? 2 : 0) << k;
        }
    }
}

TEST_F(CorpsTasksTest, InfluenceSpreadsAlongTheRoadAndCancelsWhereSidesMeet) {
    // Stacks of six divisions: a lone division's influence fades within the six passes.
    for (int i = 1; i <= 6; ++i) {
        b.DivisionAt(i, kSideCoalition, 0, 20);
        b.DivisionAt(10 + i, kSideFrance, 0, 24);
    }
    BuildInfluenceMap(b.game, kSideCoalition);
    const InfluenceMap& map = b.game.opponent.influence;
    const auto at = [&](int column) {
        return InfluenceValue(map, kSideCoalition, column, test::kRoadRow);
    };
    EXPECT_GT(at(20), 0);
    EXPECT_LT(at(24), 0);
    EXPECT_EQ(at(22), 0) << "the two sides' influence meets mid-way";
    EXPECT_EQ(InfluenceValue(map, kSideFrance, 24, test::kRoadRow), -at(24));
    EXPECT_EQ(InfluenceValue(map, kSideCoalition, 20, 5), 0) << "off the road network";
}

}  // namespace
}  // namespace corvel

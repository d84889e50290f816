// The checks the order panels enable their controls by: what a shattered corps may still be
// told, objectives a route reaches, bridge work beside the engineers, and "Send orders" only
// for an order that carries something.
#include "engine/command/order_controls.h"

#include <gtest/gtest.h>

#include <functional>

#include "command/order_board.h"
#include "engine/command/compose_orders.h"
#include "engine/command/regroup.h"
#include "engine/command/send_orders.h"
#include "engine/map/hex_geometry.h"

namespace corvel {
namespace {

using test::OnRoad;

class OrderControls : public ::testing::Test {
  protected:
    OrderControls() {
        game.state = test::OrderBoard();
        game.viewingSide = kSideFrance;
        GameState& gs = game.state;
        Corps& corps = gs.Corps(test::kCorps);
        corps.CorpsShownColumn = corps.CorpsColumn;
        corps.CorpsShownRow = corps.CorpsRow;
        for (int i = 1; i <= 4; ++i) {
            Division& d = gs.Division(i);
            d.OwnShownColumn = d.DivisionColumn;
            d.OwnShownRow = d.DivisionRow;
        }
        gs.Army(kSideFrance).HqShownColumn = static_cast<U8>(test::kHq.column);
        gs.Army(kSideFrance).HqShownRow = static_cast<U8>(test::kHq.row);
        ClearComposedCorpsOrder(game, test::kCorps);
        OpenCorpsPanel(game, test::kCorps);
        ClearComposedDivisionOrder(game, test::kIndependent);
    }
    Game game;
};

TEST_F(OrderControls, AShatteredCorpsTakesOnlyRetreatSupplyAndRest) {
    Corps& corps = game.state.Corps(test::kCorps);
    corps.CorpsStance = 0;
    EXPECT_EQ(CanOrderCorpsMarch(game, test::kCorps),
              "IV Corps under Soult is shattered: it accepts only a retreat city, a supply source "
              "or rest");
    EXPECT_NE(CanPickCorpsObjective(game, test::kCorps, OnRoad(20)), "");
    // What it still accepts makes an order worth sending.
    SetCorpsRest(game, test::kCorps, true);
    EXPECT_EQ(CanSendComposedCorpsOrder(game, test::kCorps), "");
    // As the day's totals leave it (zeros), its panel opened on the objective in force: the
    // copied objective and the zeros order no march.
    corps.ObjectiveColumn = 20;
    corps.ObjectiveRow = 10;
    corps.NewObjectiveColumn = 0;
    corps.NewObjectiveRow = 0;
    corps.NewMarchUrgency = 0;
    corps.NewStance = 0;
    OpenCorpsPanel(game, test::kCorps);
    ASSERT_EQ(corps.NewObjectiveColumn, 20);
    EXPECT_EQ(CanSendComposedCorpsOrder(game, test::kCorps), "");
    corps.NewStance = 3;  // Engage
    EXPECT_NE(CanSendComposedCorpsOrder(game, test::kCorps), "");

    // Under "reports only" its owner cannot see that it is shattered.
    game.state.Header().FogLevel = kFogReportsOnly;
    EXPECT_EQ(CanOrderCorpsMarch(game, test::kCorps), "");
}

TEST_F(OrderControls, ObjectivesMustBeRoadHexesARouteReaches) {
    // A stretch of road cut off by the sea all round it.
    GameState& gs = game.state;
    const HexPos islandA{30, 4}, islandB{31, 4};
    gs.Hex(islandA.column, islandA.row).Road[2] = 1;  // (30,4) north-east to (31,4)
    ASSERT_EQ(NeighbourOf(30, 4, 2), islandB);
    gs.Hex(islandB.column, islandB.row).Road[5] = 1;
    gs.Hex(islandA.column, islandA.row).HasRoad = 1;
    gs.Hex(islandB.column, islandB.row).HasRoad = 1;
    for (const HexPos hex : {islandA, islandB})
        for (int d = 1; d <= 6; ++d) {
            const HexPos n = NeighbourOf(hex.column, hex.row, d);
            if (n != islandA && n != islandB) gs.Hex(n.column, n.row).Terrain = 0;
        }

    EXPECT_EQ(CanPickCorpsObjective(game, test::kCorps, OnRoad(20)), "");
    EXPECT_EQ(CanPickCorpsObjective(game, test::kCorps, OnRoad(10)), "") << "its own hex";
    EXPECT_EQ(CanPickCorpsObjective(game, test::kCorps, islandA),
              "No road leads from IV Corps under Soult at 10,10 to 30,4");
    EXPECT_EQ(CanPickDivisionObjective(game, test::kIndependent, islandB),
              "No road leads from Dragoons at 15,10 to 31,4");
    EXPECT_EQ(CanPickArmyObjective(game, kSideFrance, islandA),
              "No road leads from the headquarters of Grande Armee at 1,10 to 30,4");
    EXPECT_EQ(CanPickDivisionObjective(game, test::kIndependent, {5, 5}),
              "5,5 is not on a road: pick a road hex");
    EXPECT_EQ(CanPickArmyObjective(game, kSideFrance, {0, 3}),
              "0,3 is off the map: columns run from 1 to 76 and rows from 1 to 22");
    // The route the window draws is left in the route buffer.
    ASSERT_TRUE(FindObjectiveRoute(game, kSideFrance, OnRoad(10), OnRoad(14)));
    EXPECT_EQ(game.routes.buffer.length, 4);
}

TEST_F(OrderControls, TheFrenchArmyOf1809AwaitsItsCommander) {
    Header& h = game.state.Header();
    h.ScenarioNumber = 4;
    h.CurrentDate = MakeDate(1809, 4, 16);
    EXPECT_EQ(CanChooseArmyObjective(game, kSideFrance),
              "Grande Armee awaits its commander: it takes no objective before 17 April");
    h.CurrentDate = MakeDate(1809, 4, 17);
    EXPECT_EQ(CanChooseArmyObjective(game, kSideFrance), "");
}

// Build Bridge wants a damaged bridge, Blow Bridge one not yet destroyed, and both engineers.
TEST_F(OrderControls, BridgeWorkIsOfferedByTheBridgesBesideTheEngineers) {
    GameState& gs = game.state;
    Division& engineers = gs.Division(test::kIndependent);
    const HexPos at = OnRoad(15);
    gs.Hex(at.column, at.row).BridgeIndex[1] = 1;
    gs.Bridge(1).MaxDamage = 32;
    const struct {
        int unitType;
        int damage;
        const char* repair;
        const char* blow;
    } cases[] = {
        {4, 0, "No bridge beside Dragoons needs repair", ""},
        {4, 12, "", ""},  // a damaged bridge can be damaged further
        {4, 32, "", "No bridge beside Dragoons is left to destroy"},
        {1, 12, "Dragoons is not an engineer unit: only engineers work on bridges",
         "Dragoons is not an engineer unit: only engineers work on bridges"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.unitType << " damage " << c.damage);
        engineers.UnitType = static_cast<U8>(c.unitType);
        gs.Bridge(1).Damage = static_cast<std::int16_t>(c.damage);
        EXPECT_EQ(CanChooseBridgeWork(game, test::kIndependent, true), c.repair);
        EXPECT_EQ(CanChooseBridgeWork(game, test::kIndependent, false), c.blow);
    }
}

TEST_F(OrderControls, SendOrdersOnlyForAnOrderThatCarriesSomething) {
    const int corps = test::kCorps;
    EXPECT_EQ(CanSendComposedCorpsOrder(game, corps),
              "Nothing has been ordered to IV Corps under Soult yet: set an objective, a stance, "
              "an urgency, a rest day, the march to the guns, a retreat point or a supply source "
              "first");
    EXPECT_EQ(CanSendComposedDivisionOrder(game, test::kIndependent),
              "Nothing has been ordered to Dragoons yet: set an objective, a stance or an urgency "
              "first");

    // A pick left unfinished names no hex.
    Corps& c = game.state.Corps(corps);
    c.NewObjectiveColumn = 0;
    c.NewObjectiveRow = 0;
    EXPECT_FALSE(CorpsOrderComposed(game.state, corps));
    // The day's totals leave 0 in the urgency and the stance: no order either.
    c.NewMarchUrgency = 0;
    c.NewStance = 0;
    EXPECT_FALSE(CorpsOrderComposed(game.state, corps));
    Division& independent = game.state.Division(test::kIndependent);
    independent.NewStance = 0;
    independent.NewMarchUrgency = 0;
    independent.NewTask = 0;
    EXPECT_FALSE(DivisionOrderComposed(game.state, test::kIndependent));

    const struct {
        const char* what;
        std::function<void(Game&)> compose;
    } corpsOrders[] = {
        {"objective", [](Game& g) { SetCorpsObjective(g, test::kCorps, OnRoad(20)); }},
        {"stance", [](Game& g) { SetCorpsStance(g, test::kCorps, 1); }},
        {"urgency", [](Game& g) { SetCorpsUrgency(g, test::kCorps, 5); }},
        {"rest", [](Game& g) { SetCorpsRest(g, test::kCorps, true); }},
        {"to the guns", [](Game& g) { SetCorpsToTheGuns(g, test::kCorps, true); }},
        {"retreat", [](Game& g) { SetRetreatCity(g, test::kCorps, test::kCityB); }},
        {"supply", [](Game& g) { SetSupplySource(g, test::kCorps, test::kCityA); }},
    };
    for (const auto& order : corpsOrders) {
        SCOPED_TRACE(order.what);
        ClearComposedCorpsOrder(game, corps);
        OpenCorpsPanel(game, corps);
        ASSERT_FALSE(CorpsOrderComposed(game.state, corps));
        order.compose(game);
        EXPECT_EQ(CanSendComposedCorpsOrder(game, corps), "");
        // Only an objective can be added after those in force.
        EXPECT_EQ(CanSendAdditionalCorpsOrder(game, corps) == "",
                  std::string(order.what) == "objective");
    }
    // Back to the line of communication it draws on already changes nothing.
    ClearComposedCorpsOrder(game, corps);
    OpenCorpsPanel(game, corps);
    SetSupplySource(game, corps, kArmySupplySystem);
    EXPECT_FALSE(CorpsOrderComposed(game.state, corps));

    // Naming a detached division calls it back: that alone is worth a messenger.
    ASSERT_EQ(CanDetachDivision(game, test::kCorpsDivision), "");
    DetachDivision(game, test::kCorpsDivision);
    const std::vector<int> named{test::kCorpsDivision};
    EXPECT_EQ(CanSendComposedCorpsOrder(game, corps, named), "");

    SetDivisionUrgency(game, test::kIndependent, 6);
    EXPECT_EQ(CanSendComposedDivisionOrder(game, test::kIndependent), "");
}

TEST_F(OrderControls, TheSendListNamesEveryDivisionOfAFullCorps) {
    GameState& gs = game.state;
    for (int i = 10; i <= 19; ++i) {  // ten more, twelve in all
        Division& d = gs.Division(i);
        d = gs.Division(test::kCorpsDivision);
        d.DivisionName.Set("Brigade " + std::to_string(i));
    }
    const std::vector<OrderListEntry> list = CorpsOrderList(gs, test::kCorps);
    ASSERT_EQ(list.size(), 12u);
    EXPECT_EQ(list.back().division, 19);
    EXPECT_EQ(list.back().text, "Brigade 19 Infantry  ");
    SetCorpsRest(game, test::kCorps, true);
    const std::vector<int> lastTwo{18, 19};
    EXPECT_EQ(CanSendComposedCorpsOrder(game, test::kCorps, lastTwo), "");
}

}  // namespace
}  // namespace corvel

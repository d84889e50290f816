// Orders are composed in the panels' fields and leave by messenger from the army headquarters;
// every refusal names its reason.
#include "engine/command/send_orders.h"

#include <gtest/gtest.h>

#include <functional>

#include "command/order_board.h"
#include "engine/command/compose_orders.h"
#include "engine/command/messengers.h"
#include "engine/command/receive_orders.h"
#include "engine/turn/turn_cycle.h"

namespace corvel {
namespace {

using test::OnRoad;

// Every test starts from the test order board with France as the viewing side and the generator
// seeded with 8, so any draw made while composing or sending comes out the same on each run.
class SendOrders : public ::testing::Test {
  protected:
    SendOrders() {
        game.state = test::OrderBoard();
        game.viewingSide = kSideFrance;
        game.random.Seed(8);
    }
    Game game;
};

// The composed fields go from the panel calls into the order list, into the dialog texts and then
// into the messenger, which is checked field by field against what was set here.
TEST_F(SendOrders, ACorpsOrderRidesFromTheArmyHeadquartersWithWhatWasComposed) {
    const int corps = test::kCorps;
    // Clearing first means every field checked on the messenger below was set in this test and
    // none carries over from the board.
    ClearComposedCorpsOrder(game, corps);
    OpenCorpsPanel(game, corps);
    ASSERT_EQ(CanSetCorpsObjective(game, corps, OnRoad(20)), "");
    SetCorpsObjective(game, corps, OnRoad(20));
    SetCorpsUrgency(game, corps, 5);
    SetCorpsStance(game, corps, 3);
    SetCorpsToTheGuns(game, corps, true);
    ASSERT_EQ(CanSetRetreatCity(game, corps, test::kCityB), "");
    SetRetreatCity(game, corps, test::kCityB);

    // The list holds two entries for the corps; the first is ticked, and its text is padded with
    // trailing spaces.
    const std::vector<OrderListEntry> list = CorpsOrderList(game.state, corps);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].text, "St-Hilaire Infantry  ");
    EXPECT_TRUE(list[0].ticked);

    const OrderDialogTexts texts = CorpsOrderTexts(game, corps);
    EXPECT_EQ(texts.commander, "Soult");
    EXPECT_EQ(texts.destination, "To : Ulm");
    EXPECT_EQ(texts.urgency, "Urgency Forced");
    EXPECT_EQ(texts.stance, "Engage");
    EXPECT_EQ(texts.toTheGuns, "March to the guns");
    EXPECT_EQ(texts.retreat, "Retreat point : Augsburg");
    EXPECT_EQ(texts.supply, "");
    EXPECT_EQ(texts.travelTime, "Travel time :  9 hours ");

    // Only the first division is named: the messenger's division list fills from slot 1, and slot
    // 2 stays 0.
    const std::vector<int> named{test::kCorpsDivision};
    ASSERT_EQ(CanSendCorpsOrders(game, corps, named), "");
    // The returned value is the messenger's slot; on a fresh board this is slot 1.
    const int i = SendCorpsOrders(game, corps, false, named);
    ASSERT_EQ(i, 1);
    const Messenger& m = game.state.Messenger(i);
    // The messenger starts at the army headquarters hex, not at the corps it rides to.
    EXPECT_EQ((HexPos{m.MsgColumn, m.MsgRow}), test::kHq);
    EXPECT_EQ(m.MsgSide, kSideFrance);
    EXPECT_EQ(m.MsgFromArmy, 1);
    EXPECT_EQ(m.MsgToCorps, corps);
    EXPECT_EQ((HexPos{m.MsgObjectiveColumn, m.MsgObjectiveRow}), OnRoad(20));
    EXPECT_EQ(m.MsgUrgency, 5);
    EXPECT_EQ(m.MsgStance, 3);
    EXPECT_EQ(m.MsgToTheGuns, 1);
    EXPECT_EQ(m.MsgRetreatCity, test::kCityB);
    // No supply source was composed, so none is carried.
    EXPECT_EQ(m.MsgSupplySource, 0);
    EXPECT_EQ(m.MsgDivisions[1], test::kCorpsDivision);
    EXPECT_EQ(m.MsgDivisions[2], 0);
}

// StartOrders runs before the panel is opened and only the stance is changed. After the corps
// takes the order, the supply source it already had is still kCityB.
TEST_F(SendOrders, AnOrderAfterStartOrdersKeepsACorpsOnItsOwnSupply) {
    Corps& corps = game.state.Corps(test::kCorps);
    corps.SupplySource = test::kCityB;
    corps.CorpsConfidence = 20;
    StartOrders(game);
    OpenCorpsPanel(game, test::kCorps);
    SetCorpsStance(game, test::kCorps, 1);
    ASSERT_EQ(CanSendCorpsOrders(game, test::kCorps), "");
    // This is the call without named divisions; the value returned is the messenger slot handed to
    // ReceiveCorpsOrders.
    const int i = SendCorpsOrders(game, test::kCorps, false);
    ASSERT_TRUE(ReceiveCorpsOrders(game, test::kCorps, i));
    EXPECT_EQ(corps.CorpsStance, 1);
    EXPECT_EQ(corps.SupplySource, test::kCityB);
}

TEST_F(SendOrders, ADivisionOrderForBridgeWork) {
    GameState& gs = game.state;
    Division& engineers = gs.Division(test::kIndependent);
    engineers.UnitType = 4;
    // The shown position equals the true one, so the bridges are looked up from the same hex
    // whichever position the code reads.
    engineers.OwnShownColumn = engineers.DivisionColumn;
    engineers.OwnShownRow = engineers.DivisionRow;
    // A damaged bridge on the south side of the engineers' hex, an intact one to the north.
    const HexPos at = OnRoad(15);
    Bridge& south = gs.Bridge(1);
    south.Damage = 12;
    south.MaxDamage = 32;
    Bridge& north = gs.Bridge(2);
    north.MaxDamage = 32;
    // The hex's bridge slots are indexed by hexside: bridge 1, the damaged one, sits at side 4 and
    // the intact bridge 2 at side 1.
    gs.Hex(at.column, at.row).BridgeIndex[4] = 1;
    gs.Hex(at.column, at.row).BridgeIndex[1] = 2;

    // With true, only the damaged bridge is offered, at index 4. With false, the intact bridge 2
    // is also offered, at index 1. That is why asking for bridge 2 with true is refused on the
    // next line.
    EXPECT_EQ(BridgesOffered(gs, test::kIndependent, true), (std::array<int, 7>{0, 0, 0, 0, 1}));
    EXPECT_EQ(BridgesOffered(gs, test::kIndependent, false), (std::array<int, 7>{0, 2, 0, 0, 1}));
    EXPECT_NE(CanOrderBridgeWork(game, test::kIndependent, 2, true), "");
    EXPECT_NE(CanOrderBridgeWork(game, test::kCorpsDivision, 1, true), "")
        << "only engineers work on bridges";
    ASSERT_EQ(CanOrderBridgeWork(game, test::kIndependent, 1, true), "");
    ClearComposedDivisionOrder(game, test::kIndependent);
    OrderBridgeWork(game, test::kIndependent, 1, true);
    // The urgency of 8 reaches the messenger even though the dialog shows no urgency text for a
    // division order.
    SetDivisionUrgency(game, test::kIndependent, 8);
    const OrderDialogTexts texts = DivisionOrderTexts(game, test::kIndependent);
    EXPECT_EQ(texts.stance, "Build bridge");
    EXPECT_EQ(texts.urgency, "") << "the dialog names only the corps urgencies";
    ASSERT_EQ(CanSendDivisionOrders(game, test::kIndependent), "");
    const Messenger& m = gs.Messenger(SendDivisionOrders(game, test::kIndependent));
    EXPECT_EQ(m.MsgToDivision, test::kIndependent);
    EXPECT_EQ(m.MsgStance, 5);
    EXPECT_EQ(m.MsgBridge, 1);
    EXPECT_EQ(m.MsgUrgency, 8);
    EXPECT_EQ(m.MsgObjectiveColumn, 255);
}

// Each case changes a fresh board through setUp and then compares the whole refusal text exactly,
// so a reworded message fails here too.
TEST_F(SendOrders, RefusalsSayWhy) {
    const struct {
        const char* what;
        std::function<void(Game&)> setUp;
        std::function<std::string(const Game&)> ask;
        const char* reason;
    } cases[] = {
        {"outside the orders phase", [](Game& g) { g.state.Header().InputMode = 2; },
         [](const Game& g) { return CanSendCorpsOrders(g, test::kCorps); },
         "Orders can be given only in the orders phase"},
        {"a computer side", [](Game& g) { g.viewingSide = kSideCoalition; },
         [](const Game& g) { return CanOrderDivision(g, test::kEnemyDivision); },
         "The Coalition is played by the computer"},
        {"an enemy division", [](Game&) {},
         [](const Game& g) { return CanSendDivisionOrders(g, test::kEnemyDivision); },
         "Hohenlohe is not yours: it belongs to the Coalition"},
        {"an index out of range", [](Game&) {},
         [](const Game& g) { return CanSendDivisionOrders(g, 106); },
         "There is no division 106: divisions are numbered 1 to 105"},
        {"a hex off the road", [](Game&) {},
         [](const Game& g) {
             // Hex 20,3 lies on the map but not on a road, so only the road check can refuse it.
             return CanSetCorpsObjective(g, test::kCorps, {20, 3});
         },
         "20,3 is not on a road: pick a road hex"},
        {"a hex off the map", [](Game&) {},
         [](const Game& g) {
             // Column 0 falls below the map's first column, so this is refused as off the map
             // rather than off the road.
             return CanSetDivisionObjective(g, test::kIndependent, {0, 3});
         },
         "0,3 is off the map: columns run from 1 to 76 and rows from 1 to 22"},
        {"a shattered corps given an objective",
         [](Game& g) {
             // Stance 0 is the shattered state named in the reason. The composed objective is what
             // makes the later send refused.
             g.state.Corps(test::kCorps).CorpsStance = 0;
             ClearComposedCorpsOrder(g, test::kCorps);
             SetCorpsObjective(g, test::kCorps, OnRoad(20));
         },
         [](const Game& g) { return CanSendCorpsOrders(g, test::kCorps); },
         "IV Corps under Soult is shattered: it accepts only a retreat city, a supply source or "
         "rest"},
        {"a division named that is not the corps'", [](Game&) {},
         [](const Game& g) {
             // The division named belongs to no corps, so it is not one of IV Corps' divisions.
             const int other[] = {test::kIndependent};
             return CanSendCorpsOrders(g, test::kCorps, other);
         },
         "Dragoons is not among the divisions of IV Corps under Soult"},
        {"no messenger free",
         [](Game& g) {
             // Giving every messenger a side marks all of them as taken, which leaves none free
             // for the corps order.
             for (int i = 1; i <= kMessengerCount; ++i)
                 g.state.Messenger(i).MsgSide = 1;
         },
         [](const Game& g) { return CanSendCorpsOrders(g, test::kCorps); },
         "All 2500 messengers are on the road: no order can be sent until one returns"},
        {"headquarters off the map", [](Game& g) { g.state.Army(1).HqColumn = 0; },
         [](const Game& g) { return CanSendDivisionOrders(g, test::kIndependent); },
         "The headquarters of Grande Armee is not on the map"},
        {"a hospital with the line cut", [](Game& g) { g.state.Army(1).LocCut = 1; },
         [](const Game& g) { return CanSendCityOrder(g, 1, test::kCityA, 1); },
         "The line of communication of Grande Armee is cut: no hospital can be set up"},
        {"a depot where there is none", [](Game&) {},
         [](const Game& g) { return CanSendCityOrder(g, 1, test::kCityA, 4); },
         "Ulm has no depot to burn"},
        {"a replacement too far from the operations centre",
         [](Game& g) {
             // Replacements are left in stock, so the only cause of the refusal is the distance
             // from the centre at kCityB.
             g.state.Army(1).CommCentre = test::kCityB;
             g.state.Army(1).Replacements = 5;
         },
         [](const Game& g) { return CanAddReplacement(g, test::kCorpsDivision); },
         "St-Hilaire is more than 6 hexes from the operations centre at Augsburg"},
    };
    // A new Game is built for each case so that one case's set-up cannot leak into the next.
    for (const auto& c : cases) {
        Game trial;
        trial.state = test::OrderBoard();
        trial.viewingSide = kSideFrance;
        c.setUp(trial);
        EXPECT_EQ(c.ask(trial), c.reason) << c.what;
    }
}

TEST_F(SendOrders, CityOrdersAndReplacements) {
    GameState& gs = game.state;
    Army& army = gs.Army(1);
    army.CommCentre = test::kCityA;
    army.Replacements = 1;
    // The division is at 10 of 12 with one replacement in stock. Adding it raises the strength to
    // 11 and empties the stock, so a second request is refused.
    gs.Division(test::kIndependent).Strength = 10;  // 5 hexes from Ulm, full strength 12
    ASSERT_EQ(CanAddReplacement(game, test::kIndependent), "");
    AddReplacement(game, test::kIndependent);
    EXPECT_EQ(gs.Division(test::kIndependent).Strength, 11);
    EXPECT_EQ(CanAddReplacement(game, test::kIndependent), "Grande Armee has no replacements left");

    // Shrinking kCityB to size 1 leaves kCityA as the only choice for city order 0 and gets kCityB
    // refused by size.
    gs.City(test::kCityB).Size = 1;
    EXPECT_EQ(CityOrderChoices(game, 1, 0), std::vector<int>{test::kCityA});
    EXPECT_EQ(CanSendCityOrder(game, 1, test::kCityB, 0),
              "Augsburg is too small: only towns of size 2 and more can serve");
    // Order 1 is the hospital order, the same one refused in RefusalsSayWhy when the line is cut.
    ASSERT_EQ(CanSendCityOrder(game, 1, test::kCityA, 1), "");
    const Messenger& m = gs.Messenger(SendCityOrder(game, 1, test::kCityA, 1));
    EXPECT_EQ(m.MsgToCity, test::kCityA);
    EXPECT_EQ(m.MsgCityOrder, 1);
    // Like the corps and division orders, a city order rides from the headquarters hex.
    EXPECT_EQ((HexPos{m.MsgColumn, m.MsgRow}), test::kHq);
}

}  // namespace
}  // namespace corvel

// Orders take effect on arrival after the recipient's command check: a shattered corps takes
// only what it may, "Additional" extends the objective chain, and army orders detach divisions.
#include "engine/command/receive_orders.h"

#include <gtest/gtest.h>

#include "command/order_board.h"

namespace corvel {
namespace {

using test::ArmyMessenger;

class ReceiveOrders : public ::testing::Test {
  protected:
    // Seeds the random source with a fixed value so that command checks give the same results on
    // every run.
    ReceiveOrders() {
        game.state = test::OrderBoard();
        game.random.Seed(3);
        // A corps that always passes its command check.
        game.state.Corps(test::kCorps).CorpsConfidence = 20;
    }
    // A messenger to the corps carrying every kind of order.
    Messenger& FullCorpsOrder() {
        Messenger& m = ArmyMessenger(game.state, 1);
        m.MsgToCorps = test::kCorps;
        // Each value differs from the board's own (objective column 12 as the tests set it,
        // urgency 3, stance 2), so a test can tell a taken order from a kept one.
        m.MsgObjectiveColumn = 30;
        m.MsgObjectiveRow = test::kRoadRow;
        m.MsgUrgency = 5;
        m.MsgStance = 3;
        m.MsgToTheGuns = 1;
        m.MsgRestDay = 1;
        m.MsgRetreatCity = test::kCityA;
        m.MsgSupplySource = test::kCityB;
        return m;
    }
    Game game;
};

// One case per corps state, checking which parts of a full order the corps takes and which it
// keeps.
TEST_F(ReceiveOrders, AShatteredCorpsTakesOnlyItsRetreatSupplyAndRest) {
    const struct {
        int stance;
        int objectiveColumn, urgency, newStance, toTheGuns;
    } cases[] = {
        {2, 30, 5, 3, 1},  // a corps in good order takes everything
        {0, 12, 3, 0, 0},  // a shattered one keeps its objective, urgency, stance and guns
    };
    for (const auto& c : cases) {
        // A fresh board for each case; it also drops the fixture's confidence of 20, which is why
        // that is set again below.
        game.state = test::OrderBoard();
        Corps& corps = game.state.Corps(test::kCorps);
        corps.CorpsConfidence = 20;
        corps.CorpsStance = static_cast<U8>(c.stance);
        corps.ObjectiveColumn = 12;
        corps.ObjectiveRow = test::kRoadRow;
        FullCorpsOrder();
        // The messenger in slot 1 is read; true means the command check passed and the order took
        // effect.
        ASSERT_TRUE(ReceiveCorpsOrders(game, test::kCorps, 1));
        EXPECT_EQ(corps.ObjectiveColumn, c.objectiveColumn) << "stance " << c.stance;
        EXPECT_EQ(corps.CorpsMarchUrgency, c.urgency) << "stance " << c.stance;
        EXPECT_EQ(corps.CorpsStance, c.newStance) << "stance " << c.stance;
        EXPECT_EQ(corps.ToTheGuns, c.toTheGuns) << "stance " << c.stance;
        // The retreat city, supply source and rest day are taken whatever the stance, and the
        // receipt is counted and dated.
        EXPECT_EQ(corps.RetreatCity, test::kCityA);
        EXPECT_EQ(corps.SupplySource, test::kCityB);
        EXPECT_EQ(corps.RestOrdered, 1);
        EXPECT_EQ(corps.OrdersReceived, 1);
        EXPECT_EQ(corps.OrdersDate, MakeDate(1805, 10, 5));
    }
}

// A messenger from ArmyMessenger carries only 255s and a supply source of 0, which leave the corps
// as it was.
TEST_F(ReceiveOrders, AnOrderThatChangesNothingLeavesTheCorpsAsItWas) {
    Corps& corps = game.state.Corps(test::kCorps);
    corps.SupplySource = test::kCityB;
    corps.ObjectiveColumn = 12;
    corps.ObjectiveRow = test::kRoadRow;
    ArmyMessenger(game.state, 1).MsgToCorps = test::kCorps;
    ASSERT_TRUE(ReceiveCorpsOrders(game, test::kCorps, 1));
    EXPECT_EQ(corps.SupplySource, test::kCityB) << "supply source 0 changes nothing";
    EXPECT_EQ(corps.ObjectiveColumn, 12);
    EXPECT_EQ(corps.CorpsStance, 2);
    EXPECT_EQ(corps.CorpsMarchUrgency, 3);

    // Back to the army's line of communication.
    game.state.Army(1).CommCentre = test::kCityA;
    // 255 as the supply source drops the corps' own source (0) and puts it back on the army's
    // communication centre.
    ArmyMessenger(game.state, 1).MsgSupplySource = 255;
    ASSERT_TRUE(ReceiveCorpsOrders(game, test::kCorps, 1));
    EXPECT_EQ(corps.SupplySource, 0);
    EXPECT_EQ(corps.SupplyCity, test::kCityA);
}

// An additional objective fills the first empty slot, or the third slot once all three are taken;
// an order that is not additional replaces the first slot and keeps the rest.
TEST_F(ReceiveOrders, AdditionalObjectivesFillTheChain) {
    using Chain = std::array<int, 3>;  // columns of objectives 1..3 (row 10 throughout)
    const struct {
        Chain before;
        bool additional;
        Chain after;
    } cases[] = {
        {{0, 0, 0}, true, {30, 0, 0}},       {{12, 0, 0}, true, {12, 30, 0}},
        {{12, 14, 0}, true, {12, 14, 30}},   {{12, 14, 16}, true, {12, 14, 30}},
        {{12, 14, 16}, false, {30, 14, 16}},
    };
    for (const auto& c : cases) {
        Corps& corps = game.state.Corps(test::kCorps);
        U8* columns[] = {&corps.ObjectiveColumn, &corps.Objective2Column, &corps.Objective3Column};
        U8* rows[] = {&corps.ObjectiveRow, &corps.Objective2Row, &corps.Objective3Row};
        // Rows are set only for non-zero columns, so an empty slot is (0,0).
        for (int k = 0; k < 3; ++k) {
            *columns[k] = static_cast<U8>(c.before[static_cast<std::size_t>(k)]);
            *rows[k] = c.before[static_cast<std::size_t>(k)] ? test::kRoadRow : 0;
        }
        Messenger& m = ArmyMessenger(game.state, 1);
        m.MsgToCorps = test::kCorps;
        m.MsgObjectiveColumn = 30;
        m.MsgObjectiveRow = test::kRoadRow;
        m.MsgAdditional = c.additional ? 1 : 0;
        ASSERT_TRUE(ReceiveCorpsOrders(game, test::kCorps, 1));
        EXPECT_EQ((Chain{*columns[0], *columns[1], *columns[2]}), c.after);
    }
}

// Only the detached divisions that are named and belong to the corps come back; the corps' unnamed
// second division stays detached.
TEST_F(ReceiveOrders, CorpsOrdersCallBackTheDetachedDivisionsTheyName) {
    GameState& gs = game.state;
    gs.Division(test::kCorpsDivision).Detached = 1;
    gs.Division(test::kCorpsDivision + 1).Detached = 1;
    Messenger& m = ArmyMessenger(gs, 1);
    m.MsgToCorps = test::kCorps;
    m.MsgDivisions[1] = test::kCorpsDivision;
    m.MsgDivisions[2] = test::kIndependent;  // not of the corps: untouched
    gs.Division(test::kIndependent).Detached = 1;
    ASSERT_TRUE(ReceiveCorpsOrders(game, test::kCorps, 1));
    EXPECT_EQ(gs.Division(test::kCorpsDivision).Detached, 0);
    EXPECT_EQ(gs.Division(test::kCorpsDivision + 1).Detached, 1);
    EXPECT_EQ(gs.Division(test::kIndependent).Detached, 1);
}

TEST_F(ReceiveOrders, TheCommandCheckCanDelayOrders) {
    Corps& corps = game.state.Corps(test::kCorps);
    corps.CorpsConfidence = 0;
    // With no confidence the check still passes, since the highest sum of two dice, 10, never
    // exceeds the rating.
    corps.CorpsRatingAdmin = 10;  // two dice of 0..5 never exceed it
    int failures = 0;
    for (int k = 0; k < 360; ++k) {
        // A fresh messenger is written before every call, so each trial starts from the same
        // order.
        ArmyMessenger(game.state, 1).MsgToCorps = test::kCorps;
        failures += ReceiveCorpsOrders(game, test::kCorps, 1) ? 0 : 1;
    }
    EXPECT_EQ(failures, 0);
    // Shattered, the same corps fails on rolls of 9 and 10: three chances in 36.
    corps.CorpsStance = 0;
    for (int k = 0; k < 360; ++k) {
        ArmyMessenger(game.state, 1).MsgToCorps = test::kCorps;
        failures += ReceiveCorpsOrders(game, test::kCorps, 1) ? 0 : 1;
    }
    EXPECT_GT(failures, 10);
    EXPECT_LT(failures, 60);
}

TEST_F(ReceiveOrders, OrdersFromTheArmyDetachADivisionAndCorpsOrdersDoNot) {
    GameState& gs = game.state;
    Division& d = gs.Division(test::kCorpsDivision);
    // The messengers carry MsgBridge 255, which must keep this bridge order.
    d.TargetBridge = 7;
    // A messenger from the army leaves the division detached (1); one from its own corps leaves it
    // attached (0).
    for (const int fromArmy : {0, 1}) {
        Messenger& m = ArmyMessenger(gs, 1);
        m.MsgToDivision = test::kCorpsDivision;
        m.MsgFromArmy = static_cast<U8>(fromArmy);
        m.MsgFromCorps = fromArmy ? 0 : test::kCorps;
        m.MsgObjectiveColumn = 20;
        m.MsgObjectiveRow = test::kRoadRow;
        m.MsgUrgency = 8;
        m.MsgStance = 3;
        ASSERT_TRUE(ReceiveDivisionOrders(game, test::kCorpsDivision, 1));
        EXPECT_EQ(d.Detached, fromArmy);
        EXPECT_EQ(d.DivObjectiveColumn, 20);
        EXPECT_EQ(d.MarchUrgency, 8);
        EXPECT_EQ(d.Stance, 3);
        EXPECT_EQ(d.TargetBridge, 7) << "no bridge carried: the bridge order stays";
    }
    // A routed division takes no new stance, but falls back while it has morale.
    d.Stance = 0;
    d.Morale = 0;
    ArmyMessenger(gs, 1).MsgToDivision = test::kCorpsDivision;
    gs.Messenger(1).MsgStance = 3;
    ASSERT_TRUE(ReceiveDivisionOrders(game, test::kCorpsDivision, 1));
    EXPECT_EQ(d.Stance, 0);
    d.Morale = 2;
    ArmyMessenger(gs, 1).MsgToDivision = test::kCorpsDivision;
    gs.Messenger(1).MsgStance = 3;
    gs.Messenger(1).MsgBridge = 0;  // the computer's engineers come home: the bridge order ends
    ASSERT_TRUE(ReceiveDivisionOrders(game, test::kCorpsDivision, 1));
    EXPECT_EQ(d.Stance, 1);
    EXPECT_EQ(d.TargetBridge, 0);
}

TEST_F(ReceiveOrders, ReportsOnlyStillStampsTheOrdersDateButPostsNoNotice) {
    // FogLevel 3 is "reports only": the receipt is dated, but no report slot is filled.
    game.state.Header().FogLevel = 3;
    ArmyMessenger(game.state, 1).MsgToCorps = test::kCorps;
    ASSERT_TRUE(ReceiveCorpsOrders(game, test::kCorps, 1));
    EXPECT_EQ(game.state.Corps(test::kCorps).OrdersDate, MakeDate(1805, 10, 5));
    EXPECT_EQ(game.state.Report(1).ReportInUse, 0);

    // At fog level 2 the same receipt posts a notice naming the leader and the corps.
    game.state.Header().FogLevel = 2;
    ArmyMessenger(game.state, 1).MsgToCorps = test::kCorps;
    ASSERT_TRUE(ReceiveCorpsOrders(game, test::kCorps, 1));
    EXPECT_EQ(game.state.Report(1).ReportText.Str(), "Soult (IV) has received new orders.");
}

}  // namespace
}  // namespace corvel

// Messengers ride to their recipient hex by hex, reach everyone at once on the first day,
// follow a recipient that moves, wait when there is no road, and are lost when too old.
#include "engine/command/messengers.h"

#include <gtest/gtest.h>

#include "command/order_board.h"
#include "engine/admin/reports.h"

namespace corvel {
namespace {

using test::ArmyMessenger;
using test::OnRoad;

class Messengers : public ::testing::Test {
  protected:
    Messengers() {
        game.state = test::OrderBoard();
        game.random.Seed(11);
    }
    HexPos HexOf(int i) const {
        return {game.state.Messenger(i).MsgColumn, game.state.Messenger(i).MsgRow};
    }
    bool InUse(int i) const { return game.state.Messenger(i).MsgInUse != 0; }
    // Steps hour by hour until the messenger is gone; the hours it took, or -1 after `limit`.
    int HoursToDeliver(int i, int limit) {
        for (int hour = 1; hour <= limit; ++hour) {
            StepMessengers(game);
            if (!InUse(i)) return hour;
        }
        return -1;
    }
    Game game;
};

TEST_F(Messengers, OnTheFirstDayEveryOrderArrivesInTheFirstHour) {
    game.state.Header().DaysElapsed = 1;
    Messenger& m = ArmyMessenger(game.state, 1);
    m.MsgToDivision = test::kCorpsDivision;  // 9 hexes away
    m.MsgObjectiveColumn = 20;
    m.MsgObjectiveRow = test::kRoadRow;
    game.state.Corps(test::kCorps).CorpsConfidence = 20;  // no failed command check

    StepMessengers(game);
    EXPECT_FALSE(InUse(1));
    EXPECT_EQ(game.state.Division(test::kCorpsDivision).DivObjectiveColumn, 20);
    EXPECT_EQ(game.orders.delivered, 1);

    // On any later day the same messenger has far to ride.
    game.state.Header().DaysElapsed = 2;
    ArmyMessenger(game.state, 1).MsgToDivision = test::kCorpsDivision;
    StepMessengers(game);
    EXPECT_TRUE(InUse(1));
    EXPECT_LE(HexOf(1).column, 2);
}

TEST_F(Messengers, AMessengerRidesHexByHexAndDeliversOnTheRecipientsHex) {
    game.state.Corps(test::kCorps).CorpsConfidence = 20;
    ArmyMessenger(game.state, 1).MsgToCorps = test::kCorps;  // 9 hexes east
    int lastColumn = 1;
    for (int hour = 1; InUse(1); ++hour) {
        ASSERT_LE(hour, 60) << "9 hexes at about half a hex an hour";
        StepMessengers(game);
        if (!InUse(1)) break;
        EXPECT_LE(HexOf(1).column - lastColumn, 1) << "one hex an hour at most";
        lastColumn = HexOf(1).column;
        EXPECT_EQ(game.state.Messenger(1).MsgAge, hour);
    }
    EXPECT_EQ(game.state.Corps(test::kCorps).OrdersReceived, 1);
    EXPECT_EQ(game.orders.delivered, 1);
}

TEST_F(Messengers, AMessengerFollowsARecipientThatMoved) {
    GameState& gs = game.state;
    ArmyMessenger(gs, 1).MsgToDivision = test::kIndependent;  // on column 15
    while (InUse(1) && HexOf(1).column < 8)
        StepMessengers(game);
    ASSERT_TRUE(InUse(1));
    // The division marches back past the messenger, to the headquarters' end of the road.
    gs.Division(test::kIndependent).DivisionColumn = 3;
    const int from = HexOf(1).column;
    StepMessengers(game);
    EXPECT_LE(HexOf(1).column, from) << "the next step already heads for the new hex";
    EXPECT_GT(HoursToDeliver(1, 60), 0);
    EXPECT_EQ(gs.Division(test::kIndependent).Detached, 1) << "orders from the army arrived";
}

TEST_F(Messengers, WithoutARouteAMessengerWaitsAndIsLostOnTime) {
    GameState& gs = game.state;
    // Recipients cut off from the road: a division, a corps and a city on a hex with no road.
    const HexPos island{30, 20};
    gs.Division(test::kIndependent).DivisionColumn = static_cast<U8>(island.column);
    gs.Division(test::kIndependent).DivisionRow = static_cast<U8>(island.row);
    gs.Corps(test::kOtherCorps).CorpsColumn = static_cast<U8>(island.column);
    gs.Corps(test::kOtherCorps).CorpsRow = static_cast<U8>(island.row);
    gs.City(test::kCityB).Column = static_cast<U8>(island.column);
    gs.City(test::kCityB).Row = static_cast<U8>(island.row);
    ArmyMessenger(gs, 1).MsgToDivision = test::kIndependent;
    ArmyMessenger(gs, 2).MsgToCorps = test::kOtherCorps;
    ArmyMessenger(gs, 3).MsgToCity = test::kCityB;

    const struct {
        int messenger;
        int hoursKept;
    } cases[] = {{1, 96}, {2, 120}, {3, 120}};
    for (int hour = 1; hour <= 121; ++hour) {
        StepMessengers(game);
        // The second ride of an hour under "reports only" does not age them.
        StepMessengers(game, MessengerStep::SameHour);
        for (const auto& c : cases) {
            EXPECT_EQ(InUse(c.messenger), hour <= c.hoursKept)
                << "messenger " << c.messenger << " in hour " << hour;
            if (InUse(c.messenger)) {
                EXPECT_EQ(HexOf(c.messenger), test::kHq);
            }
        }
    }
    EXPECT_EQ(game.orders.lost, 3);
    EXPECT_EQ(game.orders.delivered, 0);
}

TEST_F(Messengers, AMessengerWhoseRecipientLeftTheMapIsFreed) {
    GameState& gs = game.state;
    ArmyMessenger(gs, 1).MsgToDivision = test::kIndependent;
    ArmyMessenger(gs, 2).MsgToCorps = 23;  // damaged: no such corps
    gs.Division(test::kIndependent).DivisionInUse = 0;
    StepMessengers(game);
    EXPECT_FALSE(InUse(1));
    EXPECT_FALSE(InUse(2));
    EXPECT_EQ(game.orders.lost, 2);
}

TEST_F(Messengers, TheTravelTimeCountsAnHourAHex) {
    const struct {
        HexPos to;
        TravelTime time;
        const char* text;
    } cases[] = {
        {OnRoad(1), {0, 0}, "0 hours "},
        {OnRoad(10), {0, 9}, "9 hours "},
        {OnRoad(25), {0, 24}, "24 hours "},
        {OnRoad(26), {1, 1}, "1 days ,1 hours "},
        {OnRoad(40), {1, 15}, "1 days ,15 hours "},
        {{30, 20}, {0, 0}, "0 hours "},
    };
    for (const auto& c : cases) {
        const TravelTime time = TravelTimeEstimate(game, kSideFrance, test::kHq, c.to);
        EXPECT_EQ(time, c.time) << c.to.column << "," << c.to.row;
        EXPECT_EQ(TravelTimeText(time), c.text);
    }
    EXPECT_EQ(TravelTimeText({2, 0}), "2 days ");
}

TEST_F(Messengers, CityOrders) {
    GameState& gs = game.state;
    Army& army = gs.Army(kSideFrance);
    const auto deliver = [&](int city, int order) {
        Messenger& m = ArmyMessenger(gs, 1);
        m.MsgToCity = static_cast<U8>(city);
        m.MsgCityOrder = static_cast<std::int16_t>(order);
        return DeliverCityOrder(game, city, 1);
    };

    army.LocCut = 1;
    EXPECT_TRUE(deliver(test::kCityA, 0));
    EXPECT_EQ(army.CommCentre, test::kCityA);
    EXPECT_EQ(army.LocCut, 0);

    // A first hospital: there is no old one to close.
    EXPECT_TRUE(deliver(test::kCityA, 1));
    EXPECT_EQ(army.HospitalCity, test::kCityA);
    EXPECT_EQ(gs.City(test::kCityA).HospitalLevel, 1);
    // Set up again where it is, it stays open.
    EXPECT_TRUE(deliver(test::kCityA, 1));
    EXPECT_EQ(gs.City(test::kCityA).HospitalLevel, 1);
    // Moved, the old one closes.
    EXPECT_TRUE(deliver(test::kCityB, 1));
    EXPECT_EQ(army.HospitalCity, test::kCityB);
    EXPECT_EQ(gs.City(test::kCityA).HospitalLevel, 0);
    EXPECT_EQ(gs.City(test::kCityB).HospitalLevel, 1);

    gs.City(test::kCityB).Stock = 500;
    EXPECT_TRUE(deliver(test::kCityB, 4));
    EXPECT_EQ(gs.City(test::kCityB).Stock, 0);

    // A city that has changed hands ignores the order.
    gs.City(test::kCityA).Owner = kSideCoalition;
    EXPECT_FALSE(deliver(test::kCityA, 0));
    EXPECT_FALSE(deliver(test::kCityA, 1));
    EXPECT_EQ(army.HospitalCity, test::kCityB);

    std::vector<std::string> notices;
    for (int i = 1; i <= kNoticeCount; ++i)
        if (gs.Report(i).ReportInUse) notices.push_back(gs.Report(i).ReportText.Str());
    EXPECT_EQ(notices, (std::vector<std::string>{
                           "New communication centre setting up at Ulm",
                           "New hospital setting up at Ulm", "New hospital setting up at Ulm",
                           "New hospital setting up at Augsburg", "Augsburg (depot) burnt.)"}));
}

}  // namespace
}  // namespace corvel

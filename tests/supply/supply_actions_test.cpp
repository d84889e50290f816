// The player's supply tools: the town choices and orders of the army panel, the supply status
// and the trains formed from it, the corps's supply source and the hand-over to the computer.
#include <gtest/gtest.h>

#include "engine/command/compose_orders.h"
#include "engine/command/send_orders.h"
#include "engine/supply/corps_supply_source.h"
#include "engine/supply/depots.h"
#include "engine/supply/supply_orders.h"
#include "engine/supply/supply_source.h"
#include "engine/supply/supply_status.h"
#include "supply/supply_board.h"

namespace corvel {
namespace {

using test::SupplyBoard;

// France's army at column 20 with its operations centre in Ulm (town 5), Augsburg a small
// depot, Landau a village, Munich in Coalition hands; Soult's IV Corps on the army's line.
class SupplyActions : public ::testing::Test {
  protected:
    void SetUp() override {
        b.ArmyOf(kSideFrance, 20, 2, 5).ArmyName.Set("Grande Armee");
        b.Town(5, 30, kSideFrance, 800, 3, "Ulm");
        b.Town(6, 24, kSideFrance, 120, 2, "Augsburg");
        b.Town(7, 26, kSideFrance, 0, 1, "Landau");
        b.Town(8, 40, kSideCoalition, 900, 4, "Munich");
        b.Leader(2, "Soult");
        b.CorpsAt(4, kSideFrance, 25, 2).SupplyStock = 35;
        b.gs().Corps(4).CorpsName.Set("IV");
    }
    // Reduces a list of place choices to their display texts in list order, so a whole list can be
    // checked with one comparison.
    std::vector<std::string> Texts(const std::vector<PlaceChoice>& places) {
        std::vector<std::string> texts;
        for (const PlaceChoice& p : places)
            texts.push_back(p.text);
        return texts;
    }

    SupplyBoard b;
};

// Each kind of town order takes the same entry point, and the kind picks both the caption and
// which towns qualify. Munich, held by the Coalition, and Landau, of size 1 with no stock, appear
// in none of the three lists. Ulm comes before Augsburg, following the town indexes 5 and 6. The
// burn list adds each depot's stock to its text.
TEST_F(SupplyActions, EachArmyButtonListsItsTowns) {
    struct Case {
        int kind;
        const char* caption;
        std::vector<std::string> places;
    };
    const Case cases[] = {
        {kCityOrderCommCentre, "Select town to set as supply source", {"Ulm", "Augsburg"}},
        {kCityOrderHospital, "Select town to move the hospital to", {"Ulm", "Augsburg"}},
        {kCityOrderBurnDepot,
         "Select town with supply depot to burn",
         {"Ulm with 800 supplies", "Augsburg with 120 supplies"}},
    };
    for (const Case& c : cases) {
        // The form is read afresh for each kind from the same unchanged board, so the cases cannot
        // affect one another.
        const SupplyOrderForm form = SupplyOrderChoices(b.game, kSideFrance, c.kind);
        EXPECT_EQ(form.caption, c.caption);
        EXPECT_EQ(Texts(form.places), c.places);
    }
}

// Under reports-only fog the lists go by KnownOwner and KnownStock for the side and not by the
// true values. Munich is still believed French with the 900 set by Town, so it stays in the burn
// list. Augsburg is believed empty, so it drops out even though it really holds 120.
TEST_F(SupplyActions, UnderReportsOnlyTheListsFollowWhatTheSideKnows) {
    b.gs().Header().FogLevel = kFogReportsOnly;
    // Town copied the true owner into KnownOwner for every side, so France's belief has to be set
    // back by hand here.
    b.gs().City(8).KnownOwner[kSideFrance] = kSideFrance;  // not yet heard of its loss
    b.gs().City(6).KnownStock[kSideFrance] = 0;
    EXPECT_EQ(Texts(SupplyOrderChoices(b.game, kSideFrance, kCityOrderBurnDepot).places),
              (std::vector<std::string>{"Ulm with 800 supplies", "Munich with 900 supplies"}));
}

// An empty reason means the order may be sent. A cut line of communication blocks the hospital
// order for Augsburg but not the supply-source order for the same town.
TEST_F(SupplyActions, ASupplyOrderIsSentOnlyForAChosenTownOfTheList) {
    struct Case {
        int kind, city;
        bool locCut;
        const char* reason;
    };
    const Case cases[] = {
        {kCityOrderCommCentre, 0, false, "Choose a town first"},
        {kCityOrderCommCentre, 8, false, "Munich is not held by France"},
        {kCityOrderCommCentre, 7, false,
         "Landau is too small: only towns of size 2 and more can serve"},
        {kCityOrderBurnDepot, 7, false, "Landau has no depot to burn"},
        {kCityOrderHospital, 6, true,
         "The line of communication of Grande Armee is cut: no hospital can be set up"},
        {kCityOrderCommCentre, 6, true, ""},
        {kCityOrderBurnDepot, 6, false, ""},
    };
    for (const Case& c : cases) {
        // LocCut is set for every case, so a cut line from an earlier case does not carry over
        // into a later one.
        b.gs().Army(kSideFrance).LocCut = c.locCut ? 1 : 0;
        EXPECT_EQ(CanSendCityOrder(b.game, kSideFrance, c.city, c.kind), c.reason)
            << c.kind << " for " << c.city;
    }
    // With InputMode 0 the phase check refuses an order that the last case accepted, so this
    // refusal comes from the phase alone.
    b.gs().Header().InputMode = 0;
    EXPECT_EQ(CanSendCityOrder(b.game, kSideFrance, 6, kCityOrderBurnDepot),
              "Orders can be given only in the orders phase");
    // InputMode goes back to 1 so that the next check gets past the phase test and reaches the
    // ownership test.
    b.gs().Header().InputMode = 1;
    // The board views and plays France, so an order asked for on the Coalition's behalf is
    // refused, and the refusal names the army and its owner.
    b.ArmyOf(kSideCoalition, 45, 60, 8).ArmyName.Set("Kaiserliche Armee");
    EXPECT_EQ(CanSendCityOrder(b.game, kSideCoalition, 8, kCityOrderBurnDepot),
              "Kaiserliche Armee is not yours: it belongs to the Coalition");
}

// SendCityOrder returns the index of the messenger it puts in use, or 0 when nothing is sent. The
// messenger starts at the army headquarters' column, 20, and carries the side, the army, the
// target town and the kind of order.
TEST_F(SupplyActions, TheOrderRidesFromTheArmyHeadquarters) {
    const int m = SendCityOrder(b.game, kSideFrance, 6, kCityOrderHospital);
    ASSERT_NE(m, 0);
    const Messenger& messenger = b.gs().Messenger(m);
    EXPECT_EQ(messenger.MsgInUse, 1);
    EXPECT_EQ(messenger.MsgSide, kSideFrance);
    EXPECT_EQ(messenger.MsgFromArmy, kSideFrance);
    EXPECT_EQ(messenger.MsgColumn, 20);
    EXPECT_EQ(messenger.MsgToCity, 6);
    EXPECT_EQ(messenger.MsgCityOrder, kCityOrderHospital);
    EXPECT_EQ(SendCityOrder(b.game, kSideFrance, 0, kCityOrderHospital), 0) << "no town, no order";
}

// Wagon destinations are read by kind: kind 1 is a town, so wagon 1 shows "Augsburg", and kind 2
// is a corps, so wagon 2 shows corps 4 by its leader, Soult. The Coalition's wagon 3 is left out.
// Ulm, the operations centre, gets the centre line instead of a depot entry, so Augsburg is the
// only depot listed.
TEST_F(SupplyActions, TheStatusListsWagonsDepotsTownsAndCorpsOnTheLine) {
    b.WagonAt(1, kSideFrance, 21, 70, 1, 6);
    b.WagonAt(2, kSideFrance, 22, 15, 2, 4);
    b.WagonAt(3, kSideCoalition, 41, 15, 1, 8);
    // Corps 5 draws on a depot of its own, so only corps 4, which uses the army line, is listed
    // with its train stock of 35.
    b.CorpsAt(5, kSideFrance, 30).SupplySource = 6;  // draws on Augsburg: not on the line
    const SupplyStatus status = ReadSupplyStatus(b.game, kSideFrance);
    EXPECT_EQ(status.wagons, (std::vector<std::string>{"Location 21,10  To: Augsburg Supplies 70",
                                                       "Location 22,10  To: Soult Supplies 15"}));
    ASSERT_EQ(status.depots.size(), 1u);
    EXPECT_EQ(status.depots[0].text, "Augsburg : 120 supplies");
    ASSERT_EQ(status.cities.size(), 3u);
    EXPECT_EQ(status.cities[2].text, "Landau");
    ASSERT_EQ(status.corps.size(), 1u);
    EXPECT_EQ(status.corps[0].text, "Soult (35)");
    EXPECT_EQ(status.centre, "Supplies At Operations Center : 800");

    // Under reports-only fog the side does not see its wagons: the flag is cleared and the list is
    // left empty.
    b.gs().Header().FogLevel = kFogReportsOnly;
    EXPECT_FALSE(ReadSupplyStatus(b.game, kSideFrance).showsWagons);
    EXPECT_TRUE(ReadSupplyStatus(b.game, kSideFrance).wagons.empty());
    // The centre line follows the side's belief about who owns the centre town, not the true
    // owner.
    b.gs().City(5).KnownOwner[kSideFrance] = kSideCoalition;
    EXPECT_EQ(ReadSupplyStatus(b.game, kSideFrance).centre, "Enemy Controlled");
    // With no centre town at all, the text is "No Depot", whatever is believed about town 5.
    b.gs().Army(kSideFrance).CommCentre = 0;
    EXPECT_EQ(ReadSupplyStatus(b.game, kSideFrance).centre, "No Depot");
}

// Each case builds a fresh board, so the source stock starts at 120 or 800 every time. A train
// from the Augsburg depot sets out from column 24 for the centre, town 5, and leaves 120 - 100 =
// 20 behind. Trains to a town or a corps set out from Ulm at column 30, and the corps target is
// written as destination kind 2.
TEST_F(SupplyActions, ATrainIsFormedForTheOneChoiceMade) {
    struct Case {
        TrainKind kind;
        int index, amount;
        int fromColumn, destKind, destIndex, load;
    };
    const Case cases[] = {
        {TrainKind::FromDepot, 6, 100, 24, 1, 5, 100},
        {TrainKind::ToCity, 7, 300, 30, 1, 7, 300},
        {TrainKind::ToCorps, 4, 50, 30, 2, 4, 50},
    };
    for (const Case& c : cases) {
        SupplyBoard board;
        board.ArmyOf(kSideFrance, 20, 2, 5);
        board.Town(5, 30, kSideFrance, 800, 3, "Ulm");
        board.Town(6, 24, kSideFrance, 120, 2, "Augsburg");
        board.Town(7, 26, kSideFrance, 0, 1, "Landau");
        board.CorpsAt(4, kSideFrance, 25);
        const TrainChoice choice{c.kind, c.index};
        ASSERT_EQ(CanFormSupplyTrain(board.game, kSideFrance, choice, c.amount), "");
        const FormedTrain formed = FormSupplyTrain(board.game, kSideFrance, choice, c.amount);
        ASSERT_NE(formed.wagon, 0);
        const corvel::Wagon& w = board.gs().Wagon(formed.wagon);
        EXPECT_EQ(w.Column, c.fromColumn);
        EXPECT_EQ(w.DestKind, c.destKind);
        EXPECT_EQ(w.DestIndex, c.destIndex);
        EXPECT_EQ(w.Load, c.load);
        EXPECT_EQ(w.Army, kSideFrance);
        // The starting column tells which town paid for the load: 24 means Augsburg, and anything
        // else means Ulm.
        EXPECT_EQ(board.gs().City(c.fromColumn == 24 ? 6 : 5).Stock,
                  (c.fromColumn == 24 ? 120 : 800) - c.load);
    }
}

// Every refusal leaves no wagon behind. The final count of 0 shows that no failed call took a
// wagon slot.
TEST_F(SupplyActions, FormSupplyTrainWaitsForACentreAChoiceAndAnAmount) {
    struct Case {
        const char* what;
        int centre;
        TrainChoice choice;
        int amount;
        const char* reason;
    };
    const Case cases[] = {
        {"no choice", 5, {}, 100, "Choose a depot, a town or a corps first"},
        {"no centre", 0, {TrainKind::ToCity, 6}, 100, "The army has no operations centre"},
        {"no amount", 5, {TrainKind::ToCity, 6}, 0, "Choose how many supplies to send"},
        {"the centre itself",
         5,
         {TrainKind::ToCity, 5},
         10,
         "That town is the operations centre itself"},
        {"the enemy's town", 5, {TrainKind::ToCity, 8}, 10, "That town is not yours"},
        {"a depot that is the centre",
         5,
         {TrainKind::FromDepot, 5},
         10,
         "That depot cannot send a train"},
    };
    for (const Case& c : cases) {
        // The centre is set for each case because the "no centre" case clears it and the cases
        // after it need town 5 back.
        b.gs().Army(kSideFrance).CommCentre = static_cast<U8>(c.centre);
        EXPECT_EQ(CanFormSupplyTrain(b.game, kSideFrance, c.choice, c.amount), c.reason) << c.what;
        EXPECT_EQ(FormSupplyTrain(b.game, kSideFrance, c.choice, c.amount).wagon, 0) << c.what;
    }
    EXPECT_EQ(b.WagonsInUse(), 0);
}

// The limit offered to the player follows the reported 500. The actual load is held to the true
// 120, which empties the town. The side's known stock falls by the 300 asked for, from 500 to 200.
// A second request then loads nothing, brings the known stock down to 0, and explains itself
// through the message.
TEST_F(SupplyActions, UnderReportsOnlyATrainNeverTakesMoreThanIsThere) {
    b.gs().Header().FogLevel = kFogReportsOnly;
    City& augsburg = b.gs().City(6);
    augsburg.KnownStock[kSideFrance] = 500;  // the last report is out of date: 120 are left
    const TrainChoice choice{TrainKind::FromDepot, 6};
    EXPECT_EQ(TrainAmountLimit(b.game, kSideFrance, choice), 500);
    const FormedTrain formed = FormSupplyTrain(b.game, kSideFrance, choice, 300);
    EXPECT_EQ(formed.load, 120);
    EXPECT_EQ(augsburg.Stock, 0);
    EXPECT_EQ(augsburg.KnownStock[kSideFrance], 200);
    const FormedTrain again = FormSupplyTrain(b.game, kSideFrance, choice, 200);
    EXPECT_EQ(again.wagon, 0);
    EXPECT_EQ(augsburg.Stock, 0) << "nothing is made out of nothing";
    EXPECT_EQ(augsburg.KnownStock[kSideFrance], 0);
    EXPECT_EQ(again.message, "No supplies could be loaded at Augsburg");
}

// The limit follows the stock at the source: Augsburg's 120 for a train leaving that depot, and
// Ulm's 800 for a train leaving the centre. Once Ulm holds 4000 the limit stops at 1000, and an
// empty choice allows 0.
TEST_F(SupplyActions, TheAmountIsHeldToTheStockSeenAtTheSource) {
    EXPECT_EQ(TrainAmountLimit(b.game, kSideFrance, {TrainKind::FromDepot, 6}), 120);
    EXPECT_EQ(TrainAmountLimit(b.game, kSideFrance, {TrainKind::ToCorps, 4}), 800);
    b.gs().City(5).Stock = 4000;
    EXPECT_EQ(TrainAmountLimit(b.game, kSideFrance, {TrainKind::ToCity, 6}), 1000);
    EXPECT_EQ(TrainAmountLimit(b.game, kSideFrance, {}), 0);
    EXPECT_EQ(TrainChoiceText(b.game, kSideFrance, {TrainKind::FromDepot, 6}),
              "Augsburg selected, assign supplies");
}

// The first line names the army's centre. After it come the depots that have stock, each with its
// distance in hexes from the corps at column 25: Ulm at 30 is 5 hexes away and Augsburg at 24 is
// 1. Landau has no stock and Munich is the enemy's, so neither is listed.
TEST_F(SupplyActions, ACorpsChoosesTheArmyLineOrADepot) {
    b.gs().City(5).Name.Set("Ulm");
    std::vector<std::string> texts;
    for (const SupplySourceLine& line : SupplySourceLines(b.game, 4))
        texts.push_back(line.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Army : Ulm", "Ulm 800 spls 5 hexes",
                                               "Augsburg 120 spls 1 hexes"}));
    EXPECT_EQ(CanSetSupplySource(b.game, 4, 8), "Munich is not held by France");
    EXPECT_EQ(CanSetSupplySource(b.game, 4, 7), "Landau has no supplies to draw on");
    ASSERT_EQ(CanSetSupplySource(b.game, 4, 6), "");
    // SetSupplySource writes only the ordered source. The source in force changes later, through
    // ApplySupplySourceOrder.
    SetSupplySource(b.game, 4, 6);
    EXPECT_EQ(b.gs().Corps(4).OrderedSupplySource, 6);
    ASSERT_EQ(CanSetSupplySource(b.game, 4, kArmySupplySystem), "");
    SetSupplySource(b.game, 4, kArmySupplySystem);
    EXPECT_EQ(b.gs().Corps(4).OrderedSupplySource, kArmySupplySystem);

    // Under "reports only" the list follows what the side knows of its depots.
    b.gs().Header().FogLevel = kFogReportsOnly;
    // Under fog the depot list follows known stocks and drops the distances. Augsburg, believed
    // empty, disappears and Landau, believed to hold 40, appears.
    b.gs().City(6).KnownStock[kSideFrance] = 0;
    b.gs().City(7).KnownStock[kSideFrance] = 40;
    texts.clear();
    for (const SupplySourceLine& line : SupplySourceLines(b.game, 4))
        texts.push_back(line.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Army : Ulm", "Ulm 800 spls", "Landau 40 spls"}));

    // A corps with no army has no army line to name or to choose. The refusal names the corps by
    // its name and its leader.
    b.gs().Corps(4).CorpsArmy = 0;
    EXPECT_EQ(SupplySourceLines(b.game, 4).front().text, "Army : ---");
    EXPECT_EQ(CanSetSupplySource(b.game, 4, kArmySupplySystem),
              "IV Corps under Soult belongs to no army");
}

// ReadSupplySourceOrder decodes the stored value: 0, 53 and -4 all read as no choice, 255 as the
// army line, and 17 as depot 17. SupplySourceDepot gives a depot only in the depot case.
TEST(SupplySource, The255OfTheArmyLineIsReadInOnePlace) {
    struct Case {
        int stored;
        SupplySourceChoice choice;
        int depot;
    };
    const Case cases[] = {{0, SupplySourceChoice::None, 0},
                          {255, SupplySourceChoice::ArmyLine, 0},
                          {17, SupplySourceChoice::Depot, 17},
                          {53, SupplySourceChoice::None, 0},
                          {-4, SupplySourceChoice::None, 0}};
    for (const Case& c : cases) {
        const SupplySourceOrder order = ReadSupplySourceOrder(c.stored);
        EXPECT_EQ(order.choice, c.choice) << c.stored;
        EXPECT_EQ(order.depot, c.depot) << c.stored;
        Corps corps{};
        corps.SupplySource = static_cast<std::int16_t>(c.stored);
        EXPECT_EQ(SupplySourceDepot(corps), c.depot) << "a source in force of " << c.stored;
    }

    SupplyBoard b;
    b.ArmyOf(kSideFrance, 20, 2, 5);
    corvel::Corps& corps = b.CorpsAt(4, kSideFrance, 25);
    // Applying depot 17 stores it in force, and applying 0 leaves the source as it was. Applying
    // the army line stores 0 as the source in force and points SupplyCity at the army's centre,
    // town 5.
    ApplySupplySourceOrder(b.gs(), 4, 17);
    EXPECT_EQ(corps.SupplySource, 17);
    ApplySupplySourceOrder(b.gs(), 4, 0);
    EXPECT_EQ(corps.SupplySource, 17) << "no choice changes nothing";
    ApplySupplySourceOrder(b.gs(), 4, kArmySupplySystem);
    EXPECT_EQ(corps.SupplySource, 0);
    EXPECT_EQ(corps.SupplyCity, 5);
}

// Opening the corps panel starts the order from the source in force: a depot is ordered again
// (and named in the order's texts), the army's line, stored 0 or 255, is no change; a choice
// already made stays.
TEST_F(SupplyActions, TheCorpsPanelStartsTheSupplyChoiceFromTheSourceInForce) {
    // A depot in force, here 6, becomes the order when none is made yet, and the corps texts then
    // name it. A source in force of 0 or 255 leaves the order at 0 and the text empty. An order
    // already set to the army line is kept even while depot 6 is in force. Both texts begin with a
    // space.
    struct Case {
        int inForce;
        int ordered;
        int expected;
        const char* text;
    };
    const Case cases[] = {{6, 0, 6, " Independent : Augsburg"},
                          {0, 0, 0, ""},
                          {kArmySupplySystem, 0, 0, ""},
                          {6, kArmySupplySystem, kArmySupplySystem, " Remain with Army LOC"}};
    for (const Case& c : cases) {
        Corps& corps = b.gs().Corps(4);
        corps.SupplySource = static_cast<std::int16_t>(c.inForce);
        corps.OrderedSupplySource = static_cast<std::int16_t>(c.ordered);
        OpenCorpsPanel(b.game, 4);
        EXPECT_EQ(corps.OrderedSupplySource, c.expected) << c.inForce << " " << c.ordered;
        EXPECT_EQ(CorpsOrderTexts(b.game, 4).supply, c.text) << c.inForce << " " << c.ordered;
    }
}

// SupplyControl flips SupplyByComputer for France, the viewing side, each time it is called, and
// the control text follows the flag. Once France is no longer played by a person, the hand-over is
// refused.
TEST_F(SupplyActions, SupplyControlHandsTheSideToTheComputerAndBack) {
    EXPECT_EQ(SupplyControlText(b.gs(), kSideFrance), "Supply: Player");
    SupplyControl(b.game);
    EXPECT_EQ(b.gs().Side(kSideFrance).SupplyByComputer, 1);
    EXPECT_EQ(SupplyControlText(b.gs(), kSideFrance), "Supply: Computer");
    SupplyControl(b.game);
    EXPECT_EQ(b.gs().Side(kSideFrance).SupplyByComputer, 0);
    b.gs().Side(kSideFrance).HumanPlayed = 0;
    EXPECT_EQ(CanSupplyControl(b.game), "France is played by the computer");
}

}  // namespace
}  // namespace corvel

// The supply dialogs as a player uses them: the town choice of the army's supply orders, the
// supply status with its trains, the army's supply controls, and the wagons on the map.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <sstream>

#include "engine/state/places.h"
#include "engine/supply/depots.h"
#include "engine/turn/turn_cycle.h"
#include "gui/asset_store.h"
#include "gui/dialogs/hosp_dep_form.h"
#include "gui/dialogs/supply_status_form.h"
#include "gui/map_display.h"
#include "gui/panels/army_supply_controls.h"
#include "gui_fixtures.h"
#include "support/temp_folder.h"

namespace corvel {
namespace {

// Adds up the in-use flag of every messenger slot from 1 through kMessengerCount. A result of 0
// therefore shows that no order went out.
int MessengersInUse(const GameState& gs) {
    int count = 0;
    for (int i = 1; i <= kMessengerCount; ++i)
        count += gs.Messenger(i).MsgInUse;
    return count;
}

// Scenario 1, France's orders phase.
class SupplyDialogsTest : public testing::Test {
  protected:
    // The viewing side is set before StartOrders, so the orders phase opens with France on screen.
    // gtest builds a fresh fixture for each test, so changes one test makes to the game never
    // reach another.
    void SetUp() override {
        test::BuildGame(game, 1);
        game.viewingSide = kSideFrance;
        StartOrders(game);
    }
    // The first French town of the size the centre and hospital orders ask for.
    int FirstFrenchTown() const {
        // Takes the lowest index that is in use, French-owned and of size above 1. It returns 0
        // when no town qualifies, and the tests assert against that 0 before they use the result.
        for (int i = 1; i <= kCityCount; ++i)
            if (game.state.City(i).InUse && game.state.City(i).Owner == kSideFrance &&
                game.state.City(i).Size > 1)
                return i;
        return 0;
    }
    Game game;
};

TEST_F(SupplyDialogsTest, TheTownChoiceSendsItsOrderOnlyOnceATownIsChosen) {
    // The tests expect the list's first line to be the town FirstFrenchTown picks, so the list and
    // that helper must agree on which towns qualify.
    THospDepForm form(game, kSideFrance, kCityOrderHospital);
    EXPECT_EQ(form.Label2()->text(), "Select town to move the hospital to");
    const int town = FirstFrenchTown();
    ASSERT_NE(town, 0);
    ASSERT_GT(form.DepotListBox()->count(), 0);
    EXPECT_EQ(form.DepotListBox()->item(0)->text(),
              QString::fromStdString(game.state.City(town).Name.Str()));
    EXPECT_FALSE(form.OkButton()->isEnabled()) << "nothing to send before a choice";
    EXPECT_EQ(form.OkButton()->toolTip(), "Choose a town first");

    // The line that focus makes current, with nothing selected, is no choice.
    form.DepotListBox()->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    EXPECT_FALSE(form.OkButton()->isEnabled());
    // With the default selection flags this call both selects the row and makes it current. Only a
    // selection enables OK.
    form.DepotListBox()->setCurrentRow(0);
    ASSERT_TRUE(form.OkButton()->isEnabled());
    // Clicking OK dispatches a messenger. SentMessenger returns its slot, and a non-zero slot
    // means an order went out.
    QTest::mouseClick(form.OkButton(), Qt::LeftButton);
    ASSERT_NE(form.SentMessenger(), 0);
    const Messenger& m = game.state.Messenger(form.SentMessenger());
    EXPECT_EQ(m.MsgToCity, town);
    EXPECT_EQ(m.MsgCityOrder, kCityOrderHospital);
    EXPECT_EQ(m.MsgFromArmy, kSideFrance);
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST_F(SupplyDialogsTest, CancelSendsNothingAndAnEmptyListCannotBeUsed) {
    // Zeroing the stock of every French-owned town leaves no depot to burn. The burn list is
    // therefore empty, and the list and OK are both disabled.
    for (int i = 1; i <= kCityCount; ++i)
        if (game.state.City(i).Owner == kSideFrance) game.state.City(i).Stock = 0;
    THospDepForm form(game, kSideFrance, kCityOrderBurnDepot);
    EXPECT_EQ(form.Label2()->text(), "Select town with supply depot to burn");
    EXPECT_EQ(form.DepotListBox()->count(), 0);
    EXPECT_FALSE(form.DepotListBox()->isEnabled());
    EXPECT_FALSE(form.OkButton()->isEnabled());
    // After Cancel, no slot anywhere in the messenger table may be in use.
    QTest::mouseClick(form.CancelButton(), Qt::LeftButton);
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(MessengersInUse(game.state), 0);
}

TEST_F(SupplyDialogsTest, TheStatusFormsATrainFromTheDepotChosen) {
    GameState& gs = game.state;
    // CommCentre holds the city index of the army's operations centre. The test below shows that 0
    // means there is none.
    const int centre = gs.Army(kSideFrance).CommCentre;
    ASSERT_NE(centre, 0);
    TSupplyStatus status(game, kSideFrance);
    EXPECT_EQ(status.windowTitle(), "Supply Status ");
    EXPECT_EQ(status.CentreText()->text(),
              "Supplies At Operations Center : " + QString::number(gs.City(centre).Stock));
    ASSERT_GT(status.DepotList()->count(), 0);
    EXPECT_FALSE(status.FormButton()->isEnabled());
    // NoUpdate makes row 0 current without selecting it, so no train source is chosen yet.
    status.DepotList()->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    EXPECT_EQ(status.Choice().kind, TrainKind::None);

    // A real selection sets the choice, whose index is the depot's city index.
    status.DepotList()->setCurrentRow(0);
    const int depot = status.Choice().index;
    ASSERT_NE(depot, 0);
    const QString name = QString::fromStdString(gs.City(depot).Name.Str());
    EXPECT_EQ(status.SelectionText()->text(), name + " selected, assign supplies");
    const int stock = gs.City(depot).Stock;
    // The amount is capped at the smaller of the depot's stock and 1000. For example, a stock of
    // 1200 caps at 1000, and a stock of 30 caps at 30.
    EXPECT_EQ(status.AmountBox()->maximum(), std::min(stock, 1000));
    EXPECT_EQ(status.AmountBox()->singleStep(), 10);
    // Asks for 50, or the whole stock if that is smaller. A depot holding 30 sends 30 and is left
    // with 0.
    status.AmountBox()->setValue(std::min(stock, 50));
    ASSERT_TRUE(status.FormButton()->isEnabled()) << status.FormButton()->toolTip().toStdString();
    QTest::mouseClick(status.FormButton(), Qt::LeftButton);

    // The new train is expected in wagon slot 1, with the chosen amount as its load and the
    // operations centre as its destination.
    const Wagon& w = gs.Wagon(1);
    ASSERT_EQ(w.InUse, 1);
    EXPECT_EQ(w.Load, std::min(stock, 50));
    EXPECT_EQ(w.DestIndex, centre);
    // The depot loses exactly what the train carries.
    EXPECT_EQ(gs.City(depot).Stock, stock - std::min(stock, 50));
    EXPECT_EQ(status.WagonList()->count(), 1) << "the new train is on the road";
    // Forming a train clears the choice, so the next train needs a new selection.
    EXPECT_EQ(status.Choice().kind, TrainKind::None);
    QTest::mouseClick(status.ContinueButton(), Qt::LeftButton);
    EXPECT_EQ(status.result(), QDialog::Accepted);
}

// The depot, corps and city lists share one choice. Selecting a corps clears the depot list's
// current row to -1, and the choice becomes ToCorps.
TEST_F(SupplyDialogsTest, OneChoiceAtATime) {
    TSupplyStatus status(game, kSideFrance);
    ASSERT_GT(status.DepotList()->count(), 0);
    ASSERT_GT(status.CorpsList()->count(), 0);
    status.DepotList()->setCurrentRow(0);
    status.CorpsList()->setCurrentRow(0);
    EXPECT_EQ(status.Choice().kind, TrainKind::ToCorps);
    EXPECT_EQ(status.DepotList()->currentRow(), -1);
    EXPECT_TRUE(status.CentreText()->text().startsWith("Supplies At Operations Center : "));
}

TEST_F(SupplyDialogsTest, WithoutACentreNoTrainCanBeFormed) {
    // An operations centre of 0 means none. The form button stays disabled even when a city and an
    // amount are both set, and its tooltip gives the reason.
    game.state.Army(kSideFrance).CommCentre = 0;
    TSupplyStatus status(game, kSideFrance);
    EXPECT_EQ(status.CentreText()->text(), "No Depot");
    status.CityList()->setCurrentRow(0);
    status.AmountBox()->setValue(10);
    EXPECT_FALSE(status.FormButton()->isEnabled());
    EXPECT_EQ(status.FormButton()->toolTip(), "The army has no operations centre");
}

TEST_F(SupplyDialogsTest, UnderReportsOnlyTheWagonsAreNotListed) {
    // The status form is built after the fog level is set, since the wagon list's visibility is
    // fixed when the form is built.
    game.state.Header().FogLevel = kFogReportsOnly;
    TSupplyStatus status(game, kSideFrance);
    EXPECT_TRUE(status.WagonList()->isHidden());
}

TEST_F(SupplyDialogsTest, TheArmyControlsFollowTheirTests) {
    // SetArmy binds the panel to an army. Refresh re-evaluates every button against the state, and
    // the test calls it after each change it makes to that state.
    ArmySupplyControls controls(game);
    controls.SetArmy(kSideFrance);
    EXPECT_TRUE(controls.CommCentreButton()->isEnabled());
    EXPECT_TRUE(controls.HospitalButton()->isEnabled());
    EXPECT_TRUE(controls.SupplySystemButton()->isEnabled());
    EXPECT_EQ(controls.SupplyLine()->text(), "Supply: Player");

    // Cutting the line of communication disables the hospital and supply-system buttons but leaves
    // the operations-centre button enabled.
    game.state.Army(kSideFrance).LocCut = 1;
    controls.Refresh();
    EXPECT_TRUE(controls.CommCentreButton()->isEnabled());
    EXPECT_FALSE(controls.HospitalButton()->isEnabled());
    EXPECT_FALSE(controls.SupplySystemButton()->isEnabled());
    EXPECT_EQ(controls.SupplySystemButton()->toolTip(), "The line of communication is cut");

    // One click sets the side's SupplyByComputer to 1 and switches the label from Player to
    // Computer.
    QTest::mouseClick(controls.SupplyControlButton(), Qt::LeftButton);
    EXPECT_EQ(game.state.Side(kSideFrance).SupplyByComputer, 1);
    EXPECT_EQ(controls.SupplyLine()->text(), "Supply: Computer");

    // Switching to the Coalition re-evaluates the buttons for that army, and the burn-depot button
    // is expected to be disabled there.
    controls.SetArmy(kSideCoalition);
    EXPECT_FALSE(controls.BurnDepotButton()->isEnabled());
}

TEST_F(SupplyDialogsTest, TheMapShowsTheViewingSidesWagonsWithTheirLoadWhileShowSupplyIsOn) {
    // The asset store reads from a fresh temporary folder and writes its warnings into a string
    // stream, which the test does not inspect.
    test::TempFolder folder;
    std::ostringstream warnings;
    AssetStore assets{folder.path(), &warnings};
    MapDisplay display{game, assets};
    GameState& gs = game.state;
    const int town = FirstFrenchTown();
    // Wagon w gets army and nation w, so the two wagons belong to different sides. Both stand on
    // the French town, carry 135 and have that town as their destination.
    for (const int w : {1, 2}) {
        Wagon& wagon = gs.Wagon(w);
        wagon.InUse = 1;
        wagon.Army = static_cast<std::int16_t>(w);
        wagon.Nation = static_cast<U8>(w);
        wagon.Column = gs.City(town).Column;
        wagon.Row = gs.City(town).Row;
        wagon.Load = 135;
        wagon.DestKind = 1;
        wagon.DestIndex = static_cast<std::int16_t>(town);
    }
    // The graphics are loaded before the first Update, so each wagon's MarkerSlot has a sprite to
    // look up.
    display.LoadGraphics();
    display.Update();
    // The sprite's drawnKey carries the load as ",135" and the destination town's name. Both are
    // searched for as substrings.
    const MapSprite& own = *display.PictureNumber(gs.Wagon(1).MarkerSlot);
    EXPECT_TRUE(own.OnMap());
    EXPECT_NE(own.drawnKey.find(",135"), std::string::npos) << own.drawnKey;
    EXPECT_NE(own.drawnKey.find(gs.City(town).Name.Str()), std::string::npos) << own.drawnKey;
    // Wagon 2 belongs to the other side, so it gets no marker on the map.
    EXPECT_FALSE(display.PictureNumber(gs.Wagon(2).MarkerSlot)->OnMap()) << "the enemy's";

    // Turning showSupply off takes even the own wagon off the map. After it is turned back on,
    // removing the wagon keeps the marker off.
    display.toggles.showSupply = false;
    display.Update();
    EXPECT_FALSE(own.OnMap());
    display.toggles.showSupply = true;
    RemoveWagon(gs, 1);
    display.Update();
    EXPECT_FALSE(own.OnMap()) << "a wagon that delivered leaves the map";
}

}  // namespace
}  // namespace corvel

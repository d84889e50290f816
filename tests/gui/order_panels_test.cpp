// Giving orders in the window, with the mouse and the keys, on a scenario as a player starts it:
// a click on a counter opens its panel, an objective is picked on the map, the send dialog sends
// the messenger; refused clicks and keys say why; a shattered corps is offered only what it may
// take; transfer and attach change the record; the bridge dialog offers the bridges of the hex;
// tooltips tell only what the fog of war lets the player know.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <fstream>
#include <optional>

#include "engine/command/compose_orders.h"
#include "engine/command/order_controls.h"
#include "engine/map/hex_geometry.h"
#include "engine/map/map_queries.h"
#include "engine/state/forces.h"
#include "gui/dialogs/bridge_form.h"
#include "gui/dialogs/corps_hq_dlg.h"
#include "gui/dialogs/dvn_transfer_form.h"
#include "gui/dialogs/hq_attach_form.h"
#include "gui/floating_panel.h"
#include "gui/main_window.h"
#include "gui/map_display.h"
#include "gui/map_view.h"
#include "gui/panels/army_panel.h"
#include "gui/panels/corps_panel.h"
#include "gui/panels/division_panel.h"
#include "gui/panels/orders_controller.h"
#include "gui/turn_controller.h"
#include "gui_fixtures.h"
#include "support/temp_folder.h"

namespace corvel {
namespace {

using Mode = OrdersController::PickMode;

// A valid PCM wave file of 100 silent 8-bit samples.
void WriteSilence(const std::filesystem::path& path) {
    // The file is written with fields in little-endian order. For example, u32(22050) = 0x5622
    // writes the bytes 0x22, 0x56, 0, 0.
    std::ofstream out(path, std::ios::binary);
    const auto u32 = [&](std::uint32_t v) {
        for (int k = 0; k < 4; ++k)
            out.put(static_cast<char>((v >> (8 * k)) & 0xFF));
    };
    const auto u16 = [&](std::uint16_t v) {
        out.put(static_cast<char>(v & 0xFF));
        out.put(static_cast<char>(v >> 8));
    };
    constexpr std::uint32_t samples = 100;
    out << "RIFF";
    // The chunk size counts everything after this field: 4 bytes of "WAVE", 24 of the fmt chunk
    // and 8 of the data header, which makes 36, plus the samples.
    u32(36 + samples);
    out << "WAVEfmt ";
    u32(16);
    u16(1);      // PCM
    u16(1);      // mono
    u32(22050);  // samples per second
    // Bytes per second equal the rate times the 1-byte block align.
    u32(22050);  // bytes per second
    u16(1);      // block align
    u16(8);      // bits per sample
    out << "data";
    u32(samples);
    for (std::uint32_t k = 0; k < samples; ++k)
        out.put(static_cast<char>(0x80));
}

// Each test calls Open first. It writes the sounds, starts the window on scenario 1, attaches the
// turn and orders controllers, and waits for the game to run. The helpers then find points on the
// map canvas where a click lands on a given picture or on a bare hex.
class OrderPanelsTest : public testing::Test {
  protected:
    // Scenario 1, France solitaire, under the fog of war given.
    void Open(int fog = 1) {
        // The program reads its sounds from the "sound" folder inside the start folder.
        std::filesystem::create_directories(folder / "sound");
        // Short silent sounds: a file the sound device cannot read would stall it.
        for (const char* name : {"click.wav", "legal.wav", "illegal.wav", "shuffle.wav"})
            WriteSilence(folder / "sound" / name);
        StartOptions options;
        options.newScenario = 1;
        options.fogLevel = fog;
        options.seed = 1805;
        window = std::make_unique<TValdrenne>(folder.path(), options, QSize(1920, 1200));
        turns = new TurnController(*window);
        // Both controllers are attached before the first showing, which starts the game.
        orders = new OrdersController(*window);
        // The first showing takes the game up, as the program does.
        window->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->GameRunning(); }));
        // Background sound is turned on after start-up, so later clicks play the sounds that
        // LastSound reports.
        window->RunSettings().backgroundSound = true;
    }

    GameState& gs() { return window->game().state; }
    MapCanvas* Canvas() { return window->View()->Canvas(); }
    QString Message() const { return window->MessageTxt()->text(); }
    QString LastSound() const { return window->Sounds().LastStarted(); }
    bool Shown(PanelId id) const { return !window->Panel(id)->isHidden(); }

    // A point of the picture where no other lies over it.
    std::optional<QPoint> VisiblePoint(const MapSprite* picture) {
        if (!picture || !picture->OnMap()) return std::nullopt;
        for (int y = 2; y < picture->image.height(); y += 4)
            for (int x = 2; x < picture->image.width(); x += 4) {
                const QPoint at = picture->pos + QPoint(x, y);
                if (window->Display().PictureAt(at) == picture) return at;
            }
        return std::nullopt;
    }
    // A point of the picture on top; the stack is turned with right clicks until it is.
    QPoint TopPointOf(int number) {
        // Each right click at the picture's (32, 32) point turns the stack. After kStackCapacity
        // turns the test fails without stopping, and the click lands at (0, 0).
        for (int turn = 0; turn < kStackCapacity; ++turn) {
            const MapSprite* picture = window->Display().PictureNumber(number);
            if (const std::optional<QPoint> at = VisiblePoint(picture)) return *at;
            if (!picture) break;
            QTest::mouseClick(Canvas(), Qt::RightButton, {}, picture->pos + QPoint(32, 32));
        }
        ADD_FAILURE() << "picture " << number << " never came to the top";
        return {};
    }
    void ClickPicture(int number) {
        QTest::mouseClick(Canvas(), Qt::LeftButton, {}, TopPointOf(number));
    }
    // A point of the hex with no picture over it, or only the town's own banner and depot tag.
    QPoint BarePoint(HexPos hex, int town = 0) {
        const PixelPos p = HexToPixel(hex.column, hex.row);
        for (int y = 10; y < 66; y += 4)
            for (int x = 12; x < 52; x += 4) {
                const QPoint at(p.x + x, p.y + y);
                if (PixelToHex(at.x(), at.y()) != hex) continue;
                const MapSprite* over = window->Display().PictureAt(at);
                if (!over ||
                    (town != 0 && over->index == town &&
                     (over->role == PictureRole::City || over->role == PictureRole::Banner)))
                    return at;
            }
        ADD_FAILURE() << "no bare point in hex " << hex.column << "," << hex.row;
        return {};
    }
    void ClickHex(HexPos hex, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(Canvas(), button, {}, BarePoint(hex));
    }

    // The first French corps on the map with at least `divisions` divisions.
    int FrenchCorps(int divisions = 2) {
        for (int k = 1; k <= kCorpsCount; ++k) {
            const Corps& c = gs().Corps(k);
            // ArrivalDay 0 keeps to corps on the map from the start.
            if (c.CorpsInUse && c.ArrivalDay == 0 && c.CorpsSide == kSideFrance &&
                static_cast<int>(DivisionsOfCorps(gs(), k).size()) >= divisions)
                return k;
        }
        ADD_FAILURE() << "no French corps";
        return 0;
    }
    // A road hex some way off that an objective may be set on.
    HexPos ReachableTownFor(int corps) {
        const Corps& c = gs().Corps(corps);
        for (int city = 1; city <= kCityCount; ++city) {
            const City& town = gs().City(city);
            if (!town.InUse) continue;
            const HexPos hex{town.Column, town.Row};
            // An empty string from CanPickCorpsObjective means the pick is allowed. The distance
            // of at least 4 keeps the town some way off.
            if (HexDistance(c.CorpsColumn, c.CorpsRow, hex.column, hex.row) >= 4 &&
                CanPickCorpsObjective(window->game(), corps, hex).empty())
                return hex;
        }
        ADD_FAILURE() << "no town to march on";
        return {};
    }
    HexPos OffRoadHex() {
        const MapWindow map = MapWindowOf(gs());
        // The border columns and rows are skipped. The hex must be off the roads and have no
        // picture at its (32, 35) point, so that a click reaches the map itself.
        for (int c = map.minColumn + 1; c < map.maxColumn; ++c)
            for (int r = map.minRow + 1; r < map.maxRow; ++r)
                if (!IsRoadHex(gs(), c, r) &&
                    !window->Display().PictureAt(
                        QPoint(HexToPixel(c, r).x + 32, HexToPixel(c, r).y + 35)))
                    return {c, r};
        ADD_FAILURE() << "no hex off the roads";
        return {};
    }

    test::TempFolder folder;
    std::unique_ptr<TValdrenne> window;
    TurnController* turns = nullptr;
    OrdersController* orders = nullptr;
};

TEST_F(OrderPanelsTest, FromAClickOnACorpsToAMessengerOnTheRoad) {
    Open();
    const int corps = FrenchCorps();
    TCorpsPanel* panel = orders->CorpsPanel();
    ClickPicture(gs().Corps(corps).CorpsPicture);
    ASSERT_TRUE(Shown(PanelId::Corps));
    EXPECT_EQ(panel->CorpsIndex(), corps);
    EXPECT_FALSE(Shown(PanelId::Division));

    // Nothing composed: "Send orders" is refused, and says why.
    QPushButton* send = panel->CHQSendOrdersBtn();
    ASSERT_FALSE(send->isEnabled());
    EXPECT_TRUE(send->toolTip().startsWith("Nothing has been ordered to"));
    // Clicking the disabled button still shows the refusal in the message line and plays the
    // illegal sound.
    QTest::mouseClick(send, Qt::LeftButton);
    EXPECT_TRUE(Message().startsWith("Nothing has been ordered to"));
    EXPECT_TRUE(LastSound().endsWith("illegal.wav"));

    // The pick: keys, a double click, water, and a right click leave the order as it was.
    const Corps& c = gs().Corps(corps);
    const HexPos before{c.NewObjectiveColumn, c.NewObjectiveRow};
    QTest::mouseClick(panel->CHQSetObjBtn(), Qt::LeftButton);
    ASSERT_EQ(orders->Mode(), Mode::Objective);
    EXPECT_EQ(Message(), "Select objective.");
    EXPECT_TRUE(panel->CHQSetObjBtn()->isChecked());
    // During the pick, E does not end the orders phase: InputMode stays 1 and the message says
    // why.
    QTest::keyClick(window.get(), Qt::Key_E);
    EXPECT_EQ(gs().Header().InputMode, 1) << "the end of orders waits for the pick";
    EXPECT_EQ(Message(), "Pick a hex on the map first, or press Escape to leave the pick");
    const HexPos water = OffRoadHex();
    ClickHex(water);
    EXPECT_TRUE(Message().endsWith("is not on a road: pick a road hex")) << Message().toStdString();
    EXPECT_TRUE(LastSound().endsWith("illegal.wav"));
    QTest::mouseDClick(Canvas(), Qt::LeftButton, {}, BarePoint(water));
    EXPECT_EQ(Message(), "A double click picks nothing: click the hex once");
    EXPECT_EQ(orders->Mode(), Mode::Objective);
    // A right click leaves the pick without touching the objective and unchecks the button.
    ClickHex(water, Qt::RightButton);
    EXPECT_EQ(orders->Mode(), Mode::Normal);
    EXPECT_EQ((HexPos{c.NewObjectiveColumn, c.NewObjectiveRow}), before);
    EXPECT_FALSE(panel->CHQSetObjBtn()->isChecked());
    QTest::mouseClick(panel->CHQSetObjBtn(), Qt::LeftButton);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(orders->Mode(), Mode::Normal);
    EXPECT_TRUE(Shown(PanelId::Corps)) << "Escape leaves the pick, not the panel";

    // A town picked: the objective is set and its route drawn as arrows.
    const HexPos town = ReachableTownFor(corps);
    QTest::mouseClick(panel->CHQSetObjBtn(), Qt::LeftButton);
    // A legal pick ends the pick mode. It also names the town in the new order, puts route arrows
    // on the map and starts the objective ticker.
    ClickHex(town);
    EXPECT_EQ(orders->Mode(), Mode::Normal);
    EXPECT_EQ(Message(), "Objective set");
    EXPECT_TRUE(LastSound().endsWith("legal.wav"));
    EXPECT_EQ((HexPos{c.NewObjectiveColumn, c.NewObjectiveRow}), town);
    const std::string townName = CityLabel(gs(), CityInHex(gs(), town));
    EXPECT_TRUE(panel->NewOrderTxt()->text().contains(QString::fromStdString(townName)));
    int arrows = 0;
    for (const MapSprite& picture : window->Display().Pictures())
        if (picture.role == PictureRole::Arrow && picture.OnMap()) ++arrows;
    EXPECT_GT(arrows, 0);
    EXPECT_TRUE(window->DisplayObjectiveTicker().isActive());

    // The march menu and the send dialog; Enter sends.
    panel->MarchMnu(3)->trigger();
    EXPECT_EQ(c.NewMarchUrgency, 5);
    ASSERT_TRUE(send->isEnabled());
    const std::vector<int> divisions = DivisionsOfCorps(gs(), corps);
    // WhileModal runs the first function, hands the modal that opens to the second, and reports
    // whether one appeared.
    bool seen = test::WhileModal<TCorpsHQDlg>(
        [&] { QTest::mouseClick(send, Qt::LeftButton); },
        [&](TCorpsHQDlg& dialog) {
            EXPECT_EQ(dialog.Text(3)->text().toStdString(), "To : " + townName);
            EXPECT_EQ(dialog.Text(4)->text(), "Urgency Forced");
            EXPECT_TRUE(dialog.Text(5)->text().startsWith("Travel time :"));
            EXPECT_EQ(dialog.BrgdsCLB()->count(), static_cast<int>(divisions.size()));
            EXPECT_TRUE(dialog.SendButton()->isDefault());
            // Return presses the default button, which is Send.
            QTest::keyClick(&dialog, Qt::Key_Return);
        });
    ASSERT_TRUE(seen);
    EXPECT_FALSE(Shown(PanelId::Corps));
    EXPECT_TRUE(Message().startsWith("Orders sent to")) << Message().toStdString();
    // Exactly one messenger must carry the order. It starts at France's army headquarters, and its
    // 1-based division list begins with the corps' first division.
    int found = 0;
    for (int i = 1; i <= kMessengerCount; ++i) {
        const Messenger& m = gs().Messenger(i);
        if (!m.MsgInUse || m.MsgToCorps != corps) continue;
        ++found;
        EXPECT_EQ((HexPos{m.MsgObjectiveColumn, m.MsgObjectiveRow}), town);
        EXPECT_EQ(m.MsgUrgency, 5);
        EXPECT_EQ(m.MsgDivisions[1], divisions[0]);
        EXPECT_EQ((HexPos{m.MsgColumn, m.MsgRow}),
                  (HexPos{gs().Army(kSideFrance).HqColumn, gs().Army(kSideFrance).HqRow}));
    }
    EXPECT_EQ(found, 1);

    // While the day is processed no panel opens.
    turns->EndOrdersPhase();
    ClickPicture(gs().Corps(corps).CorpsPicture);
    EXPECT_FALSE(Shown(PanelId::Corps));
    EXPECT_EQ(Message(), "Orders can be given only in the orders phase");
}

TEST_F(OrderPanelsTest, AShatteredCorpsIsOfferedOnlyWhatItMayTake) {
    Open();
    const int corps = FrenchCorps();
    Corps& c = gs().Corps(corps);
    // Stance 0 makes the panel treat the corps as shattered.
    c.CorpsStance = 0;
    ClickPicture(c.CorpsPicture);
    TCorpsPanel* panel = orders->CorpsPanel();
    ASSERT_TRUE(Shown(PanelId::Corps));
    const QString shattered = panel->CHQSetObjBtn()->toolTip();
    EXPECT_TRUE(shattered.endsWith(
        "is shattered: it accepts only a retreat city, a supply source or rest"));
    // The four refused controls are all disabled and share the same tooltip, while retreat, rest
    // and supply stay enabled.
    for (QWidget* refused :
         std::initializer_list<QWidget*>{panel->CHQSetObjBtn(), panel->CHQToTheGunsBtn(),
                                         panel->MarchBtn(), panel->ContactBtn()}) {
        EXPECT_FALSE(refused->isEnabled()) << refused->objectName().toStdString();
        EXPECT_EQ(refused->toolTip(), shattered);
    }
    for (QWidget* offered : std::initializer_list<QWidget*>{
             panel->CHQSetRetreatBtn(), panel->CHQRestBtn(), panel->SupplyDepotBox()})
        EXPECT_TRUE(offered->isEnabled()) << offered->objectName().toStdString();
    // Send stays disabled until one of the offered orders is set.
    EXPECT_FALSE(panel->CHQSendOrdersBtn()->isEnabled());

    // A retreat point must be a town.
    QTest::mouseClick(panel->CHQSetRetreatBtn(), Qt::LeftButton);
    ASSERT_EQ(orders->Mode(), Mode::RetreatTown);
    EXPECT_EQ(Message(), "Select town to retreat on if defeated.");
    // NeighbourOf gives an adjacent hex, and the assertion checks that it holds no town. Clicking
    // it is refused, and the pick continues.
    const HexPos plain = NeighbourOf(c.CorpsColumn, c.CorpsRow, 4);
    ASSERT_EQ(CityInHex(gs(), plain), 0);
    ClickHex(plain);
    EXPECT_EQ(Message(), "Not a valid Retreat hex");
    EXPECT_EQ(orders->Mode(), Mode::RetreatTown);
    HexPos town{};
    // The test takes the first town at least 3 hexes away that CanSetRetreatCity accepts, which it
    // signals with an empty string.
    for (int city = 1; city <= kCityCount && town.column == 0; ++city)
        if (gs().City(city).InUse && CanSetRetreatCity(window->game(), corps, city).empty() &&
            HexDistance(c.CorpsColumn, c.CorpsRow, gs().City(city).Column, gs().City(city).Row) >=
                3)
            town = {gs().City(city).Column, gs().City(city).Row};
    ASSERT_NE(town.column, 0);
    ClickHex(town);
    EXPECT_EQ(Message(), "Retreat point set");
    EXPECT_EQ(c.NewRetreatCity, CityInHex(gs(), town));
    EXPECT_TRUE(panel->CHQSendOrdersBtn()->isEnabled());

    QTest::mouseClick(panel->CHQRestBtn(), Qt::LeftButton);
    EXPECT_EQ(c.RestDayOrdered, 1);
    EXPECT_EQ(panel->CHQRestBtn()->text(), "Cancel rest");
}

TEST_F(OrderPanelsTest, DetachTransferAndAttachChangeTheRecordAtOnce) {
    Open();
    const int from = FrenchCorps(2);
    int to = 0;
    // The target must be another French corps of the same army, on the map from the start.
    for (int k = from + 1; k <= kCorpsCount && to == 0; ++k)
        if (gs().Corps(k).CorpsInUse && gs().Corps(k).CorpsSide == kSideFrance &&
            gs().Corps(k).ArrivalDay == 0 && gs().Corps(k).CorpsArmy == gs().Corps(from).CorpsArmy)
            to = k;
    ASSERT_NE(to, 0);
    // The division holds a quarter of its corps' men: a quarter of the stress leaves with it.
    const std::vector<int> divisions = DivisionsOfCorps(gs(), from);
    const int division = divisions[0];
    // Only Strength counts as men here. The division has 10 and divisions[1] has 30, so it holds a
    // quarter of 40. A quarter of the stress of 40, which is 10, moves with it: the source drops
    // to 30 and the target rises from 5 to 15.
    for (const int i : divisions) {
        Division& d = gs().Division(i);
        d.Strength = static_cast<std::int16_t>(i == division ? 10 : 0);
        d.Stragglers = 0;
        d.Wounded = 0;
    }
    gs().Division(divisions[1]).Strength = 30;
    gs().Corps(from).Stress = 40;
    gs().Corps(to).Stress = 5;

    ClickPicture(gs().Division(division).DivisionPicture);
    ASSERT_TRUE(Shown(PanelId::Division));
    TDivisionPanel* panel = orders->DivisionPanel();
    ASSERT_EQ(panel->DivisionIndex(), division);

    // Detach toggles. Two clicks restore both the record and the button's text.
    QTest::mouseClick(panel->DvnDetachBtn(), Qt::LeftButton);
    EXPECT_EQ(gs().Division(division).Detached, 1);
    EXPECT_EQ(panel->DvnDetachBtn()->text(), "Reattach");
    QTest::mouseClick(panel->DvnDetachBtn(), Qt::LeftButton);
    EXPECT_EQ(gs().Division(division).Detached, 0);
    EXPECT_EQ(panel->DvnDetachBtn()->text(), "Detach");

    const bool seen = test::WhileModal<TDvnTransferForm>(
        [&] { QTest::mouseClick(panel->DvnTransferBtn(), Qt::LeftButton); },
        [&](TDvnTransferForm& form) {
            // The list starts on the division's own corps, so transfer is disabled. The first row
            // is the army leader.
            QListWidget* list = form.ListView();
            // Its own corps is chosen at first, and transferring there would change nothing.
            EXPECT_TRUE(list->currentItem()->text().contains(
                QString::fromStdString(gs().Corps(from).CorpsName.Str())));
            EXPECT_FALSE(form.TransferBtn()->isEnabled());
            EXPECT_EQ(list->item(0)->text().toStdString(),
                      gs().Leader(gs().Army(kSideFrance).ArmyLeader).LeaderName.Str());
            // The target corps is found by its name in parentheses.
            for (int row = 0; row < list->count(); ++row)
                if (list->item(row)->text().contains(
                        "(" + QString::fromStdString(gs().Corps(to).CorpsName.Str()) + ")"))
                    list->setCurrentRow(row);
            ASSERT_TRUE(form.TransferBtn()->isEnabled());
            QTest::mouseClick(form.TransferBtn(), Qt::LeftButton);
        });
    ASSERT_TRUE(seen);
    EXPECT_EQ(gs().Division(division).DivisionCorps, to);
    EXPECT_EQ(gs().Corps(from).Stress, 30);
    EXPECT_EQ(gs().Corps(to).Stress, 15);

    // The army headquarters follows a corps.
    ClickPicture(gs().Army(kSideFrance).ArmyPicture);
    ASSERT_TRUE(Shown(PanelId::Army));
    EXPECT_FALSE(Shown(PanelId::Division));
    TArmyPanel* army = orders->ArmyPanel();
    // The attachment is cleared and the panel refreshed, so the form opens on "No attachment".
    gs().Army(kSideFrance).AttachedCorps = 0;
    army->Refresh();
    test::WhileModal<THQAttachForm>(
        [&] { QTest::mouseClick(army->AttachToCorpsBtn(), Qt::LeftButton); },
        [&](THQAttachForm& form) {
            EXPECT_EQ(form.ListView()->currentItem()->text(), "No attachment");
            for (int row = 0; row < form.ListView()->count(); ++row)
                if (form.ListView()->item(row)->text().contains(
                        "(" + QString::fromStdString(gs().Corps(to).CorpsName.Str()) + ")"))
                    form.ListView()->setCurrentRow(row);
            // Return accepts the form with the chosen row.
            QTest::keyClick(&form, Qt::Key_Return);
        });
    EXPECT_EQ(gs().Army(kSideFrance).AttachedCorps, to);
    EXPECT_TRUE(army->AttachedTxt()->text().contains(
        QString::fromStdString(gs().Corps(to).CorpsName.Str())));
}

// Engineers beside a damaged bridge may repair it or damage it further; a destroyed one can only
// be repaired; the dialog offers exactly the bridges of the engineers' hex.
TEST_F(OrderPanelsTest, TheBridgeDialogOffersTheBridgesOfTheHex) {
    Open();
    int engineers = 0;
    for (int i = 1; i <= kDivisionCount && engineers == 0; ++i)
        if (gs().Division(i).DivisionInUse && gs().Division(i).DivisionSide == kSideFrance &&
            gs().Division(i).UnitType == kEngineers)
            engineers = i;
    ASSERT_NE(engineers, 0);
    // A bridge end with a bridge on one side only.
    HexPos at{};
    int bridgeSide = 0;
    // The test looks for a bridge whose A-end hex has exactly one bridged side, and that side must
    // be the bridge's own direction.
    for (int b = 1; b <= kBridgeCount && bridgeSide == 0; ++b) {
        const Bridge& bridge = gs().Bridge(b);
        const HexCell& hex = std::as_const(gs()).Hex(bridge.ColumnA, bridge.RowA);
        int sides = 0, side = 0;
        for (int d = 1; d <= 6; ++d)
            if (hex.BridgeIndex[static_cast<std::size_t>(d)] != 0) {
                ++sides;
                side = d;
            }
        if (sides == 1 && side == bridge.Direction) {
            at = {bridge.ColumnA, bridge.RowA};
            bridgeSide = side;
        }
    }
    ASSERT_NE(bridgeSide, 0);
    const int bridge = std::as_const(gs()).Hex(at.column, at.row).BridgeIndex[bridgeSide];
    Division& d = gs().Division(engineers);
    // The engineers are moved, by true and shown position, onto the bridge's hex.
    d.DivisionColumn = d.OwnShownColumn = static_cast<U8>(at.column);
    d.DivisionRow = d.OwnShownRow = static_cast<U8>(at.row);
    // Damage 12 leaves the bridge partly damaged, so stance items 4 and 5 are both enabled.
    gs().Bridge(bridge).Damage = 12;
    ASSERT_TRUE(orders->OpenDivision(engineers));
    TDivisionPanel* panel = orders->DivisionPanel();
    EXPECT_TRUE(panel->StanceItem(4)->isEnabled());
    EXPECT_TRUE(panel->StanceItem(5)->isEnabled()) << "a damaged bridge can be damaged further";

    // Item 4 opens the form in "Repair" mode. Only the bridged side's button is shown, and OK
    // stays hidden until a side is chosen. Confirming sets NewStance 5, makes the bridge's index
    // the task, and enables Send.
    const bool seen = test::WhileModal<TBridgeForm>(
        [&] { panel->StanceItem(4)->trigger(); },
        [&](TBridgeForm& form) {
            EXPECT_EQ(form.BrdgeTypeTxt()->text(), "Repair");
            for (int side = 1; side <= 6; ++side)
                EXPECT_EQ(form.BridgeHexside(side)->isVisibleTo(&form), side == bridgeSide);
            EXPECT_EQ(form.Label(bridgeSide)->text(), "Regular bridge");
            EXPECT_FALSE(form.BridgeOKBtn()->isVisibleTo(&form));
            form.BridgeHexside(bridgeSide)->click();
            ASSERT_TRUE(form.BridgeOKBtn()->isVisibleTo(&form));
            QTest::mouseClick(form.BridgeOKBtn(), Qt::LeftButton);
        });
    ASSERT_TRUE(seen);
    EXPECT_EQ(d.NewStance, 5);
    EXPECT_EQ(d.NewTask, bridge);
    EXPECT_TRUE(panel->DvnSendOrdersBtn()->isEnabled());

    // With damage 32, item 5 is refused. A form built directly with false reports "Unavailable".
    gs().Bridge(bridge).Damage = 32;
    panel->Refresh();
    EXPECT_FALSE(panel->StanceItem(5)->isEnabled());
    EXPECT_TRUE(panel->StanceItem(5)->toolTip().endsWith("is left to destroy"));
    TBridgeForm blow(gs(), engineers, false);
    EXPECT_EQ(blow.BrdgeTypeTxt()->text(), "Unavailable");

    // A non-engineer unit loses the bridge work, and the tooltip gives the reason.
    d.UnitType = kInfantry;
    panel->Refresh();
    EXPECT_FALSE(panel->StanceItem(4)->isEnabled());
    EXPECT_TRUE(panel->StanceItem(4)->toolTip().endsWith("only engineers work on bridges"));
}

TEST_F(OrderPanelsTest, TooltipsTellWhatTheFogOfWarLetsThePlayerKnow) {
    Open(2);
    int own = 0, enemy = 0;
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs().Division(i);
        // Only divisions on the map from the start are used.
        if (!d.DivisionInUse || d.ReinforcementDay != 0) continue;
        if (d.DivisionSide == kSideFrance && own == 0) own = i;
        if (d.DivisionSide == kSideCoalition && enemy == 0) enemy = i;
    }
    ASSERT_TRUE(own != 0 && enemy != 0);
    const std::optional<QPoint> onOwn =
        VisiblePoint(window->Display().PictureNumber(gs().Division(own).DivisionPicture));
    ASSERT_TRUE(onOwn);
    // TooltipAt returns the text for a canvas point. The player's own division shows its name and
    // strength.
    const QString ownTip = orders->TooltipAt(*onOwn);
    EXPECT_TRUE(ownTip.startsWith(QString::fromStdString(gs().Division(own).DivisionName.Str())));
    EXPECT_TRUE(ownTip.contains(QString("Strength %1/").arg(gs().Division(own).Strength.Get())));

    // The enemy, once seen: its name and corps as the counter shows them, nothing more.
    Division& e = gs().Division(enemy);
    // The enemy is marked seen at its true position and the map redrawn, so that its counter can
    // be found.
    e.ShownThisTurn = 1;
    e.EnemyShownColumn = e.DivisionColumn;
    e.EnemyShownRow = e.DivisionRow;
    window->Redraw();
    const std::optional<QPoint> onEnemy =
        VisiblePoint(window->Display().PictureNumber(e.DivisionPicture));
    ASSERT_TRUE(onEnemy);
    const QString enemyTip = orders->TooltipAt(*onEnemy);
    EXPECT_TRUE(enemyTip.startsWith(QString::fromStdString(e.DivisionName.Str())));
    EXPECT_TRUE(enemyTip.contains("its strength and orders are not known"));
    EXPECT_FALSE(enemyTip.contains("Strength"));
    e.ShownThisTurn = 0;
    // No redraw is needed: the tooltip follows the flag at once and is empty for an unseen enemy.
    EXPECT_EQ(orders->TooltipAt(*onEnemy), "") << "an enemy not seen is not known";
    e.ShownThisTurn = 1;
    // At fog level 1 the enemy's strength is shown. The fog is set back to level 2 afterwards.
    gs().Header().FogLevel = 1;
    EXPECT_TRUE(orders->TooltipAt(*onEnemy).contains("Strength"));
    gs().Header().FogLevel = 2;

    // A town: its holder, and its depot only when it is the player's.
    int ownDepot = 0, enemyTown = 0;
    for (int city = 1; city <= kCityCount; ++city) {
        const City& town = gs().City(city);
        if (!town.InUse) continue;
        if (town.Owner == kSideFrance && town.Stock > 0 && ownDepot == 0) ownDepot = city;
        if (town.Owner == kSideCoalition && enemyTown == 0) enemyTown = city;
    }
    ASSERT_TRUE(ownDepot != 0 && enemyTown != 0);
    // The enemy town gets stock, so the missing depot line comes from who holds the town, not from
    // an empty store.
    gs().City(enemyTown).Stock = 300;
    const auto townTip = [&](int city) {
        // Passing the town lets the point lie on that town's own banner or tag.
        return orders->TooltipAt(BarePoint({gs().City(city).Column, gs().City(city).Row}, city));
    };
    EXPECT_TRUE(townTip(ownDepot).contains("Held by France"));
    EXPECT_TRUE(townTip(ownDepot).contains(
        QString("Depot: %1 supplies").arg(gs().City(ownDepot).Stock.Get())));
    EXPECT_TRUE(townTip(enemyTown).contains("Held by the Coalition"));
    EXPECT_FALSE(townTip(enemyTown).contains("Depot"));

    // The real event: the mouse resting on the counter shows the tip.
    QHelpEvent help(QEvent::ToolTip, *onEnemy, Canvas()->mapToGlobal(*onEnemy));
    QApplication::sendEvent(Canvas(), &help);
    EXPECT_EQ(QToolTip::text(), enemyTip);
}

}  // namespace
}  // namespace corvel

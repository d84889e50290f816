// The main window on a scenario started from the command line: keys by phase, Escape, the
// settings file, a damaged settings file, a saved game that fails validation, the layout.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <fstream>

#include "engine/map/hex_geometry.h"
#include "engine/map/map_queries.h"
#include "engine/state/record_io.h"
#include "gui/floating_panel.h"
#include "gui/main_window.h"
#include "gui/map_view.h"
#include "gui/strategic_map_view.h"
#include "gui_fixtures.h"
#include "support/temp_folder.h"

namespace corvel {
namespace {

// Reads the whole file as raw bytes; a missing file gives an empty vector, since the failed stream
// yields an empty iterator range.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Each test gets its own temporary folder as the window's data folder, so no settings file exists
// until the window writes one.
class MainWindowTest : public testing::Test {
  protected:
    // A window that starts scenario 5 without the set-up dialog.
    std::unique_ptr<TValdrenne> Open(StartOptions options = {}) {
        // Options that already skip the set-up dialog, such as a load file, are left as given;
        // otherwise scenario 5 is named so that the dialog is skipped.
        if (!options.SkipsSetupDialog()) options.newScenario = 5;
        // A fixed 1920 x 1200 screen makes the choice of window size the same on every machine.
        auto window = std::make_unique<TValdrenne>(folder.path(), options, QSize(1920, 1200));
        // The start is checked with EXPECT, so a failed start is reported but the window is still
        // handed back.
        EXPECT_TRUE(window->FormShow());
        return window;
    }
    test::TempFolder folder;
};

TEST_F(MainWindowTest, LetterKeysWorkOnlyInTheOrdersPhase) {
    auto window = Open();
    Header& header = window->game().state.Header();
    ASSERT_EQ(header.InputMode, 1);
    EXPECT_EQ(window->PhaseCaption()->text(), "Orders Phase");
    QSignalSpy endOrders(window.get(), &TValdrenne::endOrdersRequested);
    QSignalSpy victory(window.get(), &TValdrenne::victoryReportRequested);

    // H flips the grid, so the check compares against the value read before the key rather than a
    // fixed value.
    const bool grid = window->Display().toggles.hexGrid;
    QTest::keyClick(window.get(), Qt::Key_H);
    EXPECT_NE(window->Display().toggles.hexGrid, grid);
    QTest::keyClick(window.get(), Qt::Key_E);
    EXPECT_EQ(endOrders.count(), 1);
    QTest::keyClick(window.get(), Qt::Key_V);
    EXPECT_EQ(victory.count(), 1);
    const bool units = window->Display().toggles.showUnits;
    QTest::keyClick(window.get(), Qt::Key_P);  // no key behind 'p'
    EXPECT_EQ(window->Display().toggles.showUnits, units);

    // Setting InputMode directly leaves the orders phase without running a phase change; from here
    // on every letter key must do nothing.
    header.InputMode = 2;
    const bool gridNow = window->Display().toggles.hexGrid;
    for (const Qt::Key key : {Qt::Key_H, Qt::Key_E, Qt::Key_V, Qt::Key_U, Qt::Key_N})
        QTest::keyClick(window.get(), key);
    EXPECT_EQ(window->Display().toggles.hexGrid, gridNow);
    EXPECT_EQ(window->Display().toggles.showUnits, units);
    EXPECT_EQ(endOrders.count(), 1);
    EXPECT_EQ(victory.count(), 1);
}

TEST_F(MainWindowTest, ArrowKeysScrollTheMapByTwoHundredPixels) {
    auto window = Open();
    window->show();
    window->View()->SetScrollPosition({0, 0});
    QTest::keyClick(window.get(), Qt::Key_Right);
    QTest::keyClick(window.get(), Qt::Key_Down);
    EXPECT_EQ(window->View()->ScrollPosition(), QPoint(200, 200));
    QTest::keyClick(window.get(), Qt::Key_Left);
    QTest::keyClick(window.get(), Qt::Key_Left);
    // The first Left takes x from 200 to 0; the second cannot go below 0, so x stays at 0.
    EXPECT_EQ(window->View()->ScrollPosition(), QPoint(0, 200));
}

TEST_F(MainWindowTest, EscapeThenNoLeavesTheGameAlone) {
    auto window = Open();
    window->show();
    // The first showing queues the window's own start-up, which builds the game again (its
    // first look at the enemy draws from the generator): let it run before taking the picture.
    QCoreApplication::processEvents();
    // The snapshot is taken only after start-up has rebuilt the game, so the == comparison below
    // checks only what declining to quit might change.
    const GameState before = window->game().state.Clone();
    const QString asked = test::AnswerMessageBox(
        [&] { QTest::keyClick(window.get(), Qt::Key_Escape); }, QMessageBox::No);
    EXPECT_EQ(asked, "Are you sure you want to quit?");
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->game().state == before);
    // Declining writes no settings file, whereas closing the window does write one.
    EXPECT_FALSE(std::filesystem::exists(window->SettingsPath()));
}

TEST_F(MainWindowTest, EscapeClosesTheStrategicMapBeforeItOffersToQuit) {
    auto window = Open();
    window->show();
    window->ToggleStrategicMap();
    ASSERT_TRUE(window->Panel(PanelId::Strategic)->isVisible());
    const QString asked = test::AnswerMessageBox(
        [&] { QTest::keyClick(window.get(), Qt::Key_Escape); }, QMessageBox::No);
    // The first Escape only hides the strategic panel; no box opens, so the helper returns an
    // empty text.
    EXPECT_EQ(asked, "");
    EXPECT_FALSE(window->Panel(PanelId::Strategic)->isVisible());
    EXPECT_TRUE(window->isVisible());

    // Confirming the quit is followed by a second box, answered Ok, after which the window is
    // gone.
    const QStringList said =
        test::AnswerMessageBoxes([&] { QTest::keyClick(window.get(), Qt::Key_Escape); },
                                 {QMessageBox::Yes, QMessageBox::Ok});
    EXPECT_EQ(said, QStringList({"Are you sure you want to quit?", "Leaving Corvel."}));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, ClosingWritesThirtyTwoBytesWithTheNameCutToFifteen) {
    auto window = Open();
    window->RunSettings().exchangeName = "AVeryLongExchangeName";
    window->RunSettings().music = true;
    window->show();
    window->close();
    const std::vector<std::uint8_t> bytes = ReadFile(window->SettingsPath());
    // The sizes add up: the 15-character name starts at byte 17, and 17 + 15 = 32, with byte 16
    // holding the name's length.
    ASSERT_EQ(bytes.size(), 32u);
    EXPECT_EQ(bytes[0], 5);   // the scenario
    EXPECT_EQ(bytes[15], 1);  // music on
    EXPECT_EQ(bytes[16], 15);
    // The 21-character name keeps only its first 15 characters.
    EXPECT_EQ(std::string(bytes.begin() + 17, bytes.end()), "AVeryLongExchan");
}

TEST_F(MainWindowTest, ADamagedSettingsFileStartsWithSaneValues) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        int playbackSpeed;
    };
    // Each case pairs the raw contents written to Init.ini with the playback speed the window must
    // settle on.
    const Case cases[] = {
        {{0x07, 0x00, 0x09, 0x00, 0xFF, 0x7F, 0x01, 0x00, 0x63, 0x00, 60, 0}, 50},
        {{0x05, 0x00, 0x01, 0x00, 0x01, 0x00, 0x03, 0x00, 0x01, 0x00, 0, 0}, 5},
        {{0xFF, 0xFF, 0xFF}, 5},
        {std::vector<std::uint8_t>(32, 0xFF), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.size());
        {
            std::ofstream out(folder / "Init.ini", std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(c.bytes.data()),
                      static_cast<std::streamsize>(c.bytes.size()));
        }
        // A new window is opened per case, so each case starts from just the file written above.
        auto window = Open();
        const Settings& settings = window->RunSettings();
        EXPECT_EQ(settings.playbackSpeed, c.playbackSpeed);
        // Whatever the file held, the resolution must land within 0 to 12, the range the layout
        // test also uses.
        EXPECT_TRUE(settings.resolution >= 0 && settings.resolution <= 12);
        EXPECT_TRUE(window->GameRunning());
    }
}

TEST_F(MainWindowTest, ASavedGameThatFailsValidationIsRefusedWithTheReason) {
    auto window = Open();
    Game other;
    test::BuildGame(other, 5);
    // Two separate faults are planted; the test asks only that some reason follows the fixed
    // opening sentence.
    other.state.Division(1).DivisionCorps = 99;  // no such corps
    other.state.Army(1).HqColumn = 200;          // off the map
    const auto path = folder / "broken.adx";
    // WriteRecord reports success with an empty string.
    ASSERT_EQ(WriteRecord(other.state, path), "");
    const GameState before = window->game().state.Clone();
    QSignalSpy loaded(window.get(), &TValdrenne::gameLoaded);
    const QString said = test::AnswerMessageBox(
        [&] { EXPECT_FALSE(window->LoadGameFrom(QString::fromStdString(path.string()))); },
        QMessageBox::Ok);
    EXPECT_TRUE(said.startsWith("This game cannot be loaded."));
    EXPECT_GT(said.size(), QString("This game cannot be loaded.").size() + 4);
    // A refused load must leave the running game untouched and emit no gameLoaded signal.
    EXPECT_TRUE(window->game().state == before);
    EXPECT_EQ(loaded.count(), 0);
}

TEST_F(MainWindowTest, AGoodSavedGameIsContinued) {
    Game other;
    // Scenario 7 with fog 2 as coalition solitaire, so after loading the viewing side should be 2.
    test::BuildGame(other, 7, 2, GameType::CoalitionSolitaire);
    const auto path = folder / "good.adx";
    ASSERT_EQ(WriteRecord(other.state, path), "");
    StartOptions options;
    options.loadFile = QString::fromStdString(path.string());
    // A load file makes Open leave newScenario unset, so the window starts from the file rather
    // than scenario 5.
    auto window = Open(options);
    EXPECT_EQ(window->game().state.Header().ScenarioNumber, 7);
    EXPECT_EQ(window->game().viewingSide, 2);
}

// The files the command line writes carry no picture numbers, slots or screen positions; a game
// loaded from one in the middle of a run is drawn from its hexes like any other.
TEST_F(MainWindowTest, AGameLoadedLaterIsDrawnFromItsHexesNotFromTheFilesDisplayCaches) {
    Game written;
    test::BuildGame(written, 7);
    // Every city's screen position is zero in the written state, so the positions checked after
    // loading must have been derived by the load itself.
    for (int i = 1; i <= kCityCount; ++i) {
        ASSERT_EQ(written.state.City(i).ScreenX, 0);
        ASSERT_EQ(written.state.City(i).ScreenY, 0);
    }
    const auto path = folder / "from-the-command-line.adx";
    ASSERT_EQ(WriteRecord(written.state, path), "");

    auto window = Open();  // scenario 5 is running
    window->show();
    ASSERT_TRUE(window->LoadGameFrom(QString::fromStdString(path.string())));
    const GameState& gs = window->game().state;
    ASSERT_EQ(gs.Header().ScenarioNumber, 7);
    int banners = 0;
    for (int i = 1; i <= kCityCount; ++i) {
        const City& city = gs.City(i);
        if (!city.InUse) continue;
        SCOPED_TRACE(city.Name.Str());
        EXPECT_EQ(QPoint(city.ScreenX, city.ScreenY),
                  QPoint(64 * (city.Column - 1), 70 * (city.Row - 1) + (city.Column % 2 ? 0 : 35)));
        for (const bool french : {false, true}) {
            const MapSprite* banner = window->Display().Banner(i, french);
            // A city may have no banner for a side, or one not on the map; only banners shown on
            // the map are checked and counted.
            if (!banner || !banner->OnMap()) continue;
            ++banners;
            EXPECT_EQ(banner->pos, BannerPlace(HexToPixel(city.Column, city.Row)));
        }
    }
    EXPECT_GT(banners, 30);
    int divisions = 0;
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        if (!d.DivisionInUse || d.DivisionSide != window->game().viewingSide) continue;
        const MapSprite* picture = window->Display().PictureNumber(d.DivisionPicture);
        // A division's picture number must lead both to a sprite for that division and to a map
        // slot naming it.
        ASSERT_TRUE(picture && picture->role == PictureRole::Division && picture->index == i);
        EXPECT_EQ(gs.MapSlot(d.DivisionPicture).SlotKind, kSlotDivision);
        EXPECT_EQ(gs.MapSlot(d.DivisionPicture).SlotIndex, i);
        EXPECT_TRUE(picture->OnMap());
        ++divisions;
    }
    EXPECT_GT(divisions, 10);
}

TEST_F(MainWindowTest, ACommandLineSizeTheScreenCannotShowGivesWayToTheLargestThatFits) {
    StartOptions options;
    options.newScenario = 5;
    options.resolution = 11;  // 2559 x 1568 on a 1920 x 1200 screen
    auto window = std::make_unique<TValdrenne>(folder.path(), options, QSize(1920, 1200));
    ASSERT_TRUE(window->FormShow());
    // Resolution 11 does not fit the 1920 x 1200 screen, so the window falls back to 10.
    EXPECT_EQ(window->RunSettings().resolution, 10);
    EXPECT_EQ(window->size(), QSize(1919, 1167));
}

TEST_F(MainWindowTest, WindowAndScrollBoxTakeTheResolutionsSizes) {
    struct Case {
        int resolution;
        QSize window, scrollBox;
    };
    const Case cases[] = {{1, {1023, 735}, {969, 655}},
                          {12, {1559, 1407}, {800, 1327}},
                          {0, {1018, 721}, {964, 641}}};
    auto window = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resolution);
        window->LayOutForResolution(c.resolution);
        EXPECT_EQ(window->size(), c.window);
        EXPECT_EQ(window->View()->size(), c.scrollBox);
    }
    window->LayOutForResolution(12);
    FloatingPanel* corps = window->Panel(PanelId::Corps);
    EXPECT_EQ(corps->y(), kPanelTop);
    corps->MoveButton()->click();
    // The move button lowers the panel by 1327, the scroll box height at resolution 12, less 180;
    // a second click returns it to kPanelTop.
    EXPECT_EQ(corps->y(), kPanelTop + 1327 - 180);
    corps->MoveButton()->click();
    EXPECT_EQ(corps->y(), kPanelTop);
}

TEST_F(MainWindowTest, HoveringTheMapReadsOutTheHex) {
    auto window = Open();
    window->show();
    window->Display().toggles = {false, false, false, true};  // nothing over the map
    window->Redraw();
    window->View()->SetScrollPosition({0, 0});
    MapCanvas* canvas = window->View()->Canvas();
    // Hex (3, 4): an odd column, so no half-hex shift.
    const QPointF at(2 * 64 + 30, 3 * 70 + 30);
    QMouseEvent move(QEvent::MouseMove, at, canvas->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
    EXPECT_EQ(window->Location()->text(), "3,4");

    // Over a picture the read-out is the hex the picture stands for.
    window->Display().toggles.showUnits = true;
    window->Redraw();
    const Army& army = window->game().state.Army(1);
    const MapSprite* hq = window->Display().PictureNumber(army.ArmyPicture);
    ASSERT_TRUE(hq && hq->OnMap());
    // Its left edge lies over the hex to the west.
    const QPointF onPicture = QPointF(hq->pos) + QPointF(2, 2);
    QMouseEvent over(QEvent::MouseMove, onPicture, canvas->mapToGlobal(onPicture), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &over);
    // Over a picture, the read-out shows the army's shown headquarters hex, not the hex under the
    // pixel.
    EXPECT_EQ(window->Location()->text(),
              QString("%1,%2").arg(army.HqShownColumn).arg(army.HqShownRow));
}

// Every text of the read-out belongs to the hex under the mouse now: moving off a stack onto a
// hex without a road, or letting the keys scroll the map under a resting mouse, leaves nothing
// of the hex read before.
TEST_F(MainWindowTest, TheReadOutNeverKeepsAnEarlierHex) {
    auto window = Open();
    window->show();
    window->Display().toggles = {false, false, false, true};  // nothing over the map
    window->Redraw();
    window->View()->SetScrollPosition({0, 0});
    const GameState& gs = window->game().state;
    MapCanvas* canvas = window->View()->Canvas();
    auto hover = [&](QPoint at) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(canvas->mapToGlobal(at)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
    };
    auto centre = [](int column, int row) {
        // For example, (4, 3) gives x = 213 and y = 140 + 35 + 36 = 211.
        return QPoint(64 * (column - 1) + 21, 70 * (row - 1) + (column % 2 ? 0 : 35) + 36);
    };
    // A column of 0 means "not found yet", since the search starts at column 2; the first match of
    // each kind is kept.
    HexPos stacked{}, roadless{};
    for (int c = 2; c <= 14; ++c)
        for (int r = 2; r <= 8; ++r) {
            if (IsRoadHex(gs, c, r) && gs.Hex(c, r).StackCount > 0 && !stacked.column)
                stacked = {c, r};
            if (!IsRoadHex(gs, c, r) && gs.Hex(c, r).Terrain == 1 && !roadless.column)
                roadless = {c, r};
        }
    ASSERT_TRUE(stacked.column && roadless.column);

    hover(centre(stacked.column, stacked.row));
    EXPECT_EQ(window->StackingTxt()->text(),
              QString("Stack %1").arg(gs.Hex(stacked.column, stacked.row).StackCount.Get()));
    hover(centre(roadless.column, roadless.row));
    EXPECT_EQ(window->Location()->text(), QString("%1,%2").arg(roadless.column).arg(roadless.row));
    EXPECT_EQ(window->TerraTxt()->text(), "Clear");
    // Moving off the stack replaces its "Stack n" text, so nothing from the earlier hex remains.
    EXPECT_EQ(window->StackingTxt()->text(), "No road");

    // 20 pixels into hex (3,5); 200 pixels further east lies the middle of hex (6,4).
    hover({141, 300});
    EXPECT_EQ(window->Location()->text(), "3,5");
    // The mouse stays still while the map scrolls: x = 141 + 200 = 341 falls in column 6, and
    // being an even column it is shifted by 35, so y = 300 - 35 = 265 falls in row 4.
    QTest::keyClick(window.get(), Qt::Key_Right);
    EXPECT_EQ(window->View()->ScrollPosition(), QPoint(200, 0));
    EXPECT_EQ(window->Location()->text(), "6,4");
}

TEST_F(MainWindowTest, TheDisplaySwitchesShowWhetherTheyAreOn) {
    auto window = Open();
    window->show();
    const char* captions[] = {"Show map names", "Show supply", "Show forces"};
    for (const char* caption : captions)  // the orders phase switches all three on
        EXPECT_TRUE(window->SideButton(caption)->isChecked()) << caption;
    window->SideButton("Show supply")->click();
    EXPECT_FALSE(window->Display().toggles.showSupply);
    EXPECT_FALSE(window->SideButton("Show supply")->isChecked());
    // The switch buttons follow their toggles even when the keys, rather than the buttons, change
    // them.
    QTest::keyClick(window.get(), Qt::Key_N);
    EXPECT_FALSE(window->SideButton("Show map names")->isChecked());
    QTest::keyClick(window.get(), Qt::Key_U);
    EXPECT_FALSE(window->SideButton("Show forces")->isChecked());
    window->SideButton("Show supply")->click();
    EXPECT_TRUE(window->SideButton("Show supply")->isChecked());
    EXPECT_TRUE(window->Display().toggles.showSupply);
}

TEST_F(MainWindowTest, TheStrategicMapStaysInsideTheMapAndFramesTheView) {
    StartOptions options;
    options.newScenario = 5;
    options.resolution = 3;  // 1280 x 1024
    auto window = Open(options);
    window->show();
    window->View()->SetScrollPosition({640, 350});
    window->ToggleStrategicMap();
    FloatingPanel* panel = window->Panel(PanelId::Strategic);
    const QRect map = window->View()->geometry();
    EXPECT_FALSE(panel->MoveButton()->toolTip().isEmpty());
    panel->MoveButton()->click();
    // Moving the panel lowers it but keeps its bottom inside the map view.
    EXPECT_GT(panel->y(), kPanelTop);
    EXPECT_LE(panel->geometry().bottom(), map.bottom());
    auto* strategic = panel->findChild<StrategicMapView*>();
    ASSERT_NE(strategic, nullptr);
    const QSize view = window->View()->ViewSize();
    // Map pixels scale by 12/64 across and 12/70 down: 640 gives 120 and 350 gives 60; the far
    // corner is scaled the same way, less one pixel.
    EXPECT_EQ(strategic->ViewFrame(),
              QRect(QPoint(120, 60), QPoint(12 * (640 + view.width()) / 64 - 1,
                                            12 * (350 + view.height()) / 70 - 1)));
    window->View()->SetScrollPosition({0, 0});
    // The frame follows later scrolling without the panel being reopened.
    EXPECT_EQ(strategic->ViewFrame().topLeft(), QPoint(0, 0));
}

TEST_F(MainWindowTest, DraggingTheMapScrollsItWithoutAClick) {
    auto window = Open();
    window->show();
    window->Display().toggles = {false, false, false, true};  // nothing over the map
    window->Redraw();
    window->View()->SetScrollPosition({400, 300});
    MapCanvas* canvas = window->View()->Canvas();
    QSignalSpy clicks(window.get(), &TValdrenne::mapClicked);
    auto send = [&](QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
        // Every event uses the same local point; only the global position changes, so the drag is
        // measured in global coordinates.
        const QPointF local(600, 500);
        QMouseEvent event(type, local, QPointF(global), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(canvas, &event);
    };
    send(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton);
    send(QEvent::MouseMove, {70, 80}, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {70, 80}, Qt::NoButton);
    // The mouse moved by (-30, -20), so the scroll moved by (+30, +20) from (400, 300), and as a
    // drag it emits no mapClicked.
    EXPECT_EQ(window->View()->ScrollPosition(), QPoint(430, 320));
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(MainWindowTest, SidePanelButtonsAndTimers) {
    auto window = Open();
    for (const char* caption :
         {"Victory report", "Find ", "Load game", "Save game", "Show map names", "Settings",
          "End orders", "Strategic map", "Show supply", "Situation report", "Intelligence report",
          "Show forces"})
        EXPECT_TRUE(window->SideButton(caption) &&
                    window->SideButton(caption)->isVisibleTo(window.get()))
            << caption;
    // These playback buttons exist but are hidden when the game starts.
    EXPECT_FALSE(window->SideButton("Playback")->isVisibleTo(window.get()));
    EXPECT_FALSE(window->SideButton("Battle playback")->isVisibleTo(window.get()));
    // The intervals are in milliseconds.
    EXPECT_EQ(window->PlaybackTicker().interval(), 500);
    EXPECT_EQ(window->IndicatorTicker().interval(), 3000);
    EXPECT_FALSE(window->PlaybackTicker().isActive());
    window->SideButton("Strategic map")->click();
    EXPECT_TRUE(window->Panel(PanelId::Strategic)->isVisibleTo(window.get()));
    window->SideButton("Strategic map")->click();
    EXPECT_FALSE(window->Panel(PanelId::Strategic)->isVisibleTo(window.get()));
}

TEST_F(MainWindowTest, APressOnTheStrategicMapScrollsThereAndClosesIt) {
    auto window = Open();
    window->show();
    window->ToggleStrategicMap();
    auto* strategic = window->Panel(PanelId::Strategic)->findChild<StrategicMapView*>();
    ASSERT_NE(strategic, nullptr);
    const QSize view = window->View()->ViewSize();
    QTest::mouseClick(strategic, Qt::LeftButton, {}, QPoint(480, 150));
    EXPECT_EQ(window->View()->ScrollPosition(),
              QPoint(64 * 480 / 12 - view.width() / 2, 70 * 150 / 12 - view.height() / 2));
    // The same press also closes the strategic panel.
    EXPECT_FALSE(window->Panel(PanelId::Strategic)->isVisible());
}

}  // namespace
}  // namespace corvel

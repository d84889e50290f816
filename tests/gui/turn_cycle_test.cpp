// The day in the window: end of orders, the replay hour by hour with its notices, the next
// orders phase, day after day; and the report dialogs with the rules' texts.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <algorithm>

#include "engine/admin/report_texts.h"
#include "engine/admin/reports.h"
#include "engine/core/text_encoding.h"
#include "engine/map/hex_geometry.h"
#include "engine/movement/division_movement.h"
#include "engine/scenarios/scenario_data.h"
#include "engine/state/record_io.h"
#include "engine/turn/game_start.h"
#include "engine/turn/turn_cycle.h"
#include "gui/dialogs/hand_over_screen.h"
#include "gui/dialogs/password_forms.h"
#include "gui/main_window.h"
#include "gui/msg_dialog.h"
#include "gui/report_forms.h"
#include "gui/shell/exchange_controller.h"
#include "gui/turn_controller.h"
#include "gui_fixtures.h"
#include "support/qt_wait.h"
#include "support/temp_folder.h"

namespace corvel {
namespace {

// Each engine line is converted from Cp1252 to UTF-8 before it becomes a QString, so names with
// accents compare equal to the text the dialogs show.
QStringList Texts(const std::vector<std::string>& lines) {
    QStringList texts;
    for (const std::string& line : lines)
        texts << QString::fromStdString(Cp1252ToUtf8(line));
    return texts;
}

// Collects the list's item texts in row order, ready for an exact comparison with the expected
// lines.
QStringList Items(const QListWidget& list) {
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.item(i)->text();
    return items;
}

// Waits, pumping events, until `done` holds; false after a generous minute.
using test::WaitUntil;

class TurnCycleTest : public testing::Test {
  protected:
    // Scenario 5, France solitaire, with the turn cycle wired in before the first showing.
    void Open(int scenario = 5) {
        // The fixed seed makes the random draws of every run the same.
        StartOptions options;
        options.newScenario = scenario;
        options.seed = 1805;
        window = std::make_unique<TValdrenne>(folder.path(), options, QSize(1920, 1200));
        // The controller is created from the window before FormShow. The test keeps a raw pointer
        // to it for LastTick, ReplayHour and Exchange.
        turns = new TurnController(*window);
        // A failed show ends the test here, because ASSERT returns from Open.
        ASSERT_TRUE(window->FormShow());
    }
    // isVisibleTo asks whether the button would show inside the window, so the answer does not
    // depend on the window being on screen.
    bool Visible(const char* caption) const {
        return window->SideButton(caption)->isVisibleTo(window.get());
    }

    // The temporary folder is the window's base folder. The autosave and the pending game file are
    // written under it.
    test::TempFolder folder;
    std::unique_ptr<TValdrenne> window;
    TurnController* turns = nullptr;
};

TEST_F(TurnCycleTest, DayAfterDayOrdersReplayAndOrdersAgain) {
    Open();
    Game& game = window->game();
    Header& header = game.state.Header();
    ASSERT_EQ(window->PhaseCaption()->text(), "Orders Phase");
    ASSERT_TRUE(Visible("End orders"));
    ASSERT_FALSE(Visible("Playback"));
    // A 1 ms tick and a speed of 50 let the 24 replay hours pass within the test's wait.
    window->PlaybackTicker().setInterval(1);
    window->RunSettings().playbackSpeed = 50;

    // Every notice of the day goes through the message dialog; answer each with OK.
    QStringList notices;
    // Every 2 ms the timer looks at the active modal widget. If it is a TMsgDialog, the timer
    // records its text and presses OK, so no notice blocks the replay.
    QTimer answer;
    answer.setInterval(2);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<TMsgDialog*>(QApplication::activeModalWidget())) {
            notices << box->MsgTxt()->text();
            box->OkButton()->click();
        }
    });
    answer.start();

    for (int day = 1; day <= 2; ++day) {
        SCOPED_TRACE(day);
        // The turn number and date are taken before the press, so the test can show that each
        // advances exactly once.
        const int turn = header.TurnNumber;
        const Date date = header.CurrentDate;
        // A notice of hour 3 waits for the third hour of the replay.
        game.hour = 3;
        // The report is stamped with hour 3 while game.hour is 3. The hour goes back to 0 before
        // the orders end.
        AddReport(game, game.viewingSide, QString("Notice of day %1").arg(day).toStdString());
        game.hour = 0;

        // A second press while the day is processed (the rules pump events part-way) must not
        // process the day twice.
        QToolButton* endOrders = window->SideButton("End orders");
        // The zero-delay timer queues a second click. It runs when the first click's processing
        // pumps events, and the turn number must still rise by only one.
        QTimer::singleShot(0, endOrders, [endOrders] { endOrders->click(); });
        endOrders->click();
        // Lets the queued click and any other pending events run before the checks.
        QTest::qWait(5);
        EXPECT_EQ(header.TurnNumber, turn + 1);
        EXPECT_FALSE(Visible("End orders"));
        EXPECT_FALSE(Visible("Find "));
        EXPECT_TRUE(Visible("Playback"));
        EXPECT_EQ(window->PhaseCaption()->text(), "Combat Phase");
        // The bar stands at 24, one step for each hour of the day to be replayed.
        EXPECT_EQ(window->ProgressBar()->value(), 24);
        // The autosave is named after the turn before the press. For example, turn 1 gives
        // Autosave1F.ADX.
        EXPECT_TRUE(std::filesystem::exists(window->SavedGamesFolder() /
                                            ("Autosave" + std::to_string(turn) + "F.ADX")));

        QSignalSpy ticks(window.get(), &TValdrenne::playbackTick);
        // The button on the first day, its key 'p' (as the settings dialog lists it) on the next.
        if (day == 1)
            window->SideButton("Playback")->click();
        else
            QTest::keyClick(window.get(), Qt::Key_P);
        EXPECT_FALSE(Visible("Playback"));
        // InputMode 1 marks the return to the orders phase, which ends the replay. WaitUntil gives
        // up after a minute.
        ASSERT_TRUE(WaitUntil([&] { return header.InputMode == 1; }));
        EXPECT_EQ(ticks.count(), 25);  // 24 hours, then the close of the day
        EXPECT_EQ(turns->LastTick(), ReplayTick::DayOver);
        EXPECT_TRUE(notices.contains(QString("Notice of day %1").arg(day)));

        EXPECT_EQ(window->PhaseCaption()->text(), "Orders Phase");
        for (const char* caption : {"End orders", "Find ", "Situation report",
                                    "Intelligence report", "Save game", "Strategic map"})
            EXPECT_TRUE(Visible(caption)) << caption;
        EXPECT_FALSE(Visible("Playback"));
        // The date must have moved on, and both tickers must have stopped, so no replay work
        // carries over into the next day's orders.
        EXPECT_FALSE(header.CurrentDate == date);
        EXPECT_FALSE(window->PlaybackTicker().isActive());
        EXPECT_FALSE(window->MovementTicker().isActive());
    }
}

TEST_F(TurnCycleTest, AnOwnDivisionGlidesAlongItsTraceThenTheReplayGoesOn) {
    Open();
    Game& game = window->game();
    window->RunSettings().playbackSpeed = 50;
    window->SideButton("End orders")->click();
    window->SideButton("Playback")->click();
    window->PlaybackTicker().stop();  // the test steps the hours itself
    // Only the step written below moves anything in this replay.
    ClearTraces(game.state);

    // Picks the first division of the viewing side that is in use and has a shown position,
    // because its picture is on the map to be watched.
    int mover = 0;
    for (int i = 1; i <= kDivisionCount && mover == 0; ++i) {
        const Division& d = game.state.Division(i);
        if (d.DivisionInUse && d.DivisionSide == game.viewingSide && d.OwnShownColumn != 0)
            mover = i;
    }
    ASSERT_NE(mover, 0);
    Division& division = game.state.Division(mover);
    const int fromColumn = division.OwnShownColumn, fromRow = division.OwnShownRow;
    // A step to the next column: a straight north or south step is covered in one tick.
    int direction = 0;
    // Directions 2, 3, 5 and 6 are tried in that order. The first one whose neighbour lies on the
    // map is used.
    for (const int d : {2, 3, 5, 6}) {
        const HexPos next = NeighbourOf(fromColumn, fromRow, d);
        if (direction == 0 && GameState::OnMap(next.column, next.row)) direction = d;
    }
    const HexPos to = NeighbourOf(fromColumn, fromRow, direction);
    // Trace entry 3 holds the one step of this replay, which moves the division from its shown hex
    // to the neighbour in the chosen direction.
    division.DivisionTrace[3] =
        TraceEntry{static_cast<std::int16_t>(fromColumn), static_cast<std::int16_t>(fromRow),
                   static_cast<std::int16_t>(direction),  static_cast<std::int16_t>(to.column),
                   static_cast<std::int16_t>(to.row),     1};
    const MapSprite* picture = window->Display().PictureNumber(division.DivisionPicture);
    ASSERT_TRUE(picture && picture->OnMap());
    const QPoint start = picture->pos;
    std::vector<QPoint> path;
    // Every tick of the movement ticker records where the picture stands, so the test can see the
    // positions in between.
    QObject::connect(&window->MovementTicker(), &QTimer::timeout, window.get(),
                     [&] { path.push_back(picture->pos); });

    // The test replays each hour by hand. It waits until the hour has restarted the playback
    // ticker, then stops it, so the next hour runs only on the next call. Hours 1 and 2 are Still,
    // and hour 3 moves.
    for (int hour = 1; hour <= 3; ++hour) {
        turns->ReplayHour();
        ASSERT_TRUE(WaitUntil([&] { return window->PlaybackTicker().isActive(); }));
        window->PlaybackTicker().stop();
        EXPECT_EQ(turns->LastTick(), hour == 3 ? ReplayTick::Moving : ReplayTick::Still);
    }
    // The picture ends 16 pixels left of the hex's pixel, clamped at 0. A hex at x 100 puts it at
    // 84, and one at x 10 puts it at 0.
    const PixelPos pixel = HexToPixel(to.column, to.row);
    EXPECT_EQ(picture->pos, QPoint(std::max(0, pixel.x - 16), pixel.y));
    EXPECT_TRUE(picture->OnMap());
    // It glided: some ticks put it between where it stood and where it went.
    EXPECT_TRUE(std::any_of(path.begin(), path.end(),
                            [&](QPoint at) { return at != start && at != picture->pos; }));

    // The rest of the day runs by the ticker again and ends in the next orders phase.
    window->PlaybackTicker().setInterval(1);
    // Restarts the ticker the test stopped, so the remaining hours run by themselves.
    window->PlaybackTicker().start();
    ASSERT_TRUE(WaitUntil([&] { return game.state.Header().InputMode == 1; }));
    EXPECT_TRUE(Visible("End orders"));
}

// A game by e-mail is taken up by the side of its pending half-turn, whoever plays the other:
// behind the hand-over screen until its password, then its replay.
TEST_F(TurnCycleTest, AGameLoadedAtAHandOverStartsTheHalfTurnOfTheSideWhoseTurnItIs) {
    Open();
    Game other;
    // A separate game by e-mail is built, given a French password and left waiting with its orders
    // ended, then written to disk for the window to load.
    test::BuildGame(other, 7, 2, GameType::ByEmail);
    other.state.Side(kSideFrance).SetPassword("Ney1");
    other.state.Header().OrdersEnded = 1;
    other.state.Header().ExchangeStep = 3;  // France watches the day's replay
    other.state.Header().InputMode = 2;
    ASSERT_EQ(ChooseViewingSide(other.state), kSideFrance);
    ASSERT_TRUE(other.state.Side(kSideCoalition).HumanPlayed);
    const auto path = folder / "pending.adx";
    // WriteRecord returns an empty string when the write succeeds.
    ASSERT_EQ(WriteRecord(other.state, path), "");

    window->SetPhaseCaption("");
    ASSERT_TRUE(window->LoadGameFrom(QString::fromStdString(path.string())));
    const Game& game = window->game();
    EXPECT_EQ(game.state.Header().ScenarioNumber, 7);
    // The viewing side stays 0, and the hand-over screen stays up, until the password is given.
    EXPECT_EQ(game.viewingSide, 0) << "nothing shows before the password";
    THandOverScreen* screen = turns->Exchange().Screen();
    ASSERT_FALSE(screen->isHidden());
    EXPECT_EQ(screen->BannerLbl()->text(), "French player turn");

    // WhileModal runs the first callable. While the password form is modal, it types the password
    // and presses Return, and it reports whether the form appeared at all.
    EXPECT_TRUE(test::WhileModal<TCheckPasswordForm>([&] { screen->ContinueBtn()->click(); },
                                                     [](TCheckPasswordForm& form) {
                                                         form.PasswordEdit()->setText("Ney1");
                                                         QTest::keyClick(form.PasswordEdit(),
                                                                         Qt::Key_Return);
                                                     }));
    EXPECT_TRUE(screen->isHidden());
    EXPECT_EQ(game.viewingSide, kSideFrance);
    // The replay resumes at the playback step that matches the stored exchange step.
    EXPECT_EQ(game.state.Header().PlaybackStep, 3);
    EXPECT_TRUE(Visible("Playback"));
    EXPECT_FALSE(Visible("End orders"));
}

TEST_F(TurnCycleTest, PlaybackOutsideTheReplayDoesNothing) {
    Open();
    // The clone is a snapshot taken before the press. Comparing the whole state afterwards shows
    // that the press changed nothing.
    const GameState before = window->game().state.Clone();
    window->PlaybackBtnClick();
    EXPECT_FALSE(window->PlaybackTicker().isActive());
    EXPECT_TRUE(window->game().state == before);
}

TEST_F(TurnCycleTest, SituationAndIntelligenceReportsShowTheRulesLines) {
    Open();
    Game& game = window->game();
    City& city = game.state.City(1);
    // City 1 is given to side 2 with an estimate of 3 for the viewing side. The test expects this
    // to produce a line of 1500 in the intelligence report.
    city.Owner = 2;
    city.EnemyEstimate[static_cast<std::size_t>(game.viewingSide)] = 3;

    // The scenario's two situation texts feed the situation report, whose lines are computed once
    // and shared by the button case and the key case.
    const ScenarioText& text = ScenarioTexts(5);
    const QStringList situation =
        Texts(SituationReportLines(game, text.situation1, text.situation2));
    ASSERT_GT(situation.size(), 6);  // the schedule lists corps still to come
    struct Case {
        const char* how;
        std::function<void()> open;
        QString caption;
        QStringList lines;
    };
    // Each case opens the report one way and expects its caption and exactly the lines that the
    // engine functions return, in order.
    const Case cases[] = {
        {"button", [&] { window->SideButton("Situation report")->click(); }, "Situation Report",
         situation},
        {"key r", [&] { QTest::keyClick(window.get(), Qt::Key_R); }, "Situation Report", situation},
        {"button", [&] { window->SideButton("Intelligence report")->click(); }, "Intelligence",
         Texts(IntelligenceReportLines(game))},
        {"key i", [&] { QTest::keyClick(window.get(), Qt::Key_I); }, "Intelligence",
         Texts(IntelligenceReportLines(game))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        QString caption;
        QStringList shown;
        // The form is read while it is modal and closed with OK, and the checks run after
        // WhileModal returns.
        const bool opened = test::WhileModal<ReportListForm>(c.open, [&](ReportListForm& form) {
            caption = form.windowTitle();
            shown = Items(*form.Lines());
            form.OkButton()->click();
        });
        ASSERT_TRUE(opened);
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(shown, c.lines);
    }
    EXPECT_TRUE(Texts(IntelligenceReportLines(game))
                    .contains(QString("Enemy forces reported near %1 : 1500")
                                  .arg(QString::fromStdString(Cp1252ToUtf8(city.Name.Str())))));
}

TEST_F(TurnCycleTest, TheReaderWithNoReports) {
    Open();
    struct Seen {
        QString label, memo;
        bool next = false, previous = false;
    };
    Seen opened, afterNext;
    // The orders phase has no waiting reports here, so the reader starts on "Report 0". One Next
    // press is enough to reach the state where both buttons are disabled.
    const bool shown = test::WhileModal<TReadReportsForm>(
        [&] { window->OpenReportReader(); },
        [&](TReadReportsForm& form) {
            auto look = [&] {
                return Seen{form.NmbrRptsLbl()->text(), form.ReportMemo()->toPlainText(),
                            form.NextReportBtn()->isEnabled(), form.PrevReportBtn()->isEnabled()};
            };
            opened = look();
            form.NextReportBtn()->click();
            afterNext = look();
            form.ExitButton()->click();
        });
    ASSERT_TRUE(shown);
    // The label, text and buttons are pinned exactly as the reader shows them, before and after
    // one Next press.
    EXPECT_EQ(opened.label, "Report 0 of 0 Reports ");
    EXPECT_EQ(opened.memo, "There are no reports ");
    EXPECT_TRUE(opened.next);
    EXPECT_FALSE(opened.previous);
    EXPECT_EQ(afterNext.label, "Report 1 of 0 Reports ");
    EXPECT_EQ(afterNext.memo, "");
    EXPECT_FALSE(afterNext.next);
    EXPECT_FALSE(afterNext.previous);
}

// Under "Reports only" the orders phase opens the reader when news waits at headquarters; what
// was read is gone after Exit, what was not stays for the next time.
TEST_F(TurnCycleTest, TheReaderPagesThroughWaitingReportsAndEmptiesWhatWasRead) {
    Open();
    Game& game = window->game();
    // Three reports are made waiting: in use, unread, arrived, addressed to army 1, owned by side
    // 1, set in towns 1 to 3 and dated today.
    game.state.Header().FogLevel = 3;
    for (int i = 1; i <= 3; ++i) {
        EventReport& report = game.state.EventReport(i);
        report.InUse = 1;
        report.Unread = 1;
        report.Arrived = 1;
        report.DestinationArmy = 1;
        report.Owner = 1;
        report.City = static_cast<std::int16_t>(i);
        report.EventDate = game.state.Header().CurrentDate;
    }
    Game copy;
    // ShowReport marks a report as read, so the expected texts come from a copy of the game and
    // its reports stay untouched. The first view shows "Previously unread", and the second view of
    // the same report does not.
    copy.state = game.state.Clone();
    copy.viewingSide = game.viewingSide;
    const QStringList first = Texts(ShowReport(copy, {1, ReportKind::Event}));
    const QStringList firstAgain = Texts(ShowReport(copy, {1, ReportKind::Event}));
    const QStringList second = Texts(ShowReport(copy, {2, ReportKind::Event}));
    ASSERT_TRUE(first.contains("Previously unread"));
    ASSERT_FALSE(firstAgain.contains("Previously unread"));

    std::vector<std::tuple<QString, QStringList, bool, bool>> pages;
    const bool shown = test::WhileModal<TReadReportsForm>(
        [&] { StartOrders(game); },
        [&](TReadReportsForm& form) {
            auto look = [&] {
                pages.emplace_back(
                    form.NmbrRptsLbl()->text(), form.ReportMemo()->toPlainText().split('\n'),
                    form.NextReportBtn()->isEnabled(), form.PrevReportBtn()->isEnabled());
            };
            form.NextReportBtn()->click();
            look();
            form.NextReportBtn()->click();
            look();
            form.PrevReportBtn()->click();
            look();
            form.ExitButton()->click();
        });
    ASSERT_TRUE(shown);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0], std::make_tuple(QString("Report 1 of 3 Reports "), first, true, false));
    EXPECT_EQ(pages[1], std::make_tuple(QString("Report 2 of 3 Reports "), second, true, true));
    EXPECT_EQ(pages[2],
              std::make_tuple(QString("Report 1 of 3 Reports "), firstAgain, true, false));
    // Reports 1 and 2 were shown, so they are no longer marked as arrived. Report 3 was never
    // paged to and is still arrived and unread.
    EXPECT_EQ(game.state.EventReport(1).Arrived, 0);
    EXPECT_EQ(game.state.EventReport(2).Arrived, 0);
    EXPECT_EQ(game.state.EventReport(3).Arrived, 1);
    EXPECT_EQ(game.state.EventReport(3).Unread, 1);
}

// The window takes a new game up through the engine's StartGame, as corvel-cli run does: with the
// same seed the first day's start-up draws the same numbers, under the fog of war too.
TEST(WindowGameStart, TakesANewGameUpAsTheEngineDoes) {
    test::TempFolder folder;
    StartOptions options;
    options.newScenario = 5;
    options.fogLevel = 3;
    options.seed = 1805;
    TValdrenne window(folder.path(), options, QSize(1920, 1200));
    // The controller is attached before the show, as in the fixture.
    new TurnController(window);
    ASSERT_TRUE(window.FormShow());

    Game headless;
    // The engine game is seeded with the same number before it is built with the same scenario and
    // fog. StartGame then runs the same start-up as the window.
    headless.random.Seed(1805);
    test::BuildGame(headless, 5, 3);
    StartGame(headless, GameOrigin::NewScenario);
    EXPECT_EQ(window.game().viewingSide, headless.viewingSide);
    // Both generators must give the same next draw, which shows they stand at the same point in
    // their sequence after start-up.
    EXPECT_EQ(window.game().random.R(1'000'000), headless.random.R(1'000'000));
    for (int i = 1; i <= kDivisionCount; ++i) {
        EXPECT_EQ(window.game().state.Division(i).Spotted, headless.state.Division(i).Spotted) << i;
    }
    for (int c = 1; c <= kCityCount; ++c) {
        const City& shown = window.game().state.City(c);
        const City& engine = headless.state.City(c);
        EXPECT_EQ(shown.EnemyEstimate[1], engine.EnemyEstimate[1]) << c;
        EXPECT_EQ(shown.EnemyEstimate[2], engine.EnemyEstimate[2]) << c;
    }
}

}  // namespace
}  // namespace corvel

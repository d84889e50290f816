// Battles in the window: a solitaire day's pitched battle planned in the planning form, fought
// on the tactical screen and ended with its result; and a two-player battle's log played back
// line by line on the battle panel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <algorithm>

#include "engine/combat/battle_detection.h"
#include "engine/combat/battle_plans.h"
#include "engine/combat/battle_records.h"
#include "engine/combat/battle_rounds.h"
#include "engine/combat/battle_setup.h"
#include "engine/combat/cavalry_skirmish.h"
#include "engine/combat/recorded_battle.h"
#include "engine/combat/tactical_screen.h"
#include "engine/command/compose_orders.h"
#include "engine/command/order_codes.h"
#include "engine/command/send_orders.h"
#include "engine/core/text_encoding.h"
#include "engine/shell/exchange_states.h"
#include "engine/turn/game_start.h"
#include "engine/turn/headless_day.h"
#include "engine/turn/turn_cycle.h"
#include "gui/battle/battle_field.h"
#include "gui/battle/battle_panel.h"
#include "gui/battle/battle_phase_controller.h"
#include "gui/battle/battle_planning_form.h"
#include "gui/battle/battle_result_dialog.h"
#include "gui/battle/cav_btl_panel.h"
#include "gui/floating_panel.h"
#include "gui/main_window.h"
#include "gui/msg_dialog.h"
#include "gui/turn_controller.h"
#include "gui_fixtures.h"
#include "support/qt_wait.h"
#include "support/temp_folder.h"

namespace corvel {
namespace {

using test::WaitUntil;

// Only the state's bytes, the random generator and the viewing side are carried over; any other
// member of the target keeps its own value. std::copy writes into the target's existing byte
// buffer without resizing it, so that buffer must be at least as long as the source's.
void CopyGame(const Game& from, Game& to) {
    std::copy(from.state.Bytes().begin(), from.state.Bytes().end(), to.state.Bytes().begin());
    to.random = from.random;
    to.viewingSide = from.viewingSide;
}

// Scenario 5, France solitaire: the corps 1 and 6 are sent to 36,5 to engage, and the days are
// played without the window up to the orders phase of the first day whose combat set-up finds a
// pitched battle. Answers false when none comes within two weeks.
bool UpToADayOfBattle(Game& game) {
    test::BuildGame(game, 5);
    // An empty answer means the orders phase could be opened; any text is a reason, and the search
    // gives up before a corps is touched.
    if (!OpenOrdersOutsideTheWindow(game, 0).empty()) return false;
    // For each corps, any order already composed is cleared, then the objective and engage stance
    // are set. The order goes out for just the divisions ticked in the corps' order list.
    for (const int corps : {1, 6}) {
        ClearComposedCorpsOrder(game, corps);
        OpenCorpsPanel(game, corps);
        SetCorpsObjective(game, corps, {36, 5});
        SetCorpsStance(game, corps, kCorpsEngage);
        std::vector<int> named;
        for (const OrderListEntry& entry : CorpsOrderList(game.state, corps))
            if (entry.ticked) named.push_back(entry.division);
        // As with opening, an empty answer means the order can be sent; a reason ends the search
        // with false.
        if (!CanSendCorpsOrders(game, corps, named).empty()) return false;
        SendCorpsOrders(game, corps, false, named);
    }
    // The orders are closed, and the dice seeded, before the game starts. Seed 3 is also the seed
    // Open gives the window, so each run finds the same day.
    CloseOrdersOutsideTheWindow(game);
    game.random.Seed(3);
    StartGame(game, GameOrigin::Loaded);
    // Each day is played on the game itself after a snapshot is taken. A day without a pitched
    // battle is kept, and the next day starts from its end.
    for (int day = 1; day <= 14; ++day) {
        Game before;
        CopyGame(game, before);
        const DaySummary summary = PlayDay(game);
        if (std::any_of(summary.actions.begin(), summary.actions.end(),
                        [](const BattleOutcome& a) { return a.kind == kPitchedBattle; })) {
            // The game is rolled back to the snapshot, so the caller gets the orders phase of the
            // battle day, not its end.
            CopyGame(before, game);
            return true;
        }
    }
    return false;
}

class BattleWindowTest : public testing::Test {
  protected:
    // Builds the main window on scenario 5 with seed 3 at 1920x1200 and attaches a turn controller
    // to it. The window must show, or the helper stops.
    void Open(GameType type = GameType::FranceSolitaire) {
        StartOptions options;
        options.newScenario = 5;
        options.gameType = static_cast<int>(type);
        options.seed = 3;
        window = std::make_unique<TValdrenne>(folder.path(), options, QSize(1920, 1200));
        turns = new TurnController(*window);
        ASSERT_TRUE(window->FormShow());
        // Both calls are made on the classes rather than on this window. They shorten the field's
        // pauses and the playback's line interval for every battle shown from then on.
        TBattleField::SetPauses(1, 1);
        BattlePhaseController::SetPlaybackLineInterval(15);
    }

    test::TempFolder folder;
    std::unique_ptr<TValdrenne> window;
    TurnController* turns = nullptr;
};

TEST_F(BattleWindowTest, ADayOfBattlePlansFightsOnTheTacticalScreenAndShowsTheResult) {
    Game day;
    ASSERT_TRUE(UpToADayOfBattle(day));
    Open();
    // The window's freshly started game is overwritten by the battle day found without the window.
    // Redraw shows that copied state from France's side.
    Game& game = window->game();
    CopyGame(day, game);
    game.viewingSide = kSideFrance;
    window->Redraw();
    // Tickers at 1 ms and speed 50, the top of the 5..50 range, let the battle play out quickly.
    window->PlaybackTicker().setInterval(1);
    window->BattleTicker().setInterval(1);
    window->RunSettings().playbackSpeed = 50;

    // What the dialogs showed, and the game as the first battle's plan was chosen.
    QStringList plansShown, fieldMemo, results;
    QString commandRating, rounds, location;
    int forcesListed = 0, picturesOwn = 0, picturesOther = 0, battlesFought = 0;
    std::string resultPicture;
    std::unique_ptr<Game> headless;
    bool recordMatches = false;
    int chosenPlan = 0;

    // Every 3 ms the timer answers whichever modal is open. Dialogs still open on a later tick are
    // marked with a property, so each is answered only once.
    QTimer answer;
    answer.setInterval(3);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        QPushButton* proceed = turns->Battles().Panel()->SelectBattleTypeBtn();
        // The button is hidden before the deferred click, so the next tick cannot click it a
        // second time while no modal is up yet.
        if (!modal && proceed->isVisibleTo(window.get())) {
            // The battle on the panel: "Continue" to its plan, from the event loop (the
            // dialogs it opens are answered by this timer).
            proceed->hide();
            QTimer::singleShot(0, proceed, &QPushButton::click);
        } else if (auto* box = qobject_cast<TMsgDialog*>(modal)) {
            box->OkButton()->click();
        } else if (auto* form = qobject_cast<TBattlePlanningForm*>(modal)) {
            if (form->property("handled").toBool()) return;
            form->setProperty("handled", true);
            commandRating = form->CmndPtsTxt()->text();
            rounds = form->NmbrRoundsTxt()->text();
            forcesListed = form->StartForcesLB()->count();
            // Only the attacker's plan panel is shown, so the visibility checks follow whether
            // France attacks this battle.
            const BattleRecord& battle = *CurrentBattleRecord(game.state);
            const bool attacking = battle.Attacker == kSideFrance;
            EXPECT_EQ(form->AttackPlanPanel()->isVisibleTo(form), attacking);
            EXPECT_EQ(form->DefendPlanPanel()->isVisibleTo(form), !attacking);
            // A plan of the other panel is refused, with the reason.
            form->PlanBtnClick(attacking ? kPlanDefend : kPlanProbe);
            EXPECT_TRUE(form->RefusalTxt()->isVisibleTo(form));
            EXPECT_FALSE(form->OKBtn()->isVisibleTo(form));
            // Escalating Assault when attacking and Defend when defending are the two plan texts
            // the test later accepts.
            chosenPlan = attacking ? kPlanEscalating : kPlanDefend;
            // The headless copy is taken once, at the first plan form and before its plan is
            // clicked. It holds the game as the first battle's plan was chosen; later forms leave
            // it alone.
            if (!headless) {
                headless = std::make_unique<Game>();
                CopyGame(game, *headless);
            }
            form->PlanButton(chosenPlan)->click();
            plansShown << form->TextPlan()->text();
            // OK is clicked from the event loop after this slot returns, so the dialogs that
            // follow are met by later ticks.
            QTimer::singleShot(0, form->OKBtn(), &QPushButton::click);
        } else if (auto* field = qobject_cast<TBattleField*>(modal)) {
            // A field is seen on several ticks. Begin is clicked once, and the picture counts keep
            // the largest value seen. Battle over is counted once per field, and the memo kept is
            // the last battle's.
            if (field->BeginBattleBtn()->isVisible() && !field->property("begun").toBool()) {
                field->setProperty("begun", true);
                location = field->BtlLocnTxt()->text();
                // Both sides' fighting divisions stand on the field before the first shot.
                picturesOwn = std::max(picturesOwn, field->PicturesShown(kSideFrance));
                picturesOther = std::max(picturesOther, field->PicturesShown(kSideCoalition));
                QTimer::singleShot(0, field->BeginBattleBtn(), &QPushButton::click);
            } else if (field->BattleOverBtn()->isVisible() && !field->property("over").toBool()) {
                field->setProperty("over", true);
                ++battlesFought;
                fieldMemo = field->BtlMemo()->toPlainText().split('\n');
                QTimer::singleShot(0, field->BattleOverBtn(), &QPushButton::click);
            }
        } else if (auto* result = qobject_cast<TBattleResultDialog*>(modal)) {
            if (result->property("handled").toBool()) return;
            result->setProperty("handled", true);
            results << result->MsgTxt()->text();
            // Only the first result is checked against the headless game. Because CopyGame also
            // carried the random generator, the headless steps roll the same dice as the screen,
            // and the two states must then compare equal.
            if (results.size() == 1) {
                resultPicture = result->PictureName();
                // The same plans and dice without the screen: the rules' own steps in one go.
                ChoosePlan(*headless, kSideFrance, chosenPlan);
                RefreshEngaged(*headless);
                ComputerPlan(*headless, kSideCoalition);
                RefreshEngaged(*headless);
                CurrentBattleRecord(headless->state)->CurrentRound = 1;
                ResolveScreenBattle(*headless);
                recordMatches = headless->state == game.state;
            }
            QTimer::singleShot(0, result->OkButton(), &QPushButton::click);
        }
    });
    answer.start();

    // End orders must leave at least one battle pending before Playback starts the battle phase.
    // The spy waits for that phase to end exactly once.
    window->SideButton("End orders")->click();
    ASSERT_GT(game.state.Header().PendingBattles, 0);
    QSignalSpy over(&turns->Battles(), &BattlePhaseController::solitairePhaseOver);
    window->SideButton("Playback")->click();
    // On a timeout the message gives the phase caption, the current battle, how many battles were
    // fought and the class of any open modal.
    ASSERT_TRUE(WaitUntil([&] { return over.count() == 1; }))
        << "caption " << window->PhaseCaption()->text().toStdString() << ", battle "
        << game.state.Header().CurrentBattle << ", fought " << battlesFought << ", modal "
        << (QApplication::activeModalWidget()
                ? QApplication::activeModalWidget()->metaObject()->className()
                : "none");
    // The timer is stopped before the checks, so it clicks nothing after the phase is over.
    answer.stop();

    ASSERT_GE(battlesFought, 1);
    EXPECT_TRUE(commandRating.startsWith("Command Rating "));
    EXPECT_TRUE(rounds.startsWith("Rounds : "));
    EXPECT_GT(forcesListed, 0);
    EXPECT_TRUE(plansShown.first() == "Overall Plan is Escalating Assault" ||
                plansShown.first() == "Overall Plan is Defend");
    EXPECT_TRUE(location.startsWith("Battle ")) << location.toStdString();
    // The memo lines checked are the plan modifiers at index 0, the round header at index 2, and
    // at index 5 a line with strength and hits.
    ASSERT_GE(fieldMemo.size(), 5);
    EXPECT_TRUE(fieldMemo[0].contains("Plan Mods 1st("));
    EXPECT_EQ(fieldMemo[2], "*** ROUND 1");
    EXPECT_TRUE(fieldMemo[5].contains(" Str:") && fieldMemo[5].contains("Hits:"))
        << fieldMemo[5].toStdString();
    // Each side shows at least one and at most 24 division pictures.
    EXPECT_GT(picturesOwn, 0);
    EXPECT_LE(picturesOwn, 24);
    EXPECT_GT(picturesOther, 0);
    EXPECT_LE(picturesOther, 24);
    EXPECT_TRUE(recordMatches);
    // One result dialog was answered for each battle fought.
    ASSERT_EQ(results.size(), battlesFought);
    EXPECT_TRUE(results.first().startsWith("Battle ends in a"));
    // rfind with position 0 only matches at the start, so this is a prefix test on the picture
    // path.
    EXPECT_EQ(resultPicture.rfind("graphics\\backgrounds\\Battle", 0), 0u);

    // The day closed: the next orders phase.
    EXPECT_EQ(game.state.Header().InputMode, 1);
    EXPECT_EQ(game.state.Header().CurrentBattle, 0);
    EXPECT_TRUE(window->SideButton("End orders")->isVisibleTo(window.get()));
    EXPECT_FALSE(window->Panel(PanelId::Battle)->isVisibleTo(window.get()));
    EXPECT_FALSE(window->BattleTicker().isActive());
}

TEST_F(BattleWindowTest, TheOtherPlayerWatchesARecordedBattleLineByLine) {
    // A pitched battle planned by both players and resolved into its log, as France takes up
    // the battles' replay.
    Game day;
    ASSERT_TRUE(UpToADayOfBattle(day));
    // EndOrders on the headless day sets up its battles. The two-player flag is then set on the
    // window's copy.
    EndOrders(day);
    Open();
    Game& game = window->game();
    GameState& gs = game.state;
    CopyGame(day, game);
    Header& h = gs.Header();
    h.TwoPlayer = 1;
    int b = 0;
    // The loop stops at the first slot in 1..kBattleCount that holds a pitched battle. b stays 0
    // when none does.
    for (int i = 1; i <= kBattleCount && b == 0; ++i)
        if (gs.Battle(i).InUse() && gs.Battle(i).BattleKind == kPitchedBattle) b = i;
    ASSERT_NE(b, 0);
    // CurrentBattle is set first, because the steps that follow act on the current battle:
    // commanders, strengths, conditions, both plans, round 1, then resolution into the battle's
    // log.
    h.CurrentBattle = static_cast<std::uint16_t>(b);
    SelectCommanders(game);
    SumBattleStrengths(gs, b);
    SetBattleConditions(game);
    const int attacker = gs.Battle(b).Attacker;
    ChoosePlan(game, attacker, kPlanProbe);
    ChoosePlan(game, OtherSide(attacker), kPlanDefend);
    gs.Battle(b).CurrentRound = 1;
    ResolveRecorded(game);
    const std::vector<std::string> log = LogLines(gs.Battle(b));
    // More than ten lines leave room to see the playback arrive in steps.
    ASSERT_GT(log.size(), 10u);
    // These header values put the game at France's battle replay, checked through ExchangeStateOf.
    // The window was not driven there, so the playback button is shown by hand.
    h.CurrentBattle = 0;
    h.OrdersEnded = 1;
    h.ExchangeStep = 5;
    h.PlaybackStep = 5;
    h.PendingBattles = 1;
    game.viewingSide = kSideFrance;
    ASSERT_EQ(ExchangeStateOf(gs), ExchangeState::FranceBattleReplay);
    window->SetButtonVisible(PanelButton::BattlePlayback, true);

    QStringList results;
    QTimer answer;
    answer.setInterval(3);
    // Message boxes get OK, and result dialogs have their text kept before OK.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<TMsgDialog*>(modal)) box->OkButton()->click();
        if (auto* result = qobject_cast<TBattleResultDialog*>(modal)) {
            results << result->MsgTxt()->text();
            result->OkButton()->click();
        }
    });
    answer.start();

    BattlePanel& panel = *turns->Battles().Panel();
    QSignalSpy done(&turns->Battles(), &BattlePhaseController::playbackDone);
    window->SideButton("Battle playback")->click();
    EXPECT_FALSE(window->SideButton("Battle playback")->isVisibleTo(window.get()));
    // The lines come one after another, not all at once.
    std::vector<int> counts;
    // QTextDocument keeps one block even when empty, so an empty memo is counted as 0. counts
    // records each new line count seen until it reaches the log's length.
    ASSERT_TRUE(WaitUntil([&] {
        const int n = panel.BattlePlaybackMemo()->document()->isEmpty()
                          ? 0
                          : panel.BattlePlaybackMemo()->document()->blockCount();
        if (counts.empty() || counts.back() != n) counts.push_back(n);
        return n == static_cast<int>(log.size());
    }));
    // More than three distinct counts shows the lines arrived in several steps.
    EXPECT_GT(counts.size(), 3u);
    EXPECT_EQ(h.CurrentBattle, b);
    EXPECT_TRUE(window->Panel(PanelId::Battle)->isVisibleTo(window.get()));
    QStringList expected;
    // The log lines are in Windows-1252 and are turned into UTF-8 to compare with the memo text.
    for (const std::string& line : log)
        expected << QString::fromStdString(Cp1252ToUtf8(line));
    EXPECT_EQ(panel.BattlePlaybackMemo()->toPlainText().split('\n'), expected);
    ASSERT_TRUE(WaitUntil([&] { return results.size() == 1; }));
    EXPECT_EQ(results.first().toStdString(), BattleResultText(gs.Battle(b).Winner));
    // France is viewing, so her side is in the first column.
    EXPECT_EQ(panel.SideLbl(1)->text().left(4), "Fra ");

    ASSERT_TRUE(panel.BattlePlaybackDoneBtn()->isVisibleTo(&panel));
    panel.BattlePlaybackDoneBtn()->click();
    ASSERT_TRUE(WaitUntil([&] { return done.count() == 1; }));
    answer.stop();
    EXPECT_FALSE(window->Panel(PanelId::Battle)->isVisibleTo(window.get()));
    // France's half-turn goes on to the close of the day and her orders.
    EXPECT_EQ(h.CurrentBattle, 0);
    EXPECT_EQ(h.OrdersEnded, 0);
}

}  // namespace
}  // namespace corvel

namespace corvel {
namespace {

// Each winner is seen by each viewer, draw included. The viewer's own victory gives sound 7; a
// draw or any other result gives 6.
TEST(ShowBattleResult, EachResultHasItsPictureAndSoundForTheViewingSide) {
    struct Case {
        int winner, viewer;
        const char* picture;
        int sound;
    };
    for (const Case& c : {
             Case{kDraw, kSideFrance, "BattleEndsDrawBackg.bmp", 6},
             Case{kDraw, kSideCoalition, "BattleEndsDrawBackg.bmp", 6},
             Case{kSideFrance, kSideFrance, "BattleFranceVictoryBackg.bmp", 7},
             Case{kSideFrance, kSideCoalition, "BattleFranceDefeatBackg.bmp", 6},
             Case{kSideCoalition, kSideFrance, "BattleCoalitionDefeatBackg.bmp", 6},
             Case{kSideCoalition, kSideCoalition, "BattleCoalitionVictoryBackg.bmp", 7},
         }) {
        // The trace key puts the winner in the tens and the viewer in the units.
        SCOPED_TRACE(c.winner * 10 + c.viewer);
        EXPECT_EQ(BattleResultPicture(c.winner, c.viewer),
                  std::string("graphics\\backgrounds\\") + c.picture);
        EXPECT_EQ(BattleResultSound(c.winner, c.viewer), c.sound);
    }
}

// Index 0 of each figure array is unused, index 1 is France's and index 2 the Coalition's. With
// the Coalition viewing, column 1 takes index 2 (strength 9, hits 5, fatigue 4) and column 2 takes
// index 1 (quality 2, morale 8).
TEST_F(BattleWindowTest, ASkirmishPanelShownOutsideTheBattlePhaseLeavesThePhaseAlone) {
    Open();
    window->game().viewingSide = kSideCoalition;
    CavalrySkirmishFigures figures;
    figures.strength = {0, 12, 9};
    figures.hits = {0, 3, 5};
    figures.quality = {0, 2, 3};
    figures.morale = {0, 8, 7};
    figures.fatigue = {0, 1, 4};
    window->ShowCavalrySkirmish(figures);
    CavBtlPanel& panel = *window->CavalryPanel();
    ASSERT_TRUE(window->Panel(PanelId::CavalryBattle)->isVisibleTo(window.get()));
    // The viewing side's figures stand in the first column.
    EXPECT_EQ(panel.SideLbl(1)->text(), "Coalition");
    EXPECT_EQ(panel.CavBtlStr(1)->text(), "9");
    EXPECT_EQ(panel.CavBtlLost(1)->text(), "5");
    EXPECT_EQ(panel.CavBtlFtgLbl(1)->text(), "4");
    EXPECT_EQ(panel.SideLbl(2)->text(), "France");
    EXPECT_EQ(panel.CavBtlQualLbl(2)->text(), "2");
    EXPECT_EQ(panel.CavBtlMrlLbl(2)->text(), "8");
    // Exit must emit the closing signal once and hide the panel.
    QSignalSpy closed(window.get(), &TValdrenne::cavalrySkirmishClosed);
    panel.CavBtlExitBtn()->click();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(window->Panel(PanelId::CavalryBattle)->isVisibleTo(window.get()));
    // No battle phase was waiting for this skirmish: its ticker stays stopped.
    EXPECT_FALSE(window->BattleTicker().isActive());
}

}  // namespace
}  // namespace corvel

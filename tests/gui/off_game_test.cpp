// Battles fought at the table, in the window, offscreen: the end of a solitaire battle phase
// describes every battle sent to the table, a cancelled save goes back with nothing written, a
// save ends the program; started again on that file, the program opens the result form for each
// battle, and a result entered as the form proposes it changes neither morale nor strength.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "engine/combat/off_game_results.h"
#include "engine/state/record_io.h"
#include "gui/battle/mini_recover_form.h"
#include "gui/battle/miniatures_form.h"
#include "gui/battle/off_game_flow.h"
#include "gui/dialogs/hand_over_screen.h"
#include "gui/dialogs/password_forms.h"
#include "gui/main_window.h"
#include "gui/msg_dialog.h"
#include "gui/shell/exchange_controller.h"
#include "gui/turn_controller.h"
#include "support/off_game_fixture.h"
#include "support/qt_wait.h"
#include "support/temp_folder.h"

namespace corvel {
namespace {

using test::WaitUntil;

// Answers every modal window that opens while it lives, once each, by its kind.
class Answers {
  public:
    // By default a battle description is closed with its battle-over button.
    std::function<void(TMiniaturesForm&)> description = [](TMiniaturesForm& form) {
        form.BattleOverBtn()->click();
    };
    // By default the save dialog is cancelled.
    std::function<void(QFileDialog&)> saveDialog = [](QFileDialog& dialog) { dialog.reject(); };
    // Left empty until a test sets it. Calling an empty std::function throws, so a test that
    // expects result forms or the password form must set the matching handler first.
    std::function<void(TMiniRecoverForm&)> results;
    std::function<void(TCheckPasswordForm&)> password;
    // This text only picks the button of the box named OffGameSaveQuestion. Any other message box
    // gets its first button clicked.
    QString questionAnswer = "Back";
    // Collects the text of every message box answered, in the order they opened.
    QStringList messages;

    // Polling every 5 ms handles modals opened inside nested event loops. The timer stops when the
    // object is destroyed, so it must outlive the steps that open them.
    Answers() {
        QObject::connect(&poll_, &QTimer::timeout, [this] { Answer(); });
        poll_.start(5);
    }

  private:
    void Answer() {
        QWidget* modal = QApplication::activeModalWidget();
        // The property marks a modal as handled, so one that stays open across several polls is
        // answered only once.
        if (!modal || modal->property("answered").toBool()) return;
        modal->setProperty("answered", true);
        if (auto* form = qobject_cast<TMiniaturesForm*>(modal)) {
            description(*form);
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            saveDialog(*dialog);
        } else if (auto* form = qobject_cast<TMiniRecoverForm*>(modal)) {
            results(*form);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages << box->text();
            // If no button of the save question matches questionAnswer, nothing is clicked. The
            // box is already marked answered, so it is not tried again.
            for (QAbstractButton* button : box->buttons())
                if (box->objectName() != "OffGameSaveQuestion" || button->text() == questionAnswer)
                    return button->click();
        } else if (auto* form = qobject_cast<TCheckPasswordForm*>(modal)) {
            password(*form);
        } else if (auto* notice = qobject_cast<TMsgDialog*>(modal)) {
            notice->OkButton()->click();
        }
    }
    QTimer poll_;
};

// Clicks the centre of the row's rectangle in the viewport, as a real mouse would. A missing row
// fails the test and returns from this helper.
void Click(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

TEST(OffGameWindow, SavedForTheTableThenStartedAgainAnUnchangedResultKeepsMoraleAndStrength) {
    test::TempFolder folder;
    Game headless;
    // PlayToBattlePhase gives the indexes of that phase's battles, and the test needs at least two
    // to send to the table.
    const std::vector<int> battles = test::PlayToBattlePhase(headless);
    ASSERT_GE(battles.size(), 2u);
    test::SendToTheTable(headless, battles[0]);
    test::SendToTheTable(headless, battles[1]);

    StartOptions options;
    options.newScenario = 5;
    options.gameType = 1;
    options.seed = 1809;
    auto window = std::make_unique<TValdrenne>(folder.path(), options, QSize(1920, 1200));
    new TurnController(*window);
    window->show();
    // The game starts only after the window is first shown, so the test waits for it before
    // replacing the state.
    ASSERT_TRUE(WaitUntil([&] { return window->GameRunning(); }));
    // The window at the end of that day's battle phase.
    window->game().state = std::move(headless.state);
    window->game().viewingSide = kSideFrance;

    QStringList described;
    Answers answers;
    // Each description records its aggressor and hours text and checks that both side memos are
    // filled. When CORVEL_OFFGAME_PICTURES is set, the first form is also saved as a picture.
    answers.description = [&](TMiniaturesForm& form) {
        described << form.AggressorTxt()->text() + " / " + form.HoursTxt()->text();
        EXPECT_FALSE(form.FrenchMemo()->toPlainText().isEmpty());
        EXPECT_FALSE(form.CoalitionMemo()->toPlainText().isEmpty());
        if (!qEnvironmentVariableIsEmpty("CORVEL_OFFGAME_PICTURES") && described.size() == 1)
            form.grab().save(qEnvironmentVariable("CORVEL_OFFGAME_PICTURES") +
                             "/miniatures-form.png");
        form.BattleOverBtn()->click();
    };

    // The save dialog cancelled: "Back" returns to the map, nothing written.
    EXPECT_FALSE(SendBattlesToTheTable(*window));
    EXPECT_EQ(described.size(), 2) << "each battle sent to the table is described";
    EXPECT_TRUE(described.front().startsWith("France attacking / Start : ") ||
                described.front().startsWith("Coalition attacking / Start : "))
        << described.front().toStdString();
    EXPECT_TRUE(answers.messages.contains("The game has not been saved."));
    EXPECT_FALSE(answers.messages.join('\n').contains("Game saved under name"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->game().state.Header().OffGameResultsPending, 1);

    // Saved under a bare name: ".ADX" is added and the program closes.
    const std::filesystem::path bare = folder / "table";
    // The dialog now selects a path without an extension and is accepted, and the save question is
    // answered "Save".
    answers.saveDialog = [&](QFileDialog& dialog) {
        dialog.selectFile(QString::fromStdString(bare.string()));
        QMetaObject::invokeMethod(&dialog, "accept");
    };
    answers.questionAnswer = "Save";
    EXPECT_TRUE(SendBattlesToTheTable(*window));
    // The program appends ".ADX" to the bare name and hides the window after saving.
    EXPECT_TRUE(answers.messages.contains("Game saved under name table.ADX"));
    EXPECT_FALSE(window->isVisible());
    RecordRead saved = LoadGameFile(folder / "table.ADX");
    ASSERT_TRUE(saved.state) << saved.error;
    EXPECT_EQ(saved.state->Header().OffGameResultsPending, 1);
    // The saved game points at the first battle, so the restarted program begins there.
    EXPECT_EQ(saved.state->Header().CurrentBattle, battles[0]);

    // Started again on the file: each battle's result form, the one described first first.
    std::vector<int> entered;
    // For each result form: France's victory is chosen first, then France's units are shown and
    // the first one selected. The spin box range and morale choice must match the division's
    // record. Updating with these proposed values must change no morale, strength or losses. The
    // exit button appears only after both sides have been shown.
    answers.results = [&](TMiniRecoverForm& form) {
        Game& game = window->game();
        entered.push_back(game.state.Header().CurrentBattle);
        EXPECT_FALSE(form.ShowBtn(1)->isVisible()) << "the result comes first";
        EXPECT_FALSE(form.ExitMiniRecoverBtn()->isVisible());
        form.VictoryBtn(1)->click();
        form.ShowBtn(1)->click();
        Click(form.MiniUnitLB(), 0);
        const int d = form.SelectedDivision();
        ASSERT_NE(d, 0);
        const Division before = game.state.Division(d);
        EXPECT_EQ(form.StrengthSpin()->minimum(), 0);
        EXPECT_EQ(form.StrengthSpin()->maximum(), before.Strength);
        EXPECT_EQ(form.MoraleCB()->currentIndex(), MoraleChoiceOf(before.Morale));
        if (!qEnvironmentVariableIsEmpty("CORVEL_OFFGAME_PICTURES") && entered.size() == 1)
            form.grab().save(qEnvironmentVariable("CORVEL_OFFGAME_PICTURES") +
                             "/mini-recover-form.png");
        form.UpdateBtn()->click();
        EXPECT_EQ(game.state.Division(d).Morale, before.Morale);
        EXPECT_EQ(game.state.Division(d).Strength, before.Strength);
        EXPECT_EQ(game.state.Division(d).BattleLosses, 0);
        EXPECT_FALSE(form.ExitMiniRecoverBtn()->isVisible()) << "the Coalition is still unseen";
        form.ShowBtn(2)->click();
        EXPECT_TRUE(form.ExitMiniRecoverBtn()->isVisible());
        form.ExitMiniRecoverBtn()->click();
    };
    StartOptions again;
    again.loadFile = QString::fromStdString((folder / "table.ADX").string());
    // The new window is built from the saved file before the assignment destroys the old one.
    window = std::make_unique<TValdrenne>(folder.path(), again, QSize(1920, 1200));
    new TurnController(*window);
    window->show();
    // The test waits until start-up has run and every pending result has been entered.
    ASSERT_TRUE(WaitUntil([&] {
        return window->GameRunning() && window->game().state.Header().OffGameResultsPending == 0;
    }));
    // The forms come in the order the battles were described.
    EXPECT_EQ(entered, (std::vector<int>{battles[0], battles[1]}));
    const GameState& gs = window->game().state;
    // VictoryBtn(1) recorded France as the winner.
    EXPECT_EQ(gs.Battle(battles[0]).Winner, kSideFrance);
    EXPECT_EQ(gs.Header().InputMode, 1) << "the next orders phase";
    EXPECT_TRUE(window->SideButton("End orders")->isVisibleTo(window.get()));
}

// A hotseat game waiting for the result of a battle at the table: the Coalition's password, the
// result form, then the screen that hands the battles' replay to France.
TEST(OffGameWindow, AHotseatGameEntersItsResultsAfterThePasswordAndHandsOverToFrance) {
    test::TempFolder folder;
    Game headless;
    // The helper returns the index of the battle left for the table, or 0 when none was reached.
    const int battle = test::PlayHotseatToTheTable(headless);
    ASSERT_NE(battle, 0);
    const std::filesystem::path file = folder / "hotseat_MiniBtl.ADX";
    // WriteRecord returns an empty string on success.
    ASSERT_EQ(WriteRecord(headless.state, file), "");

    Answers answers;
    answers.password = [](TCheckPasswordForm& form) {
        form.PasswordEdit()->setText("Karl2");
        form.ContinueBtn()->click();
    };
    int forms = 0;
    // VictoryBtn(3) records a draw, which the check of kDraw below confirms. Both sides are then
    // shown so that the exit button becomes available.
    answers.results = [&](TMiniRecoverForm& form) {
        ++forms;
        form.VictoryBtn(3)->click();
        form.ShowBtn(1)->click();
        form.ShowBtn(2)->click();
        form.ExitMiniRecoverBtn()->click();
    };
    StartOptions options;
    options.loadFile = QString::fromStdString(file.string());
    TValdrenne window(folder.path(), options, QSize(1920, 1200));
    auto* turns = new TurnController(window);
    window.show();
    ASSERT_TRUE(WaitUntil([&] { return window.GameRunning(); }));
    THandOverScreen* screen = turns->Exchange().Screen();
    // The hand-over screen appears before any password or form.
    ASSERT_TRUE(screen->isVisible());
    EXPECT_EQ(forms, 0) << "nothing before the password";
    // Continuing brings up the password form and then the result form, both answered by the
    // handlers above.
    screen->ContinueBtn()->click();
    ASSERT_TRUE(WaitUntil([&] { return window.game().state.Header().OffGameResultsPending == 0; }));
    EXPECT_EQ(forms, 1);
    EXPECT_EQ(window.game().state.Battle(battle).Winner, kDraw);
    // Once the results are entered, the same screen reappears to hand the battle replay to France.
    EXPECT_EQ(ExchangeStateOf(window.game().state), ExchangeState::FranceBattleReplay);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->BannerLbl()->text(), "French player turn, switch positions");
}

}  // namespace
}  // namespace corvel

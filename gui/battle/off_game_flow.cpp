/*
 * Sends battles to be fought at the table and takes their results back, all from the window. In a
 * solitaire phase, each battle owed a result is described, the game is marked as waiting, and the
 * save loop of SaveForOffGameBattle runs; a successful save closes the window. OffGameFlow answers
 * the window's offGameResultsRequested signal, and a matching gameLoaded, by running
 * MiniaturesRecovery. MiniaturesRecovery opens one result form per battle and then closes the
 * recovery in the engine. The recovering_ flag keeps one recovery at a time, and a two-player game
 * passes the step returned by FinishMiniaturesRecovery to the exchange controller.
 */
#include "gui/battle/off_game_flow.h"

#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "engine/combat/off_game_description.h"
#include "engine/combat/off_game_results.h"
#include "gui/battle/mini_recover_form.h"
#include "gui/battle/miniatures_form.h"
#include "gui/main_window.h"
#include "gui/shell/exchange_controller.h"

namespace corvel {

void DescribeOffGameBattle(Game& game, int battle, QWidget* parent) {
    const OffGameDescription description = DescribeBattleForTheTable(game.state, battle);
    // A description whose battle is 0 means there is nothing to show, so no form opens.
    if (description.battle == 0) return;
    TMiniaturesForm form(description, &game.ui(), parent);
    form.exec();
}

void EnterOffGameResults(Game& game, int battle, QWidget* parent) {
    // Records the battle as the header's current one before the form is built; the cast narrows it
    // to the header's 16-bit field.
    game.state.Header().CurrentBattle = static_cast<std::uint16_t>(battle);
    TMiniRecoverForm form(game, battle, parent);
    form.exec();
}

bool SaveForOffGameBattle(TValdrenne& window) {
    const std::filesystem::path folder = window.SavedGamesFolder();
    std::error_code ignored;
    // Creates the folder when it is missing so the dialog can open inside it; a failure is ignored
    // and the dialog still opens.
    std::filesystem::create_directories(folder, ignored);
    // Loops until a save succeeds or the player chooses Back: a failed save and a "Save" answer
    // both bring the dialog back.
    while (true) {
        QFileDialog dialog(&window, "Save the game for the battle at the table",
                           QString::fromStdString(folder.string()), "adx (*.adx)");
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setObjectName("OffGameSaveDialog");
        // A dialog accepted with no file selected counts as cancelled and goes to the question
        // below.
        const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
        if (chosen) {
            const std::filesystem::path file =
                SaveWindowGame(window, dialog.selectedFiles().front());
            // An empty path from SaveWindowGame is a failed save.
            if (file.empty()) continue;  // said why; the dialog again
            const QString text =
                "Game saved under name " + QString::fromStdString(file.filename().string());
            // The same text goes to the window's message line and to a modal box.
            window.SetMessageText(text.toStdString());
            QMessageBox::information(&window, "Corvel", text);
            return true;
        }
        // Nothing chosen: nothing is written, and the day is not lost without a word.
        QMessageBox ask(QMessageBox::Question, "Corvel", "The game has not been saved.",
                        QMessageBox::NoButton, &window);
        ask.setObjectName("OffGameSaveQuestion");
        ask.setInformativeText(
            "The battle can be fought at the table only from a saved game: its result is "
            "entered when the game is started again.");
        QPushButton* save = ask.addButton("Save", QMessageBox::AcceptRole);
        ask.addButton("Back", QMessageBox::RejectRole);
        ask.setDefaultButton(save);
        ask.exec();
        // Only the Save button loops back to the dialog; Back, Escape or closing the box return
        // false with nothing written.
        if (ask.clickedButton() != save) return false;
    }
}

bool SendBattlesToTheTable(TValdrenne& window) {
    Game& game = window.game();
    // The descriptions are shown only in an interactive window; the save step runs either way.
    if (window.Interactive())
        for (const int b : BattlesOwedResults(game.state))
            DescribeOffGameBattle(game, b, &window);
    return SaveGameForTheTable(window);
}

bool SaveGameForTheTable(TValdrenne& window) {
    Game& game = window.game();
    // With no battle owed a result there is nothing to send, so the game is neither marked nor
    // saved.
    if (BattlesOwedResults(game.state).empty()) return false;
    // The mark is set before the save, so the saved game carries the pending flag that gameLoaded
    // and MiniaturesRecovery test.
    MarkOffGameResultsPending(game);
    // A non-interactive window skips the dialog and takes the path below, as a Back does.
    if (window.Interactive() && SaveForOffGameBattle(window)) {
        window.close();
        return true;
    }
    // Back at the map, nothing lost: the game waits for its save, and a save made now starts
    // again into the result entry.
    game.ui().SetButtonVisible(PanelButton::SaveGame, true);
    game.ui().SetMessageText("Save the game for the battle at the table (Save game)");
    return false;
}

OffGameFlow::OffGameFlow(TValdrenne& window, ExchangeController& exchange)
    : QObject(&exchange), window_(window), exchange_(exchange) {
    // An explicit request from the window runs the recovery at once.
    connect(&window_, &TValdrenne::offGameResultsRequested, this, &OffGameFlow::MiniaturesRecovery);
    // A solitaire game loaded during play is taken up first (the turn cycle answers gameLoaded
    // directly); its results are asked for afterwards.
    connect(
        &window_, &TValdrenne::gameLoaded, this,
        [this] {
            // The connection is queued, so this runs from the event loop after gameLoaded's direct
            // slots have returned, and it reads the header as they left it.
            const Header& h = window_.game().state.Header();
            // Only a running solitaire game with results pending recovers here; a two-player game
            // waits for its own request.
            if (window_.GameRunning() && h.OffGameResultsPending && !h.TwoPlayer)
                MiniaturesRecovery();
        },
        Qt::QueuedConnection);
}

void OffGameFlow::MiniaturesRecovery() {
    Game& game = window_.game();
    const Header& h = game.state.Header();
    // Asked once however many requests arrive while the forms are open.
    if (recovering_ || !h.OffGameResultsPending || !window_.Interactive()) return;
    // Set before any form opens, since a modal form's event loop can deliver another request while
    // the flag is up.
    recovering_ = true;
    // Each result form is modal, so the battles are entered one after another in the order
    // BeginMiniaturesRecovery gives.
    for (const int b : BeginMiniaturesRecovery(game))
        EnterOffGameResults(game, b, &window_);
    // TwoPlayer is read before FinishMiniaturesRecovery runs, so the hand-over below follows the
    // game type as it was at the start.
    const bool twoPlayer = h.TwoPlayer != 0;
    const HalfTurnStep step = FinishMiniaturesRecovery(game);
    // Cleared before the redraw and the hand-over, so a request made after this point starts a new
    // recovery.
    recovering_ = false;
    window_.ShowArmyHeadquarters();
    window_.Redraw();
    if (twoPlayer) exchange_.AfterStep(step);
}

void OffGameFlow::OffGameBattleReached(int battle) {
    // A non-interactive window shows nothing for the battle.
    if (window_.Interactive()) DescribeOffGameBattle(window_.game(), battle, &window_);
}

}  // namespace corvel

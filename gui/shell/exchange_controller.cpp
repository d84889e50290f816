/*
 * Turns the engine's half-turn steps into what the window shows in a two-player game. Begin starts
 * a half-turn and passes its step to AfterStep, which either leaves the player to act, runs the
 * battle phase, or hands over. At a hotseat the hand-over screen hides the map until
 * AskPasswordThenBegin accepts the next side's password. A game by e-mail, or one waiting for
 * results of battles fought at the table, writes an exchange file and closes the window through
 * Sent; fileOwed_ records that such a file is still unwritten, which turns the screen's save
 * button into "Save as".
 */
#include "gui/shell/exchange_controller.h"

#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <iostream>

#include "engine/core/text_encoding.h"
#include "engine/shell/exchange_files.h"
#include "engine/shell/passwords.h"
#include "gui/battle/battle_phase_controller.h"
#include "gui/battle/off_game_flow.h"
#include "gui/dialogs/hand_over_screen.h"
#include "gui/dialogs/password_forms.h"
#include "gui/main_window.h"
#include "gui/turn_controller.h"

namespace corvel {

namespace {

// Any side other than the Coalition is named France.
QString SideName(int side) {
    return side == kSideCoalition ? "the Coalition" : "France";
}

// The password form stands below the hand-over banner, which stays readable above it.
void PlaceBelowBanner(QDialog& form, QWidget& window) {
    // Sizing first gives the form its final width before it is centred. The top sits at 11/20 of
    // the window's height: in an 800 by 600 window a 300-wide form goes to (250, 330), mapped to
    // screen coordinates because the dialog is a window of its own.
    form.adjustSize();
    const QPoint topLeft((window.width() - form.width()) / 2, window.height() * 11 / 20);
    form.move(window.mapToGlobal(topLeft));
}

}  // namespace

ExchangeController::ExchangeController(TValdrenne& window, TurnController& turns)
    : QObject(&turns), window_(window), turns_(turns) {
    screen_ = new THandOverScreen(&window_);
    // The results of battles fought at the table, asked for at start and in the half-turn that
    // waits for them.
    offGame_ = new OffGameFlow(window_, *this);
    connect(screen_, &THandOverScreen::continueClicked, this,
            &ExchangeController::AskPasswordThenBegin);
    connect(&turns_.Battles(), &BattlePhaseController::twoPlayerPlansChosen, this,
            [this] { AfterStep(BattlePlansChosen(window_.game())); });
    connect(&turns_.Battles(), &BattlePhaseController::playbackDone, this,
            [this] { AfterStep(BattleReplayDone(window_.game())); });
    // A battle sent to the table is described when the phase reaches it; a solitaire phase then
    // saves the game for the table, a two-player phase goes on to resolve the others.
    connect(&turns_.Battles(), &BattlePhaseController::offGameBattleReached, this,
            [this](int battle) {
                // The battle is described first, then the battle phase is told to go on past it.
                offGame_->OffGameBattleReached(battle);
                turns_.Battles().ContinueAfterOffGameBattle(battle);
            });
    connect(&turns_.Battles(), &BattlePhaseController::offGameBattlesDescribed, this,
            [this] { SaveGameForTheTable(window_); });
    connect(screen_, &THandOverScreen::saveClicked, this, [this] {
        window_.PlaySound(SoundEffect::Click);
        // With no exchange file pending this is an ordinary save; otherwise the save must write
        // the half-turn's file, which also ends the hand-over through Sent.
        if (!fileOwed_) {
            SaveGame();
            return;
        }
        SaveAs();
    });
}

void ExchangeController::TakeUpLoadedGame() {
    const GameState& gs = window_.game().state;
    // A finished game has no hand-over: it opens straight on the map, without banner or password.
    if (ExchangeStateOf(gs) == ExchangeState::GameOver) {
        Begin();
        return;
    }
    const HandOver handOver = DescribeHandOver(gs);
    screen_->Present(
        QString::fromStdString(handOver.takeUpBanner),
        PasswordToAsk(gs) == PasswordAsk::Choose
            ? SideName(handOver.receiver) + " chooses its password to begin."
            : "Continue, then type the password of " + SideName(handOver.receiver) + ".");
}

void ExchangeController::AskPasswordThenBegin() {
    window_.PlaySound(SoundEffect::Click);
    Game& game = window_.game();
    const int side = SideToPlay(game.state);
    switch (PasswordToAsk(game.state)) {
        case PasswordAsk::Check: {
            // Asked until right; backing out leaves the screen up, the map hidden.
            TCheckPasswordForm form(game.state, side, &window_);
            PlaceBelowBanner(form, window_);
            // Backing out returns before Begin, so the hand-over screen stays up over the hidden
            // map.
            if (form.exec() != QDialog::Accepted) return;
            break;
        }
        case PasswordAsk::Choose: {
            TSetPasswordForm form(side, &window_);
            PlaceBelowBanner(form, window_);
            if (form.exec() != QDialog::Accepted) return;
            // The password is stored only after the form is accepted; a cancelled choice sets
            // nothing and leaves the screen up.
            SetPassword(game, side, form.Password());
            break;
        }
        case PasswordAsk::None:
            break;
    }
    Begin();
}

void ExchangeController::Begin() {
    // The screen is withdrawn before the half-turn begins so the map is visible for whatever step
    // follows; the step BeginHalfTurn returns then goes through AfterStep.
    screen_->Withdraw();
    const HalfTurnStep step = BeginHalfTurn(window_.game());
    window_.ShowArmyHeadquarters();
    window_.Redraw();
    AfterStep(step);
}

void ExchangeController::AfterStep(HalfTurnStep step) {
    Game& game = window_.game();
    const Header& h = game.state.Header();
    switch (step) {
        // These steps wait for the player at the map, so only a redraw is needed.
        case HalfTurnStep::Orders:
        case HalfTurnStep::BattleReplay:
        case HalfTurnStep::GameOver:
            window_.Redraw();
            return;
        case HalfTurnStep::Replay:
            turns_.OfferReplay();
            window_.Redraw();
            return;
        case HalfTurnStep::BattlePlans:
            BattleStep();
            return;
        case HalfTurnStep::OffGameResults:
            emit window_.offGameResultsRequested();
            return;
        case HalfTurnStep::GameEnded:
            // At a hotseat a finished game needs nothing more; by e-mail the other player still
            // gets the final file.
            if (h.ByEmail) SendFinalFile();
            return;
        case HalfTurnStep::HandOver:
            break;
    }
    // A file is written both for a game by e-mail and when results of battles fought at the table
    // are awaited, since those results are typed in after a restart; only a hotseat hand-over
    // shows the banner.
    if (h.ByEmail || h.OffGameResultsPending) {
        SendToOtherPlayer();
        return;
    }
    const HandOver handOver = DescribeHandOver(game.state);
    screen_->Present(QString::fromStdString(handOver.hotseatBanner),
                     "The other player looks away; " + SideName(handOver.receiver) +
                         " presses Continue and types the password.");
}

void ExchangeController::BattleStep() {
    turns_.Battles().StartTwoPlayerPhase();
}

void ExchangeController::BattlePlayback() {
    turns_.Battles().BattlePlaybackBtnClick();
}

void ExchangeController::SaveGame() {
    if (!window_.GameRunning()) return;
    const std::filesystem::path folder = window_.SavedGamesFolder();
    std::error_code ignored;
    // A folder that cannot be created is not reported here; the save that follows reports its own
    // failure.
    std::filesystem::create_directories(folder, ignored);
    const QString path = QFileDialog::getSaveFileName(
        &window_, "Save game", QString::fromStdString(folder.string()), "adx (*.adx)");
    if (path.isEmpty()) return;  // cancelled: nothing written
    SaveGameTo(path);
}

std::filesystem::path SaveWindowGame(TValdrenne& window, const QString& path) {
    const std::filesystem::path file = WithSaveExtension(path.toStdString());
    const std::string error = corvel::SaveGame(window.game(), file);
    // An empty error string from the engine's save means the file was written.
    if (error.empty()) return file;
    std::cerr << "corvel: the game was not saved: " << error << '\n';
    if (window.Interactive())
        QMessageBox::warning(&window, "Save game",
                             "The game was not saved.\n\n" + QString::fromStdString(error));
    return {};
}

bool ExchangeController::SaveGameTo(const QString& path) {
    const std::filesystem::path file = SaveWindowGame(window_, path);
    if (file.empty()) return false;
    // Only the file name, not its folder, goes to the message line.
    window_.MessageTxt()->setText("Game saved as " +
                                  QString::fromStdString(file.filename().string()));
    window_.Redraw();
    return true;
}

void ExchangeController::SendToOtherPlayer() {
    const Game& game = window_.game();
    const HandOver handOver = DescribeHandOver(game.state);
    std::filesystem::path written;
    const std::string error =
        WriteExchangeFile(game, window_.SavedGamesFolder(), handOver.sender, &written);
    // Set before the result is known: on success Sent clears it again, on failure it keeps the
    // hand-over screen's save button on "Save as".
    fileOwed_ = true;
    if (error.empty()) {
        Sent(QString::fromStdString(written.string()));
        return;
    }
    // Nothing is lost: the half-turn stays in memory until it is written somewhere.
    std::cerr << "corvel: the file for the other player was not written: " << error << '\n';
    screen_->Present("The file for the other player was not written",
                     QString::fromStdString(error) + "\nSave it under another name.", false);
    // Without a player at the screen the failure stays on the console and the hand-over screen.
    if (!window_.Interactive()) return;
    QMessageBox box(QMessageBox::Warning, "Corvel",
                    "The file for the other player was not written.", QMessageBox::Cancel,
                    &window_);
    box.setInformativeText(QString::fromStdString(error));
    QPushButton* saveAs = box.addButton("Save as", QMessageBox::AcceptRole);
    box.setDefaultButton(saveAs);
    box.exec();
    // Cancel leaves the hand-over screen up, with its save button for another try.
    if (box.clickedButton() == saveAs) SaveAs();
}

bool ExchangeController::SaveAs() {
    const Game& game = window_.game();
    const HandOver handOver = DescribeHandOver(game.state);
    const QString suggested = QString::fromStdString(
        (window_.SavedGamesFolder() / ExchangeFileName(game.state, handOver.sender)).string());
    const QString path =
        QFileDialog::getSaveFileName(&window_, "Save as", suggested, "adx (*.adx)");
    // A cancelled dialog or a failed write leaves fileOwed_ set and the window open.
    if (path.isEmpty() || !SaveGameTo(path)) return false;
    // The same extension rule as SaveWindowGame, so the path shown is the file actually written.
    Sent(QString::fromStdString(WithSaveExtension(path.toStdString()).string()));
    return true;
}

void ExchangeController::Sent(const QString& path) {
    fileOwed_ = false;
    // The wording tells whether the file goes to the other player or waits for the table's battle
    // results.
    const bool offGame = window_.game().state.Header().OffGameResultsPending != 0;
    const QString text = offGame ? "After completion of the battle, restart the game and input "
                                   "the results"
                                 : "Send files to other player";
    screen_->Present(text, path, false);
    screen_->SaveGameBtn()->hide();
    if (window_.Interactive()) {
        QMessageBox box(QMessageBox::Information, "Corvel", text, QMessageBox::Ok, &window_);
        box.setInformativeText(path);
        box.exec();
    }
    // The half-turn is on disk, so the window closes whether or not a message box was shown.
    window_.close();
}

void ExchangeController::SendFinalFile() {
    const Game& game = window_.game();
    const HandOver handOver = DescribeHandOver(game.state);
    std::filesystem::path written;
    const std::string error =
        WriteExchangeFile(game, window_.SavedGamesFolder(), handOver.sender, &written);
    // The game stays on screen, over; the file tells the other player how it ended.
    const QString text = error.empty()
                             ? "Send files to other player"
                             : "The file for the other player was not written: save the game "
                               "with \"Save game\" and send it.";
    const QString detail = QString::fromStdString(error.empty() ? written.string() : error);
    if (!error.empty()) std::cerr << "corvel: " << error << '\n';
    window_.MessageTxt()->setText(text);
    if (window_.Interactive()) {
        QMessageBox box(error.empty() ? QMessageBox::Information : QMessageBox::Warning, "Corvel",
                        text, QMessageBox::Ok, &window_);
        box.setInformativeText(detail);
        box.exec();
    }
}

}  // namespace corvel

// Two-player games and saved games in the window, offscreen: the password forms (Continue and
// Enter alike, nothing taken that could lock the game), a hotseat day passed between the players
// behind the hand-over screen, a game by e-mail handed over as its file (and what happens when
// that file cannot be written), and saving and loading.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <fstream>

#include "engine/shell/exchange_states.h"
#include "engine/shell/passwords.h"
#include "engine/state/record_io.h"
#include "gui/dialogs/hand_over_screen.h"
#include "gui/dialogs/password_forms.h"
#include "gui/main_window.h"
#include "gui/msg_dialog.h"
#include "gui/shell/exchange_controller.h"
#include "gui/turn_controller.h"
#include "gui_fixtures.h"
#include "support/qt_wait.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace corvel {
namespace {

void Type(QLineEdit* edit, const QString& text) {
    edit->clear();
    QTest::keyClicks(edit, text);
}

TEST(PasswordForms, ChoosingRefusesWhatCouldNotBeTypedBackAndEnterChecksLikeContinue) {
    TSetPasswordForm form(kSideCoalition);
    EXPECT_EQ(form.SideLbl()->text(), "Coalition");
    EXPECT_EQ(form.PasswordEdit()->maxLength(), 10);
    EXPECT_EQ(form.ConfirmEdit()->maxLength(), 10);
    form.show();

    const struct {
        const char* password;
        const char* confirmation;
        const char* words;
    } refused[] = {
        {"", "", "Type a password"},
        {"Karl 2", "Karl 2", "' ' cannot be used"},
        {"Karl-2", "Karl-2", "'-' cannot be used"},
        {"Karl2", "karl2", "differ"},
    };
    for (const auto& c : refused) {
        Type(form.PasswordEdit(), c.password);
        Type(form.ConfirmEdit(), c.confirmation);
        QTest::keyClick(form.ConfirmEdit(), Qt::Key_Return);
        EXPECT_FALSE(form.result() == QDialog::Accepted) << c.password;
        EXPECT_TRUE(form.isVisible()) << c.password;
        EXPECT_TRUE(form.MessageLbl()->text().contains(c.words))
            << c.password << ": " << form.MessageLbl()->text().toStdString();
    }
    Type(form.PasswordEdit(), "Karl2");
    Type(form.ConfirmEdit(), "Karl2");
    QTest::keyClick(form.ConfirmEdit(), Qt::Key_Return);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.Password(), "Karl2");
}

TEST(PasswordForms, TheCheckTakesOnlyThePasswordInItsCase) {
    Game game;
    test::BuildGame(game, 5, 1, GameType::Hotseat);
    SetPassword(game, kSideFrance, "Ney1");
    TCheckPasswordForm form(game.state, kSideFrance);
    EXPECT_EQ(form.SideLbl()->text(), "France");
    form.show();
    QTest::keyClick(form.PasswordEdit(), Qt::Key_Return);  // empty: nothing happens
    EXPECT_TRUE(form.isVisible());
    Type(form.PasswordEdit(), "ney1");
    form.ContinueBtn()->click();
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.MessageLbl()->text().contains("not the password"));
    EXPECT_TRUE(form.PasswordEdit()->text().isEmpty());
    Type(form.PasswordEdit(), "Ney1");
    QTest::keyClick(form.PasswordEdit(), Qt::Key_Return);
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

// Waits, pumping events, until `done` holds; false after a generous minute.
using test::WaitUntil;

class ExchangeWindowTest : public testing::Test {
  protected:
    // Scenario 5 of the given type, France's password chosen in the set-up.
    void Open(int gameType) {
        StartOptions options;
        options.newScenario = 5;
        options.gameType = gameType;
        options.seed = 1809;
        window = std::make_unique<TValdrenne>(folder.path(), options, QSize(1920, 1200));
        turns = new TurnController(*window);
        // The window starts its game as it is first shown, as the program does.
        bool started = false;
        const bool twoPlayer = gameType == 3 || gameType == 4;
        ASSERT_EQ(twoPlayer, test::WhileModal<TSetPasswordForm>(
                                 [&] {
                                     window->show();
                                     started = WaitUntil([&] { return window->GameRunning(); });
                                 },
                                 [](TSetPasswordForm& form) {
                                     EXPECT_EQ(form.SideLbl()->text(), "France");
                                     form.PasswordEdit()->setText("Ney1");
                                     form.ConfirmEdit()->setText("Ney1");
                                     form.ContinueBtn()->click();
                                 }));
        ASSERT_TRUE(started);
        window->PlaybackTicker().setInterval(1);
        window->RunSettings().playbackSpeed = 50;
        // The notices of the replays are answered with OK as they open.
        QObject::connect(&notices, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<TMsgDialog*>(QApplication::activeModalWidget()))
                box->OkButton()->click();
        });
        notices.start(2);
    }
    bool Visible(const char* caption) const {
        return window->SideButton(caption)->isVisibleTo(window.get());
    }
    THandOverScreen* Screen() const { return turns->Exchange().Screen(); }
    // Continue on the hand-over screen, answering the password form that opens.
    template <typename Form>
    void PassTheScreen(const QString& password) {
        ASSERT_TRUE(test::WhileModal<Form>([&] { Screen()->ContinueBtn()->click(); },
                                           [&](Form& form) {
                                               form.PasswordEdit()->setText(password);
                                               if constexpr (std::is_same_v<Form, TSetPasswordForm>)
                                                   form.ConfirmEdit()->setText(password);
                                               form.ContinueBtn()->click();
                                           }));
    }

    test::TempFolder folder;
    std::unique_ptr<TValdrenne> window;
    TurnController* turns = nullptr;
    QTimer notices;
};

TEST_F(ExchangeWindowTest, AHotseatDayPassesBetweenThePlayersBehindTheHandOverScreen) {
    Open(3);
    Game& game = window->game();
    ASSERT_EQ(game.viewingSide, kSideFrance);
    ASSERT_TRUE(Visible("End orders"));
    ASSERT_TRUE(Screen()->isHidden());

    window->EndOrdersBtnClick();
    ASSERT_FALSE(Screen()->isHidden());
    EXPECT_EQ(Screen()->BannerLbl()->text(), "Coalition player turn, switch positions");
    EXPECT_EQ(Screen()->geometry(), window->rect()) << "the whole window is covered";
    EXPECT_EQ(game.viewingSide, 0);
    EXPECT_EQ(game.state.Header().TurnNumber, 1) << "France's orders do not move the day";

    // The Coalition chooses its password on its first turn and gives orders without a replay.
    PassTheScreen<TSetPasswordForm>("Karl2");
    EXPECT_TRUE(Screen()->isHidden());
    EXPECT_EQ(game.viewingSide, kSideCoalition);
    EXPECT_TRUE(Visible("End orders"));
    EXPECT_EQ(window->PhaseCaption()->text(), "Orders Phase");

    window->EndOrdersBtnClick();
    EXPECT_EQ(game.state.Header().TurnNumber, 2) << "the Coalition's orders move the day";
    ASSERT_FALSE(Screen()->isHidden());
    EXPECT_EQ(Screen()->BannerLbl()->text(), "French player turn, switch positions");

    PassTheScreen<TCheckPasswordForm>("Ney1");
    EXPECT_EQ(game.viewingSide, kSideFrance);
    ASSERT_TRUE(Visible("Playback"));
    window->PlaybackBtnClick();
    ASSERT_TRUE(WaitUntil([&] { return game.state.Header().InputMode == 1; }));
    // No battles: France's replay closes the day, once, and her orders begin.
    EXPECT_TRUE(Visible("End orders"));
    EXPECT_EQ(game.state.Header().PlaybackStep, 1);

    window->EndOrdersBtnClick();
    EXPECT_EQ(Screen()->BannerLbl()->text(), "Coalition player turn, switch positions");
    PassTheScreen<TCheckPasswordForm>("Karl2");
    ASSERT_TRUE(Visible("Playback"));
    window->PlaybackBtnClick();
    ASSERT_TRUE(WaitUntil([&] { return game.state.Header().InputMode == 1; }));
    EXPECT_EQ(game.viewingSide, kSideCoalition);
    EXPECT_TRUE(Visible("End orders"));
    EXPECT_EQ(game.state.Header().HandOvers, 3);
}

TEST_F(ExchangeWindowTest, AnEmailHalfTurnEndsWithItsFileForTheOtherPlayer) {
    Open(4);
    Game& game = window->game();
    EXPECT_EQ(game.state.Header().GameName.View(), "PBEMGame_1809E");
    const QString said =
        test::AnswerMessageBox([&] { window->EndOrdersBtnClick(); }, QMessageBox::Ok);
    EXPECT_EQ(said, "Send files to other player");
    const auto sent = window->SavedGamesFolder() / "PBEMGame_1809E1F.ADX";
    const RecordRead read = ReadRecord(sent);
    ASSERT_TRUE(read.state) << read.error;
    EXPECT_TRUE(*read.state == game.state);
    EXPECT_EQ(ExchangeStateOf(*read.state), ExchangeState::CoalitionFirstOrders);
    EXPECT_FALSE(window->isVisible()) << "the program ends after the half-turn";
}

// A file that cannot be written does not lose the half-turn: the player is told why and offered
// "Save as"; declined, the game waits behind the screen with "Save game".
TEST_F(ExchangeWindowTest, AFailedExchangeFileSaysWhyAndKeepsTheHalfTurn) {
    Open(4);
    // Where the saved-games folder should be stands a file.
    std::filesystem::remove_all(window->SavedGamesFolder());
    std::ofstream(window->SavedGamesFolder()) << "in the way";
    QString informative;
    QStringList buttons;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        poll.stop();
        informative = box->text() + "|" + box->informativeText();
        for (QAbstractButton* button : box->buttons())
            buttons << button->text();
        box->button(QMessageBox::Cancel)->click();
    });
    poll.start();
    window->EndOrdersBtnClick();
    poll.stop();
    EXPECT_TRUE(informative.startsWith("The file for the other player was not written.|"))
        << informative.toStdString();
    EXPECT_TRUE(informative.contains("SavedGames")) << informative.toStdString();
    EXPECT_TRUE(buttons.contains("Save as")) << buttons.join(",").toStdString();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(Screen()->isHidden());
    EXPECT_TRUE(Screen()->ContinueBtn()->isHidden());
    EXPECT_TRUE(Screen()->SaveGameBtn()->isVisible());

    // "Save game" on the screen saves it elsewhere; then it goes to the other player and the
    // program ends.
    const auto elsewhere = folder / "to-send";
    QStringList said;
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            dialog->selectFile(QString::fromStdString(elsewhere.string()));
            static_cast<QDialog*>(dialog)->accept();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            said << box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    answer.start();
    Screen()->SaveGameBtn()->click();
    answer.stop();
    EXPECT_EQ(said, QStringList{"Send files to other player"});
    const RecordRead read = ReadRecord(folder / "to-send.ADX");
    ASSERT_TRUE(read.state) << read.error;
    EXPECT_EQ(ExchangeStateOf(*read.state), ExchangeState::CoalitionFirstOrders);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ExchangeWindowTest, SavingAndLoadingKeepTheGameByteForByteAndRefuseDamagedFiles) {
    Open(1);
    Game& game = window->game();
    const auto bare = folder / "campaign";
    ASSERT_TRUE(turns->Exchange().SaveGameTo(QString::fromStdString(bare.string())));
    const auto saved = folder / "campaign.ADX";
    ASSERT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(test::FileBytes(saved),
              std::string(game.state.Bytes().begin(), game.state.Bytes().end()));
    EXPECT_EQ(window->MessageTxt()->text(), "Game saved as campaign.ADX");

    // A damaged copy and a foreign file are refused, the game in memory kept as it was.
    std::string damaged = test::FileBytes(saved);
    damaged[99] = 9;  // ExchangeStep out of its range
    std::ofstream(folder / "damaged.ADX", std::ios::binary) << damaged;
    std::ofstream(folder / "letter.ADX", std::ios::binary) << std::string(910'157, 'x');
    const GameState before = game.state.Clone();
    for (const char* name : {"damaged.ADX", "letter.ADX"}) {
        const QString said = test::AnswerMessageBox(
            [&] {
                EXPECT_FALSE(
                    window->LoadGameFrom(QString::fromStdString((folder / name).string())));
            },
            QMessageBox::Ok);
        EXPECT_TRUE(said.startsWith("This game cannot be loaded.")) << name;
        EXPECT_TRUE(game.state == before) << name;
    }

    window->EndOrdersBtnClick();  // the day moves on
    ASSERT_TRUE(window->LoadGameFrom(QString::fromStdString(saved.string())));
    EXPECT_TRUE(game.state.Header().TurnNumber == 1);
    EXPECT_TRUE(Visible("End orders"));
}

// The half-turn the Coalition has played cannot be played again from the file it came from.
TEST_F(ExchangeWindowTest, AStaleExchangeFileIsRefusedAndTheGameKept) {
    Open(3);
    Game& game = window->game();
    const auto first = folder / "first.adx";
    ASSERT_EQ(WriteRecord(game.state, first), "");
    window->EndOrdersBtnClick();  // handed over: one more hand-over than the file
    const GameState before = game.state.Clone();
    const QString said = test::AnswerMessageBox(
        [&] { EXPECT_FALSE(window->LoadGameFrom(QString::fromStdString(first.string()))); },
        QMessageBox::Ok);
    EXPECT_TRUE(said.contains("older than the game")) << said.toStdString();
    EXPECT_TRUE(game.state == before);
}

}  // namespace
}  // namespace corvel

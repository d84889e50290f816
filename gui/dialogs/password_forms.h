// The side passwords of a two-player game: TSetPasswordForm, where a side chooses its password
// (typed twice), and TCheckPasswordForm, where it types it whenever it takes the screen or a file
// over. "Continue" and the Enter key do the same, with the same checks; a password the game
// could not take is refused with the reason in the form.
#pragma once

#include <QDialog>
#include <string>

#include "engine/state/game_state.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace corvel {

class TSetPasswordForm : public QDialog {
    Q_OBJECT
  public:
    // `side` 1 France, 2 the Coalition.
    explicit TSetPasswordForm(int side, QWidget* parent = nullptr);

    // The password chosen, once the form was accepted.
    std::string Password() const;

    QLabel* SideLbl() const { return side_; }
    QLineEdit* PasswordEdit() const { return password_; }
    QLineEdit* ConfirmEdit() const { return confirm_; }
    QLabel* MessageLbl() const { return message_; }
    QPushButton* ContinueBtn() const { return continue_; }

  private:
    void ContinueBtnClick();

    QLabel* side_ = nullptr;
    QLineEdit* password_ = nullptr;
    QLineEdit* confirm_ = nullptr;
    QLabel* message_ = nullptr;
    QPushButton* continue_ = nullptr;
};

class TCheckPasswordForm : public QDialog {
    Q_OBJECT
  public:
    // Accepted only once the typed text is the side's password in the record.
    TCheckPasswordForm(const GameState& gs, int side, QWidget* parent = nullptr);

    QLabel* SideLbl() const { return side_; }
    QLineEdit* PasswordEdit() const { return password_; }
    QLabel* MessageLbl() const { return message_; }
    QPushButton* ContinueBtn() const { return continue_; }

  private:
    void ContinueBtnClick();

    const GameState& gs_;
    int sideNumber_;
    QLabel* side_ = nullptr;
    QLineEdit* password_ = nullptr;
    QLabel* message_ = nullptr;
    QPushButton* continue_ = nullptr;
};

}  // namespace corvel

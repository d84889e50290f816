// The send dialog: what the messenger will carry to a corps or a division, how long it should
// ride, and for a corps the check list of its divisions to name in the order (a detached one
// that is ticked rejoins its corps). "Send Orders" is the default button.
#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "engine/command/messengers.h"
#include "engine/core/game.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace corvel {

class SoundEffects;

class TCorpsHQDlg : public QDialog {
    Q_OBJECT
  public:
    enum class Choice { Cancel, Send, Additional };

    // `recipient` is a corps or a division of the viewing side.
    TCorpsHQDlg(Game& game, Recipient recipient, SoundEffects* sounds = nullptr,
                QWidget* parent = nullptr);

    // Runs the dialog; nothing is sent here.
    Choice Ask();
    // The ticked divisions of the check list, in list order.
    std::vector<int> TickedDivisions() const;

    // Text1..Text9 (index 1..9).
    QLabel* Text(int n) const { return texts_[static_cast<std::size_t>(n)]; }
    QListWidget* BrgdsCLB() const { return list_; }
    QPushButton* SendButton() const { return send_; }
    QPushButton* AdditionalButton() const { return additional_; }
    QPushButton* CancelButton() const { return cancel_; }

  private:
    void EnableButtons();
    void Finish(Choice choice);

    Game& game_;
    Recipient recipient_;
    SoundEffects* sounds_;
    std::array<QLabel*, 10> texts_{};
    std::vector<int> listed_;  // division of each list line
    QListWidget* list_;
    QPushButton* send_;
    QPushButton* additional_;
    QPushButton* cancel_;
    Choice choice_ = Choice::Cancel;
};

}  // namespace corvel

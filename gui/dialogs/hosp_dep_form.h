// The place-choice dialog of the army's supply orders: a town for the line of communication
// centre, for the hospital, or a depot to burn. "OK" sends the order by messenger.
#pragma once

#include <QDialog>
#include <vector>

#include "engine/core/game.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace corvel {

class SoundEffects;

class THospDepForm : public QDialog {
    Q_OBJECT
  public:
    // For the army and the order kind (0 centre, 1 hospital, 4 burn depot).
    THospDepForm(Game& game, int army, int kind, SoundEffects* sounds = nullptr,
                 QWidget* parent = nullptr);

    // Runs the dialog; the messenger sent, or 0 when nothing was sent.
    int ChooseAndSend();

    // The chosen town, 0 while none is chosen.
    int ChosenCity() const;

    QLabel* Label2() const { return label2_; }
    QListWidget* DepotListBox() const { return list_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }
    int SentMessenger() const { return sent_; }

  private:
    void UpdateOk();

    Game& game_;
    int army_;
    int kind_;
    SoundEffects* sounds_;
    std::vector<int> cities_;  // list line -> city
    int sent_ = 0;
    QLabel* label2_;
    QListWidget* list_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace corvel

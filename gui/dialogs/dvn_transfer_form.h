// The transfer dialog of the division panel: the division's army and the corps of that army
// with room for one more division. Choosing a line and pressing "Transfer" (or Enter, or a
// double click on the line) moves the division there at once; "Cancel" leaves it where it is.
#pragma once

#include <QDialog>
#include <vector>

#include "engine/command/regroup.h"
#include "engine/core/game.h"

class QListWidget;
class QPushButton;

namespace corvel {

class SoundEffects;

class TDvnTransferForm : public QDialog {
    Q_OBJECT
  public:
    TDvnTransferForm(Game& game, int division, SoundEffects* sounds = nullptr,
                     QWidget* parent = nullptr);

    // Runs the dialog; true when the division was transferred.
    bool Transfer();

    QListWidget* ListView() const { return list_; }
    QPushButton* TransferBtn() const { return transfer_; }
    QPushButton* CancelBtn() const { return cancel_; }

  private:
    // The corps of the chosen line (0 for the army); -1 when no line is chosen.
    int ChosenCorps() const;
    void EnableTransfer();
    void TransferBtnClick();

    Game& game_;
    int division_;
    SoundEffects* sounds_;
    std::vector<TransferTarget> targets_;
    QListWidget* list_;
    QPushButton* transfer_;
    QPushButton* cancel_;
};

}  // namespace corvel

// The attach dialog of the army panel ("HQ Attach"): "No attachment" or one of the army's
// corps, whose headquarters the army headquarters then follows. The current attachment is
// chosen when it opens, so "OK" at once keeps it; Escape closes it without change.
#pragma once

#include <QDialog>
#include <vector>

#include "engine/core/game.h"

class QListWidget;
class QPushButton;

namespace corvel {

class SoundEffects;

class THQAttachForm : public QDialog {
    Q_OBJECT
  public:
    THQAttachForm(Game& game, int army, SoundEffects* sounds = nullptr, QWidget* parent = nullptr);

    // Runs the dialog; on "OK" the attachment chosen is made. Returns whether "OK" was pressed.
    bool Attach();
    // The corps of the chosen line, 0 for "No attachment", -1 for none chosen.
    int ChosenCorps() const;

    QListWidget* ListView() const { return list_; }
    QPushButton* OKBtn() const { return ok_; }

  private:
    void OKbtnClick();

    Game& game_;
    int army_;
    SoundEffects* sounds_;
    std::vector<int> corps_;  // corps of each line, 0 for line 0
    QListWidget* list_;
    QPushButton* ok_;
};

}  // namespace corvel

// The bridge dialog of the division stance menu: the bridges on the six sides of the division's
// hex that its engineers may repair or damage, one radio button each. "Continue" appears once a
// side is chosen; with no side to offer the dialog reads "Unavailable".
#pragma once

#include <QDialog>
#include <array>

#include "engine/state/game_state.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace corvel {

class SoundEffects;

class TBridgeForm : public QDialog {
    Q_OBJECT
  public:
    // `repair` for "Build Bridge", otherwise "Blow Bridge".
    TBridgeForm(const GameState& gs, int division, bool repair, SoundEffects* sounds = nullptr,
                QWidget* parent = nullptr);

    // Runs the dialog: the bridge chosen on "Continue", 0 on "Cancel".
    int BridgeDialog();
    // The bridge of the side chosen now; 0 for none.
    int ChosenBridge() const;

    QLabel* BrdgeTypeTxt() const { return title_; }
    QRadioButton* BridgeHexside(int side) const { return sides_[static_cast<std::size_t>(side)]; }
    QLabel* Label(int side) const { return labels_[static_cast<std::size_t>(side)]; }
    QPushButton* BridgeOKBtn() const { return ok_; }
    QPushButton* BridgeCancelBtn() const { return cancel_; }

  private:
    SoundEffects* sounds_;
    std::array<int, 7> offered_{};  // bridge of each side 1..6, 0 where none is offered
    QLabel* title_;
    std::array<QRadioButton*, 7> sides_{};
    std::array<QLabel*, 7> labels_{};
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace corvel

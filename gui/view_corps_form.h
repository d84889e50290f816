// The corps view: the divisions of the selected corps with their strength, need and morale.
#pragma once

#include <QDialog>
#include <string>

#include "engine/state/game_state.h"

class QListWidget;

namespace corvel {

class AssetStore;
class SoundEffects;

// The counter picture of a division in the corps view, by nation and unit type; "" for none.
std::string ViewCounterFile(int nation, int unitType);
// The two lines of a division's entry.
std::string ViewCaptionLine(const GameState& gs, int division);
std::string ViewMoraleLine(const GameState& gs, int division);

class TViewCorpsForm : public QDialog {
    Q_OBJECT
  public:
    TViewCorpsForm(const GameState& gs, int corps, AssetStore& assets,
                   SoundEffects* sounds = nullptr, QWidget* parent = nullptr);

    // Runs the view.
    void ViewCorpsUnits();
    QListWidget* List() const { return list_; }

  private:
    QListWidget* list_;
};

}  // namespace corvel

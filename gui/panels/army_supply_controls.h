// The army panel's supply controls: the town orders ("Set line of communication centre", "Setup
// hospital", "Burn depot"), the "Supply system" status and "Supply control" with its line. Each
// button is enabled by its engine test and says why not in its tooltip.
#pragma once

#include <QWidget>

#include "engine/core/game.h"

class QLabel;
class QPushButton;

namespace corvel {

class SoundEffects;

class ArmySupplyControls : public QWidget {
    Q_OBJECT
  public:
    ArmySupplyControls(Game& game, SoundEffects* sounds = nullptr, QWidget* parent = nullptr);

    // Shows the controls for the army and enables them for what can be done now.
    void SetArmy(int army);
    void Refresh();

    QPushButton* CommCentreButton() const { return commCentre_; }
    QPushButton* HospitalButton() const { return hospital_; }
    QPushButton* BurnDepotButton() const { return burnDepot_; }
    QPushButton* SupplySystemButton() const { return supplySystem_; }
    QPushButton* SupplyControlButton() const { return supplyControl_; }
    QLabel* SupplyLine() const { return supplyLine_; }

  signals:
    // Something the map shows changed: an order left, a train formed, supply changed hands.
    void supplyChanged();

  private:
    void OpenPlaceChoice(int kind);
    void OpenStatus();

    Game& game_;
    SoundEffects* sounds_;
    int army_ = 0;
    QPushButton* commCentre_;
    QPushButton* hospital_;
    QPushButton* burnDepot_;
    QPushButton* supplySystem_;
    QPushButton* supplyControl_;
    QLabel* supplyLine_;
};

}  // namespace corvel

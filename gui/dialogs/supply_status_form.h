// The "Supply system" dialog of an army: its wagons on the road, its depots, towns and corps on
// the line of communication, the stock at the operations centre, and the supply train formed for
// the one choice made.
#pragma once

#include <QDialog>

#include "engine/core/game.h"
#include "engine/supply/supply_status.h"

class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace corvel {

class SoundEffects;

class TSupplyStatus : public QDialog {
    Q_OBJECT
  public:
    TSupplyStatus(Game& game, int army, SoundEffects* sounds = nullptr, QWidget* parent = nullptr);

    // Runs the dialog until "Continue".
    void ShowStatus();

    // Reads the army's status again into the lists; the choice is cleared.
    void Refill();
    const TrainChoice& Choice() const { return choice_; }

    QListWidget* WagonList() const { return wagons_; }
    QListWidget* DepotList() const { return depots_; }
    QListWidget* CityList() const { return cities_; }
    QListWidget* CorpsList() const { return corps_; }
    QSpinBox* AmountBox() const { return amount_; }
    QPushButton* FormButton() const { return form_; }
    QPushButton* ContinueButton() const { return continue_; }
    QLabel* SelectionText() const { return selection_; }
    QLabel* CentreText() const { return centre_; }
    QLabel* MessageText() const { return message_; }

  signals:
    // A train left: the map's supply markers need redrawing.
    void trainFormed();

  private:
    void Choose(TrainKind kind, QListWidget* list, int row);
    void UpdateForm();
    void Form();

    Game& game_;
    int army_;
    SoundEffects* sounds_;
    SupplyStatus status_;
    TrainChoice choice_;
    QListWidget* wagons_;
    QListWidget* depots_;
    QListWidget* cities_;
    QListWidget* corps_;
    QLabel* wagonsTitle_;
    QLabel* selection_;
    QLabel* centre_;
    QLabel* message_;
    QSpinBox* amount_;
    QPushButton* form_;
    QPushButton* continue_;
};

}  // namespace corvel

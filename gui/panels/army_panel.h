// The army panel: the army headquarters' state and its orders that act at once, the objective
// picked on the map ("Set objective") and the corps it follows ("Attach to corps"). The army's
// supply controls take their place below, in `SupplyArea`.
#pragma once

#include "gui/panels/order_panel.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace corvel {

class TArmyPanel : public OrderPanel {
    Q_OBJECT
  public:
    TArmyPanel(Game& game, SoundEffects* sounds = nullptr, QWidget* parent = nullptr);

    void SetArmy(int army);
    int ArmyIndex() const { return army_; }
    void Refresh() override;
    void ShowPicking(bool objective, bool retreatTown) override;

    QPushButton* AHQSetObjBtn() const { return setObjective_; }
    QPushButton* AttachToCorpsBtn() const { return attach_; }
    QLabel* Heading() const { return heading_; }
    QLabel* ObjectiveTxt() const { return objective_; }
    QLabel* AttachedTxt() const { return attached_; }
    // The place of the army's supply controls.
    QVBoxLayout* SupplyArea() const { return supplyArea_; }

  private:
    void AttachToCorpsBtnClick();

    int army_ = 0;
    QLabel* heading_;
    QLabel* admin_ = nullptr;
    QLabel* war_ = nullptr;
    QLabel* objective_ = nullptr;
    QLabel* attached_ = nullptr;
    QLabel* loc_ = nullptr;
    QLabel* centre_ = nullptr;
    QLabel* hospital_ = nullptr;
    QLabel* replacements_ = nullptr;
    QLabel* forces_ = nullptr;
    QPushButton* setObjective_;
    QPushButton* attach_;
    QVBoxLayout* supplyArea_;
};

}  // namespace corvel

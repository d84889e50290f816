// The corps panel: the corps' state as its owner knows it, and the orders composed for it: the
// objective and the retreat town picked on the map, the march to the guns, a rest day, the
// march urgency and the stance on contact, the supply depot, and "Send orders", which shows the
// send dialog. A corps seen to be shattered is offered only what it may still be told.
#pragma once

#include <array>

#include "gui/panels/order_panel.h"

class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace corvel {

class AssetStore;

class TCorpsPanel : public OrderPanel {
    Q_OBJECT
  public:
    TCorpsPanel(Game& game, SoundEffects* sounds = nullptr, AssetStore* assets = nullptr,
                QWidget* parent = nullptr);

    // Opens the panel's record: the order in force becomes the start of the new one.
    void SetCorps(int corps);
    int CorpsIndex() const { return corps_; }
    void Refresh() override;
    void ShowPicking(bool objective, bool retreatTown) override;

    QPushButton* CHQSetObjBtn() const { return setObjective_; }
    QPushButton* CHQSetRetreatBtn() const { return setRetreat_; }
    QPushButton* CHQToTheGunsBtn() const { return toTheGuns_; }
    QPushButton* CHQRestBtn() const { return rest_; }
    QToolButton* MarchBtn() const { return march_; }
    QToolButton* ContactBtn() const { return contact_; }
    // March1Mnu..March3Mnu and Contact1Mnu..Contact3Mnu (n = 1..3).
    QAction* MarchMnu(int n) const { return marchItems_[static_cast<std::size_t>(n)]; }
    QAction* ContactMnu(int n) const { return contactItems_[static_cast<std::size_t>(n)]; }
    QComboBox* SupplyDepotBox() const { return supply_; }
    QPushButton* ViewUnitsBtn() const { return viewUnits_; }
    QPushButton* CHQSendOrdersBtn() const { return send_; }
    QLabel* Heading() const { return heading_; }
    QLabel* NewOrderTxt() const { return newOrder_; }
    QLabel* ObjectiveTxt() const { return objective_; }
    QLabel* OnTheWayTxt() const { return onTheWay_; }

  private:
    void FillSupplyDepots();
    void SupplyDepotChosen(int row);
    void SendOrdersClick();

    AssetStore* assets_;
    int corps_ = 0;
    QLabel* heading_;
    QLabel* strength_ = nullptr;
    QLabel* morale_ = nullptr;
    QLabel* fatigue_ = nullptr;
    QLabel* stress_ = nullptr;
    QLabel* supplies_ = nullptr;
    QLabel* source_ = nullptr;
    QLabel* stance_ = nullptr;
    QLabel* urgency_ = nullptr;
    QLabel* objective_ = nullptr;
    QLabel* retreat_ = nullptr;
    QLabel* newOrder_ = nullptr;
    QLabel* onTheWay_ = nullptr;
    QPushButton* setObjective_;
    QPushButton* setRetreat_;
    QPushButton* toTheGuns_;
    QPushButton* rest_;
    QToolButton* march_;
    QToolButton* contact_;
    std::array<QAction*, 4> marchItems_{};
    std::array<QAction*, 4> contactItems_{};
    QComboBox* supply_;
    std::vector<int> supplyValues_;  // the value of each line of the depot list
    QPushButton* viewUnits_;
    QPushButton* send_;
};

}  // namespace corvel

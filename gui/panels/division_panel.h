// The division panel: the division's state as its owner knows it, the orders composed for it
// (objective picked on the map, stance, bridge work, march urgency) sent by "Send orders", and
// the changes that act at once: detach or reattach, a replacement from the army's pool, and a
// transfer to another corps.
#pragma once

#include <array>

#include "gui/panels/order_panel.h"

class QAction;
class QLabel;
class QPushButton;
class QToolButton;

namespace corvel {

class TDivisionPanel : public OrderPanel {
    Q_OBJECT
  public:
    TDivisionPanel(Game& game, SoundEffects* sounds = nullptr, QWidget* parent = nullptr);

    void SetDivision(int division);
    int DivisionIndex() const { return division_; }
    void Refresh() override;
    void ShowPicking(bool objective, bool retreatTown) override;

    QPushButton* DvnObjBtn() const { return setObjective_; }
    QToolButton* DvnStanceBtn() const { return stance_; }
    QToolButton* MarchUrgencyBtn() const { return urgency_; }
    // The stance menu: 1 "Fallback", 2 "Defend", 3 "Engage/Screen", 4 "Build Bridge",
    // 5 "Blow Bridge".
    QAction* StanceItem(int n) const { return stanceItems_[static_cast<std::size_t>(n)]; }
    // The urgency menu: 1 "Cautious", 2 "Slow", 3 "Regular", 4 "Quick", 5 "Forced".
    QAction* UrgencyItem(int n) const { return urgencyItems_[static_cast<std::size_t>(n)]; }
    QPushButton* DvnDetachBtn() const { return detach_; }
    QPushButton* DvnReplaceBtn() const { return replace_; }
    QPushButton* DvnTransferBtn() const { return transfer_; }
    QPushButton* DvnSendOrdersBtn() const { return send_; }
    QLabel* Heading() const { return heading_; }
    QLabel* StrengthTxt() const { return strength_; }
    QLabel* NewOrderTxt() const { return newOrder_; }

  private:
    void BridgeWork(bool repair);
    void DvnDetachBtnClick();
    void DvnReplaceBtnClick();
    void DvnTransferBtnClick();
    void SendOrdersClick();

    int division_ = 0;
    QLabel* heading_;
    QLabel* serves_;
    QLabel* strength_ = nullptr;
    QLabel* losses_ = nullptr;
    QLabel* morale_ = nullptr;
    QLabel* fatigue_ = nullptr;
    QLabel* supplied_ = nullptr;
    QLabel* quality_ = nullptr;
    QLabel* stanceNow_ = nullptr;
    QLabel* urgencyNow_ = nullptr;
    QLabel* objective_ = nullptr;
    QLabel* newOrder_ = nullptr;
    QLabel* onTheWay_ = nullptr;
    QPushButton* setObjective_;
    QToolButton* stance_ = nullptr;
    QToolButton* urgency_ = nullptr;
    std::array<QAction*, 6> stanceItems_{};
    std::array<QAction*, 6> urgencyItems_{};
    QPushButton* detach_;
    QPushButton* replace_;
    QPushButton* transfer_;
    QPushButton* send_;
};

}  // namespace corvel

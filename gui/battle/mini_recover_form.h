// The result entry of a battle fought at the table: the result, then each side's divisions, each
// updated with what is left of its strength, its fatigue and its morale. Closed only by
// "Finished", which shows once a result is chosen and both sides' lists have been seen.
#pragma once

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace corvel {

class Game;

class TMiniRecoverForm : public QDialog {
    Q_OBJECT
  public:
    TMiniRecoverForm(Game& game, int battle, QWidget* parent = nullptr);

    QPushButton* VictoryBtn(int result) const;  // 1 French, 2 Coalition, 3 no clear decision
    QPushButton* ShowBtn(int side) const;       // 1 "French", 2 "Coalition"
    QSpinBox* BattleTimeSpinEdit() const { return battleTime_; }
    QLabel* HoursTxt() const { return hoursTxt_; }
    QListWidget* MiniUnitLB() const { return units_; }
    QLabel* DvnLabel() const { return dvnLabel_; }
    QSpinBox* StrengthSpin() const { return strength_; }
    QSpinBox* FatigueSpin() const { return fatigue_; }
    QComboBox* MoraleCB() const { return morale_; }
    QPushButton* UpdateBtn() const { return update_; }
    QPushButton* ExitMiniRecoverBtn() const { return finished_; }
    QLabel* MessageLbl() const { return message_; }
    int ShownSide() const { return shownSide_; }
    int SelectedDivision() const { return selected_; }

  public slots:
    // The form closes only through "Finished".
    void reject() override {}

  private:
    void VictoryBtnClick(int result);
    void ShowBtnClick(int side);
    void MiniUnitLBClick();
    void UpdateButtonClick();
    void ExitMiniRecoverBtnClick();
    void HideDivisionControls();
    void Click();

    Game& game_;
    int battle_ = 0;
    int shownSide_ = 0;
    int selected_ = 0;
    bool frenchShown_ = false;
    bool coalitionShown_ = false;

    QButtonGroup* results_ = nullptr;
    QPushButton* victory_[4] = {};
    QPushButton* show_[3] = {};
    QLabel* lengthLbl_ = nullptr;
    QSpinBox* battleTime_ = nullptr;
    QLabel* hoursTxt_ = nullptr;
    QListWidget* units_ = nullptr;
    QLabel* dvnLabel_ = nullptr;
    QSpinBox* strength_ = nullptr;
    QSpinBox* fatigue_ = nullptr;
    QComboBox* morale_ = nullptr;
    QPushButton* update_ = nullptr;
    QPushButton* finished_ = nullptr;
    QLabel* message_ = nullptr;
};

}  // namespace corvel

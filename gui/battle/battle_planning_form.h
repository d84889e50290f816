// The planning form: the side's command rating, the battle's rounds, the forces it has on the
// field and on the way, and the plan panel of its role (attack or defence) with "Miniatures".
// Every plan goes through the rules' CanChoosePlan; a refused plan says why.
#pragma once

#include <QDialog>
#include <map>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace corvel {

class Game;
class SoundEffects;

class TBattlePlanningForm : public QDialog {
    Q_OBJECT
  public:
    // For the battle CurrentBattle names, planned by `side`.
    TBattlePlanningForm(Game& game, int side, SoundEffects* sounds, QWidget* parent = nullptr);

    // The plan button: chooses the plan when the rules allow it, else says why.
    void PlanBtnClick(int plan);
    void OKBtnClick();

    QLabel* CmndPtsTxt() const { return cmndPts_; }
    QLabel* NmbrRoundsTxt() const { return rounds_; }
    QListWidget* StartForcesLB() const { return forces_; }
    QGroupBox* AttackPlanPanel() const { return attack_; }
    QGroupBox* DefendPlanPanel() const { return defend_; }
    QLabel* TextPlan() const { return textPlan_; }
    QLabel* RefusalTxt() const { return refusal_; }
    QPushButton* OKBtn() const { return ok_; }
    // The button of a plan on the panel shown (Miniatures: the shown panel's).
    QPushButton* PlanButton(int plan) const;

  protected:
    // Escape and the close box act as "OK" once a plan is chosen, and do nothing before.
    void reject() override;

  private:
    QGroupBox* BuildPanel(const QString& name, const QString& title,
                          std::initializer_list<int> plans, const QStringList& table);
    void Play(int effect);

    Game& game_;
    int side_;
    SoundEffects* sounds_;
    QLabel* cmndPts_ = nullptr;
    QLabel* rounds_ = nullptr;
    QListWidget* forces_ = nullptr;
    QGroupBox* attack_ = nullptr;
    QGroupBox* defend_ = nullptr;
    QLabel* textPlan_ = nullptr;
    QLabel* refusal_ = nullptr;
    QPushButton* ok_ = nullptr;
    std::map<std::pair<QGroupBox*, int>, QPushButton*> buttons_;
};

}  // namespace corvel

// The victory screen: the balance on its scale between the two sides' decisive marks, the
// losses of each side, and the state of the campaign or, once the scenario has ended, the
// verdict. Opened by "Victory report", the key v and the end of the game.
#pragma once

#include <QDialog>
#include <QWidget>

#include "engine/admin/victory_report.h"

class QLabel;
class QPushButton;

namespace corvel {

// The scale from the Coalition's end (twice its decisive mark) to France's, with the bands of
// each degree of victory and a marker at the current balance.
class VictoryScale : public QWidget {
    Q_OBJECT
  public:
    VictoryScale(const VictoryReport& report, const VictoryLedger& ledger,
                 QWidget* parent = nullptr);
    QSize sizeHint() const override { return {560, 96}; }
    // The x of a balance on the scale, clamped to its ends.
    int XOf(int points) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int low_;
    int high_;
    int points_;
    VictoryLedger ledger_;
};

class TVictoryForm : public QDialog {
    Q_OBJECT
  public:
    explicit TVictoryForm(const GameState& gs, QWidget* parent = nullptr);

    VictoryScale* Scale() const { return scale_; }
    QLabel* ScenarioEndsLbl() const { return scenarioEnds_; }
    QLabel* CurrentVpLbl() const { return currentVp_; }
    QLabel* StatusLbl() const { return status_; }
    // The figure shown beside a label ("French losses"), or "" when there is none.
    QString Figure(const QString& label) const;
    QPushButton* ContinueBtn() const { return continue_; }

  private:
    VictoryScale* scale_ = nullptr;
    QLabel* scenarioEnds_ = nullptr;
    QLabel* currentVp_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* continue_ = nullptr;
};

}  // namespace corvel

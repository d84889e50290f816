// The cavalry skirmish panel: both sides' horsemen, the hits each suffered and their average
// quality, morale and fatigue; the viewing side in the first column. Its "OK" closes it.
#pragma once

#include <QWidget>
#include <array>

#include "engine/combat/cavalry_skirmish.h"

class QLabel;
class QPushButton;

namespace corvel {

class CavBtlPanel : public QWidget {
    Q_OBJECT
  public:
    explicit CavBtlPanel(QWidget* parent = nullptr);

    // Fills the columns: the viewing side first (France when no side is viewing).
    void ShowFigures(const CavalrySkirmishFigures& figures, int viewingSide);

    QLabel* SideLbl(int column) const { return sideLbl_[Index(column)]; }
    QLabel* CavBtlStr(int column) const { return str_[Index(column)]; }
    QLabel* CavBtlLost(int column) const { return lost_[Index(column)]; }
    QLabel* CavBtlQualLbl(int column) const { return quality_[Index(column)]; }
    QLabel* CavBtlMrlLbl(int column) const { return morale_[Index(column)]; }
    QLabel* CavBtlFtgLbl(int column) const { return fatigue_[Index(column)]; }
    QPushButton* CavBtlExitBtn() const { return exit_; }

  signals:
    void exitClicked();

  private:
    static std::size_t Index(int column) { return column == 2 ? 1 : 0; }

    std::array<QLabel*, 2> sideLbl_{};
    std::array<QLabel*, 2> str_{};
    std::array<QLabel*, 2> lost_{};
    std::array<QLabel*, 2> quality_{};
    std::array<QLabel*, 2> morale_{};
    std::array<QLabel*, 2> fatigue_{};
    QPushButton* exit_ = nullptr;
};

}  // namespace corvel

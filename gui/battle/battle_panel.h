// The battle panel of the main window: the commanders of both sides, their strengths and losses
// per arm (the viewing side in column 1), the memo of a battle's replay, and the three
// "Continue" buttons of the solitaire phase, the two-player planning and the replay.
#pragma once

#include <QWidget>
#include <array>

#include "engine/combat/tactical_screen.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace corvel {

class BattlePanel : public QWidget {
    Q_OBJECT
  public:
    explicit BattlePanel(QWidget* parent = nullptr);

    // Fills column 1 with the viewing side, column 2 with the other. Losses show only once the
    // battle is decided; before, all six read 0.
    void ShowColumns(const BattleColumn& own, const BattleColumn& other, bool decided);

    QLabel* SideLbl(int column) const { return side_[Index(column)]; }
    QLabel* BtlInfStrLbl(int column) const { return infStr_[Index(column)]; }
    QLabel* BtlCavStrLbl(int column) const { return cavStr_[Index(column)]; }
    QLabel* BtlArtyStrLbl(int column) const { return artyStr_[Index(column)]; }
    QLabel* BtlInfLostLbl(int column) const { return infLost_[Index(column)]; }
    QLabel* BtlCavLostLbl(int column) const { return cavLost_[Index(column)]; }
    QLabel* BtlArtyLostLbl(int column) const { return artyLost_[Index(column)]; }
    QPlainTextEdit* BattlePlaybackMemo() const { return memo_; }
    QPushButton* SelectBattleTypeBtn() const { return select_; }
    QPushButton* PBEMSelectBattleTypeBtn() const { return pbemSelect_; }
    QPushButton* BattlePlaybackDoneBtn() const { return playbackDone_; }
    // Hides the three buttons and the memo.
    void HideButtons();

  private:
    static std::size_t Index(int column) { return column == 2 ? 1 : 0; }

    std::array<QLabel*, 2> side_{};
    std::array<QLabel*, 2> infStr_{};
    std::array<QLabel*, 2> cavStr_{};
    std::array<QLabel*, 2> artyStr_{};
    std::array<QLabel*, 2> infLost_{};
    std::array<QLabel*, 2> cavLost_{};
    std::array<QLabel*, 2> artyLost_{};
    QPlainTextEdit* memo_ = nullptr;
    QPushButton* select_ = nullptr;
    QPushButton* pbemSelect_ = nullptr;
    QPushButton* playbackDone_ = nullptr;
};

}  // namespace corvel

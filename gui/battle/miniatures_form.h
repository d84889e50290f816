// The description of a battle sent to the table: a borderless black form with who attacks, the
// start hour, the ground and the rivers, and one line per division of each side, closed by "OK".
#pragma once

#include <QDialog>

#include "engine/combat/off_game_description.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace corvel {

class Frontend;

class TMiniaturesForm : public QDialog {
    Q_OBJECT
  public:
    // `sounds` plays the click of "OK"; none in tests that do not listen.
    TMiniaturesForm(const OffGameDescription& description, Frontend* sounds,
                    QWidget* parent = nullptr);

    QLabel* AggressorTxt() const { return aggressor_; }
    QLabel* HoursTxt() const { return hours_; }
    QLabel* TerrainTxt() const { return terrain_; }
    QLabel* RiverTxt() const { return river_; }
    QPlainTextEdit* FrenchMemo() const { return french_; }
    QPlainTextEdit* CoalitionMemo() const { return coalition_; }
    QPushButton* BattleOverBtn() const { return ok_; }

  private:
    void BattleOverBtnClick();

    Frontend* sounds_ = nullptr;
    QLabel* aggressor_ = nullptr;
    QLabel* hours_ = nullptr;
    QLabel* terrain_ = nullptr;
    QLabel* river_ = nullptr;
    QPlainTextEdit* french_ = nullptr;
    QPlainTextEdit* coalition_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace corvel

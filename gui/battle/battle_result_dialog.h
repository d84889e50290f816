// The result of a pitched battle: its picture (victory, defeat or draw as the viewing side sees
// it), the result in white over it, and the victory or defeat sound.
#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QPushButton;

namespace corvel {

class AssetStore;
class SoundEffects;

// The picture of a result for the viewing side: Winner 3 is a draw, 1 and 2 the side that won.
std::string BattleResultPicture(int winner, int viewingSide);
// The sound of a result for the viewing side: victory (7) for its own win, defeat (6) otherwise.
int BattleResultSound(int winner, int viewingSide);

class TBattleResultDialog : public QDialog {
    Q_OBJECT
  public:
    TBattleResultDialog(AssetStore& assets, int winner, int viewingSide, const QString& text,
                        QWidget* parent = nullptr);

    QLabel* MsgTxt() const { return text_; }
    QPushButton* OkButton() const { return ok_; }
    const std::string& PictureName() const { return picture_; }

  private:
    std::string picture_;
    QLabel* text_ = nullptr;
    QPushButton* ok_ = nullptr;
};

// Plays the result's sound and shows the dialog, when a side is viewing.
void ShowBattleResult(AssetStore& assets, SoundEffects& sounds, int winner, int viewingSide,
                      bool interactive, QWidget* parent);

}  // namespace corvel

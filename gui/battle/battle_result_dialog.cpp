/*
 * Picks a battle result's picture and sound from the winner and the viewing side, and shows the
 * result text over that picture in a modal dialog with an "OK" button. BattleResultPicture chooses
 * among the victory, defeat and draw backgrounds, and BattleResultSound chooses the victory or
 * defeat effect. ShowBattleResult ties them together: it plays the sound for any viewing side and
 * builds and runs the dialog only when interactive. The dialog keeps the chosen picture name for
 * PictureName.
 */
#include "gui/battle/battle_result_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/combat/battle_records.h"
#include "engine/combat/battle_rounds.h"
#include "engine/core/frontend.h"
#include "gui/asset_store.h"
#include "gui/sound_effects.h"

namespace corvel {

namespace {
// The size the picture is requested at from the asset store; the label then takes the size of the
// pixmap it actually gets.
constexpr QSize kResultPicture(480, 320);
}

std::string BattleResultPicture(int winner, int viewingSide) {
    // Each winning side has a pair of pictures, and the first of each pair is the one a French
    // viewer gets.
    const bool french = viewingSide == kSideFrance;
    switch (winner) {
        case kSideFrance:
            return french ? "graphics\\backgrounds\\BattleFranceVictoryBackg.bmp"
                          : "graphics\\backgrounds\\BattleFranceDefeatBackg.bmp";
        case kSideCoalition:
            return french ? "graphics\\backgrounds\\BattleCoalitionDefeatBackg.bmp"
                          : "graphics\\backgrounds\\BattleCoalitionVictoryBackg.bmp";
        // Any winner other than the two sides gets the draw picture.
        default:
            return "graphics\\backgrounds\\BattleEndsDrawBackg.bmp";
    }
}

int BattleResultSound(int winner, int viewingSide) {
    // Victory only when the winner is a real side and equals the viewing side, so a draw plays the
    // defeat sound just as a loss does.
    return static_cast<int>(IsSide(winner) && winner == viewingSide ? SoundEffect::BattleVictory
                                                                    : SoundEffect::BattleDefeat);
}

TBattleResultDialog::TBattleResultDialog(AssetStore& assets, int winner, int viewingSide,
                                         const QString& text, QWidget* parent)
    : QDialog(parent), picture_(BattleResultPicture(winner, viewingSide)) {
    setObjectName("TBattleResultDialog");
    setWindowTitle("Battle");
    setModal(true);
    auto* picture = new QLabel;
    picture->setObjectName("ResultPicture");
    picture->setPixmap(QPixmap::fromImage(assets.Picture(picture_, kResultPicture)));
    picture->setFixedSize(picture->pixmap().size());
    // The text label is a child of the picture label rather than of the layout, so it is drawn on
    // top of the picture.
    text_ = new QLabel(text, picture);
    text_->setObjectName("MsgTxt");
    text_->setAlignment(Qt::AlignCenter);
    text_->setStyleSheet(
        "color: white; background: rgba(0, 0, 0, 110); font-size: 20px;"
        "font-weight: bold; padding: 8px;");
    // A band 52 pixels high that ends 12 pixels above the bottom; for a picture 320 high it spans
    // y 256 to 308.
    text_->setGeometry(0, picture->height() - 64, picture->width(), 52);
    ok_ = new QPushButton("OK");
    ok_->setObjectName("OkButton");
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture);
    layout->addWidget(ok_, 0, Qt::AlignHCenter);
}

void ShowBattleResult(AssetStore& assets, SoundEffects& sounds, int winner, int viewingSide,
                      bool interactive, QWidget* parent) {
    // With no viewing side there is neither a sound nor a dialog.
    if (!IsSide(viewingSide)) return;
    sounds.Play(BattleResultSound(winner, viewingSide));
    // When not interactive, only the sound plays.
    if (!interactive) return;
    TBattleResultDialog dialog(assets, winner, viewingSide,
                               QString::fromUtf8(BattleResultText(winner).data(),
                                                 static_cast<int>(BattleResultText(winner).size())),
                               parent);
    // Blocks until "OK" accepts the dialog or it is otherwise closed.
    dialog.exec();
}

}  // namespace corvel

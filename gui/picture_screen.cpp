/*
 * Shows one picture from the asset store, centred on a black, frameless, maximised splash window
 * painted at once.
 */
#include "gui/picture_screen.h"

#include <QApplication>
#include <QPainter>

#include "gui/asset_store.h"

namespace corvel {

PictureScreen::PictureScreen(AssetStore& assets, const char* pictureName, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::SplashScreen),
      picture_(assets.Picture(pictureName, {800, 300})) {
    // Painting is declared opaque because paintEvent fills the whole rectangle black first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureScreen::ShowAndPaint() {
    showMaximized();
    repaint();
    QApplication::processEvents();
}

void PictureScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // Centres the image: a 1920-pixel-wide window and an 800-pixel-wide picture give x = 560.
    const QPoint at((width() - picture_.width()) / 2, (height() - picture_.height()) / 2);
    painter.drawImage(at, picture_);
}

}  // namespace corvel

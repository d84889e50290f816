#include "gui/strategic_map_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "gui/theme.h"

namespace corvel {

StrategicMapView::StrategicMapView(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::CrossCursor);
}

void StrategicMapView::SetPicture(const QImage& picture) {
    picture_ = picture;
    setFixedSize(picture_.size());
    update();
}

void StrategicMapView::SetViewFrame(const QRect& frame) {
    if (frame == frame_) return;
    frame_ = frame;
    update();
}

void StrategicMapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
    if (frame_.isEmpty()) return;
    // A dark edge under a gold one, so that the frame shows on light and dark ground alike.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 160), 3));
    painter.drawRect(frame_);
    painter.setPen(QPen(theme::kGold, 1));
    painter.drawRect(frame_);
}

void StrategicMapView::mousePressEvent(QMouseEvent* event) {
    emit pressed(event->position().toPoint());
}

}  // namespace corvel

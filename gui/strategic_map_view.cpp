#include "gui/strategic_map_view.h"

#include <QMouseEvent>
#include <QPainter>

namespace corvel {

StrategicMapView::StrategicMapView(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::CrossCursor);
}

void StrategicMapView::SetPicture(const QImage& picture) {
    picture_ = picture;
    setFixedSize(picture_.size());
    update();
}

void StrategicMapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

void StrategicMapView::mousePressEvent(QMouseEvent* event) {
    emit pressed(event->position().toPoint());
}

}  // namespace corvel

/*
 * MapCanvas paints the map through MapDisplay and turns the mouse into signals, while MapView
 * scrolls it. A press on a picture is reported at once. A left press elsewhere starts a drag: each
 * move emits a screen-pixel delta that MapView adds to its scroll position, and a release with no
 * move becomes a map click. Scroll bar changes call HoverAgain, so the hover read-out follows the
 * map under a resting mouse.
 */
#include "gui/map_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include "engine/map/hex_geometry.h"
#include "gui/map_display.h"

namespace corvel {

MapCanvas::MapCanvas(const MapDisplay& display, QWidget* parent)
    : QWidget(parent), display_(display) {
    setFixedSize(kMapPixelWidth, kMapPixelHeight);
    setMouseTracking(true);
    // With this attribute Qt does not clear the background first, so Paint must cover every pixel
    // of the area it is given.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MapCanvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The canvas is exactly map-sized, so the event rectangle is already in map pixels.
    display_.Paint(painter, event->rect());
}

void MapCanvas::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (const MapSprite* picture = display_.PictureAt(at)) {
        emit pictureClicked(picture, event->button());
        // A press on a picture never starts a drag.
        return;
    }
    if (event->button() == Qt::LeftButton) {
        dragging_ = true;
        dragMoved_ = false;
        // Screen coordinates are used because scrolling moves the canvas under the mouse, which
        // would shift local positions.
        dragFrom_ = event->globalPosition().toPoint();
    } else {
        emit mapClicked(at, event->button());
    }
}

void MapCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_) {
        const QPoint now = event->globalPosition().toPoint();
        if (now != dragFrom_) {
            dragMoved_ = true;
            // Moving the mouse 10 pixels right gives a delta of (-10, 0), which lowers the scroll
            // value so that the map follows the mouse.
            emit dragged(dragFrom_ - now);
            dragFrom_ = now;
        }
        return;
    }
    hovering_ = true;
    hoverGlobal_ = event->globalPosition().toPoint();
    ReadOut(event->position().toPoint());
}

void MapCanvas::ReadOut(QPoint mapPixel) {
    if (const MapSprite* picture = display_.PictureAt(mapPixel))
        emit pictureHovered(picture);
    else
        emit mapHovered(mapPixel);
}

void MapCanvas::HoverAgain() {
    if (!hovering_ || dragging_) return;
    // The stored screen point is mapped into the canvas's new position after a scroll.
    ReadOut(mapFromGlobal(hoverGlobal_));
}

void MapCanvas::leaveEvent(QEvent* event) {
    hovering_ = false;
    QWidget::leaveEvent(event);
}

void MapCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging_) return;
    dragging_ = false;
    // A left press released without moving counts as a plain map click.
    if (!dragMoved_) emit mapClicked(event->position().toPoint(), event->button());
}

MapView::MapView(const MapDisplay& display, QWidget* parent)
    : QScrollArea(parent), canvas_(new MapCanvas(display)) {
    setWidget(canvas_);
    // The canvas keeps its fixed map size, so the scroll bars span the whole map.
    setWidgetResizable(false);
    setFrameShape(QFrame::NoFrame);
    setBackgroundRole(QPalette::Dark);
    connect(canvas_, &MapCanvas::dragged, this,
            [this](QPoint delta) { SetScrollPosition(ScrollPosition() + delta); });
    // The map moves under a resting mouse when the keys or the strategic map scroll it.
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, canvas_, &MapCanvas::HoverAgain);
}

QPoint MapView::ScrollPosition() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void MapView::SetScrollPosition(QPoint position) {
    horizontalScrollBar()->setValue(position.x());
    verticalScrollBar()->setValue(position.y());
}

QSize MapView::ViewSize() const {
    return viewport()->size();
}

void MapView::Refresh() {
    canvas_->update();
}

}  // namespace corvel

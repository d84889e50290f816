// The map scroll box: a scroll area over a canvas the size of the whole map that paints only the
// part in view, reads out the hex under the mouse and lets the player drag the map.
#pragma once

#include <QPoint>
#include <QScrollArea>
#include <QWidget>

namespace corvel {

class MapDisplay;
struct MapSprite;

class MapCanvas : public QWidget {
    Q_OBJECT
  public:
    MapCanvas(const MapDisplay& display, QWidget* parent = nullptr);

    // Reads out again what lies under the resting mouse, after the map moved beneath it
    // (scrolling) or the pictures changed (a redraw).
    void HoverAgain();

  signals:
    // The mouse is over a map pixel (no picture there) or over a picture.
    void mapHovered(QPoint mapPixel);
    void pictureHovered(const corvel::MapSprite* picture);
    void mapClicked(QPoint mapPixel, Qt::MouseButton button);
    void pictureClicked(const corvel::MapSprite* picture, Qt::MouseButton button);
    // The map is dragged by `delta` screen pixels.
    void dragged(QPoint delta);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    void ReadOut(QPoint mapPixel);

    const MapDisplay& display_;
    bool hovering_ = false;
    QPoint hoverGlobal_;  // where the mouse rests, in screen coordinates
    bool dragging_ = false;
    bool dragMoved_ = false;
    QPoint dragFrom_;
};

class MapView : public QScrollArea {
    Q_OBJECT
  public:
    MapView(const MapDisplay& display, QWidget* parent = nullptr);

    MapCanvas* Canvas() const { return canvas_; }
    QPoint ScrollPosition() const;
    void SetScrollPosition(QPoint position);
    // The visible part of the map, in pixels.
    QSize ViewSize() const;
    // Repaints what is in view.
    void Refresh();

  private:
    MapCanvas* canvas_;
};

}  // namespace corvel

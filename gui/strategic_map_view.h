// The strategic overview inside its floating panel: a small picture of the whole map with the
// divisions and towns marked and a frame round the part of the map in view; a press on it asks
// the main map to scroll there.
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

namespace corvel {

class StrategicMapView : public QWidget {
    Q_OBJECT
  public:
    explicit StrategicMapView(QWidget* parent = nullptr);
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }
    void SetViewFrame(const QRect& frame);
    QRect ViewFrame() const { return frame_; }

  signals:
    void pressed(QPoint at);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QImage picture_;
    QRect frame_;
};

}  // namespace corvel

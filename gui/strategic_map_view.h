// The strategic overview inside its floating panel: a small picture of the whole map with the
// divisions marked; a press on it asks the main map to scroll there.
#pragma once

#include <QImage>
#include <QWidget>

namespace corvel {

class StrategicMapView : public QWidget {
    Q_OBJECT
  public:
    explicit StrategicMapView(QWidget* parent = nullptr);
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

  signals:
    void pressed(QPoint at);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QImage picture_;
};

}  // namespace corvel

// The start-up pictures: a borderless, maximised black form with one centred picture. The
// splash shows the publisher's header, the title form the game's title.
#pragma once

#include <QImage>
#include <QWidget>

namespace corvel {

class AssetStore;

class PictureScreen : public QWidget {
    Q_OBJECT
  public:
    PictureScreen(AssetStore& assets, const char* pictureName, QWidget* parent = nullptr);
    // Shows the form maximised and paints it at once.
    void ShowAndPaint();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage picture_;
};

class TQuorvantScreen : public PictureScreen {
    Q_OBJECT
  public:
    explicit TQuorvantScreen(AssetStore& assets)
        : PictureScreen(assets, "graphics\\backgrounds\\Quorvant Header.bmp") {}
};

class TTitlePageScreen : public PictureScreen {
    Q_OBJECT
  public:
    explicit TTitlePageScreen(AssetStore& assets)
        : PictureScreen(assets, "graphics\\backgrounds\\KelTitle.bmp") {}
};

}  // namespace corvel

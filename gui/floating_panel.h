// A floating panel over the map: a titled frame with a move button that sends it between the
// top and the bottom of the map and a hide button. The army, corps and division panels fill
// their content area with their orders controls.
#pragma once

#include <QFrame>

class QLabel;
class QToolButton;

namespace corvel {

class FloatingPanel : public QFrame {
    Q_OBJECT
  public:
    FloatingPanel(const QString& title, QWidget* parent = nullptr);

    QWidget* Content() const { return content_; }
    QToolButton* MoveButton() const { return move_; }
    QToolButton* HideButton() const { return hide_; }

    // The two tops the move button toggles between. At the lower one the panel is lifted so
    // that its bottom stays above `bottomLimit` (the map's lower edge), however tall it is.
    void SetTops(int upper, int lower, int bottomLimit);
    bool AtTop() const { return atTop_; }
    void ToggleTop();
    // Takes the size its content asks for, keeping its right edge where it was.
    void FitToContent();
    void SetArrowGlyphs(const QImage& down, const QImage& up, const QImage& hide);

  signals:
    void buttonPressed();

  protected:
    // A panel that grows keeps inside the map.
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Settle();

    QLabel* title_;
    QWidget* content_;
    QToolButton* move_;
    QToolButton* hide_;
    int upper_ = 56;
    int lower_ = 56;
    int bottomLimit_ = 1 << 20;
    bool atTop_ = true;
    QIcon downIcon_;
    QIcon upIcon_;
};

}  // namespace corvel

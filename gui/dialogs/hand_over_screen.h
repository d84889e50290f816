// The screen between two players' turns: it covers the whole main window, so that nothing of the
// map, the panels or the notices of the side that has just played shows, and names the player
// who takes over ("Coalition player turn, switch positions"). "Continue" goes on to that
// player's password; "Save game" keeps the game as it stands at the hand-over.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace corvel {

class THandOverScreen : public QWidget {
    Q_OBJECT
  public:
    // A child of the window it covers; hidden until Present.
    explicit THandOverScreen(QWidget* window);

    // Covers the window with the text; `canContinue` false leaves only "Save game" (a hand-over
    // that could not write its file).
    void Present(const QString& text, const QString& detail, bool canContinue = true);
    void Withdraw();

    QLabel* BannerLbl() const { return banner_; }
    QLabel* DetailLbl() const { return detail_; }
    QPushButton* ContinueBtn() const { return continue_; }
    QPushButton* SaveGameBtn() const { return save_; }

  signals:
    void continueClicked();
    void saveClicked();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLabel* banner_ = nullptr;
    QLabel* detail_ = nullptr;
    QPushButton* continue_ = nullptr;
    QPushButton* save_ = nullptr;
};

}  // namespace corvel

// The battles' replay of a two-player game, one battle at a time: the lines its resolution wrote
// into the battle's log, read through and closed with "Continue".
#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace corvel {

class TBattleLogForm : public QDialog {
    Q_OBJECT
  public:
    TBattleLogForm(const QString& caption, const QStringList& lines, QWidget* parent = nullptr);

    QLabel* CaptionLbl() const { return caption_; }
    QPlainTextEdit* BattlePlaybackMemo() const { return memo_; }
    QPushButton* BattlePlaybackDoneBtn() const { return done_; }

  private:
    QLabel* caption_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    QPushButton* done_ = nullptr;
};

}  // namespace corvel

// The message dialog: one notice of the day, read and acknowledged with OK.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace corvel {

class TMsgDialog : public QDialog {
    Q_OBJECT
  public:
    explicit TMsgDialog(const QString& text, QWidget* parent = nullptr);

    QLabel* MsgTxt() const { return msgTxt_; }
    QPushButton* OkButton() const { return ok_; }

  private:
    QLabel* msgTxt_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace corvel

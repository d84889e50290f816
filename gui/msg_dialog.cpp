/*
 * Builds a modal notice with centred, word-wrapped text above a centred OK button that accepts the
 * dialog.
 */
#include "gui/msg_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvel {

TMsgDialog::TMsgDialog(const QString& text, QWidget* parent) : QDialog(parent) {
    setObjectName("TMsgDialog");
    setWindowTitle("Corvel");
    setModal(true);
    msgTxt_ = new QLabel(text);
    msgTxt_->setObjectName("MsgTxt");
    msgTxt_->setWordWrap(true);
    // Long text wraps at no less than this width rather than making a tall, narrow dialog.
    msgTxt_->setMinimumWidth(320);
    msgTxt_->setAlignment(Qt::AlignCenter);
    ok_ = new QPushButton("OK");
    ok_->setObjectName("OKBtn");
    // As the default button, OK is pressed by Enter.
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(msgTxt_);
    layout->addLayout(buttons);
}

}  // namespace corvel

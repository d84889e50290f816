/*
 * Builds the modal replay dialog for one battle: a bold caption over a read-only text box that
 * holds the log lines, and a "Continue" button that accepts the dialog.
 */
#include "gui/dialogs/battle_log_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvel {

TBattleLogForm::TBattleLogForm(const QString& caption, const QStringList& lines, QWidget* parent)
    : QDialog(parent) {
    setObjectName("TBattleLogForm");
    setWindowTitle("Battle playback");
    setModal(true);
    caption_ = new QLabel(caption);
    caption_->setObjectName("CaptionLbl");
    QFont bold = caption_->font();
    bold.setBold(true);
    caption_->setFont(bold);
    memo_ = new QPlainTextEdit;
    memo_->setObjectName("BattlePlaybackMemo");
    memo_->setReadOnly(true);
    // The lines are joined with newlines, one per row; an empty list leaves the box empty.
    memo_->setPlainText(lines.join('\n'));
    memo_->setMinimumSize(520, 360);
    done_ = new QPushButton("Continue");
    done_->setObjectName("BattlePlaybackDoneBtn");
    // As the default button, "Continue" is pressed by Enter.
    done_->setDefault(true);
    connect(done_, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(done_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption_);
    layout->addWidget(memo_);
    layout->addLayout(buttons);
}

}  // namespace corvel

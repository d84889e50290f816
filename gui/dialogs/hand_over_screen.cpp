/*
 * Builds the cover shown between turns and keeps it the size of its window. The constructor lays
 * out a large gold banner, a detail line and two buttons whose clicks are re-emitted as the
 * screen's own signals, then hides the screen and watches the window's events. Present fills the
 * text and brings the screen up over the window, Withdraw only hides it, and the event filter
 * follows window resizes while the screen shows.
 */
#include "gui/dialogs/hand_over_screen.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/theme.h"

namespace corvel {

THandOverScreen::THandOverScreen(QWidget* window) : QWidget(window) {
    setObjectName("THandOverScreen");
    setAttribute(Qt::WA_StyledBackground);
    // Auto-filling with the palette's Window colour makes this child opaque, so nothing of the
    // window beneath shows through.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, theme::kDeep);
    colours.setColor(QPalette::WindowText, theme::kInk);
    setPalette(colours);

    banner_ = new QLabel;
    banner_->setObjectName("BannerLbl");
    banner_->setAlignment(Qt::AlignCenter);
    banner_->setWordWrap(true);
    QFont big = banner_->font();
    big.setPointSize(big.pointSize() + 14);
    big.setBold(true);
    banner_->setFont(big);
    QPalette gold = banner_->palette();
    gold.setColor(QPalette::WindowText, theme::kGold);
    banner_->setPalette(gold);
    detail_ = new QLabel;
    detail_->setObjectName("DetailLbl");
    detail_->setAlignment(Qt::AlignCenter);
    detail_->setWordWrap(true);

    continue_ = new QPushButton("Continue");
    continue_->setObjectName("ContinueBtn");
    continue_->setDefault(true);
    save_ = new QPushButton("Save game");
    save_->setObjectName("SaveGameBtn");
    connect(continue_, &QPushButton::clicked, this, &THandOverScreen::continueClicked);
    connect(save_, &QPushButton::clicked, this, &THandOverScreen::saveClicked);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(continue_);
    buttons->addWidget(save_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addStretch(2);
    layout->addWidget(banner_);
    layout->addWidget(detail_);
    layout->addSpacing(24);
    layout->addLayout(buttons);
    layout->addStretch(3);
    hide();
    // Watching the parent lets eventFilter follow its resizes; the screen stays hidden until
    // Present.
    window->installEventFilter(this);
}

void THandOverScreen::Present(const QString& text, const QString& detail, bool canContinue) {
    banner_->setText(text);
    detail_->setText(detail);
    // An empty detail hides its label, so the banner alone stays centred between the stretches.
    detail_->setVisible(!detail.isEmpty());
    continue_->setVisible(canContinue);
    // The geometry is set on each Present because the window may have been resized while the
    // screen was hidden, when the filter does nothing.
    setGeometry(parentWidget()->rect());
    show();
    // Raising puts the screen above children of the window created after it.
    raise();
    (canContinue ? continue_ : save_)->setFocus();
}

void THandOverScreen::Withdraw() {
    hide();
}

bool THandOverScreen::eventFilter(QObject* watched, QEvent* event) {
    // The screen keeps covering the whole window when the window is laid out again.
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
        setGeometry(parentWidget()->rect());
    // Returning false lets the window handle its resize as usual.
    return false;
}

}  // namespace corvel

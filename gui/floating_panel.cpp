/*
 * Builds a framed panel: a heading row of title, move button and hide button sits above a content
 * widget. The panel keeps its vertical position on one of two tops. SetTops, ToggleTop and every
 * resize go through Settle, which moves the panel to its current top. Both buttons emit
 * buttonPressed before acting.
 */
#include "gui/floating_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace corvel {

FloatingPanel::FloatingPanel(const QString& title, QWidget* parent)
    : QFrame(parent),
      title_(new QLabel(title)),
      content_(new QWidget),
      move_(new QToolButton),
      hide_(new QToolButton) {
    setObjectName(title);
    setProperty("floating", true);
    setFrameShape(QFrame::StyledPanel);
    title_->setProperty("role", "heading");
    hide_->setToolTip("Hide this panel");
    move_->setArrowType(Qt::DownArrow);
    hide_->setText("x");
    auto* heading = new QHBoxLayout;
    heading->setContentsMargins(0, 0, 0, 0);
    heading->addWidget(title_, 1);
    heading->addWidget(move_);
    heading->addWidget(hide_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(heading);
    layout->addWidget(content_, 1);
    connect(move_, &QToolButton::clicked, this, [this] {
        emit buttonPressed();
        ToggleTop();
    });
    connect(hide_, &QToolButton::clicked, this, [this] {
        emit buttonPressed();
        hide();
    });
}

void FloatingPanel::SetTops(int upper, int lower, int bottomLimit) {
    upper_ = upper;
    lower_ = lower;
    bottomLimit_ = bottomLimit;
    Settle();
}

void FloatingPanel::ToggleTop() {
    atTop_ = !atTop_;
    Settle();
    if (!downIcon_.isNull())
        move_->setIcon(atTop_ ? downIcon_ : upIcon_);
    else
        move_->setArrowType(atTop_ ? Qt::DownArrow : Qt::UpArrow);
}

void FloatingPanel::FitToContent() {
    // Activating the layout first makes sizeHint reflect the current content; the new x is kept at
    // 0 or more.
    if (layout()) layout()->activate();
    const int right = x() + width();
    const QSize size = sizeHint();
    resize(size);
    move(std::max(0, right - size.width()), y());
}

void FloatingPanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    Settle();
}

void FloatingPanel::Settle() {
    // At the lower top the panel rises until its bottom meets bottomLimit_, but never above
    // upper_. Example: with upper 56, lower 400 and limit 600, height 150 gives 400, height 250
    // gives 350 and height 600 gives 56.
    const int top = atTop_ ? upper_ : std::max(upper_, std::min(lower_, bottomLimit_ - height()));
    move(x(), top);
    move_->setToolTip(atTop_ ? "Move this panel to the bottom of the map"
                             : "Move this panel to the top of the map");
}

void FloatingPanel::SetArrowGlyphs(const QImage& down, const QImage& up, const QImage& hide) {
    downIcon_ = QIcon(QPixmap::fromImage(down));
    upIcon_ = QIcon(QPixmap::fromImage(up));
    move_->setArrowType(Qt::NoArrow);
    // Icons replace the arrow, and from then on ToggleTop swaps icons, showing the down icon while
    // the panel is at the top.
    move_->setIcon(atTop_ ? downIcon_ : upIcon_);
    hide_->setText({});
    hide_->setIcon(QIcon(QPixmap::fromImage(hide)));
}

}  // namespace corvel

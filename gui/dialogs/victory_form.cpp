/*
 * Draws the victory balance and lays out the victory report dialog. VictoryScale copies the
 * report's two scale ends, the current points and the ledger's thresholds. It maps any balance to
 * an x with XOf, then paints coloured bands, a frame, the zero line, end labels and a marker.
 * TVictoryForm builds the report from the game state once, in its constructor. It stacks the
 * scale, the scenario-end text, a two-sided grid of figures, the current points, the status lines
 * and a Continue button that accepts the dialog. Figure finds a value label by the object name
 * that grid gave it.
 */
#include "gui/dialogs/victory_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace corvel {

namespace {

// Pixels kept clear at each end of the bar, so the bar runs from 24 to the width less 24.
constexpr int kScaleMargin = 24;
// The bar's top and height: the marker's pointer and points text use the 34 pixels above the bar,
// and the end labels sit below it.
constexpr int kBarTop = 34;
constexpr int kBarHeight = 22;

// The bands of the scale from the Coalition's end to France's, each with its colour: Austrian
// reds for the Coalition's degrees of victory, French blues for France's, parchment between.
struct Band {
    // from and to are balances on the scale, not pixels; paintEvent turns them into x positions
    // with XOf.
    int from;
    int to;
    QColor colour;
};

// Gives each label an object name so the dialog's accessors and Figure can find it; a point size
// of 0 keeps the default size.
QLabel* Text(const QString& text, const QString& name, int pointSize = 0, bool bold = false) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    QFont font = label->font();
    if (pointSize > 0) font.setPointSize(pointSize);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

}  // namespace

VictoryScale::VictoryScale(const VictoryReport& report, const VictoryLedger& ledger,
                           QWidget* parent)
    : QWidget(parent),
      low_(report.scaleCoalition),
      high_(report.scaleFrance),
      points_(report.points),
      ledger_(ledger) {
    setObjectName("VictoryScale");
    // sizeHint is fixed at 560 by 96, so the layout never squeezes the scale below that.
    setMinimumSize(sizeHint());
    // A record whose thresholds make no scale still draws one, around the balance.
    if (low_ >= high_) {
        // Keeps high_ above low_, because XOf divides by high_ - low_. Example: ends 10 and 5 with
        // points 7 give low_ 6 and high_ 8.
        low_ = std::min(low_, points_) - 1;
        high_ = std::max(high_, points_) + 1;
    }
}

// Scales a balance linearly between the margins. Example: low_ -20, high_ 20 and width 560 give a
// bar from 24 to 536. Then 0 maps to 24 + 20 * 512 / 40 = 280, and 50 is first clamped to 20 and
// maps to 536. The product is taken in long long so a wide scale cannot overflow int.
int VictoryScale::XOf(int points) const {
    const int left = kScaleMargin;
    const int right = width() - kScaleMargin;
    const int clamped = std::clamp(points, low_, high_);
    return left + static_cast<int>(static_cast<long long>(clamped - low_) * (right - left) /
                                   (high_ - low_));
}

void VictoryScale::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int left = XOf(low_);
    const int right = XOf(high_);
    // The seven bands run from low_ through the ledger's six thresholds to high_, in that order.
    const std::array<Band, 7> bands = {{
        {low_, ledger_.DecisiveCoalition, QColor(120, 22, 26)},
        {ledger_.DecisiveCoalition, ledger_.WinCoalition, QColor(168, 58, 50)},
        {ledger_.WinCoalition, ledger_.MarginalCoalition, QColor(212, 138, 116)},
        {ledger_.MarginalCoalition, ledger_.MarginalFrance, QColor(228, 216, 186)},
        {ledger_.MarginalFrance, ledger_.WinFrance, QColor(136, 164, 212)},
        {ledger_.WinFrance, ledger_.DecisiveFrance, QColor(68, 108, 188)},
        {ledger_.DecisiveFrance, high_, QColor(26, 52, 138)},
    }};
    // XOf clamps each end, so a band beyond the scale's ends, or one whose thresholds run
    // backwards, maps to no width and is skipped.
    for (const Band& band : bands) {
        const int from = XOf(band.from);
        const int to = XOf(band.to);
        if (to > from) painter.fillRect(QRect(from, kBarTop, to - from, kBarHeight), band.colour);
    }
    painter.setPen(QPen(QColor(60, 45, 30), 1));
    painter.drawRect(QRect(left, kBarTop, right - left, kBarHeight));
    // The even balance.
    const int zero = XOf(0);
    painter.drawLine(zero, kBarTop - 4, zero, kBarTop + kBarHeight + 4);

    // The ends of the scale and their values.
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    const int labelsTop = kBarTop + kBarHeight + 6;
    // The side names and the end values sit in 200-pixel boxes aligned to the bar's ends, with the
    // values one line lower; the 0 label shares the names' line.
    painter.drawText(QRect(left, labelsTop, 200, 20), Qt::AlignLeft | Qt::AlignTop, "Coalition");
    painter.drawText(QRect(right - 200, labelsTop, 200, 20), Qt::AlignRight | Qt::AlignTop,
                     "France");
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(QRect(left, labelsTop + 16, 200, 18), Qt::AlignLeft | Qt::AlignTop,
                     QString::number(low_));
    painter.drawText(QRect(right - 200, labelsTop + 16, 200, 18), Qt::AlignRight | Qt::AlignTop,
                     QString::number(high_));
    painter.drawText(QRect(zero - 30, labelsTop, 60, 18), Qt::AlignHCenter | Qt::AlignTop, "0");

    // The marker at the balance: a pointer above the bar and a line across it.
    const int x = XOf(points_);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(x, kBarTop, x, kBarTop + kBarHeight);
    QPainterPath pointer;
    pointer.moveTo(x, kBarTop - 1);
    pointer.lineTo(x - 7, kBarTop - 12);
    pointer.lineTo(x + 7, kBarTop - 12);
    pointer.closeSubpath();
    painter.fillPath(pointer, Qt::black);
    font.setBold(true);
    painter.setFont(font);
    // The points text fills the strip from the widget's top down to the pointer's base at kBarTop
    // - 12.
    painter.drawText(QRect(x - 40, 0, 80, kBarTop - 13), Qt::AlignHCenter | Qt::AlignBottom,
                     QString::number(points_));
}

TVictoryForm::TVictoryForm(const GameState& gs, QWidget* parent) : QDialog(parent) {
    setObjectName("TVictoryForm");
    setWindowTitle("Victory Report");
    setModal(true);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(238, 228, 204));
    palette.setColor(QPalette::WindowText, QColor(40, 30, 20));
    setPalette(palette);

    // The report is built once, so the open dialog does not follow later changes to the game.
    const VictoryReport report = BuildVictoryReport(gs);
    scale_ = new VictoryScale(report, gs.Ledger());
    scenarioEnds_ = Text(QString::fromStdString(report.scenarioEnds), "ScenarioEndsLbl", 11);
    scenarioEnds_->setAlignment(Qt::AlignCenter);

    // France's figures on the left, the Coalition's on the right, in the order of the report.
    auto* figures = new QGridLayout;
    figures->setHorizontalSpacing(18);
    // The figures are split in half by count. With 6 figures perSide is 3, so figure 4 goes to row
    // 1 of columns 3 and 4. Column 2 stays empty as a 30-pixel gap.
    const int perSide = static_cast<int>(report.figures.size()) / 2;
    for (int k = 0; k < static_cast<int>(report.figures.size()); ++k) {
        const VictoryFigure& figure = report.figures[static_cast<std::size_t>(k)];
        const QString label = QString::fromStdString(figure.label);
        const int row = k % perSide;
        const int column = k < perSide ? 0 : 3;
        figures->addWidget(Text(label, label + " label"), row, column);
        // The value label takes the figure's label as its object name, while the caption gets the
        // label plus " label". Figure therefore finds the value and not the caption.
        QLabel* value = Text(QString::number(figure.value), label, 0, true);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(48);
        figures->addWidget(value, row, column + 1);
    }
    figures->setColumnMinimumWidth(2, 30);

    currentVp_ = Text(QString::fromStdString(report.currentVp), "CurrentVpLbl", 13, true);
    currentVp_->setAlignment(Qt::AlignCenter);
    QStringList status;
    for (const std::string& line : report.status)
        status << QString::fromStdString(line);
    // The status lines are joined into one label, one per line, and wrapped when too wide.
    status_ = Text(status.join('\n'), "StatusLbl", 14, true);
    status_->setAlignment(Qt::AlignCenter);
    status_->setWordWrap(true);

    continue_ = new QPushButton("Continue");
    continue_->setObjectName("ContinueBtn");
    continue_->setDefault(true);
    connect(continue_, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(continue_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->setSpacing(12);
    layout->addWidget(scale_);
    layout->addWidget(scenarioEnds_);
    layout->addLayout(figures);
    layout->addWidget(currentVp_);
    layout->addWidget(status_);
    layout->addLayout(buttons);
}

// Searches the dialog's children for a label named after the figure; an unknown label gives an
// empty string.
QString TVictoryForm::Figure(const QString& label) const {
    const auto* value = findChild<QLabel*>(label);
    return value ? value->text() : QString();
}

}  // namespace corvel

/*
 * Builds the main window's battle panel once, as a grid of one header row per table (titles, then
 * arm names) and one row per side, with a hidden memo and three hidden "Continue" buttons below.
 * Each label and button gets a fixed object name, so code elsewhere can find it through the
 * accessors or by name. ShowColumns rewrites the figures for whichever battle is on screen, and
 * HideButtons returns the panel to bare figures between battles.
 */
#include "gui/battle/battle_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/core/text_encoding.h"

namespace corvel {

namespace {

// A right-aligned number cell that reads "0" until ShowColumns fills it.
QLabel* Figure(const QString& name) {
    auto* label = new QLabel("0");
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(40);
    return label;
}

// Each "Continue" button starts hidden; the battle phase shows only the one its current phase
// waits on.
QPushButton* ContinueButton(const QString& name) {
    auto* button = new QPushButton("Continue");
    button->setObjectName(name);
    button->hide();
    return button;
}

}  // namespace

BattlePanel::BattlePanel(QWidget* parent) : QWidget(parent) {
    setObjectName("BattlePanel");
    setMinimumWidth(470);
    auto* grid = new QGridLayout;
    // The titles span three columns each: strengths in grid columns 1 to 3 and losses in 4 to 6,
    // leaving column 0 for the side's name.
    grid->addWidget(new QLabel("Strength"), 1, 1, 1, 3, Qt::AlignCenter);
    grid->addWidget(new QLabel("Losses"), 1, 4, 1, 3, Qt::AlignCenter);
    const QStringList arms{"Inf", "Cav", "Arty"};
    for (int a = 0; a < 3; ++a) {
        grid->addWidget(new QLabel(arms[a]), 2, 1 + a, Qt::AlignRight);
        grid->addWidget(new QLabel(arms[a]), 2, 4 + a, Qt::AlignRight);
    }
    // Column 1 goes to grid row 3 and array slot 0, column 2 to row 4 and slot 1, because Index
    // maps 2 to 1 and everything else to 0.
    for (int c = 1; c <= 2; ++c) {
        const std::size_t i = Index(c);
        const QString n = QString::number(c);
        side_[i] = new QLabel;
        side_[i]->setObjectName("SideLbl" + n);
        side_[i]->setMinimumWidth(170);
        QFont bold = side_[i]->font();
        bold.setBold(true);
        side_[i]->setFont(bold);
        infStr_[i] = Figure("BtlInfStrLbl" + n);
        cavStr_[i] = Figure("BtlCavStrLbl" + n);
        artyStr_[i] = Figure("BtlArtyStrLbl" + n);
        infLost_[i] = Figure("BtlInfLostLbl" + n);
        cavLost_[i] = Figure("BtlCavLostLbl" + n);
        artyLost_[i] = Figure("BtlArtyLostLbl" + n);
        // The order of the list sets the grid columns: the name in 0, then Inf, Cav and Arty
        // strengths in 1 to 3 and losses in 4 to 6, matching the header rows above.
        int column = 0;
        for (QLabel* label : {side_[i], infStr_[i], cavStr_[i], artyStr_[i], infLost_[i],
                              cavLost_[i], artyLost_[i]})
            grid->addWidget(label, 2 + c, column++);
    }
    // The memo is shown only while a battle's log is replayed.
    memo_ = new QPlainTextEdit;
    memo_->setObjectName("BattlePlaybackMemo");
    memo_->setReadOnly(true);
    memo_->setMinimumSize(420, 220);
    memo_->hide();
    select_ = ContinueButton("SelectBattleTypeBtn");
    pbemSelect_ = ContinueButton("PBEMSelectBattleTypeBtn");
    playbackDone_ = ContinueButton("BattlePlaybackDoneBtn");
    // The leading stretch pushes the buttons to the right edge.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {select_, pbemSelect_, playbackDone_})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addLayout(grid);
    layout->addWidget(memo_);
    layout->addLayout(buttons);
}

// Record labels are stored as CP1252 and are converted to UTF-8 before display; strengths always
// show, losses only when `decided`.
void BattlePanel::ShowColumns(const BattleColumn& own, const BattleColumn& other, bool decided) {
    for (int c = 1; c <= 2; ++c) {
        const BattleColumn& column = c == 1 ? own : other;
        const std::size_t i = Index(c);
        side_[i]->setText(QString::fromStdString(Cp1252ToUtf8(column.label)));
        infStr_[i]->setNum(column.infantry);
        cavStr_[i]->setNum(column.cavalry);
        artyStr_[i]->setNum(column.artillery);
        infLost_[i]->setNum(decided ? column.infantryLost : 0);
        cavLost_[i]->setNum(decided ? column.cavalryLost : 0);
        artyLost_[i]->setNum(decided ? column.artilleryLost : 0);
    }
}

void BattlePanel::HideButtons() {
    for (QPushButton* button : {select_, pbemSelect_, playbackDone_})
        button->hide();
    memo_->hide();
}

}  // namespace corvel

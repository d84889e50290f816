/*
 * Lays out the cavalry skirmish figures in a grid, with the row captions in column 0 and one
 * column per side, and fills that grid from CavalrySkirmishFigures. The constructor builds labels
 * that all read "0" and a hidden "OK". ShowFigures then writes the side names and numbers, putting
 * the viewing side's column first, and reveals "OK". Clicking "OK" emits exitClicked.
 */
#include "gui/battle/cav_btl_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "engine/combat/battle_records.h"

namespace corvel {

namespace {

// A right-aligned number label that starts at "0"; its minimum width keeps the two columns lined
// up.
QLabel* Figure(const QString& name) {
    auto* label = new QLabel("0");
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(48);
    return label;
}

}  // namespace

CavBtlPanel::CavBtlPanel(QWidget* parent) : QWidget(parent) {
    setObjectName("CavBtlPanel");
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 4);
    const QStringList rows{"Cavalry", "Hits suffered", "Quality", "Morale", "Fatigue"};
    for (int r = 0; r < rows.size(); ++r)
        grid->addWidget(new QLabel(rows[r]), r + 1, 0);
    for (int c = 1; c <= 2; ++c) {
        // Index maps column 1 to slot 0 and column 2 to slot 1.
        const std::size_t i = Index(c);
        const QString n = QString::number(c);
        sideLbl_[i] = new QLabel;
        sideLbl_[i]->setObjectName("CavBtlSideLbl" + n);
        sideLbl_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont bold = sideLbl_[i]->font();
        bold.setBold(true);
        sideLbl_[i]->setFont(bold);
        str_[i] = Figure("CavBtlSd" + n + "Str");
        lost_[i] = Figure("CavBtlSd" + n + "Lost");
        quality_[i] = Figure("CavBtlQualLbl" + n);
        morale_[i] = Figure("CavBtlMrlLbl" + n);
        fatigue_[i] = Figure("CavBtlFtgLbl" + n);
        int row = 0;
        // Rows 0 to 5: the side name, then one figure for each caption row.
        for (QLabel* label : {sideLbl_[i], str_[i], lost_[i], quality_[i], morale_[i], fatigue_[i]})
            grid->addWidget(label, row++, c);
    }
    exit_ = new QPushButton("OK");
    exit_->setObjectName("CavBtlExitBtn");
    exit_->hide();
    grid->addWidget(exit_, 6, 2);
    connect(exit_, &QPushButton::clicked, this, &CavBtlPanel::exitClicked);
}

void CavBtlPanel::ShowFigures(const CavalrySkirmishFigures& figures, int viewingSide) {
    // Any viewing side other than the Coalition, including none, puts France in column 1.
    const int first = viewingSide == kSideCoalition ? kSideCoalition : kSideFrance;
    for (int c = 1; c <= 2; ++c) {
        const int side = c == 1 ? first : OtherSide(first);
        // The figure arrays are indexed by the side value itself, not by the column slot.
        const auto s = static_cast<std::size_t>(side);
        const std::size_t i = Index(c);
        sideLbl_[i]->setText(side == kSideFrance ? "France" : "Coalition");
        str_[i]->setNum(figures.strength[s]);
        lost_[i]->setNum(figures.hits[s]);
        quality_[i]->setNum(figures.quality[s]);
        morale_[i]->setNum(figures.morale[s]);
        fatigue_[i]->setNum(figures.fatigue[s]);
    }
    // "OK" appears only once the figures have been filled in.
    exit_->show();
}

}  // namespace corvel

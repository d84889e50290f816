/*
 * A modal dialog in which one side picks its plan for the current battle. It shows the side's
 * command rating, the round count, the forces list, and either the attack or the defence panel,
 * depending on whether the side attacks. Plan buttons are keyed in `buttons_` by their panel and
 * plan. A click is checked by CanChoosePlan and recorded at once by ChoosePlan. OK, or Escape once
 * OK is visible, closes the form after refreshing engagement in a solitaire game.
 */
#include "gui/battle/battle_planning_form.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/combat/battle_plans.h"
#include "engine/combat/battle_records.h"
#include "engine/combat/battle_setup.h"
#include "engine/core/frontend.h"
#include "engine/core/game.h"
#include "engine/core/text_encoding.h"
#include "gui/sound_effects.h"

namespace corvel {

namespace {

// Record text is CP1252; Qt needs it as UTF-8.
QString FromRecord(std::string_view text) {
    return QString::fromStdString(Cp1252ToUtf8(text));
}

// The reference tables of the two panels: each plan's difficulty and its four-round intensities
// against each plan of the other side.
const QStringList kDefenceTable{"",        "Diff",    "FrntA",    "Feint",    "QuickA",   "EscA",
                                "Probe",   "Defend",  "3",        "2/3/4/3",  "2/1/2/2",  "3/3/2/2",
                                "2/3/3/3", "2/2/3/3", "Ctr-Attk", "6",        "1/3/4/2",  "1/2/4/4",
                                "1/2/4/3", "1/3/4/4", "1/3/4/2",  "Withdraw", "2",        "1/1/1/1",
                                "1/1/1/1", "1/1/1/1", "1/1/1/1",  "1/1/1/1",  "In Depth", "5",
                                "1/2/3/4", "1/3/3/3", "2/2/3/3",  "1/2/2/3",  "1/2/2/3"};
// Both tables are laid out row by row: seven cells to a row in the defence table and six in the
// attack table. These are the column counts BuildPanel picks by panel name.
const QStringList kAttackTable{"",         "Diff", "Defend",  "Ctr-Attk", "In Depth", "Withdraw",
                               "Frontal",  "4",    "2/3/4/3", "1/3/4/2",  "1/3/4/2",  "1/3/2/1",
                               "Feint",    "5",    "1/2/4/3", "1/1/3/3",  "1/2/3/2",  "1/1/1/1",
                               "Quick",    "2",    "3/2/1/1", "3/2/1/1",  "3/2/1/1",  "3/2/2/2",
                               "Escalate", "5",    "1/2/3/4", "1/3/4/4",  "1/3/4/2",  "1/2/2/1",
                               "Probe",    "3",    "1/2/3/2", "2/1/1/1",  "1/2/2/2",  "2/1/1/1"};

}  // namespace

// Without a current battle the rating and rounds read 0, and the side counts as defending.
TBattlePlanningForm::TBattlePlanningForm(Game& game, int side, SoundEffects* sounds,
                                         QWidget* parent)
    : QDialog(parent), game_(game), side_(side), sounds_(sounds) {
    setObjectName("TBattlePlanningForm");
    setWindowTitle("Planning phase");
    setModal(true);
    const BattleRecord* battle = CurrentBattleRecord(game.state);
    const bool attacking = battle != nullptr && battle->Attacker == side;

    cmndPts_ =
        new QLabel("Command Rating " +
                   QString::number(battle && IsSide(side) ? int{battle->RatingCopy[side]} : 0));
    cmndPts_->setObjectName("CmndPtsTxt");
    rounds_ = new QLabel("Rounds : " + QString::number(battle ? int{battle->RoundCount} : 0));
    rounds_->setObjectName("NmbrRoundsTxt");

    forces_ = new QListWidget;
    forces_->setObjectName("StartForcesLB");
    forces_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    forces_->setMinimumSize(560, 180);
    forces_->setSelectionMode(QAbstractItemView::NoSelection);
    // The list stays hidden until the end of the constructor knows whether it has any lines.
    forces_->hide();
    for (const std::string& line : ListAvailableForces(game.state, side))
        forces_->addItem(FromRecord(line));

    attack_ = BuildPanel("AttackPlanPanel", "Attack plans",
                         {kPlanFrontalAssault, kPlanFeint, kPlanQuickAssault, kPlanEscalating,
                          kPlanProbe, kPlanOffGame},
                         kAttackTable);
    defend_ = BuildPanel(
        "DefendPlanPanel", "Defence plans",
        {kPlanDefend, kPlanCounterAttack, kPlanWithdraw, kPlanDefenceInDepth, kPlanOffGame},
        kDefenceTable);
    (attacking ? defend_ : attack_)->hide();
    QGroupBox* shown = attacking ? attack_ : defend_;
    // A side that attacks while BlockedMajority names it cannot pick a frontal assault; the
    // tooltip gives the rules' reason.
    if (attacking && battle->BlockedMajority == side) {
        QPushButton* frontal = buttons_.at({attack_, kPlanFrontalAssault});
        frontal->setEnabled(false);
        frontal->setToolTip(FromRecord(CanChoosePlan(game, side, kPlanFrontalAssault)));
    }
    // The Coalition follows France to the table or stays off it.
    if (side == kSideCoalition && battle != nullptr) {
        // If France went off-game, only the Coalition's off-game button stays visible; otherwise
        // that button is hidden and the others show.
        const bool franceOffGame = battle->Plan[kSideFrance] == kPlanOffGame;
        for (const auto& [key, button] : buttons_)
            if (key.first == shown)
                button->setVisible((key.second == kPlanOffGame) == franceOffGame);
    }

    textPlan_ = new QLabel;
    textPlan_->setObjectName("TextPlan");
    QFont bold = textPlan_->font();
    bold.setBold(true);
    textPlan_->setFont(bold);
    refusal_ = new QLabel;
    refusal_->setObjectName("RefusalTxt");
    refusal_->setWordWrap(true);
    refusal_->hide();
    ok_ = new QPushButton("OK");
    ok_->setObjectName("OKBtn");
    ok_->hide();
    connect(ok_, &QPushButton::clicked, this, &TBattlePlanningForm::OKBtnClick);

    auto* top = new QHBoxLayout;
    top->addWidget(cmndPts_);
    top->addStretch();
    top->addWidget(rounds_);
    auto* foot = new QHBoxLayout;
    foot->addWidget(textPlan_);
    foot->addStretch();
    foot->addWidget(ok_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(forces_);
    layout->addWidget(attack_);
    layout->addWidget(defend_);
    layout->addWidget(refusal_);
    layout->addLayout(foot);

    // With no forces listed, OK shows at once so the form can be closed without a plan; otherwise
    // OK waits for a plan to be chosen.
    if (forces_->count() > 0)
        forces_->show();
    else
        ok_->show();
}

// Each plan gets a button wired to PlanBtnClick, with the off-game plan under its own object name.
// The table's cells fill the grid row-major, with the first row and column in bold. For example,
// with seven columns, cell 7 ("Defend") lands at row 1, column 0 in bold, and cell 8 at row 1,
// column 1.
QGroupBox* TBattlePlanningForm::BuildPanel(const QString& name, const QString& title,
                                           std::initializer_list<int> plans,
                                           const QStringList& table) {
    auto* panel = new QGroupBox(title);
    panel->setObjectName(name);
    auto* buttons = new QHBoxLayout;
    for (const int plan : plans) {
        auto* button = new QPushButton(FromRecord(PlanCaption(plan)));
        button->setObjectName(plan == kPlanOffGame ? "MiniaturesBtn"
                                                   : "PlanBtn" + QString::number(plan));
        connect(button, &QPushButton::clicked, this, [this, plan] { PlanBtnClick(plan); });
        buttons->addWidget(button);
        buttons_[{panel, plan}] = button;
    }
    const int columns = name == "AttackPlanPanel" ? 6 : 7;
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    for (int i = 0; i < table.size(); ++i) {
        auto* cell = new QLabel(table[i]);
        if (i < columns || i % columns == 0) {
            QFont font = cell->font();
            font.setBold(true);
            cell->setFont(font);
        }
        grid->addWidget(cell, i / columns, i % columns);
    }
    auto* layout = new QVBoxLayout(panel);
    layout->addLayout(buttons);
    layout->addLayout(grid);
    return panel;
}

// Looks the plan up on whichever panel is visible; a plan not offered there yields nullptr.
QPushButton* TBattlePlanningForm::PlanButton(int plan) const {
    QGroupBox* shown = attack_->isVisibleTo(this) ? attack_ : defend_;
    const auto found = buttons_.find({shown, plan});
    return found == buttons_.end() ? nullptr : found->second;
}

// A refusal plays the illegal sound, shows the reason and leaves the recorded plan unchanged. A
// legal plan is recorded at once, before OK, so a later click on another plan records that one
// instead. After an off-game choice the panel hides, so no other plan can follow it.
void TBattlePlanningForm::PlanBtnClick(int plan) {
    const std::string why = CanChoosePlan(game_, side_, plan);
    if (!why.empty()) {
        Play(static_cast<int>(SoundEffect::Illegal));
        refusal_->setText(FromRecord(why));
        refusal_->show();
        return;
    }
    Play(static_cast<int>(SoundEffect::Click));
    refusal_->hide();
    ChoosePlan(game_, side_, plan);
    textPlan_->setText(FromRecord(PlanChosenText(plan)));
    ok_->show();
    if (plan == kPlanOffGame) (attack_->isVisibleTo(this) ? attack_ : defend_)->hide();
}

void TBattlePlanningForm::OKBtnClick() {
    Play(static_cast<int>(SoundEffect::Click));
    // Engagement is refreshed only in a solitaire game.
    if (!game_.state.Header().TwoPlayer) RefreshEngaged(game_);
    accept();
}

// Closing goes through OKBtnClick, so the same refresh runs as for the OK button.
void TBattlePlanningForm::reject() {
    // Escape or the close box: the form stays until a plan is chosen or nothing can be.
    if (ok_->isVisible()) OKBtnClick();
}

// The form may be built without sounds; then it stays silent.
void TBattlePlanningForm::Play(int effect) {
    if (sounds_) sounds_->Play(effect);
}

}  // namespace corvel

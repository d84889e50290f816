/*
 * Shows one army headquarters' state and carries the orders that act on it at once. SetArmy stores
 * the army index and calls Refresh, which rebuilds every readout from the game state and re-runs
 * the engine tests that enable the two buttons. "Set objective" changes nothing itself: it asks
 * the owner for a map pick through pickRequested, and the owner's pick mode returns through
 * ShowPicking. "Attach to corps" opens THQAttachForm and reports the result. The supply layout
 * starts empty, for the owner to fill.
 */
#include "gui/panels/army_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/command/compose_orders.h"
#include "engine/command/order_controls.h"
#include "engine/command/regroup.h"
#include "engine/state/forces.h"
#include "gui/dialogs/hq_attach_form.h"
#include "gui/panels/force_readouts.h"

namespace corvel {

TArmyPanel::TArmyPanel(Game& game, SoundEffects* sounds, QWidget* parent)
    : OrderPanel(game, sounds, parent),
      heading_(new QLabel),
      setObjective_(new QPushButton("Set objective")),
      attach_(new QPushButton("Attach to corps")),
      supplyArea_(new QVBoxLayout) {
    setObjectName("TArmyPanel");
    heading_->setProperty("role", "heading");
    heading_->setWordWrap(true);
    setObjective_->setObjectName("AHQSetObjBtn");
    setObjective_->setCheckable(true);
    attach_->setObjectName("AttachToCorpsBtn");

    // The second argument of AddReadout is the grid row, so Admin and War share row 0. Columns 1
    // and 3 take the spare width.
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(1);
    admin_ = AddReadout(grid, 0, "Admin");
    war_ = AddReadout(grid, 0, "War", 1, 2);
    objective_ = AddReadout(grid, 1, "Objective", 3);
    attached_ = AddReadout(grid, 2, "Follows", 3);
    centre_ = AddReadout(grid, 3, "Opns Centre", 3);
    loc_ = AddReadout(grid, 4, "LOC Operating");
    hospital_ = AddReadout(grid, 4, "Hospital", 1, 2);
    replacements_ = AddReadout(grid, 5, "Replacements");
    forces_ = AddReadout(grid, 5, "Forces", 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    auto* buttons = new QGridLayout;
    buttons->addWidget(setObjective_, 0, 0);
    buttons->addWidget(attach_, 0, 1);
    supplyArea_->setContentsMargins(0, 0, 0, 0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading_);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->addLayout(supplyArea_);

    for (QWidget* control : {static_cast<QWidget*>(setObjective_), static_cast<QWidget*>(attach_)})
        Watch(control);
    // The click only emits the request. The button's checked state is set later by ShowPicking,
    // not by this click.
    connect(setObjective_, &QPushButton::clicked, this, [this] {
        Click();
        emit pickRequested(PickKind::Objective);
    });
    connect(attach_, &QPushButton::clicked, this, &TArmyPanel::AttachToCorpsBtnClick);
}

void TArmyPanel::SetArmy(int army) {
    army_ = army;
    Refresh();
}

void TArmyPanel::Refresh() {
    // Before SetArmy, army_ is 0, so this returns and the labels keep their current text.
    if (army_ < 1 || army_ > kArmyCount) return;
    const GameState& gs = game_.state;
    const Army& a = gs.Army(army_);
    const int leader = a.ArmyLeader;
    // When the leader index is outside 1..kLeaderCount, the heading is the bare army label with no
    // " under ..." suffix.
    heading_->setText(
        Ui(ArmyLabel(gs, army_) + (leader >= 1 && leader <= kLeaderCount
                                       ? " under " + gs.Leader(leader).LeaderName.Str()
                                       : std::string())));
    admin_->setText(QString::number(static_cast<int>(a.ArmyRatingAdmin)));
    war_->setText(gs.Header().AtWar ? "At war" : "Not at war");
    objective_->setText(Ui(HexText(gs, a.ArmyObjectiveColumn, a.ArmyObjectiveRow)));
    const int attached = a.AttachedCorps;
    attached_->setText(attached >= 1 && attached <= kCorpsCount ? Ui(CorpsLabel(game_, attached))
                                                                : QString("no corps"));
    const auto cityName = [&](int city, const char* none) {
        return city >= 1 && city <= kCityCount ? Ui(CityLabel(gs, city)) : QString(none);
    };
    centre_->setText(cityName(a.CommCentre, "none"));
    // This readout answers whether the line is operating, so a cut line shows "No".
    loc_->setText(a.LocCut ? "No" : "Yes");
    hospital_->setText(cityName(a.HospitalCity, "<none>"));
    replacements_->setText(QString::number(a.Replacements.Get()));
    forces_->setText(
        QString("%1 corps, %2 div.").arg(a.ArmyCorpsCount.Get()).arg(a.ArmyDivisionCount.Get()));

    EnableFrom(setObjective_, CanChooseArmyObjective(game_, army_),
               "Pick the headquarters' objective on the map; it heads there at once");
    EnableFrom(attach_, CanAttachArmyHQ(game_, army_, 0),
               "Choose a corps whose headquarters the army headquarters follows");
}

// Armies have no retreat-town pick, so only the objective state is mirrored.
void TArmyPanel::ShowPicking(bool objective, bool /*retreatTown*/) {
    setObjective_->setChecked(objective);
}

void TArmyPanel::AttachToCorpsBtnClick() {
    Click();
    // The engine test runs again at click time. An empty string means allowed; otherwise the
    // reason is refused and no dialog opens.
    if (std::string why = CanAttachArmyHQ(game_, army_, 0); !why.empty()) {
        Refuse(why);
        return;
    }
    THQAttachForm form(game_, army_, sounds_, window());
    // After a successful attach, AttachedCorps is read back. A value of 0 means the headquarters
    // now follows no corps.
    if (form.Attach()) {
        const int corps = game_.state.Army(army_).AttachedCorps;
        emit message(corps == 0 ? QString("The headquarters follows no corps")
                                : "The headquarters follows " + Ui(CorpsLabel(game_, corps)));
        emit recordChanged();
    }
    // Runs whether or not the form attached, so a cancelled dialog also leaves the panel in step
    // with the state.
    Refresh();
}

}  // namespace corvel

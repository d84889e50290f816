/*
 * Shows one division as its owner sees it and lets the player compose its next order or act on it
 * at once. SetDivision stores the index and calls Refresh, which fills the readouts and enables
 * each control from engine tests that return an empty string when allowed. The stance and urgency
 * menus set the composed order through engine setters. The two bridge items go through BridgeWork
 * and TBridgeForm. Detach, replacement and transfer take effect immediately and emit a message.
 * "Send orders" confirms through TCorpsHQDlg, sends, and clears the composed order.
 */
#include "gui/panels/division_panel.h"

#include <QActionGroup>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/command/compose_orders.h"
#include "engine/command/order_codes.h"
#include "engine/command/order_controls.h"
#include "engine/command/regroup.h"
#include "engine/command/send_orders.h"
#include "engine/state/band_words.h"
#include "gui/dialogs/bridge_form.h"
#include "gui/dialogs/corps_hq_dlg.h"
#include "gui/dialogs/dvn_transfer_form.h"
#include "gui/panels/force_readouts.h"

namespace corvel {

namespace {

// Slots 1..3 are the menu words, and the index itself is passed as the stance code. Slot 0 is
// unused.
constexpr const char* kStanceWords[4] = {"", "Fallback", "Defend", "Engage/Screen"};
// Slots 1..5 pair each urgency code with the word at the same index in kUrgencyWords.
constexpr int kUrgencyCodes[6] = {
    0, kDivisionCautious, kDivisionSlow, kDivisionRegular, kDivisionQuick, kDivisionForced};
constexpr const char* kUrgencyWords[6] = {"", "Cautious", "Slow", "Regular", "Quick", "Forced"};

// Works like the corps panel's menu button: a click opens the menu, which shows tooltips.
QToolButton* MenuButton(const QString& caption, const QString& name, QMenu* menu) {
    auto* button = new QToolButton;
    button->setText(caption);
    button->setObjectName(name);
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    menu->setToolTipsVisible(true);
    return button;
}

}  // namespace

TDivisionPanel::TDivisionPanel(Game& game, SoundEffects* sounds, QWidget* parent)
    : OrderPanel(game, sounds, parent),
      heading_(new QLabel),
      serves_(new QLabel),
      setObjective_(new QPushButton("Set objective")),
      detach_(new QPushButton("Detach")),
      replace_(new QPushButton("Add replacement")),
      transfer_(new QPushButton("Transfer HQ")),
      send_(new QPushButton("Send orders")) {
    setObjectName("TDivisionPanel");
    heading_->setProperty("role", "heading");
    heading_->setWordWrap(true);
    serves_->setWordWrap(true);
    setObjective_->setObjectName("DvnObjBtn");
    setObjective_->setCheckable(true);
    detach_->setObjectName("DvnDetachBtn");
    replace_->setObjectName("DvnReplaceBtn");
    transfer_->setObjectName("DvnTransferBtn");
    send_->setObjectName("DvnSendOrdersBtn");

    auto* stanceMenu = new QMenu(this);
    auto* stanceGroup = new QActionGroup(this);
    for (int n = 1; n <= 5; ++n) {
        // Puts a separator before item 4, so the two bridge items stand apart from the three
        // stances.
        if (n == 4) stanceMenu->addSeparator();
        const QString text = n <= 3   ? QString(kStanceWords[n])
                             : n == 4 ? "Build Bridge"
                                      : "Blow Bridge";
        // Items 1..3 set stance n directly. Item 4 asks for a repair and item 5 for a demolition,
        // both through BridgeWork. All five are stored for Refresh to check and enable.
        stanceItems_[static_cast<std::size_t>(n)] =
            AddChoice(stanceMenu, stanceGroup, text, [this, n] {
                if (n <= 3)
                    SetDivisionStance(game_, division_, n);
                else
                    BridgeWork(n == 4);
            });
    }
    auto* urgencyMenu = new QMenu(this);
    auto* urgencyGroup = new QActionGroup(this);
    for (int n = 1; n <= 5; ++n) {
        urgencyItems_[static_cast<std::size_t>(n)] =
            AddChoice(urgencyMenu, urgencyGroup, kUrgencyWords[n],
                      [this, n] { SetDivisionUrgency(game_, division_, kUrgencyCodes[n]); });
    }
    stance_ = MenuButton("Stance", "DvnStanceBtn", stanceMenu);
    urgency_ = MenuButton("Urgency", "MarchUrgencyBtn", urgencyMenu);

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(1);
    strength_ = AddReadout(grid, 0, "Strength");
    losses_ = AddReadout(grid, 0, "Lost", 1, 2);
    morale_ = AddReadout(grid, 1, "Morale");
    fatigue_ = AddReadout(grid, 1, "Fatigue", 1, 2);
    quality_ = AddReadout(grid, 2, "Quality");
    supplied_ = AddReadout(grid, 2, "Supplied", 1, 2);
    stanceNow_ = AddReadout(grid, 3, "Stance");
    urgencyNow_ = AddReadout(grid, 3, "March", 1, 2);
    objective_ = AddReadout(grid, 4, "Objective", 3);
    newOrder_ = AddReadout(grid, 5, "New order", 3);
    onTheWay_ = AddReadout(grid, 6, "On the way", 3);
    strength_->setObjectName("StrengthTxt");
    newOrder_->setObjectName("NewOrderTxt");
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    auto* buttons = new QGridLayout;
    buttons->setSpacing(3);
    buttons->addWidget(setObjective_, 0, 0);
    buttons->addWidget(stance_, 0, 1);
    buttons->addWidget(urgency_, 0, 2);
    buttons->addWidget(detach_, 1, 0);
    buttons->addWidget(replace_, 1, 1, 1, 2);
    buttons->addWidget(transfer_, 2, 0);
    buttons->addWidget(send_, 2, 1, 1, 2);
    for (int column = 0; column < 3; ++column)
        buttons->setColumnStretch(column, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading_);
    layout->addWidget(serves_);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    for (QWidget* control : std::initializer_list<QWidget*>{setObjective_, stance_, urgency_,
                                                            detach_, replace_, transfer_, send_})
        Watch(control);
    connect(setObjective_, &QPushButton::clicked, this, [this] {
        Click();
        emit pickRequested(PickKind::Objective);
    });
    connect(detach_, &QPushButton::clicked, this, &TDivisionPanel::DvnDetachBtnClick);
    connect(replace_, &QPushButton::clicked, this, &TDivisionPanel::DvnReplaceBtnClick);
    connect(transfer_, &QPushButton::clicked, this, &TDivisionPanel::DvnTransferBtnClick);
    connect(send_, &QPushButton::clicked, this, &TDivisionPanel::SendOrdersClick);
}

void TDivisionPanel::SetDivision(int division) {
    division_ = division;
    Refresh();
}

void TDivisionPanel::Refresh() {
    if (division_ < 1 || division_ > kDivisionCount) return;
    const GameState& gs = game_.state;
    const Division& d = gs.Division(division_);
    const DivisionFigures f = OwnDivisionFigures(gs, division_);
    const std::string kind = DivisionKindText(d);
    heading_->setText(Ui(DivisionLabel(gs, division_) + (kind.empty() ? "" : " (" + kind + ")")));
    serves_->setText(Ui(ServesUnderText(game_, division_)));
    strength_->setText(QString("%1 / %2%3")
                           .arg(f.strength)
                           .arg(d.FullStrength.Get())
                           .arg(f.reported ? " (reported)" : ""));
    losses_->setText(QString("%1 stragglers, %2 wounded").arg(f.stragglers).arg(f.wounded));
    morale_->setText(Ui(std::string(MoraleWord(f.morale))));
    fatigue_->setText(Ui(std::string(FatigueWord(f.fatigue))));
    quality_->setText(Ui(std::string(QualityWord(d.Quality))));
    supplied_->setText(Ui(std::string(SuppliedWord(f.unsupplied))));
    stanceNow_->setText(Ui(std::string(DivisionStanceWord(f.stance, f.reported))));
    urgencyNow_->setText(Ui(std::string(DivisionUrgencyWord(d.MarchUrgency))));
    objective_->setText(Ui(HexText(gs, d.DivObjectiveColumn, d.DivObjectiveRow)));
    const std::string composed = ComposedDivisionOrderText(gs, division_);
    newOrder_->setText(composed.empty() ? QString("-") : Ui(composed));
    onTheWay_->setText(Ui(OrdersOnTheWayText(gs, RecipientKind::Division, division_)));

    const std::string orders = CanOrderDivision(game_, division_);
    EnableFrom(setObjective_, orders, "Pick the division's objective on the map");
    EnableFrom(stance_, orders, "What the division does when it meets the enemy, or bridge work");
    EnableFrom(urgency_, orders, "The march urgency to order");
    // The three stances share the general orders test. Each is checked when NewStance equals its
    // index.
    for (int n = 1; n <= 3; ++n) {
        EnableFrom(stanceItems_[static_cast<std::size_t>(n)], orders, {});
        stanceItems_[static_cast<std::size_t>(n)]->setChecked(d.NewStance == n);
    }
    // Each bridge item has its own test, with repair true for item 4 and false for item 5. Each is
    // checked by its own stance code.
    EnableFrom(stanceItems_[4], CanChooseBridgeWork(game_, division_, true),
               "Repair a damaged bridge beside the engineers");
    stanceItems_[4]->setChecked(d.NewStance == kStanceBuildBridge);
    EnableFrom(stanceItems_[5], CanChooseBridgeWork(game_, division_, false),
               "Damage a bridge beside the engineers");
    stanceItems_[5]->setChecked(d.NewStance == kStanceDemolishBridge);
    for (int n = 1; n <= 5; ++n)
        urgencyItems_[static_cast<std::size_t>(n)]->setChecked(d.NewMarchUrgency ==
                                                               kUrgencyCodes[n]);

    // One button serves both directions: Detached picks the caption, the engine test and the
    // tooltip.
    detach_->setText(d.Detached ? "Reattach" : "Detach");
    if (d.Detached)
        EnableFrom(detach_, CanReattachDivision(game_, division_),
                   "Put the division under its corps' orders again, at once");
    else
        EnableFrom(detach_, CanDetachDivision(game_, division_),
                   "Take the division out of its corps' orders, at once");
    const int army = d.DivisionArmy;
    // The tooltip shows the army's replacement pool, or 0 when the army index is out of range. An
    // army holding 12 gives "...the army's 12 replacements, at once".
    const int pool = army >= 1 && army <= kArmyCount ? gs.Army(army).Replacements.Get() : 0;
    EnableFrom(replace_, CanAddReplacement(game_, division_),
               QString("One strength point from the army's %1 replacements, at once").arg(pool));
    // Uses the same test that DvnTransferBtnClick checks before opening its form.
    EnableFrom(transfer_, orders, "Move the division to another corps of its army, at once");
    EnableFrom(send_, CanSendComposedDivisionOrder(game_, division_),
               "Send the order by messenger from the army headquarters; it detaches the division");
}

// Divisions have no retreat-town pick, so only the objective state is mirrored.
void TDivisionPanel::ShowPicking(bool objective, bool /*retreatTown*/) {
    setObjective_->setChecked(objective);
}

// Checked in two stages: first whether any bridge work is allowed, then, after the form, for the
// chosen bridge. A result of 0 from the form means nothing was chosen.
void TDivisionPanel::BridgeWork(bool repair) {
    if (std::string why = CanChooseBridgeWork(game_, division_, repair); !why.empty()) {
        Refuse(why);
        return;
    }
    TBridgeForm form(game_.state, division_, repair, sounds_, window());
    const int bridge = form.BridgeDialog();
    if (bridge == 0) return;
    if (std::string why = CanOrderBridgeWork(game_, division_, bridge, repair); !why.empty()) {
        Refuse(why);
        return;
    }
    OrderBridgeWork(game_, division_, bridge, repair);
}

void TDivisionPanel::DvnDetachBtnClick() {
    Click();
    // Detached is read before acting. It picks the test and the action, and the message then
    // describes the change: a division that was detached "rejoins its corps".
    const bool detached = game_.state.Division(division_).Detached;
    const std::string why =
        detached ? CanReattachDivision(game_, division_) : CanDetachDivision(game_, division_);
    if (!why.empty()) {
        Refuse(why);
        return;
    }
    if (detached)
        ReattachDivision(game_, division_);
    else
        DetachDivision(game_, division_);
    emit message(Ui(DivisionLabel(game_.state, division_)) +
                 (detached ? " rejoins its corps" : " is detached from its corps"));
    Refresh();
}

void TDivisionPanel::DvnReplaceBtnClick() {
    Click();
    if (std::string why = CanAddReplacement(game_, division_); !why.empty()) {
        Refuse(why);
        return;
    }
    AddReplacement(game_, division_);
    // Strength is read after AddReplacement, so the message shows the new value.
    emit message(QString("%1 takes a replacement: strength %2")
                     .arg(Ui(DivisionLabel(game_.state, division_)))
                     .arg(game_.state.Division(division_).Strength.Get()));
    emit recordChanged();
    Refresh();
}

void TDivisionPanel::DvnTransferBtnClick() {
    Click();
    if (std::string why = CanOrderDivision(game_, division_); !why.empty()) {
        Refuse(why);
        return;
    }
    TDvnTransferForm form(game_, division_, sounds_, window());
    // After a transfer, a DivisionCorps of 0 means the division now comes directly under its army,
    // which the message names instead of a corps.
    if (form.Transfer()) {
        const GameState& gs = game_.state;
        const Division& d = gs.Division(division_);
        emit message(Ui(DivisionLabel(gs, division_)) +
                     (d.DivisionCorps != 0
                          ? " joins " + Ui(CorpsLabel(game_, d.DivisionCorps))
                          : " comes directly under " + Ui(ArmyLabel(gs, d.DivisionArmy))));
        emit recordChanged();
    }
    Refresh();
}

void TDivisionPanel::SendOrdersClick() {
    Click();
    // The test runs before the dialog and again after it closes. The order is sent only if it
    // passes both times.
    if (std::string why = CanSendComposedDivisionOrder(game_, division_); !why.empty()) {
        Refuse(why);
        return;
    }
    TCorpsHQDlg dialog(game_, {RecipientKind::Division, division_}, sounds_, window());
    if (dialog.Ask() == TCorpsHQDlg::Choice::Cancel) return;
    if (std::string why = CanSendComposedDivisionOrder(game_, division_); !why.empty()) {
        Refuse(why);
        return;
    }
    const QString travel = TravelPhrase(dialog.Text(5)->text());
    SendDivisionOrders(game_, division_);
    // Clears the composed order once the order has been sent.
    ClearComposedDivisionOrder(game_, division_);
    emit message("Orders sent to " + Ui(DivisionLabel(game_.state, division_)) + travel);
    emit ordersSent();
}

}  // namespace corvel

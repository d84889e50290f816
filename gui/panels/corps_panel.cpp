/*
 * Shows one corps as its owner sees it and lets the player compose and send its next order.
 * SetCorps opens the corps' record through OpenCorpsPanel and then calls Refresh. Refresh fills
 * the readouts from OwnCorpsFigures and the corps record, rebuilds the supply-depot list, and
 * enables each control from an engine test string, where empty means allowed. The buttons and menu
 * items call engine setters on the composed order straight away. Only "Send orders" goes through
 * TCorpsHQDlg, then SendCorpsOrders, and finally clears the composed order.
 */
#include "gui/panels/corps_panel.h"

#include <QActionGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/command/compose_orders.h"
#include "engine/command/order_codes.h"
#include "engine/command/order_controls.h"
#include "engine/command/send_orders.h"
#include "engine/map/hex_geometry.h"
#include "engine/state/band_words.h"
#include "gui/dialogs/corps_hq_dlg.h"
#include "gui/panels/force_readouts.h"
#include "gui/view_corps_form.h"

namespace corvel {

namespace {

// Each array is indexed 1..3 by menu position, and slot 0 is unused, so n matches the
// March1Mnu..March3Mnu names. Each code pairs with the word at the same index.
constexpr int kMarchCodes[4] = {0, kCorpsCautious, kCorpsRegular, kCorpsForced};
constexpr const char* kMarchWords[4] = {"", "Cautious", "Regular", "Forced"};
constexpr int kContactCodes[4] = {0, kCorpsWithdraw, kCorpsDefend, kCorpsEngage};
constexpr const char* kContactWords[4] = {"", "Withdraw", "Defend", "Engage"};

// InstantPopup makes a click open the menu directly rather than acting as a plain button. The menu
// is set to show its actions' tooltips.
QToolButton* MenuButton(const QString& caption, const QString& name, QMenu* menu) {
    auto* button = new QToolButton;
    button->setText(caption);
    button->setObjectName(name);
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    menu->setToolTipsVisible(true);
    return button;
}

}  // namespace

TCorpsPanel::TCorpsPanel(Game& game, SoundEffects* sounds, AssetStore* assets, QWidget* parent)
    : OrderPanel(game, sounds, parent),
      assets_(assets),
      heading_(new QLabel),
      setObjective_(new QPushButton("Set objective")),
      setRetreat_(new QPushButton("Set retreat point")),
      toTheGuns_(new QPushButton("To the guns")),
      rest_(new QPushButton("Order rest day")),
      march_(nullptr),
      contact_(nullptr),
      supply_(new QComboBox),
      viewUnits_(new QPushButton("View units")),
      send_(new QPushButton("Send orders")) {
    setObjectName("TCorpsPanel");
    heading_->setProperty("role", "heading");
    setObjective_->setObjectName("CHQSetObjBtn");
    setObjective_->setCheckable(true);
    setRetreat_->setObjectName("CHQSetRetreatBtn");
    setRetreat_->setCheckable(true);
    toTheGuns_->setObjectName("CHQToTheGunsBtn");
    rest_->setObjectName("CHQRestBtn");
    supply_->setObjectName("SupplyDepotBox");
    viewUnits_->setObjectName("ViewUnitsBtn");
    send_->setObjectName("CHQSendOrdersBtn");

    // Both menus and action groups are parented to the panel, so Qt deletes them with it.
    auto* marchMenu = new QMenu(this);
    auto* contactMenu = new QMenu(this);
    auto* marchGroup = new QActionGroup(this);
    auto* contactGroup = new QActionGroup(this);
    // Each lambda captures this and reads corps_ when it runs, so one set of actions serves
    // whichever corps is shown. Each action is stored at index n for Refresh to check and enable.
    for (int n = 1; n <= 3; ++n) {
        QAction* march = AddChoice(marchMenu, marchGroup, kMarchWords[n],
                                   [this, n] { SetCorpsUrgency(game_, corps_, kMarchCodes[n]); });
        march->setObjectName(QString("March%1Mnu").arg(n));
        marchItems_[static_cast<std::size_t>(n)] = march;
        QAction* contact = AddChoice(contactMenu, contactGroup, kContactWords[n], [this, n] {
            SetCorpsStance(game_, corps_, kContactCodes[n]);
        });
        contact->setObjectName(QString("Contact%1Mnu").arg(n));
        contactItems_[static_cast<std::size_t>(n)] = contact;
    }
    march_ = MenuButton("March", "MarchBtn", marchMenu);
    contact_ = MenuButton("Contact", "ContactBtn", contactMenu);

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(1);
    strength_ = AddReadout(grid, 0, "Strength", 3);
    morale_ = AddReadout(grid, 1, "Morale");
    fatigue_ = AddReadout(grid, 1, "Fatigue", 1, 2);
    stress_ = AddReadout(grid, 2, "Stress");
    supplies_ = AddReadout(grid, 2, "Supply", 1, 2);
    source_ = AddReadout(grid, 3, "Draws on", 3);
    stance_ = AddReadout(grid, 4, "Stance");
    urgency_ = AddReadout(grid, 4, "March", 1, 2);
    objective_ = AddReadout(grid, 5, "Objective", 3);
    retreat_ = AddReadout(grid, 6, "Retreat", 3);
    newOrder_ = AddReadout(grid, 7, "New order", 3);
    onTheWay_ = AddReadout(grid, 8, "On the way", 3);
    newOrder_->setObjectName("NewOrderTxt");
    objective_->setObjectName("ObjectiveTxt");
    onTheWay_->setObjectName("OnTheWayTxt");
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    auto* buttons = new QGridLayout;
    buttons->setSpacing(3);
    buttons->addWidget(setObjective_, 0, 0);
    buttons->addWidget(setRetreat_, 0, 1);
    buttons->addWidget(march_, 1, 0);
    buttons->addWidget(contact_, 1, 1);
    buttons->addWidget(toTheGuns_, 2, 0);
    buttons->addWidget(rest_, 2, 1);
    auto* depotCaption = new QLabel("Set supply depot ");
    depotCaption->setProperty("role", "hint");
    buttons->addWidget(depotCaption, 3, 0);
    buttons->addWidget(supply_, 3, 1);
    buttons->addWidget(viewUnits_, 4, 0);
    buttons->addWidget(send_, 4, 1);
    buttons->setColumnStretch(0, 1);
    buttons->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading_);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    // The explicit element type lets the braced list hold push buttons, tool buttons and the combo
    // box together.
    for (QWidget* control :
         std::initializer_list<QWidget*>{setObjective_, setRetreat_, toTheGuns_, rest_, march_,
                                         contact_, supply_, viewUnits_, send_})
        Watch(control);
    connect(setObjective_, &QPushButton::clicked, this, [this] {
        Click();
        emit pickRequested(PickKind::Objective);
    });
    connect(setRetreat_, &QPushButton::clicked, this, [this] {
        Click();
        emit pickRequested(PickKind::RetreatTown);
    });
    // The button toggles: it sends the opposite of ToTheGunsOrdered, and Refresh then switches the
    // caption to "Cancel (to guns)" or back.
    connect(toTheGuns_, &QPushButton::clicked, this, [this] {
        Click();
        SetCorpsToTheGuns(game_, corps_, !game_.state.Corps(corps_).ToTheGunsOrdered);
        Refresh();
    });
    connect(rest_, &QPushButton::clicked, this, [this] {
        Click();
        SetCorpsRest(game_, corps_, !game_.state.Corps(corps_).RestDayOrdered);
        Refresh();
    });
    // QComboBox::activated fires only on a user choice, so the programmatic rebuild in
    // FillSupplyDepots does not reach SupplyDepotChosen.
    connect(supply_, &QComboBox::activated, this, &TCorpsPanel::SupplyDepotChosen);
    connect(viewUnits_, &QPushButton::clicked, this, [this] {
        Click();
        // With no AssetStore, the button only plays the click.
        if (!assets_) return;
        TViewCorpsForm view(game_.state, corps_, *assets_, sounds_, window());
        view.ViewCorpsUnits();
    });
    connect(send_, &QPushButton::clicked, this, &TCorpsPanel::SendOrdersClick);
}

void TCorpsPanel::SetCorps(int corps) {
    corps_ = corps;
    // The record is opened before Refresh, so the first refresh already shows the composed order.
    OpenCorpsPanel(game_, corps);
    Refresh();
}

void TCorpsPanel::FillSupplyDepots() {
    const GameState& gs = game_.state;
    const Corps& c = gs.Corps(corps_);
    // Under the reports-only fog level, depot lines omit the hex distance.
    const bool reportsOnly = gs.Header().FogLevel == kFogReportsOnly;
    // Signals stay blocked while the box is cleared, refilled and re-selected, so the rebuild
    // emits nothing.
    supply_->blockSignals(true);
    supply_->clear();
    supplyValues_.clear();
    for (const int value : SupplySourceChoices(game_, corps_)) {
        std::string line;
        // The army-system entry names the army's centre, or shows "---" when the centre index is
        // out of range.
        if (value == kArmySupplySystem) {
            const int centre = gs.Army(c.CorpsArmy).CommCentre;
            line = "Army : " + (centre >= 1 && centre <= kCityCount ? CityLabel(gs, centre)
                                                                    : std::string("---"));
        } else {
            const City& city = gs.City(value);
            // For a town with stock 40 lying 3 hexes away, the line reads "<town label> 40 spls 3
            // hexes", or just "... 40 spls" under reports-only fog.
            line = CityLabel(gs, value) + " " + std::to_string(city.Stock.Get()) + " spls";
            if (!reportsOnly)
                line +=
                    " " +
                    std::to_string(HexDistance(c.CorpsColumn, c.CorpsRow, city.Column, city.Row)) +
                    " hexes";
        }
        supply_->addItem(Ui(line));
        supplyValues_.push_back(value);
    }
    // 0 and 255 both stand for the army's line of communication.
    int ordered = c.OrderedSupplySource;
    // Any ordered value outside 1..kCityCount selects the army-system entry. For example, a stored
    // 0 ends up as kArmySupplySystem.
    if (ordered < 1 || ordered > kCityCount) ordered = kArmySupplySystem;
    // If the ordered value is not among the choices, row stays -1 and the box shows no selection.
    int row = -1;
    for (std::size_t k = 0; k < supplyValues_.size(); ++k)
        if (supplyValues_[k] == ordered) row = static_cast<int>(k);
    supply_->setCurrentIndex(row);
    supply_->blockSignals(false);
}

void TCorpsPanel::SupplyDepotChosen(int row) {
    // Rejects -1 and any row beyond the stored values, since supplyValues_ mirrors the box line by
    // line.
    if (row < 0 || row >= static_cast<int>(supplyValues_.size())) return;
    const int value = supplyValues_[static_cast<std::size_t>(row)];
    // When refused, Refresh rebuilds the list, so the box goes back to the source actually ordered
    // instead of showing the rejected pick.
    if (std::string why = CanSetSupplySource(game_, corps_, value); !why.empty()) {
        Refuse(why);
        Refresh();
        return;
    }
    SetSupplySource(game_, corps_, value);
    Refresh();
}

void TCorpsPanel::Refresh() {
    if (corps_ < 1 || corps_ > kCorpsCount) return;
    const GameState& gs = game_.state;
    const Corps& c = gs.Corps(corps_);
    // The figures may come from reports rather than the true state. f.reported adds the
    // "(reported)" suffix to the strength line.
    const CorpsFigures f = OwnCorpsFigures(gs, corps_);
    heading_->setText(
        Ui(gs.Leader(c.CorpsLeader).LeaderName.Str() + " (" + c.CorpsName.Str() + " Corps)"));
    strength_->setText(QString("Inf %1, Cav %2, Arty %3%4")
                           .arg(f.infantry)
                           .arg(f.cavalry)
                           .arg(f.artillery)
                           .arg(f.reported ? " (reported)" : ""));
    morale_->setText(Ui(std::string(MoraleWord(f.morale))));
    fatigue_->setText(Ui(std::string(FatigueWord(f.fatigue))));
    stress_->setText(QString("%1 / %2").arg(f.stress).arg(c.StressLimit.Get()));
    supplies_->setText(QString::number(f.supplies));
    // This readout shows the source in force (SupplySource). The depot box shows the ordered one
    // (OrderedSupplySource).
    const int source = c.SupplySource;
    source_->setText(source >= 1 && source <= kCityCount ? Ui(CityLabel(gs, source))
                                                         : QString("the army's line"));
    stance_->setText(Ui(std::string(CorpsStanceWord(f.stance))));
    // The text shows the urgency and flags in force (ToTheGuns, RestingToday). The buttons below
    // follow the ordered flags instead.
    urgency_->setText(Ui(std::string(CorpsUrgencyWord(c.CorpsMarchUrgency))) +
                      (c.ToTheGuns ? ", to the guns" : "") + (c.RestingToday ? ", resting" : ""));
    objective_->setText(Ui(CorpsObjectivesText(gs, corps_)));
    const int retreat = c.RetreatCity;
    retreat_->setText(retreat >= 1 && retreat <= kCityCount ? Ui(CityLabel(gs, retreat))
                                                            : QString("none"));
    const std::string composed = ComposedCorpsOrderText(gs, corps_);
    newOrder_->setText(composed.empty() ? QString("-") : Ui(composed));
    onTheWay_->setText(Ui(OrdersOnTheWayText(gs, RecipientKind::Corps, corps_)));

    // Two tests split the controls. Movement orders (objective, to the guns, march, contact) need
    // the march test. The retreat town, rest day and depot need only the general test.
    const std::string march = CanOrderCorpsMarch(game_, corps_);
    const std::string any = CanOrderCorps(game_, corps_);
    EnableFrom(setObjective_, march, "Pick the corps' objective on the map");
    EnableFrom(setRetreat_, any, "Pick the town the corps retreats on if defeated");
    toTheGuns_->setText(c.ToTheGunsOrdered ? "Cancel (to guns)" : "To the guns");
    EnableFrom(toTheGuns_, march,
               c.ToTheGunsOrdered ? "Do not march to the sound of the guns"
                                  : "March to the sound of the guns");
    rest_->setText(c.RestDayOrdered ? "Cancel rest" : "Order rest day");
    EnableFrom(rest_, any, c.RestDayOrdered ? "Do not rest" : "Rest the corps for a day");
    EnableFrom(march_, march, "The march urgency to order");
    EnableFrom(contact_, march, "What the corps does when it meets the enemy");
    // The checks follow the composed values. If NewMarchUrgency or NewStance matches none of the
    // codes, no item in that menu is checked.
    for (int n = 1; n <= 3; ++n) {
        marchItems_[static_cast<std::size_t>(n)]->setChecked(c.NewMarchUrgency == kMarchCodes[n]);
        contactItems_[static_cast<std::size_t>(n)]->setChecked(c.NewStance == kContactCodes[n]);
    }
    // The depot list is rebuilt on every refresh, so stock and distances follow the current state.
    FillSupplyDepots();
    EnableFrom(supply_, any, "Where the corps draws its supplies from");
    viewUnits_->setToolTip("The divisions of the corps");

    // The detached divisions could be called back with the order.
    std::vector<int> detached;
    // Each division left unticked in the order list counts as detached for the send test.
    for (const OrderListEntry& entry : CorpsOrderList(gs, corps_))
        if (!entry.ticked) detached.push_back(entry.division);
    EnableFrom(send_, CanSendComposedCorpsOrder(game_, corps_, detached),
               "Send the order by messenger from the army headquarters");
}

void TCorpsPanel::ShowPicking(bool objective, bool retreatTown) {
    setObjective_->setChecked(objective);
    setRetreat_->setChecked(retreatTown);
}

void TCorpsPanel::SendOrdersClick() {
    Click();
    // Ask returns Cancel, Additional, or another choice, which sends the composed order as a full
    // order.
    TCorpsHQDlg dialog(game_, {RecipientKind::Corps, corps_}, sounds_, window());
    const TCorpsHQDlg::Choice choice = dialog.Ask();
    if (choice == TCorpsHQDlg::Choice::Cancel) return;
    const bool additional = choice == TCorpsHQDlg::Choice::Additional;
    const std::vector<int> named = dialog.TickedDivisions();
    // The test runs after the dialog with the divisions ticked there, and uses the test that
    // matches the chosen kind of order.
    const std::string why = additional ? CanSendAdditionalCorpsOrder(game_, corps_, named)
                                       : CanSendComposedCorpsOrder(game_, corps_, named);
    if (!why.empty()) {
        Refuse(why);
        return;
    }
    // The travel phrase is read from the dialog's text before the order is sent and the record is
    // cleared.
    const QString travel = TravelPhrase(dialog.Text(5)->text());
    SendCorpsOrders(game_, corps_, additional, named);
    // The order has left: what is composed next starts afresh from the order in force.
    ClearComposedCorpsOrder(game_, corps_);
    // The record is reopened, as SetCorps does, so the panel composes from the order now in force.
    OpenCorpsPanel(game_, corps_);
    emit message("Orders sent to " + Ui(CorpsLabel(game_, corps_)) + travel);
    emit ordersSent();
}

}  // namespace corvel

/*
 * Turns map clicks, signals from the order panels and events filtered from the whole application
 * into the order-giving flow. The constructor builds the army, corps and division panels, installs
 * each in its floating frame and wires their signals. A left click on a unit picture opens its
 * panel once the engine's CanOrder check passes; while a pick is active, a click hands its hex to
 * PickHex instead. A pick lives in picking_ and pickKind_: StartPick sets them and the cross
 * cursor, and EndPick or LeavePick clears them. Accepted and refused actions play the legal or
 * illegal sound and write to the window's message line.
 */
#include "gui/panels/orders_controller.h"

#include <QApplication>
#include <QBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QToolTip>

#include "engine/command/compose_orders.h"
#include "engine/command/order_controls.h"
#include "engine/map/map_queries.h"
#include "engine/map/stacks.h"
#include "gui/floating_panel.h"
#include "gui/main_window.h"
#include "gui/map_display.h"
#include "gui/map_view.h"
#include "gui/panels/army_panel.h"
#include "gui/panels/corps_panel.h"
#include "gui/panels/division_panel.h"
#include "gui/panels/force_readouts.h"

namespace corvel {

namespace {

// Fixed width that Connect gives each of the three order frames.
constexpr int kPanelWidth = 330;

// Puts a panel at the top of a floating panel's content, above whatever is there already.
void Install(FloatingPanel* frame, QWidget* panel) {
    QWidget* content = frame->Content();
    // If the content already has a box layout, the panel goes in at index 0, above what is there;
    // otherwise a new margin-less vertical layout is made and holds only the panel.
    if (auto* box = qobject_cast<QBoxLayout*>(content->layout())) {
        box->insertWidget(0, panel);
        return;
    }
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
}

// Only division, corps and army pictures count as units, so a right click on a picture of any
// other role rotates no stack.
bool IsUnit(const MapSprite& picture) {
    return picture.role == PictureRole::Division || picture.role == PictureRole::Corps ||
           picture.role == PictureRole::Army;
}

// Reads route steps 1..kRouteMaxSteps from the buffer and stops at the first zero step, which ends
// the route; step 0 is never read. For example, steps 3, 3, 5, 0 give {3, 3, 5}.
std::vector<int> Directions(const RouteBuffer& buffer) {
    std::vector<int> directions;
    for (int k = 1; k <= kRouteMaxSteps && buffer.Step(k) != 0; ++k)
        directions.push_back(buffer.Step(k));
    return directions;
}

}  // namespace

// The panels are made without a parent; inserting them into a frame's layout reparents them to
// that frame's content widget.
OrdersController::OrdersController(TValdrenne& window)
    : QObject(&window),
      window_(window),
      army_(new TArmyPanel(window.game(), &window.Sounds())),
      corps_(new TCorpsPanel(window.game(), &window.Sounds(), &window.Assets())),
      division_(new TDivisionPanel(window.game(), &window.Sounds())) {
    Connect(army_, window.Panel(PanelId::Army));
    Connect(corps_, window.Panel(PanelId::Corps));
    Connect(division_, window.Panel(PanelId::Division));

    MapCanvas* canvas = window.View()->Canvas();
    connect(canvas, &MapCanvas::pictureClicked, this, &OrdersController::PictureClicked);
    connect(canvas, &MapCanvas::mapClicked, this, &OrdersController::MapClicked);
    // A newly loaded game must not keep a pick or an open panel from the previous one, so both are
    // cleared.
    connect(&window, &TValdrenne::gameLoaded, this, [this] {
        LeavePick();
        HideOrdersPanels();
    });
    // The timer stays invalid until the first pick ends, so the double-click test in eventFilter
    // cannot match before any pick.
    sincePick_.invalidate();
    // Filtering the whole application lets Escape and other keys reach the controller whichever
    // widget has focus; the destructor removes the filter again.
    qApp->installEventFilter(this);
}

OrdersController::~OrdersController() {
    qApp->removeEventFilter(this);
}

void OrdersController::Connect(OrderPanel* panel, FloatingPanel* frame) {
    Install(frame, panel);
    frame->setFixedWidth(kPanelWidth);
    // A refusal from a panel only sets the message line here, with no sound, unlike Refuse.
    connect(panel, &OrderPanel::refused, this, &OrdersController::Say);
    connect(panel, &OrderPanel::message, this, &OrdersController::Say);
    connect(panel, &OrderPanel::pickRequested, this,
            [this, panel](PickKind kind) { StartPick(panel, kind); });
    connect(panel, &OrderPanel::recordChanged, this, [this] { window_.Redraw(); });
    // Sent orders close the frame and clear the drawn route. Hiding the frame also ends any pick
    // of its panel through the Hide case in eventFilter.
    connect(panel, &OrderPanel::ordersSent, this, [this, frame] {
        frame->hide();
        window_.ClearRoute();
        window_.Redraw();
    });
}

// Derived from picking_ alone: no pick means Normal, and any active pick that is not an objective
// pick reports RetreatTown.
OrdersController::PickMode OrdersController::Mode() const {
    if (!picking_) return PickMode::Normal;
    return pickKind_ == PickKind::Objective ? PickMode::Objective : PickMode::RetreatTown;
}

bool OrdersController::OrdersPanelOpen() const {
    for (const PanelId id : {PanelId::Army, PanelId::Corps, PanelId::Division})
        if (!window_.Panel(id)->isHidden()) return true;
    return false;
}

void OrdersController::HideOrdersPanels() {
    for (const PanelId id : {PanelId::Army, PanelId::Corps, PanelId::Division})
        window_.Panel(id)->hide();
}

// At most one order frame is shown at a time; adjustSize fits the frame to its freshly filled
// panel before it appears.
void OrdersController::Show(FloatingPanel* frame) {
    for (const PanelId id : {PanelId::Army, PanelId::Corps, PanelId::Division})
        if (window_.Panel(id) != frame) window_.Panel(id)->hide();
    frame->adjustSize();
    frame->show();
    frame->raise();
}

void OrdersController::Say(const QString& text) {
    window_.MessageTxt()->setText(text);
}

void OrdersController::Accept(const QString& message) {
    window_.PlaySound(SoundEffect::Legal);
    Say(message);
}

void OrdersController::Refuse(const QString& why) {
    window_.PlaySound(SoundEffect::Illegal);
    Say(why);
}

void OrdersController::ShowRouteFrom(HexPos from, const std::vector<int>& directions) {
    // An empty direction list clears any route already drawn instead of drawing nothing from
    // `from`.
    if (directions.empty()) {
        window_.ClearRoute();
        return;
    }
    window_.ShowRoute(from.column, from.row, directions);
}

bool OrdersController::OpenArmy(int army) {
    // Any pick in progress is left first, so a new formation's panel never inherits a pick aimed
    // at the previous one.
    LeavePick();
    if (std::string why = CanOrderArmy(window_.game(), army); !why.empty()) {
        Refuse(Ui(why));
        return false;
    }
    window_.selectedArmy = army;
    army_->SetArmy(army);
    Show(window_.Panel(PanelId::Army));
    window_.ClearRoute();
    // An empty message plays the legal sound and blanks the message line.
    Accept({});
    return true;
}

bool OrdersController::OpenCorps(int corps) {
    LeavePick();
    Game& game = window_.game();
    if (std::string why = CanOrderCorps(game, corps); !why.empty()) {
        Refuse(Ui(why));
        return false;
    }
    window_.selectedCorps = corps;
    corps_->SetCorps(corps);
    Show(window_.Panel(PanelId::Corps));
    // Its route as it marches now, where its owner sees it (not under "reports only").
    const Corps& c = game.state.Corps(corps);
    std::vector<int> route;
    // The corps route array is read from index 0, and reading stops at the first zero entry or
    // after kRouteMaxSteps entries.
    for (int k = 0; k < kRouteMaxSteps && c.CorpsRoute[k] != 0; ++k)
        route.push_back(c.CorpsRoute[k]);
    // Under the reports-only fog level the route is emptied, so ShowRouteFrom clears the arrows
    // instead of drawing them.
    if (game.state.Header().FogLevel == kFogReportsOnly) route.clear();
    ShowRouteFrom({c.CorpsShownColumn, c.CorpsShownRow}, route);
    Accept({});
    return true;
}

bool OrdersController::OpenDivision(int division) {
    LeavePick();
    Game& game = window_.game();
    if (std::string why = CanOrderDivision(game, division); !why.empty()) {
        Refuse(Ui(why));
        return false;
    }
    window_.selectedDivision = division;
    division_->SetDivision(division);
    Show(window_.Panel(PanelId::Division));
    const Division& d = game.state.Division(division);
    std::vector<int> route;
    // The division route is read from entries 1..kRouteMaxSteps and stops at the first zero entry.
    for (int k = 1; k <= kRouteMaxSteps && d.DivRoute[static_cast<std::size_t>(k)] != 0; ++k)
        route.push_back(d.DivRoute[static_cast<std::size_t>(k)]);
    if (game.state.Header().FogLevel == kFogReportsOnly) route.clear();
    ShowRouteFrom({d.OwnShownColumn, d.OwnShownRow}, route);
    Accept({});
    return true;
}

void OrdersController::StartPick(OrderPanel* panel, PickKind kind) {
    // The pressed button again leaves the pick it started.
    if (picking_ == panel && pickKind_ == kind) {
        LeavePick();
        Say("Nothing picked: the order is as it was");
        return;
    }
    // Any other pick, even one belonging to another panel, is left before the new one starts, so
    // only one panel shows a picking state at a time.
    LeavePick();
    picking_ = panel;
    pickKind_ = kind;
    panel->ShowPicking(kind == PickKind::Objective, kind == PickKind::RetreatTown);
    window_.View()->Canvas()->setCursor(Qt::CrossCursor);
    // The old route is cleared while the player chooses; a successful pick may then draw the new
    // one.
    window_.ClearRoute();
    Say(kind == PickKind::Objective ? "Select objective."
                                    : "Select town to retreat on if defeated.");
}

void OrdersController::EndPick(const QString& message) {
    // picking_ is saved before LeavePick nulls it, so the panel that asked for the pick can still
    // be refreshed afterwards.
    OrderPanel* panel = picking_;
    LeavePick();
    // Starts the interval that eventFilter uses to refuse the second click of a double click.
    sincePick_.start();
    Accept(message);
    panel->Refresh();
}

void OrdersController::LeavePick() {
    if (!picking_) return;
    picking_->ShowPicking(false, false);
    picking_ = nullptr;
    window_.View()->Canvas()->unsetCursor();
}

void OrdersController::DrawRouteFrom(HexPos from) {
    ShowRouteFrom(from, Directions(window_.game().routes.buffer));
}

void OrdersController::PickHex(HexPos hex) {
    Game& game = window_.game();
    const GameState& gs = game.state;
    // The location line changes for every picked hex, even one that is then refused.
    window_.Location()->setText(QString::fromStdString(LocationText(hex.column, hex.row)));
    const bool routesShown = gs.Header().FogLevel != kFogReportsOnly;
    // The retreat-town test comes before the corps objective test because both apply when picking_
    // is corps_.
    if (picking_ == corps_ && pickKind_ == PickKind::RetreatTown) {
        const int corps = corps_->CorpsIndex();
        // Off-map hexes count as having no city, so CityInHex is only asked about hexes on the
        // map.
        const int city = GameState::OnMap(hex.column, hex.row) ? CityInHex(gs, hex) : 0;
        if (city == 0) {
            // A refused pick returns without EndPick, so the pick stays active and the player can
            // try another hex.
            Refuse("Not a valid Retreat hex");
            return;
        }
        if (std::string why = CanSetRetreatCity(game, corps, city); !why.empty()) {
            Refuse(Ui(why));
            return;
        }
        SetRetreatCity(game, corps, city);
        EndPick("Retreat point set");
        return;
    }
    if (picking_ == corps_) {
        const int corps = corps_->CorpsIndex();
        if (std::string why = CanPickCorpsObjective(game, corps, hex); !why.empty()) {
            Refuse(Ui(why));
            return;
        }
        SetCorpsObjective(game, corps, hex);
        const Corps& c = gs.Corps(corps);
        const HexPos from{c.CorpsShownColumn, c.CorpsShownRow};
        // A corps' route is drawn under every fog of war.
        if (FindObjectiveRoute(game, c.CorpsSide, from, hex)) DrawRouteFrom(from);
        EndPick("Objective set");
        return;
    }
    if (picking_ == division_) {
        const int division = division_->DivisionIndex();
        if (std::string why = CanPickDivisionObjective(game, division, hex); !why.empty()) {
            Refuse(Ui(why));
            return;
        }
        SetDivisionObjective(game, division, hex);
        const Division& d = gs.Division(division);
        const HexPos from{d.OwnShownColumn, d.OwnShownRow};
        // Division and army routes are drawn only outside the reports-only fog and only when
        // FindObjectiveRoute succeeds; otherwise the route stays cleared since StartPick.
        if (routesShown && FindObjectiveRoute(game, d.DivisionSide, from, hex)) DrawRouteFrom(from);
        EndPick("Objective set");
        return;
    }
    if (picking_ == army_) {
        const int army = army_->ArmyIndex();
        if (std::string why = CanPickArmyObjective(game, army, hex); !why.empty()) {
            Refuse(Ui(why));
            return;
        }
        SetArmyObjective(game, army, hex);
        const Army& a = gs.Army(army);
        const HexPos from{a.HqShownColumn, a.HqShownRow};
        if (routesShown && FindObjectiveRoute(game, a.ArmyNation, from, hex)) DrawRouteFrom(from);
        EndPick("Objective set");
    }
}

void OrdersController::PictureClicked(const MapSprite* picture, Qt::MouseButton button) {
    if (!window_.GameRunning() || !picture) return;
    // During a pick, a left click on a picture picks the hex beneath it, so a counter never stops
    // its own hex from being chosen.
    if (picking_) {
        if (button == Qt::RightButton) {
            LeavePick();
            Say("Nothing picked: the order is as it was");
        } else if (button == Qt::LeftButton) {
            PickHex(window_.Display().HexOfPicture(*picture));
        }
        return;
    }
    if (button == Qt::RightButton) {
        if (IsUnit(*picture)) RotateStackUnder(*picture);
        return;
    }
    if (button != Qt::LeftButton) return;
    switch (picture->role) {
        case PictureRole::Division:
            OpenDivision(picture->index);
            break;
        case PictureRole::Corps:
            OpenCorps(picture->index);
            break;
        case PictureRole::Army:
            OpenArmy(picture->index);
            break;
        default:
            break;
    }
}

void OrdersController::MapClicked(QPoint mapPixel, Qt::MouseButton button) {
    // Clicks on the bare map matter only during a pick; otherwise they are ignored here.
    if (!window_.GameRunning() || !picking_) return;
    if (button == Qt::RightButton) {
        LeavePick();
        Say("Nothing picked: the order is as it was");
        return;
    }
    if (button == Qt::LeftButton) PickHex(PixelToHex(mapPixel.x(), mapPixel.y()));
}

void OrdersController::RotateStackUnder(const MapSprite& picture) {
    GameState& gs = window_.game().state;
    const HexPos hex = window_.Display().HexOfPicture(picture);
    // After the rotation, the picture of the unit now in stack slot 1 is brought to the front.
    if (!GameState::OnMap(hex.column, hex.row)) return;
    RotateStack(gs, hex.column, hex.row);
    window_.Redraw();
    const HexCell& cell = std::as_const(gs).Hex(hex.column, hex.row);
    // Stack slots are 1-based, so a StackCount below 1 means the hex holds no units.
    if (cell.StackCount < 1) return;
    const int index = cell.StackIndex[1];
    // number stays 0 when the slot's kind is none of the three or its index is out of range.
    int number = 0;
    switch (cell.StackKind[1]) {
        case kStackDivision:
            if (index >= 1 && index <= kDivisionCount) number = gs.Division(index).DivisionPicture;
            break;
        case kStackCorps:
            if (index >= 1 && index <= kCorpsCount) number = gs.Corps(index).CorpsPicture;
            break;
        case kStackArmy:
            if (index >= 1 && index <= kArmyCount) number = gs.Army(index).ArmyPicture;
            break;
        default:
            break;
    }
    window_.Display().BringPictureToFront(number);
    window_.View()->Refresh();
}

// Pictures take precedence over the hex beneath them. Wagons get no tooltip, and other roles fall
// through to the town of the hex under the pixel.
QString OrdersController::TooltipAt(QPoint mapPixel) const {
    if (!window_.GameRunning()) return {};
    const Game& game = window_.game();
    const GameState& gs = game.state;
    std::string text;
    if (const MapSprite* picture = window_.Display().PictureAt(mapPixel)) {
        switch (picture->role) {
            case PictureRole::Division:
                return Ui(DivisionTooltip(game, picture->index));
            case PictureRole::Corps:
                return Ui(CorpsTooltip(game, picture->index));
            case PictureRole::Army:
                return Ui(ArmyTooltip(game, picture->index));
            case PictureRole::City:
            case PictureRole::Banner:
                return Ui(TownTooltip(game, picture->index));
            case PictureRole::Wagon:
                return {};
            default:
                break;  // route arrows and the indicator: what lies beneath
        }
    }
    const HexPos hex = PixelToHex(mapPixel.x(), mapPixel.y());
    if (!GameState::OnMap(hex.column, hex.row)) return {};
    // The hex's CityIndex is passed on as it stands, whether or not a town is there.
    return Ui(TownTooltip(game, gs.Hex(hex.column, hex.row).CityIndex));
}

bool OrdersController::eventFilter(QObject* watched, QEvent* event) {
    MapCanvas* canvas = window_.View()->Canvas();
    switch (event->type()) {
        case QEvent::KeyPress: {
            // Keys are handled only for widgets of the main window and only while no modal dialog
            // is open, so typing in dialogs and other windows is left alone.
            if (!watched->isWidgetType() || QApplication::activeModalWidget() ||
                static_cast<QWidget*>(watched)->window() != &window_)
                return false;
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (picking_) {
                if (key == Qt::Key_Escape) {
                    LeavePick();
                    Say("Nothing picked: the order is as it was");
                    return true;
                }
                // The arrows scroll the map to the hex; modifiers alone do nothing.
                if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up ||
                    key == Qt::Key_Down || key == Qt::Key_Shift || key == Qt::Key_Control ||
                    key == Qt::Key_Alt || key == Qt::Key_Meta)
                    return false;
                // Any other key during a pick is consumed with a refusal, so shortcuts cannot act
                // while a hex is awaited.
                Refuse("Pick a hex on the map first, or press Escape to leave the pick");
                return true;
            }
            // Outside a pick, Escape closes whichever order frame is open and clears its route;
            // with no frame open, the key passes on.
            if (key == Qt::Key_Escape && OrdersPanelOpen()) {
                HideOrdersPanels();
                window_.ClearRoute();
                return true;
            }
            return false;
        }
        case QEvent::MouseButtonDblClick:
            if (watched != canvas) return false;
            // A double click is two clicks: the first did its work, the second is refused
            // while it would pick again.
            if (picking_ || (sincePick_.isValid() &&
                             sincePick_.elapsed() <= QApplication::doubleClickInterval()))
                Refuse("A double click picks nothing: click the hex once");
            // Every double click on the canvas is consumed, refused or not, so the canvas never
            // receives one.
            return true;
        case QEvent::ToolTip: {
            if (watched != canvas) return false;
            auto* help = static_cast<QHelpEvent*>(event);
            const QString text = TooltipAt(help->pos());
            // An empty text hides any tooltip still showing; the event is consumed either way, so
            // the default tooltip handling never runs.
            if (text.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), text, canvas);
            return true;
        }
        case QEvent::Hide:
            // A panel hidden while it picks (its hide button, the end of orders) ends the pick.
            if (picking_ && watched->isWidgetType() &&
                static_cast<QWidget*>(watched)->isAncestorOf(picking_))
                LeavePick();
            // The Hide event still passes on to its widget.
            return false;
        default:
            return false;
    }
}

}  // namespace corvel

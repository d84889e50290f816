// Giving orders on the map: a left click on one of the player's own headquarters or divisions
// opens its panel in the army, corps or division floating panel; a right click on a stack
// brings its next counter to the top. A panel's "Set objective" or "Set retreat point" puts
// the map into a pick, which a left click on a hex ends (the route to it is drawn as arrows)
// and Escape or a right click leaves with the order as it was. Refused clicks and keys play the
// "illegal" sound and say why on the message line. Resting the mouse on a counter or a town
// shows what the player knows of it.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QString>
#include <vector>

#include "engine/map/hex_geometry.h"
#include "gui/panels/order_panel.h"

namespace corvel {

class FloatingPanel;
class TArmyPanel;
class TCorpsPanel;
class TDivisionPanel;
class TValdrenne;
struct MapSprite;

class OrdersController : public QObject {
    Q_OBJECT
  public:
    // The map pick modes: 1 normal (a click selects, a drag scrolls), 2 an objective, 3 a town
    // to retreat on.
    enum class PickMode { Normal = 1, Objective = 2, RetreatTown = 3 };

    // Fills the window's army, corps and division panels; the window must outlive it.
    explicit OrdersController(TValdrenne& window);
    ~OrdersController() override;

    TArmyPanel* ArmyPanel() const { return army_; }
    TCorpsPanel* CorpsPanel() const { return corps_; }
    TDivisionPanel* DivisionPanel() const { return division_; }
    PickMode Mode() const;

    // Opens a formation's panel as a click on its counter does; refused (with the sound and
    // the reason) unless the player may order it now. Returns whether it opened.
    bool OpenArmy(int army);
    bool OpenCorps(int corps);
    bool OpenDivision(int division);
    // Leaves a pick without choosing: the order stays as it was.
    void LeavePick();
    // What a tooltip says of the counter or town at a map pixel; empty for nothing known.
    QString TooltipAt(QPoint mapPixel) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Connect(OrderPanel* panel, FloatingPanel* frame);
    void Show(FloatingPanel* frame);
    void PictureClicked(const MapSprite* picture, Qt::MouseButton button);
    void MapClicked(QPoint mapPixel, Qt::MouseButton button);
    void StartPick(OrderPanel* panel, PickKind kind);
    void EndPick(const QString& message);
    void PickHex(HexPos hex);
    void DrawRouteFrom(HexPos from);
    void ShowRouteFrom(HexPos from, const std::vector<int>& directions);
    void RotateStackUnder(const MapSprite& picture);
    void Say(const QString& text);
    void Accept(const QString& message);
    void Refuse(const QString& why);
    bool OrdersPanelOpen() const;
    void HideOrdersPanels();

    TValdrenne& window_;
    TArmyPanel* army_;
    TCorpsPanel* corps_;
    TDivisionPanel* division_;
    OrderPanel* picking_ = nullptr;
    PickKind pickKind_ = PickKind::Objective;
    QElapsedTimer sincePick_;  // since the last pick ended, to refuse its double click
};

}  // namespace corvel

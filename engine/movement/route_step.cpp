/*
 * Decides whether a route search may cross one side of a hex and what that step costs. A side's
 * river, bridge and road are stored once per shared side: sides 1 to 3 in the hex being left,
 * sides 4 to 6 in the neighbour across them. SideOf picks the right record for both CanStep, which
 * gates a step, and StepCost, which prices it. StartCost prices the hex a search begins in.
 */
#include "engine/movement/route_step.h"

#include "engine/map/map_queries.h"

namespace corvel {
namespace {

constexpr int kNoBridgeSurcharge = 100;
constexpr int kOrdinaryRiver = 2;

// The river class and bridge index of the side crossed: sides 1..3 are stored in the hex left,
// sides 4..6 in the hex entered.
struct SideCrossed {
    int river = 0;
    int bridge = 0;
    int road = 0;
};

SideCrossed SideOf(const HexCell& from, const HexCell& to, int direction) {
    SideCrossed side;
    // For a direction of 4 to 6 the same side is read from the entered hex under
    // Opposite(direction), so each shared side has one stored record.
    if (direction <= 3) {
        side.river = from.RiverClass[direction];
        side.bridge = from.BridgeIndex[direction];
        side.road = from.Road[direction];
    } else {
        const int opposite = Opposite(direction);
        side.river = to.RiverClass[opposite];
        side.bridge = to.BridgeIndex[opposite];
        side.road = to.Road[opposite];
    }
    return side;
}

bool IntactBridge(const GameState& gs, int bridge) {
    // Bridge index 0 or any index past kBridgeCount counts as no intact bridge, so a river side
    // without a bridge is never crossable here.
    return bridge >= 1 && bridge <= kBridgeCount && gs.Bridge(bridge).Damage == 0;
}

}  // namespace

bool CanStep(const GameState& gs, const MapWindow& window, int column, int row, int direction,
             bool roadsOnly) {
    if (direction < 1 || direction > 6) return false;
    // Only the window's lower bounds are tested here; the upper bounds are left to InMapWindow
    // just below.
    if (column < window.minColumn || row < window.minRow) return false;
    // The hex beyond must lie in the window, which the road-hex test checks too.
    const HexPos next = NeighbourOf(column, row, direction);
    if (!InMapWindow(column, row, window) || !IsRoadHex(gs, window, next.column, next.row))
        return false;
    const HexCell& from = gs.Hex(column, row);
    const HexCell& to = gs.Hex(next.column, next.row);
    const SideCrossed side = SideOf(from, to, direction);
    // A river side passes only with an intact bridge; for class 2 the road test below must also
    // pass.
    if (side.river != 0 && !IntactBridge(gs, side.bridge)) return false;
    if (side.river == kOrdinaryRiver && side.road == 0) return false;
    if (roadsOnly && from.Road[direction] == 0) return false;
    return true;
}

bool CanStep(const GameState& gs, int column, int row, int direction, bool roadsOnly) {
    return CanStep(gs, MapWindowOf(gs), column, row, direction, roadsOnly);
}

int StepCost(const GameState& gs, int column, int row, int direction) {
    if (direction < 1 || direction > 6) return 0;
    const HexPos next = NeighbourOf(column, row, direction);
    const HexCell& from = gs.Hex(column, row);
    const HexCell& to = gs.Hex(next.column, next.row);
    // Example: a roadless step into Woods costs 11; over a river side with no bridge it costs 111;
    // over a damaged bridge it costs 0 whatever the road or terrain.
    int cost = from.Road[direction] != 0 ? 1 : TerrainStepCost(to.Terrain);
    const SideCrossed side = SideOf(from, to, direction);
    if (side.river != 0) {
        if (side.bridge == 0) {
            cost += kNoBridgeSurcharge;
        } else if (gs.Bridge(side.bridge).Damage > 0) {
            cost = 0;
        }
    }
    return cost;
}

int StartCost(const GameState& gs, int column, int row) {
    const HexCell& hex = gs.Hex(column, row);
    // Unlike StepCost this reads the hex's own HasRoad flag, not the road on any side.
    return hex.HasRoad != 0 ? 1 : TerrainStepCost(hex.Terrain);
}

}  // namespace corvel

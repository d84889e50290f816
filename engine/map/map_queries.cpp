/*
 * Answers map questions against a game record. MapWindowOf clamps the header's window to the
 * record's bounds, and the road test, the walker step and the hex read-out all check a position
 * against that window before reading its hex. StepHex moves the shared walker only when it starts
 * on a road hex, so repeated steps stop after the first move that lands off the road net.
 */
#include "engine/map/map_queries.h"

#include <algorithm>

#include "engine/state/city_record.h"

namespace corvel {

MapWindow MapWindowOf(const GameState& gs) {
    const Header& h = gs.Header();
    MapWindow window;
    window.minColumn = std::max<int>(1, h.MapMinColumn);
    window.minRow = std::max<int>(1, h.MapMinRow);
    window.maxColumn = std::min<int>(kMapColumns, h.MapMaxColumn);
    window.maxRow = std::min<int>(kMapRows, h.MapMaxRow);
    return window;
}

// The window is passed in so that callers testing many hexes can compute it once; the
// three-argument overload below builds it again on every call.
bool IsRoadHex(const GameState& gs, const MapWindow& window, int column, int row) {
    if (!InMapWindow(column, row, window)) return false;
    const HexCell& hex = gs.Hex(column, row);
    for (int d = 1; d <= 6; ++d) {
        const int road = hex.Road[d];
        if (road == kRoad || road == kRoadOnBridge) return true;
    }
    return false;
}

bool IsRoadHex(const GameState& gs, int column, int row) {
    return IsRoadHex(gs, MapWindowOf(gs), column, row);
}

void StepHex(Game& game, int direction) {
    if (direction < 1 || direction > 6) return;
    if (!IsRoadHex(game.state, game.walker.column, game.walker.row)) return;
    game.walker = NeighbourOf(game.walker.column, game.walker.row, direction);
}

NearestCityResult NearestCity(const GameState& gs, int column, int row) {
    NearestCityResult best;
    for (int i = 1; i <= kCityCount; ++i) {
        const City& city = gs.City(i);
        if (!city.InUse) continue;
        const int distance = HexDistance(column, row, city.Column, city.Row);
        // Strict less-than keeps the first city found at equal distance. Because best starts at
        // distance 200, a city 200 or more hexes away is never reported.
        if (distance < best.distance) best = {true, i, distance};
    }
    return best;
}

std::string LocationText(int column, int row) {
    return std::to_string(column) + "," + std::to_string(row);
}

HexReadout ReadOutHex(const GameState& gs, int column, int row) {
    HexReadout readout{LocationText(column, row), {}, {}};
    if (!InMapWindow(column, row, MapWindowOf(gs))) return readout;
    const HexCell& hex = gs.Hex(column, row);
    readout.terrain = std::string(TerrainName(hex.Terrain));
    // The stack count is shown only on road hexes; on any other hex the count is not read at all.
    readout.stacking =
        IsRoadHex(gs, column, row) ? "Stack " + std::to_string(hex.StackCount.Get()) : "No road";
    return readout;
}

}  // namespace corvel

// A hand-drawn map for route tests: clear ground, roads, rivers and bridges placed side by side
// with the same invariants the map writer keeps (symmetric roads and bridge indices, HasRoad,
// HasRiver).
#pragma once

#include <vector>

#include "engine/map/hex_geometry.h"
#include "engine/movement/route_engine.h"
#include "engine/state/game_state.h"
#include "movement/synthetic_map.h"

namespace corvel::test {

class RouteBoard {
  public:
    RouteBoard() {
        SetMapWindow(gs);
        for (int c = 1; c <= kMapColumns; ++c)
            for (int r = 1; r <= kMapRows; ++r)
                gs.Hex(c, r).Terrain = 1;
    }

    // The direction from a hex to its neighbour; 0 when they are not neighbours.
    static int DirectionBetween(HexPos a, HexPos b) {
        for (int d = 1; d <= 6; ++d)
            if (NeighbourOf(a.column, a.row, d) == b) return d;
        return 0;
    }

    void Road(HexPos a, int d, int value = kRoad) {
        const HexPos b = NeighbourOf(a.column, a.row, d);
        gs.Hex(a.column, a.row).Road[static_cast<std::size_t>(d)] =
            static_cast<std::int16_t>(value);
        gs.Hex(b.column, b.row).Road[static_cast<std::size_t>(Opposite(d))] =
            static_cast<std::int16_t>(value);
        if (value == kRoad || value == kRoadOnBridge) {
            gs.Hex(a.column, a.row).HasRoad = 1;
            gs.Hex(b.column, b.row).HasRoad = 1;
        }
    }
    // Roads joining consecutive hexes of the path.
    void RoadAlong(const std::vector<HexPos>& path) {
        for (std::size_t k = 1; k < path.size(); ++k)
            Road(path[k - 1], DirectionBetween(path[k - 1], path[k]));
    }
    // A river on side d of the hex, stored in whichever of the two hexes holds sides 1..3.
    void River(HexPos a, int d, int cls = 2) {
        if (d > 3) {
            a = NeighbourOf(a.column, a.row, d);
            d = Opposite(d);
        }
        gs.Hex(a.column, a.row).RiverClass[static_cast<std::size_t>(d)] =
            static_cast<std::int16_t>(cls);
        gs.Hex(a.column, a.row).HasRiver = 1;
    }
    // A bridge with its road on side d of the hex; returns its number.
    int BridgeOn(HexPos a, int d, int damage = 0) {
        const int number = ++bridges_;
        const HexPos b = NeighbourOf(a.column, a.row, d);
        corvel::Bridge& bridge = gs.Bridge(number);
        bridge.ColumnA = static_cast<U8>(a.column);
        bridge.RowA = static_cast<U8>(a.row);
        bridge.ColumnB = static_cast<U8>(b.column);
        bridge.RowB = static_cast<U8>(b.row);
        bridge.Direction = static_cast<std::int16_t>(d);
        bridge.Damage = static_cast<std::int16_t>(damage);
        gs.Hex(a.column, a.row).BridgeIndex[static_cast<std::size_t>(d)] =
            static_cast<std::int16_t>(number);
        gs.Hex(b.column, b.row).BridgeIndex[static_cast<std::size_t>(Opposite(d))] =
            static_cast<std::int16_t>(number);
        Road(a, d, damage > 0 ? kRoadOnBrokenBridge : kRoadOnBridge);
        return number;
    }
    void Division(int i, int side, HexPos at) {
        corvel::Division& d = gs.Division(i);
        d.DivisionInUse = 1;
        d.DivisionSide = static_cast<U8>(side);
        d.DivisionColumn = static_cast<U8>(at.column);
        d.DivisionRow = static_cast<U8>(at.row);
    }
    void City(int i, HexPos at) {
        gs.City(i).InUse = 1;
        gs.City(i).Column = static_cast<U8>(at.column);
        gs.City(i).Row = static_cast<U8>(at.row);
    }
    void Territory(HexPos at, int side) {
        gs.Hex(at.column, at.row).Territory = static_cast<std::int16_t>(side);
    }

    GameState gs;

  private:
    int bridges_ = 0;
};

// The directions of the route in the buffer, in order.
inline std::vector<int> Steps(const RouteBuffer& buffer) {
    std::vector<int> steps;
    for (int k = 1; k <= buffer.length; ++k)
        steps.push_back(buffer.Step(k));
    return steps;
}

// Hexes along a row, moving east: alternately north-east and south-east.
inline std::vector<HexPos> EastAlongRow(int row, int firstColumn, int lastColumn) {
    std::vector<HexPos> path;
    for (int c = firstColumn; c <= lastColumn; ++c)
        path.push_back({c, row});
    return path;
}

}  // namespace corvel::test

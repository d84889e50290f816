#include "territory.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "engine/admin/captures.h"
#include "engine/admin/event_reports.h"
#include "engine/map/map_queries.h"

namespace corvel {

namespace {

constexpr int kTownTerrain = 6;

// One bit per side (France 1, Coalition 2) for every hex of the map.
class SideGrid {
  public:
    void Mark(int column, int row, int side) {
        if (GameState::OnMap(column, row)) bits_[Index(column, row)] |= Bit(side);
    }
    // The one side marked in the hex, or 0 for none or both.
    int OnlySide(int column, int row) const {
        switch (bits_[Index(column, row)]) {
            case 1:
                return kSideFrance;
            case 2:
                return kSideCoalition;
            default:
                return 0;
        }
    }

  private:
    static std::size_t Index(int column, int row) {
        return static_cast<std::size_t>((column - 1) * kMapRows + (row - 1));
    }
    static std::uint8_t Bit(int side) { return side == kSideFrance ? 1 : 2; }
    std::array<std::uint8_t, kMapColumns * kMapRows> bits_{};
};

bool SideOnMap(const Division& d) {
    return d.DivisionInUse && (d.DivisionSide == kSideFrance || d.DivisionSide == kSideCoalition) &&
           GameState::OnMap(d.DivisionColumn, d.DivisionRow);
}

// Reading a hex through a const view leaves the hex table's version alone.
int TerrainAt(const GameState& gs, int column, int row) {
    return gs.Hex(column, row).Terrain;
}

void SetTerritory(GameState& gs, int column, int row, int side) {
    HexCell& hex = gs.HexOccupancy(column, row);
    if (hex.Territory != side) hex.Territory = static_cast<std::int16_t>(side);
}

// Step 1: the hexes of the rectangle where only one side stands.
void MarkHeldHexes(GameState& gs, const MapWindow& rect) {
    SideGrid standing;
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        if (SideOnMap(d)) standing.Mark(d.DivisionColumn, d.DivisionRow, d.DivisionSide);
    }
    for (int column = rect.minColumn; column <= rect.maxColumn; ++column) {
        for (int row = rect.minRow; row <= rect.maxRow; ++row) {
            const int side = standing.OnlySide(column, row);
            if (side != 0 && TerrainAt(gs, column, row) != 0) SetTerritory(gs, column, row, side);
        }
    }
}

// The hexes within two of a hex, as column and row offsets; odd columns stand half a hex higher
// than even ones, so the columns beside reach one row further up from an odd column and one
// row further down from an even one.
struct Offset {
    int column;
    int row;
};
constexpr std::array<Offset, 19> kWithinTwoOfOddColumn = {{
    {0, -2},  {0, -1},  {0, 0},  {0, 1},  {0, 2},                            //
    {-1, -2}, {-1, -1}, {-1, 0}, {-1, 1}, {1, -2}, {1, -1}, {1, 0}, {1, 1},  //
    {-2, -1}, {-2, 0},  {-2, 1}, {2, -1}, {2, 0},  {2, 1},                   //
}};
constexpr std::array<Offset, 19> kWithinTwoOfEvenColumn = {{
    {0, -2},  {0, -1}, {0, 0},  {0, 1},  {0, 2},                           //
    {-1, -1}, {-1, 0}, {-1, 1}, {-1, 2}, {1, -1}, {1, 0}, {1, 1}, {1, 2},  //
    {-2, -1}, {-2, 0}, {-2, 1}, {2, -1}, {2, 0},  {2, 1},                  //
}};

const std::array<Offset, 19>& WithinTwo(int column) {
    return column % 2 != 0 ? kWithinTwoOfOddColumn : kWithinTwoOfEvenColumn;
}

// Step 2: the open ground of the whole window within reach of only one side. Only hexes near a
// division can have a side in reach, so those are the ones visited.
void MarkControlledGround(GameState& gs, const MapWindow& window) {
    SideGrid reach;
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        if (!SideOnMap(d)) continue;
        for (const Offset& o : WithinTwo(d.DivisionColumn))
            reach.Mark(d.DivisionColumn + o.column, d.DivisionRow + o.row, d.DivisionSide);
    }
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        if (!SideOnMap(d)) continue;
        for (const Offset& o : WithinTwo(d.DivisionColumn)) {
            const int column = d.DivisionColumn + o.column;
            const int row = d.DivisionRow + o.row;
            if (!InMapWindow(column, row, window)) continue;
            const int side = reach.OnlySide(column, row);
            if (side == 0) continue;
            const int terrain = TerrainAt(gs, column, row);
            if (terrain != 0 && terrain != kTownTerrain) SetTerritory(gs, column, row, side);
        }
    }
}

MapWindow Clip(const MapWindow& rect, const MapWindow& window) {
    return {std::max(rect.minColumn, window.minColumn), std::max(rect.minRow, window.minRow),
            std::min(rect.maxColumn, window.maxColumn), std::min(rect.maxRow, window.maxRow)};
}

}  // namespace

void TerritoryAndCaptures(Game& game, const MapWindow& rect) {
    GameState& gs = game.state;
    const MapWindow window = MapWindowOf(gs);
    MarkHeldHexes(gs, Clip(rect, window));
    MarkControlledGround(gs, window);

    for (int c = 1; c <= kCityCount; ++c) {
        const City& city = gs.City(c);
        if (!city.InUse || !GameState::OnMap(city.Column, city.Row)) continue;
        const int ground = std::as_const(gs).Hex(city.Column, city.Row).Territory;
        if ((ground == kSideFrance || ground == kSideCoalition) && ground != city.Owner)
            CaptureCity(game, c, ground);
    }

    if (gs.Header().FogLevel == kFogReportsOnly) ReportChangedOwners(game);
}

}  // namespace corvel

#include "territory.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <utility>

#include "engine/admin/captures.h"
#include "engine/admin/event_reports.h"
#include "engine/map/map_queries.h"

namespace corvel {

namespace {

constexpr int kTownTerrain = 6;

// One bit per side (France 1, Coalition 2) for every hex of the map, with the list of the hexes
// marked, in the order they were first marked: most of the map is empty, and the passes over it
// visit only the hexes near the forces.
class SideGrid {
  public:
    void Mark(int column, int row, int side) {
        if (!GameState::OnMap(column, row)) return;
        const std::size_t at = Index(column, row);
        if (bits_[at] == 0)
            marked_[count_++] = {static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(row)};
        bits_[at] |= Bit(side);
    }
    // The sides marked in the hex: bit 1 France, bit 2 the Coalition.
    std::uint8_t Sides(int column, int row) const { return bits_[Index(column, row)]; }
    // The one side marked in the hex, or 0 for none or both.
    int OnlySide(int column, int row) const {
        switch (Sides(column, row)) {
            case 1:
                return kSideFrance;
            case 2:
                return kSideCoalition;
            default:
                return 0;
        }
    }
    struct Marked {
        std::uint8_t column;
        std::uint8_t row;
    };
    std::span<const Marked> MarkedHexes() const {
        return std::span<const Marked>(marked_).first(count_);
    }

  private:
    static constexpr std::size_t kHexes = kMapColumns * kMapRows;
    static std::size_t Index(int column, int row) {
        return static_cast<std::size_t>((column - 1) * kMapRows + (row - 1));
    }
    static std::uint8_t Bit(int side) { return side == kSideFrance ? 1 : 2; }
    std::array<std::uint8_t, kHexes> bits_{};
    std::array<Marked, kHexes> marked_;
    std::size_t count_ = 0;
};

bool Inside(const SideGrid::Marked& at, const MapWindow& window) {
    return at.column >= window.minColumn && at.column <= window.maxColumn &&
           at.row >= window.minRow && at.row <= window.maxRow;
}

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

// Where the divisions of each side stand.
// Where the divisions of each side stand, in the grid and in the memo of the ground's marking.
void StandingDivisions(const GameState& gs, SideGrid& standing, GroundMemo& positions) {
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        if (!SideOnMap(d)) continue;
        standing.Mark(d.DivisionColumn, d.DivisionRow, d.DivisionSide);
        const auto at = static_cast<std::size_t>(3 * (i - 1));
        positions.forces[at] = d.DivisionSide;
        positions.forces[at + 1] = d.DivisionColumn;
        positions.forces[at + 2] = d.DivisionRow;
    }
}

// Step 1: the hexes of the rectangle where only one side stands.
void MarkHeldHexes(GameState& gs, const SideGrid& standing, const MapWindow& rect) {
    for (const SideGrid::Marked& at : standing.MarkedHexes()) {
        if (!Inside(at, rect)) continue;
        const int side = standing.OnlySide(at.column, at.row);
        if (side != 0 && TerrainAt(gs, at.column, at.row) != 0)
            SetTerritory(gs, at.column, at.row, side);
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
// division can have a side in reach, so those are the ones visited, each once; divisions stacked
// in a hex reach the same ground, so each hex with divisions is spread from once per side.
void MarkControlledGround(GameState& gs, const SideGrid& standing, const MapWindow& window) {
    SideGrid reach;
    for (const SideGrid::Marked& at : standing.MarkedHexes()) {
        const std::uint8_t sides = standing.Sides(at.column, at.row);
        for (const Offset& o : WithinTwo(at.column)) {
            if (sides & 1) reach.Mark(at.column + o.column, at.row + o.row, kSideFrance);
            if (sides & 2) reach.Mark(at.column + o.column, at.row + o.row, kSideCoalition);
        }
    }
    for (const SideGrid::Marked& at : reach.MarkedHexes()) {
        if (!Inside(at, window)) continue;
        const int side = reach.OnlySide(at.column, at.row);
        if (side == 0) continue;
        const int terrain = TerrainAt(gs, at.column, at.row);
        if (terrain != 0 && terrain != kTownTerrain) SetTerritory(gs, at.column, at.row, side);
    }
}

bool SameWindow(const MapWindow& a, const MapWindow& b) {
    return a.minColumn == b.minColumn && a.minRow == b.minRow && a.maxColumn == b.maxColumn &&
           a.maxRow == b.maxRow;
}

// Whether the open ground was last marked from these positions, on this map and window.
bool SameGround(const GroundMemo& last, const GroundMemo& now) {
    return last.valid && last.hexes == now.hexes && SameWindow(last.window, now.window) &&
           last.forces == now.forces;
}

MapWindow Clip(const MapWindow& rect, const MapWindow& window) {
    return {std::max(rect.minColumn, window.minColumn), std::max(rect.minRow, window.minRow),
            std::min(rect.maxColumn, window.maxColumn), std::min(rect.maxRow, window.maxRow)};
}

}  // namespace

void TerritoryAndCaptures(Game& game, const MapWindow& rect) {
    GameState& gs = game.state;
    const MapWindow window = MapWindowOf(gs);
    SideGrid standing;
    GroundMemo now;
    now.valid = true;
    now.hexes = std::as_const(gs).HexVersion();
    now.window = window;
    StandingDivisions(gs, standing, now);
    MarkHeldHexes(gs, standing, Clip(rect, window));
    if (!SameGround(game.ground, now)) {
        MarkControlledGround(gs, standing, window);
        game.ground = now;
    }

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

#include "territory.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

#include "engine/admin/captures.h"
#include "engine/admin/event_reports.h"
#include "engine/map/map_queries.h"

namespace corvel {

namespace {

constexpr int kTownTerrain = 6;

std::size_t SideSlot(int side) {
    return side == kSideFrance ? 0 : 1;
}

// The one side counted in a hex, or 0 for none or both.
int OnlySide(const std::array<std::uint8_t, 2>& count) {
    if (count[0] != 0 && count[1] == 0) return kSideFrance;
    if (count[1] != 0 && count[0] == 0) return kSideCoalition;
    return 0;
}

// Reading a hex through a const view leaves the hex table's version alone.
int TerrainAt(const GameState& gs, int column, int row) {
    return gs.Hex(column, row).Terrain;
}

// Returns whether the hex changed hands.
bool SetTerritory(GameState& gs, int column, int row, int side) {
    HexCell& hex = gs.HexOccupancy(column, row);
    if (hex.Territory == side) return false;
    hex.Territory = static_cast<std::int16_t>(side);
    return true;
}

using Forces = std::array<std::uint8_t, 3 * kDivisionCount>;

// Division i's entry in the memo's places: its side, column and row when it stands on the map
// for a side, zeros otherwise. A division's side lies a few hundred bytes after its place, so it
// is read only for a division on the map.
void PlaceInForces(Forces& forces, int i, const Division& d) {
    const auto at = static_cast<std::size_t>(3 * (i - 1));
    forces[at] = forces[at + 1] = forces[at + 2] = 0;
    if (!d.DivisionInUse || !GameState::OnMap(d.DivisionColumn, d.DivisionRow)) return;
    const int side = d.DivisionSide;
    if (side != kSideFrance && side != kSideCoalition) return;
    forces[at] = static_cast<std::uint8_t>(side);
    forces[at + 1] = d.DivisionColumn;
    forces[at + 2] = d.DivisionRow;
}

// Where the divisions of each side stand, as the memo keeps it.
Forces StandingDivisions(const GameState& gs) {
    Forces forces{};
    for (int i = 1; i <= kDivisionCount; ++i)
        PlaceInForces(forces, i, gs.Division(i));
    return forces;
}

// The side that holds the city's ground against its owner, or 0. Read through the const views,
// which leave the record's versions alone.
int HeldAgainstOwner(const GameState& gs, const City& city) {
    if (!city.InUse || !GameState::OnMap(city.Column, city.Row)) return 0;
    const int ground = gs.Hex(city.Column, city.Row).Territory;
    return (ground == kSideFrance || ground == kSideCoalition) && ground != city.Owner ? ground : 0;
}

// The cities whose hex is now held by the side that does not own them, each taken in turn.
void CaptureHeldCities(Game& game) {
    for (int c = 1; c <= kCityCount; ++c)
        if (const int captor = HeldAgainstOwner(game.state, game.state.City(c)); captor != 0)
            CaptureCity(game, c, captor);
}

[[maybe_unused]] bool AnyCityHeldAgainstOwner(const GameState& gs) {
    for (int c = 1; c <= kCityCount; ++c)
        if (HeldAgainstOwner(gs, gs.City(c)) != 0) return true;
    return false;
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

// Counts a division of `side` in (column, row) in (delta 1) or out (delta -1) of the memo.
void Count(GroundMemo& memo, int side, int column, int row, int delta) {
    const std::size_t s = SideSlot(side);
    auto& standing = memo.standing[HexSlot(column, row)][s];
    standing = static_cast<std::uint8_t>(standing + delta);
    for (const Offset& o : WithinTwo(column)) {
        const int c = column + o.column;
        const int r = row + o.row;
        if (!GameState::OnMap(c, r)) continue;
        auto& reach = memo.reach[HexSlot(c, r)][s];
        reach = static_cast<std::uint8_t>(reach + delta);
    }
}

// The marking routines return whether any hex changed hands.
bool MarkHeldHex(GameState& gs, const GroundMemo& memo, int column, int row) {
    const int side = OnlySide(memo.standing[HexSlot(column, row)]);
    return side != 0 && TerrainAt(gs, column, row) != 0 && SetTerritory(gs, column, row, side);
}

// Step 1: the hexes of the rectangle where only one side stands. A small rectangle (the hexes a
// division left and entered) is looked at hex by hex; a large one from the divisions' places,
// a hex with several divisions marked once for each, to the same side.
bool MarkHeldHexes(GameState& gs, const GroundMemo& memo, const MapWindow& rect) {
    constexpr int kSmallRectangle = 16;
    bool changed = false;
    if ((rect.maxColumn - rect.minColumn + 1) * (rect.maxRow - rect.minRow + 1) <=
        kSmallRectangle) {
        for (int column = rect.minColumn; column <= rect.maxColumn; ++column)
            for (int row = rect.minRow; row <= rect.maxRow; ++row)
                if (GameState::OnMap(column, row)) changed |= MarkHeldHex(gs, memo, column, row);
        return changed;
    }
    const Forces& forces = memo.forces;
    for (std::size_t at = 0; at < forces.size(); at += 3) {
        if (forces[at] == 0) continue;
        const int column = forces[at + 1];
        const int row = forces[at + 2];
        if (column >= rect.minColumn && column <= rect.maxColumn && row >= rect.minRow &&
            row <= rect.maxRow)
            changed |= MarkHeldHex(gs, memo, column, row);
    }
    return changed;
}

// Step 2 for one hex: open ground of the window within reach of only one side.
bool MarkControlledHex(GameState& gs, const GroundMemo& memo, int column, int row) {
    if (!GameState::OnMap(column, row) || !InMapWindow(column, row, memo.window)) return false;
    const int side = OnlySide(memo.reach[HexSlot(column, row)]);
    if (side == 0) return false;
    const int terrain = TerrainAt(gs, column, row);
    return terrain != 0 && terrain != kTownTerrain && SetTerritory(gs, column, row, side);
}

bool SameWindow(const MapWindow& a, const MapWindow& b) {
    return a.minColumn == b.minColumn && a.minRow == b.minRow && a.maxColumn == b.maxColumn &&
           a.maxRow == b.maxRow;
}

MapWindow Clip(const MapWindow& rect, const MapWindow& window) {
    return {std::max(rect.minColumn, window.minColumn), std::max(rect.minRow, window.minRow),
            std::min(rect.maxColumn, window.maxColumn), std::min(rect.maxRow, window.maxRow)};
}

// Counts every division afresh and marks the ground of the whole window.
void MarkAllGround(GameState& gs, GroundMemo& memo, const MapWindow& rect) {
    memo.standing = {};
    memo.reach = {};
    for (std::size_t at = 0; at < memo.forces.size(); at += 3)
        if (memo.forces[at] != 0)
            Count(memo, memo.forces[at], memo.forces[at + 1], memo.forces[at + 2], 1);
    MarkHeldHexes(gs, memo, Clip(rect, memo.window));
    for (int column = memo.window.minColumn; column <= memo.window.maxColumn; ++column)
        for (int row = memo.window.minRow; row <= memo.window.maxRow; ++row)
            MarkControlledHex(gs, memo, column, row);
}

// Moves the divisions whose places changed in the counts and marks the ground again only
// within two hexes of where they were and are: elsewhere nobody came into reach or left it, and
// the ground stands as the last marking left it (only this routine writes territory without a
// new hex table version, and its step 1 never contradicts its step 2).
bool MarkMovedGround(GameState& gs, GroundMemo& memo, const Forces& now, const MapWindow& rect) {
    std::array<std::uint8_t, kDivisionCount> moved{};  // the divisions that moved, less one
    int movedCount = 0;
    // Most calls follow one division's turn: whole runs of unchanged places are passed over.
    constexpr std::size_t kRun = 24;
    for (std::size_t at = 0; at < now.size(); at += 3) {
        if (at % kRun == 0 && at + kRun <= now.size() &&
            std::memcmp(now.data() + at, memo.forces.data() + at, kRun) == 0) {
            at += kRun - 3;
            continue;
        }
        if (now[at] == memo.forces[at] && now[at + 1] == memo.forces[at + 1] &&
            now[at + 2] == memo.forces[at + 2])
            continue;
        if (memo.forces[at] != 0)
            Count(memo, memo.forces[at], memo.forces[at + 1], memo.forces[at + 2], -1);
        if (now[at] != 0) Count(memo, now[at], now[at + 1], now[at + 2], 1);
        moved[static_cast<std::size_t>(movedCount++)] = static_cast<std::uint8_t>(at / 3);
    }
    // Most calls follow a turn in which nobody moved: the places the memo keeps are those now.
    if (movedCount == 0) return MarkHeldHexes(gs, memo, Clip(rect, memo.window));
    const Forces before = memo.forces;
    memo.forces = now;
    bool changed = MarkHeldHexes(gs, memo, Clip(rect, memo.window));
    for (int k = 0; k < movedCount; ++k) {
        const std::size_t at = 3 * static_cast<std::size_t>(moved[static_cast<std::size_t>(k)]);
        for (const Forces* places : {&before, &now}) {
            const Forces& f = *places;
            if (f[at] == 0) continue;
            for (const Offset& o : WithinTwo(f[at + 1]))
                changed |= MarkControlledHex(gs, memo, f[at + 1] + o.column, f[at + 2] + o.row);
        }
    }
    return changed;
}

// Whether the memo was worked out from the record's hex table and window as they stand.
bool MemoFollows(const GroundMemo& memo, const GameState& gs) {
    return memo.valid && memo.hexes == gs.HexVersion() && SameWindow(memo.window, MapWindowOf(gs));
}

}  // namespace

void TerritoryAndCaptures(Game& game, const MapWindow& rect) {
    GameState& gs = game.state;
    GroundMemo& memo = game.ground;
    const Forces now = StandingDivisions(gs);
    if (MemoFollows(memo, gs)) {
        MarkMovedGround(gs, memo, now, rect);
    } else {
        memo.valid = true;
        memo.hexes = std::as_const(gs).HexVersion();
        memo.window = MapWindowOf(gs);
        memo.forces = now;
        MarkAllGround(gs, memo, rect);
    }

    CaptureHeldCities(game);

    if (gs.Header().FogLevel == kFogReportsOnly) ReportChangedOwners(game);
}

void TerritoryAfterTurn(Game& game, int division, const MapWindow& rect) {
    GameState& gs = game.state;
    GroundMemo& memo = game.ground;
    if (division < 1 || division > kDivisionCount || !MemoFollows(memo, gs)) {
        TerritoryAndCaptures(game, rect);
        return;
    }
    // The other divisions stand where the memo has them: only this one is read.
    Forces now = memo.forces;
    PlaceInForces(now, division, std::as_const(gs).Division(division));
    assert(now == StandingDivisions(gs) && "only the division whose turn it was has moved");

    // Every city's ground agreed with its owner after the last marking, and only CaptureCity
    // gives a city a new owner: a city can be held against its owner only if ground changed.
    if (MarkMovedGround(gs, memo, now, rect))
        CaptureHeldCities(game);
    else
        assert(!AnyCityHeldAgainstOwner(gs) && "no city changed hands since the last marking");

    if (gs.Header().FogLevel == kFogReportsOnly) ReportChangedOwners(game);
}

}  // namespace corvel

/*
 * Keeps each hex's stack list, up to kStackCapacity (kind, index) entries counted by StackCount
 * and reached through HexOccupancy. RebuildStacks empties the lists in the window and refills them
 * through AddToStack from the forces and city records. RotateStack and BringToTop only reorder the
 * entries, so they act on whatever the last rebuild left. SumSideStrength fills each hex's
 * per-side strength from the divisions' actual positions, not their shown ones.
 */
#include "engine/map/stacks.h"

#include "engine/map/map_queries.h"

namespace corvel {
namespace {

constexpr int kMaxTopRotations = 51;

void ClearStack(HexCell& hex) {
    hex.StackCount = 0;
    // Every slot is zeroed, not only those in use, so no stale entry stays beyond StackCount.
    for (int k = 1; k <= kStackCapacity; ++k) {
        hex.StackKind[k] = 0;
        hex.StackIndex[k] = 0;
    }
}

}  // namespace

void AddToStack(GameState& gs, int column, int row, int kind, int index) {
    if (!InMapWindow(column, row, MapWindowOf(gs))) return;
    HexCell& hex = gs.HexOccupancy(column, row);
    const int count = hex.StackCount;
    // A negative or full count refuses the entry. Slots are one-based, so the first entry goes to
    // slot 1 and the count becomes 1.
    if (count < 0 || count >= kStackCapacity) return;
    hex.StackCount = static_cast<std::int16_t>(count + 1);
    hex.StackKind[count + 1] = static_cast<std::int16_t>(kind);
    hex.StackIndex[count + 1] = static_cast<std::int16_t>(index);
}

HexPos DivisionShownHex(const GameState& gs, int division, int viewingSide) {
    const Division& d = gs.Division(division);
    // Only a division whose side equals the viewing side gets its own position. Every other
    // division, including every division when the viewing side matches none, gets the enemy-seen
    // position.
    if (d.DivisionSide == viewingSide) return {d.OwnShownColumn, d.OwnShownRow};
    return {d.EnemyShownColumn, d.EnemyShownRow};
}

void RebuildStacks(GameState& gs, int viewingSide) {
    const MapWindow window = MapWindowOf(gs);
    for (int c = window.minColumn; c <= window.maxColumn; ++c)
        for (int r = window.minRow; r <= window.maxRow; ++r)
            ClearStack(gs.HexOccupancy(c, r));

    // An army entry is added only for a viewing side inside 1..kArmyCount; corps and divisions
    // below are added for both sides.
    if (viewingSide >= 1 && viewingSide <= kArmyCount) {
        const Army& army = gs.Army(viewingSide);
        if (army.ArmyInUse) AddToStack(gs, army.HqColumn, army.HqRow, kStackArmy, viewingSide);
    }
    for (int i = 1; i <= kCorpsCount; ++i) {
        const Corps& corps = gs.Corps(i);
        // A corps with a nonzero ArrivalDay, or with a zero column or row, gets no entry.
        if (corps.CorpsInUse && corps.ArrivalDay == 0 && corps.CorpsColumn != 0 &&
            corps.CorpsRow != 0)
            AddToStack(gs, corps.CorpsColumn, corps.CorpsRow, kStackCorps, i);
    }
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        if (!d.DivisionInUse || d.ReinforcementDay != 0) continue;
        const HexPos shown = DivisionShownHex(gs, i, viewingSide);
        // A zero column or row at the shown hex leaves the division out of every stack.
        if (shown.column != 0 && shown.row != 0)
            AddToStack(gs, shown.column, shown.row, kStackDivision, i);
    }
    for (int i = 1; i <= kWagonCount; ++i) {
        const Wagon& w = gs.Wagon(i);
        if (w.InUse && w.Nation == viewingSide) AddToStack(gs, w.Column, w.Row, kStackWagon, i);
    }
    for (int i = 1; i <= kCityCount; ++i) {
        const City& city = gs.City(i);
        // Depots and hospitals both use the city index and differ only by kind, so a city with
        // stock and a hospital appears twice, depot first.
        if (city.InUse && city.Stock > 0) AddToStack(gs, city.Column, city.Row, kStackDepot, i);
    }
    for (int i = 1; i <= kCityCount; ++i) {
        const City& city = gs.City(i);
        if (city.InUse && city.HospitalLevel > 0)
            AddToStack(gs, city.Column, city.Row, kStackHospital, i);
    }
}

void RebuildStacks(Game& game) {
    RebuildStacks(game.state, game.viewingSide);
}

void RotateStack(GameState& gs, int column, int row) {
    if (!InMapWindow(column, row, MapWindowOf(gs))) return;
    HexCell& hex = gs.HexOccupancy(column, row);
    const int count = hex.StackCount;
    // A list of one entry stays as it is. Example: entries A, B, C become B, C, A.
    if (count < 2 || count > kStackCapacity) return;
    const std::int16_t kind = hex.StackKind[1];
    const std::int16_t index = hex.StackIndex[1];
    for (int k = 1; k < count; ++k) {
        hex.StackKind[k] = hex.StackKind[k + 1].Get();
        hex.StackIndex[k] = hex.StackIndex[k + 1].Get();
    }
    hex.StackKind[count] = kind;
    hex.StackIndex[count] = index;
}

void BringToTop(GameState& gs, int column, int row, int kind, int index) {
    if (!InMapWindow(column, row, MapWindowOf(gs))) return;
    const HexCell& hex = gs.HexOccupancy(column, row);
    // Rotation re-reads the same cell through hex, so each check sees the new top. Fifty-one
    // rotations are more than a full list has entries, so an entry that is present reaches the
    // top. An absent entry only wastes the attempts.
    for (int turn = 0; turn < kMaxTopRotations; ++turn) {
        if (hex.StackKind[1] == kind && hex.StackIndex[1] == index) return;
        RotateStack(gs, column, row);
    }
}

void SumSideStrength(GameState& gs) {
    const MapWindow window = MapWindowOf(gs);
    for (int c = window.minColumn; c <= window.maxColumn; ++c) {
        for (int r = window.minRow; r <= window.maxRow; ++r) {
            HexCell& hex = gs.HexOccupancy(c, r);
            // Only slots 1 and 2 are reset; divisions whose side is outside 1..kSideCount add
            // nothing below.
            hex.SideStrength[1] = 0;
            hex.SideStrength[2] = 0;
        }
    }
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        const int side = d.DivisionSide;
        if (!d.DivisionInUse || side < 1 || side > kSideCount) continue;
        // DivisionColumn and DivisionRow are used here, not the shown hex, so strength counts
        // where divisions really stand.
        if (!InMapWindow(d.DivisionColumn, d.DivisionRow, window)) continue;
        gs.HexOccupancy(d.DivisionColumn, d.DivisionRow)
            .SideStrength[static_cast<std::size_t>(side)] += d.Strength.Get();
    }
}

}  // namespace corvel

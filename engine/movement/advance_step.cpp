#include "advance_step.h"

#include "engine/map/hex_geometry.h"
#include "engine/map/map_queries.h"
#include "engine/movement/division_codes.h"
#include "engine/movement/step_reports.h"
#include "engine/state/forces.h"

namespace corvel {

namespace {

constexpr int kBrokenRiver = 2;

// Whether a class-2 river with a damaged bridge lies across `side` (1..3) of the hex.
bool BrokenBridgeAcross(const GameState& gs, HexPos hex, int side) {
    const HexCell& cell = gs.Hex(hex.column, hex.row);
    if (cell.RiverClass[static_cast<std::size_t>(side)] != kBrokenRiver) return false;
    const int bridge = cell.BridgeIndex[static_cast<std::size_t>(side)];
    return bridge >= 1 && bridge <= kBridgeCount && gs.Bridge(bridge).Damage != 0;
}

// Whether the side crossed between `from` and `entered` carries a class-2 river.
bool CrossesRiver(const GameState& gs, HexPos from, HexPos entered, int direction) {
    if (direction <= 3)
        return gs.Hex(from.column, from.row).RiverClass[static_cast<std::size_t>(direction)] ==
               kBrokenRiver;
    return gs.Hex(entered.column, entered.row)
               .RiverClass[static_cast<std::size_t>(direction - 3)] == kBrokenRiver;
}

// Stacking points the mover meets in the hex entered. Friendly divisions count by what they
// are doing and, for a withdrawal, by their strength; an enemy division replaces the count
// (1 for an advance, 2 for a withdrawal).
int StackingCount(const GameState& gs, const Division& mover, HexPos entered, bool ordered) {
    int count = 0;
    for (int e = 1; e <= kDivisionCount; ++e) {
        const Division& other = gs.Division(e);
        if (!other.DivisionInUse || other.DivisionSide == 0) continue;
        if (other.DivisionColumn != entered.column || other.DivisionRow != entered.row) continue;
        if (other.DivisionSide != mover.DivisionSide) {
            count = ordered ? 1 : 2;
            continue;
        }
        if (other.Activity[1] == kRestActivity) {
            count += 2;
        } else if (!ordered) {
            if (mover.UnitType == kCavalry || other.DivisionCorps == mover.DivisionCorps)
                count += 1 + other.Strength / 2;
            else
                count += 1;
            if (mover.MarchUrgency <= other.MarchUrgency) count += other.Strength;
        } else {
            count += 2;
        }
    }
    return count;
}

}  // namespace

int StackingLimit(int terrain) {
    switch (terrain) {
        case 1:
            return 120;  // Clear
        case 2:
            return 90;  // Broken
        case 3:
        case 4:
            return 72;  // Woods, Marsh
        case 5:
            return 48;  // Rough
        case 6:
            return 180;  // Town
        default:
            return 0;
    }
}

bool AdvanceStep(Game& game, int division, MoverKind kind, bool ordered) {
    const GameState& gs = game.state;
    const bool isDivision =
        kind == MoverKind::Division && division >= 1 && division <= kDivisionCount;
    if (isDivision) {
        const Division& d = gs.Division(division);
        if (d.Morale == 0 || d.Stance == kStanceFallback || d.BattleWork != 0) ordered = false;
    }

    const int k = game.routes.buffer.Step(1);
    const HexPos from = game.walker;
    if (k < 1 || k > 6 || !IsRoadHex(gs, from.column, from.row)) return false;
    if (k <= 3 && BrokenBridgeAcross(gs, from, k)) return false;

    const HexPos entered = NeighbourOf(from.column, from.row, k);
    // Nothing leaves the map, whatever a damaged route might say.
    if (!InMapWindow(entered.column, entered.row, MapWindowOf(gs))) return false;
    const bool enteredIsRoad = IsRoadHex(gs, entered.column, entered.row);
    if (enteredIsRoad && k >= 4 && BrokenBridgeAcross(gs, entered, k - 3)) return false;

    StepHex(game, k);
    if (!isDivision) return game.walker == entered;
    if (game.walker != entered || !enteredIsRoad) return false;

    Division& d = game.state.Division(division);
    if (d.Stance < kStanceScreen) {
        const int count = StackingCount(gs, d, entered, ordered);
        const int limit = StackingLimit(gs.Hex(entered.column, entered.row).Terrain);
        if (count > 0 && limit > 0 && count > limit) return false;
    }
    d.DivisionBlocked = CrossesRiver(gs, from, entered, k) ? 1 : 0;
    d.DivisionColumn = static_cast<std::uint8_t>(entered.column);
    d.DivisionRow = static_cast<std::uint8_t>(entered.row);
    ReportDivisionStep(game, division);
    return true;
}

}  // namespace corvel

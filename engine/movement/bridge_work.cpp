#include "bridge_work.h"

#include <algorithm>

#include "engine/admin/reports.h"
#include "engine/movement/division_codes.h"
#include "engine/state/forces.h"

namespace corvel {

namespace {

// The damage at which a bridge record with no limit of its own is destroyed.
constexpr int kDefaultMaxDamage = 32;

int MaxDamageOf(const Bridge& b) {
    return b.MaxDamage > 0 ? b.MaxDamage.Get() : kDefaultMaxDamage;
}

// The bridge the engineers may work on this hour: theirs, on the map, with the right stance, and
// the engineers on one of its ends. 0 when there is none.
int WorkableBridge(const GameState& gs, int division, int stance) {
    if (division < 1 || division > kDivisionCount) return 0;
    const Division& v = gs.Division(division);
    if (v.UnitType != kEngineers || v.Stance != stance) return 0;
    if (!StandsAtTargetBridge(gs, v)) return 0;
    const int b = v.TargetBridge;
    return gs.Bridge(b).BridgeType != 0 ? b : 0;
}

// Writes the road value of the bridge's side into both hexes it joins. Only a road across the
// bridge is rewritten: a side without a road stays without one.
void SetBridgeRoad(GameState& gs, const Bridge& b, int value) {
    const int side = b.Direction;
    if (side < 1 || side > 6) return;
    const auto write = [&gs, value](int column, int row, int s) {
        if (!GameState::OnMap(column, row)) return;
        gs.Hex(column, row).Road[static_cast<std::size_t>(s)] = static_cast<std::int16_t>(value);
    };
    write(b.ColumnA, b.RowA, side);
    write(b.ColumnB, b.RowB, Opposite(side));
}

std::string At(int column, int row) {
    return std::to_string(column) + "," + std::to_string(row);
}

int PercentDamaged(int damage, int maxDamage) {
    return std::clamp(damage, 0, maxDamage) * 100 / maxDamage;
}

}  // namespace

int BridgeOnMap(int bridge) {
    return bridge >= 1 && bridge <= kBridgeCount ? bridge : 0;
}

bool StandsAtTargetBridge(const GameState& gs, const Division& d) {
    const int b = BridgeOnMap(d.TargetBridge);
    if (b == 0) return false;
    const Bridge& bridge = gs.Bridge(b);
    const bool onA = d.DivisionColumn == bridge.ColumnA && d.DivisionRow == bridge.RowA;
    const bool onB = d.DivisionColumn == bridge.ColumnB && d.DivisionRow == bridge.RowB;
    return d.DivisionColumn != 0 && (onA || onB);
}

std::string RepairProgressText(int column, int row, int damage, int maxDamage) {
    if (damage <= 0) return "Bridge repair at " + At(column, row) + " is finished";
    return "Bridge repair at " + At(column, row) + " is " +
           std::to_string(100 - PercentDamaged(damage, maxDamage)) + "% finished";
}

std::string DemolitionProgressText(int column, int row, int damage, int maxDamage) {
    if (damage >= maxDamage) return "Bridge at " + At(column, row) + " is destroyed";
    return "Bridge at " + At(column, row) + " is " +
           std::to_string(PercentDamaged(damage, maxDamage)) + "% damaged";
}

void RepairBridgeHour(Game& game, int division) {
    GameState& gs = game.state;
    const int b = WorkableBridge(gs, division, kStanceBuildBridge);
    if (b == 0) return;
    Division& v = gs.Division(division);
    Bridge& bridge = gs.Bridge(b);
    const int maxDamage = MaxDamageOf(bridge);

    const int r = game.random.R(4) + game.random.R(4);
    v.WorkDone = static_cast<U8>(v.WorkDone + 2 + r);
    const int damage = std::max(0, bridge.Damage - r);
    bridge.Damage = static_cast<std::int16_t>(damage);
    const std::string notice =
        RepairProgressText(v.DivisionColumn, v.DivisionRow, damage, maxDamage);
    if (damage == 0) {
        v.Stance = kStanceFallback;
        SetBridgeRoad(gs, bridge, kRoadOnBridge);
        game.ui().PlaySound(SoundEffect::BridgeBuilt);
    }
    AddReport(game, v.DivisionSide, notice);
}

void DemolishBridgeHour(Game& game, int division) {
    GameState& gs = game.state;
    const int b = WorkableBridge(gs, division, kStanceDemolishBridge);
    if (b == 0) return;
    Division& v = gs.Division(division);
    Bridge& bridge = gs.Bridge(b);
    const int maxDamage = MaxDamageOf(bridge);

    const int r = game.random.R(7) + game.random.R(7) + game.random.R(7);
    v.WorkDone = static_cast<U8>(v.WorkDone + 4 + r / 3);
    const int damage = std::min(maxDamage, bridge.Damage + r);
    bridge.Damage = static_cast<std::int16_t>(damage);
    // A roll of nothing on an intact bridge leaves it as it was, and says nothing.
    if (damage <= 0) return;
    SetBridgeRoad(gs, bridge, kRoadOnBrokenBridge);
    if (damage >= maxDamage) v.Stance = kStanceFallback;
    game.ui().PlaySound(SoundEffect::BridgeDestroyed);
    AddReport(game, v.DivisionSide,
              DemolitionProgressText(v.DivisionColumn, v.DivisionRow, damage, maxDamage));
}

}  // namespace corvel

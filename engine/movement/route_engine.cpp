#include "engine/movement/route_engine.h"

#include <algorithm>

#include "engine/ai/influence.h"
#include "engine/map/map_queries.h"
#include "engine/movement/route_step.h"
#include "engine/state/places.h"
#include "engine/state/record_layout.h"

namespace corvel {
namespace {

// How many trace entries count as a division's recent tracks.
constexpr int kTrackSteps = 5;
constexpr int kHexCellSize = 144;

bool IsForeign(int territory, int side) {
    return territory != 0 && territory != side;
}

std::int16_t ReadI16(const std::uint8_t* bytes, int offset) {
    return static_cast<std::int16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

// Bits of a cell's `map`.
constexpr std::uint8_t kRoadHex = 1;  // a road side of value 1 or 4
constexpr std::uint8_t kAnyRoad = 2;  // a road side of any value
constexpr std::uint8_t kHasRoad = 4;
constexpr std::uint8_t kHasRiver = 8;

// The neighbour table and distance, inlined for the search's inner loop.
constexpr int kStepColumn[6] = {0, 1, 1, 0, -1, -1};
constexpr int kStepRowOdd[6] = {-1, -1, 0, 1, 0, -1};
constexpr int kStepRowEven[6] = {-1, 0, 1, 1, 1, 0};

inline bool Inside(HexPos at, const MapWindow& w) {
    return at.column >= w.minColumn && at.column <= w.maxColumn && at.row >= w.minRow &&
           at.row <= w.maxRow;
}

}  // namespace

RouteEngine::RouteEngine() {
    for (auto& bucket : buckets_)
        bucket.reserve(32);
}

RouteEngine::Cell& RouteEngine::Touch(int index) {
    Cell& cell = cells_[static_cast<std::size_t>(index)];
    if (cell.stamp != stamp_) {
        cell.stamp = stamp_;
        cell.flags = 0;
        cell.cost = 0;
    }
    return cell;
}

// The hex's fields straight from the record's bytes: the search reads each hex it meets once.
RouteEngine::Cell& RouteEngine::Read(int column, int row) {
    Cell& cell = Touch(IndexOf(column, row));
    if ((cell.flags & kRead) == 0) Decode(cell, column, row);
    return cell;
}

void RouteEngine::Decode(Cell& cell, int column, int row) {
    cell.flags |= kRead;
    const std::uint8_t* hex = hexBytes_ + ((column - 1) * kMapRows + (row - 1)) * kHexCellSize;
    const int terrain = ReadI16(hex, offsetof(HexCell, Terrain));
    cell.terrain = static_cast<std::int8_t>(terrain >= 0 && terrain <= 7 ? terrain : 8);
    cell.stepCost = static_cast<std::uint8_t>(TerrainStepCost(terrain));
    cell.territory = ReadI16(hex, offsetof(HexCell, Territory));
    std::uint8_t map = 0;
    if (ReadI16(hex, offsetof(HexCell, HasRiver)) != 0) map |= kHasRiver;
    if (ReadI16(hex, offsetof(HexCell, HasRoad)) != 0) map |= kHasRoad;
    for (int k = 0; k < 3; ++k) {
        const int river = ReadI16(hex, offsetof(HexCell, RiverClass) + 2 * k);
        cell.river[k] = static_cast<std::uint8_t>(river == 0 ? 0 : river == 2 ? 2 : 1);
        cell.bridge[k] = ReadI16(hex, offsetof(HexCell, BridgeIndex) + 2 * k);
    }
    std::uint8_t roads = 0;
    for (int k = 0; k < 6; ++k) {
        const int road = ReadI16(hex, offsetof(HexCell, Road) + 2 * k);
        if (road != 0) roads = static_cast<std::uint8_t>(roads | (1 << k));
        if (road == kRoad || road == kRoadOnBridge) map |= kRoadHex;
    }
    if (roads != 0) map |= kAnyRoad;
    cell.roads = roads;
    cell.map = map;
}

// Whether the hex is a road hex, from its six road entries only: most hexes a search looks at
// beside a road are not, and need nothing more.
void RouteEngine::ReadRoads(Cell& cell, int column, int row) {
    const std::uint8_t* hex = hexBytes_ + ((column - 1) * kMapRows + (row - 1)) * kHexCellSize;
    bool roadHex = false;
    for (int k = 0; k < 6; ++k) {
        const int road = ReadI16(hex, offsetof(HexCell, Road) + 2 * k);
        roadHex |= road == kRoad || road == kRoadOnBridge;
    }
    cell.flags |= kRoadRead;
    cell.map = roadHex ? kRoadHex : 0;
}

bool RouteEngine::Allowed(int column, int row) {
    Cell& cell = Read(column, row);
    if ((cell.flags & kKnown) == 0) {
        const RouteMasks& m = *masks_;
        const int terrain = cell.terrain;
        const bool opened = (m.roads && (cell.map & kAnyRoad) != 0) ||
                            (m.terrain && (terrain == 1 || terrain == 2 || terrain == 3 ||
                                           terrain == 6 || (cell.map & kHasRoad) != 0)) ||
                            (m.land && terrain >= 1 && terrain <= 6) ||
                            (m.river && ((cell.map & kHasRiver) != 0 || (cell.flags & kPort) != 0));
        bool allowed = opened && (cell.flags & kClosed) == 0;
        const bool foreign = IsForeign(cell.territory, m.side);
        if (allowed && m.ownGround && foreign) allowed = false;
        if (allowed && m.enemyHeld && foreign && (cell.flags & kOtherHere) != 0 &&
            (cell.flags & kOwnHere) == 0)
            allowed = false;
        if (allowed && m.friendlyInfluence) {
            const std::int32_t value = influence_ != nullptr && *influence_
                                           ? (*influence_)(column, row)
                                           : InfluenceValue(*gs_, column, row);
            if (value < 0) allowed = false;
        }
        cell.flags |= kKnown | (allowed ? kAllowed : 0);
    }
    return (cell.flags & kAllowed) != 0;
}

// Steps still needed to a neighbour of the target, each costing at least 1: never more than the
// cost still to pay, and never falling by more than a step's cost, so hexes come out of the
// queue with their final cost.
int RouteEngine::Heuristic(int column, int row) const {
    // The hex distance, as HexDistance computes it.
    const int dx = std::abs(column - target_.column);
    const int dy = std::abs(row - target_.row);
    int distance = dx + dy;
    if (dx != 0 && dy != 0) {
        int free = dx / 2;
        if ((dx & 1) &&
            (((column & 1) && target_.row < row) || (!(column & 1) && row < target_.row)))
            ++free;
        distance -= std::min(free, dy);
    }
    return std::max(0, distance - 1);
}

// Marks the hexes that masks name one by one: where divisions stand, the enemy's tracks, the
// foreign neighbours of the start, the cities and the river ports.
void RouteEngine::Prepare(HexPos start, HexPos target) {
    const GameState& gs = *gs_;
    const RouteMasks& m = *masks_;
    auto mark = [&](HexPos hex, std::uint16_t flag) {
        if (InMapWindow(hex.column, hex.row, window_))
            Touch(IndexOf(hex.column, hex.row)).flags |= flag;
    };
    auto isNeighbourOfStart = [&](HexPos hex) {
        return HexDistance(start.column, start.row, hex.column, hex.row) == 1;
    };
    if (m.enemyHeld || m.enemyTracks) {
        for (int i = 1; i <= kDivisionCount; ++i) {
            const Division& d = gs.Division(i);
            const int side = d.DivisionSide;
            if (!d.DivisionInUse || side == 0) continue;
            const HexPos at{d.DivisionColumn, d.DivisionRow};
            if (m.enemyHeld) mark(at, side == m.side ? kOwnHere : kOtherHere);
            if (m.enemyTracks && side != m.side && at == start) {
                int taken = 0;
                for (int h = kTraceSteps; h >= 1 && taken < kTrackSteps; --h) {
                    const TraceEntry& step = d.DivisionTrace[static_cast<std::size_t>(h)];
                    if (!step.Valid) continue;
                    ++taken;
                    for (const HexPos hex :
                         {HexPos{step.FromColumn, step.FromRow}, HexPos{step.ToColumn, step.ToRow}})
                        if (isNeighbourOfStart(hex)) mark(hex, kClosed);
                }
            }
        }
    }
    if (m.foreignNeighbours) {
        for (int d = 1; d <= 6; ++d) {
            const HexPos n = NeighbourOf(start.column, start.row, d);
            if (InMapWindow(n.column, n.row, window_) && IsForeign(Read(n).territory, m.side))
                mark(n, kClosed);
        }
    }
    if (m.closeCities) {
        for (int i = 1; i <= kCityCount; ++i) {
            const City& city = gs.City(i);
            const HexPos at{city.Column, city.Row};
            if (city.InUse && at != start && at != target) mark(at, kClosed);
        }
    }
    if (m.river) {
        for (const int port : kRiverPorts)
            mark({gs.City(port).Column, gs.City(port).Row}, kPort);
    }
}

// Relaxes the neighbours of a settled hex. Besides the cost, each hex keeps the relaxation the
// level search would have kept: the lowest cost, and among equal costs the first expanded hex
// (the start first, then by cost level, then column by column). Hexes settle out of level order
// here, so an equal cost from an earlier hex still replaces the predecessor, even on a settled hex.
void RouteEngine::Expand(int column, int row) {
    const HexPos at{column, row};
    const int index = IndexOf(column, row);
    const Cell& here = cells_[static_cast<std::size_t>(index)];  // read when reached
    const int cost = here.cost;
    const int level = at == start_ ? -1 : cost;
    const bool roadsOnly = masks_->roads;
    const int* rowStep = (column & 1) ? kStepRowOdd : kStepRowEven;
    for (int d = 1; d <= 6; ++d) {
        // The step test and the step cost, on the fields read once per search. The step test
        // refuses every river side without an intact bridge, so the cost's river surcharge and
        // its "damaged bridge closes the hex" case cannot arise here.
        const bool roadSide = (here.roads >> (d - 1)) & 1;
        if (roadsOnly && !roadSide) continue;
        const HexPos n{column + kStepColumn[d - 1], row + rowStep[d - 1]};
        if (!Inside(n, window_)) continue;
        const int nIndex = IndexOf(n.column, n.row);
        Cell& next = Touch(nIndex);
        if ((next.flags & (kRead | kRoadRead)) == 0) ReadRoads(next, n.column, n.row);
        if ((next.map & kRoadHex) == 0) continue;
        if ((next.flags & kRead) == 0) Decode(next, n.column, n.row);
        const bool north = d <= 3;
        const Cell& holder = north ? here : next;
        const int word = north ? d - 1 : d - 4;
        const int river = holder.river[word];
        if (river != 0) {
            const int bridge = holder.bridge[word];
            if (bridge < 1 || bridge > kBridgeCount || gs_->Bridge(bridge).Damage != 0) continue;
            if (river == 2 && ((holder.roads >> word) & 1) == 0) continue;
        }
        if ((next.flags & kKnown) == 0) Allowed(n.column, n.row);
        if ((next.flags & kAllowed) == 0) continue;
        const int total = cost + (roadSide ? 1 : next.stepCost);
        if (n == target_) {
            // The level search stops after the first level whose hexes step into the target;
            // only that level's relaxations count for it.
            if (stopLevel_ < 0) stopLevel_ = level < 0 ? 0 : level;
            if ((level < 0 ? 0 : level) == stopLevel_ && Better(targetEntry_, total, level, index))
                Keep(targetEntry_, total, level, index, d);
            continue;
        }
        if (!Better(next, total, level, index)) continue;
        const bool cheaper = (next.flags & kReached) == 0 || total < next.cost;
        Keep(next, total, level, index, d);
        // Hexes dearer than the last level are reached but never expanded.
        if (cheaper && (next.flags & kSettled) == 0 && total <= kRouteMaxLevel) {
            const int priority = total + Heuristic(n.column, n.row);
            buckets_[static_cast<std::size_t>(priority)].push_back(
                static_cast<std::uint16_t>(nIndex));
            highestPriority_ = std::max(highestPriority_, priority);
        }
    }
}

// Settles hexes in order of cost plus the distance still to go, until every hex that can lie on
// the route, or decide a tie on it, has its final cost.
bool RouteEngine::Search(HexPos start, HexPos target) {
    if (!InMapWindow(start.column, start.row, window_) ||
        !InMapWindow(target.column, target.row, window_))
        return false;
    start_ = start;
    target_ = target;
    stopLevel_ = -1;
    targetEntry_ = Cell{};
    Cell& first = Read(start.column, start.row);
    startCost_ = (first.map & kHasRoad) != 0 ? 1 : first.stepCost;
    first.cost = static_cast<std::int16_t>(startCost_);
    first.flags |= kSettled;
    Expand(start.column, start.row);
    int priority = 0;
    for (; priority <= kMaxPriority && stopLevel_ != 0; ++priority) {
        if (stopLevel_ > 0 && priority > stopLevel_) break;
        auto& bucket = buckets_[static_cast<std::size_t>(priority)];
        for (std::size_t k = 0; k < bucket.size(); ++k) {
            const int index = bucket[k];
            Cell& cell = cells_[static_cast<std::size_t>(index)];
            if ((cell.flags & kSettled) != 0) continue;
            const int column = index / kGridRows;
            const int row = index % kGridRows;
            if (cell.cost + Heuristic(column, row) != priority) continue;
            cell.flags |= kSettled;
            Expand(column, row);
        }
        bucket.clear();
    }
    for (; priority <= highestPriority_; ++priority)
        buckets_[static_cast<std::size_t>(priority)].clear();
    highestPriority_ = 0;
    return stopLevel_ >= 0;
}

// Follows the kept predecessors back from the target; every one must be a road hex and the route
// at most 100 steps long.
bool RouteEngine::Extract(HexPos start, HexPos target, int targetCostLimit) {
    const int targetCost = targetEntry_.cost;
    if (targetCostLimit > 0 && (targetCost < 1 || targetCost > targetCostLimit)) return false;
    std::array<std::uint8_t, kRouteMaxSteps> reversed{};
    int count = 0;
    const Cell* cell = &targetEntry_;
    HexPos at = target;
    while (at != start) {
        if (count == kRouteMaxSteps) return false;
        reversed[static_cast<std::size_t>(count++)] = cell->direction;
        at = {cell->from / kGridRows, cell->from % kGridRows};
        if (!Inside(at, window_) || (Read(at).map & kRoadHex) == 0) return false;
        cell = &cells_[cell->from];
    }
    for (int k = 0; k < count; ++k)
        buffer.steps[static_cast<std::size_t>(k)] =
            reversed[static_cast<std::size_t>(count - 1 - k)];
    buffer.length = count;
    buffer.success = true;
    buffer.cost = targetCost;
    return true;
}

bool RouteEngine::Run(const GameState& gs, HexPos start, HexPos target, const RouteMasks& masks,
                      const InfluenceProvider* influence, int targetCostLimit) {
    if (++stamp_ == 0) {  // the stamps wrapped: forget every older search explicitly
        for (Cell& cell : cells_)
            cell.stamp = 0;
        stamp_ = 1;
    }
    gs_ = &gs;
    hexBytes_ = gs.Bytes().data() + layout::kHexes.first;
    masks_ = &masks;
    influence_ = influence;
    window_ = MapWindowOf(gs);
    bool extracted = false;
    if (Inside(start, window_) && Inside(target, window_)) {
        Prepare(start, target);
        extracted = Search(start, target) && Extract(start, target, targetCostLimit);
    }
    gs_ = nullptr;
    hexBytes_ = nullptr;
    masks_ = nullptr;
    influence_ = nullptr;
    return extracted;
}

}  // namespace corvel

#include "engine/movement/route_engine.h"

#include <algorithm>
#include <bit>
#include <cstring>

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

// The record is little-endian: on such a host a field is one plain load.
std::int16_t ReadI16(const std::uint8_t* bytes, int offset) {
    if constexpr (std::endian::native == std::endian::little) {
        std::int16_t value;
        std::memcpy(&value, bytes + offset, sizeof value);
        return value;
    } else {
        return static_cast<std::int16_t>(bytes[offset] | (bytes[offset + 1] << 8));
    }
}

// Bits of a cell's `map`. A road hex has a road side of value 1 or 4; the 4s become 5s and back
// as bridges are damaged and repaired, and those writes go through the hex table, whose version
// the cells follow, so the bit read with the other map fields stays true until the next version.
constexpr std::uint8_t kRoadHex = 1;  // a road side of value 1 or 4
constexpr std::uint8_t kAnyRoad = 2;  // a road side of any value
constexpr std::uint8_t kHasRoad = 4;
constexpr std::uint8_t kHasRiver = 8;
// Clear, Broken, Woods, Town or any hex with a road: what the terrain mask opens.
constexpr std::uint8_t kOpenTerrain = 16;
constexpr std::uint8_t kStepsKnown = 32;  // the cell's `steps` have been worked out
constexpr std::uint8_t kOpenLand = 64;    // every terrain but Sea and Impassable: the land mask

// The neighbour steps as offsets into the work grid (columns of kMapRows + 1 cells), for odd and
// even columns.
constexpr std::array<int, 6> StepOffsets(const int (&rowStep)[6], int columnStride, int rowStride) {
    std::array<int, 6> offsets{};
    for (int k = 0; k < 6; ++k)
        offsets[static_cast<std::size_t>(k)] =
            kNeighbourColumnStep[k] * columnStride + rowStep[k] * rowStride;
    return offsets;
}
constexpr auto kGridStepOdd = StepOffsets(kNeighbourRowStepOdd, kMapRows + 1, 1);
constexpr auto kGridStepEven = StepOffsets(kNeighbourRowStepEven, kMapRows + 1, 1);

// Off-road step costs by terrain code 0..7.
constexpr auto kStepCosts = [] {
    std::array<std::uint8_t, 8> costs{};
    for (int terrain = 0; terrain < 8; ++terrain)
        costs[static_cast<std::size_t>(terrain)] =
            static_cast<std::uint8_t>(TerrainStepCost(terrain));
    return costs;
}();

bool SameWindow(const MapWindow& a, const MapWindow& b) {
    return a.minColumn == b.minColumn && a.minRow == b.minRow && a.maxColumn == b.maxColumn &&
           a.maxRow == b.maxRow;
}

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

RouteEngine::Cell& RouteEngine::Read(int column, int row) {
    Cell& cell = Touch(IndexOf(column, row));
    if (cell.mapStamp != mapStamp_) Decode(cell, HexBytes(column, row));
    return cell;
}

const std::uint8_t* RouteEngine::HexBytes(int column, int row) const {
    return hexBytes_ + ((column - 1) * kMapRows + (row - 1)) * kHexCellSize;
}

void RouteEngine::Decode(Cell& cell, const std::uint8_t* hex) const {
    cell.mapStamp = mapStamp_;
    const int terrain = ReadI16(hex, offsetof(HexCell, Terrain));
    const bool known = terrain >= 0 && terrain <= 7;
    cell.terrain = static_cast<std::int8_t>(known ? terrain : 8);
    cell.stepCost = known ? kStepCosts[static_cast<std::size_t>(terrain)] : 1;
    std::uint8_t map = 0;
    if (ReadI16(hex, offsetof(HexCell, HasRiver)) != 0) map |= kHasRiver;
    if (ReadI16(hex, offsetof(HexCell, HasRoad)) != 0) map |= kHasRoad;
    for (int k = 0; k < 3; ++k) {
        const int river = ReadI16(hex, offsetof(HexCell, RiverClass) + 2 * k);
        cell.river[k] = static_cast<std::uint8_t>(river == 0 ? 0 : river == 2 ? 2 : 1);
        cell.bridge[k] = ReadI16(hex, offsetof(HexCell, BridgeIndex) + 2 * k);
    }
    unsigned roads = 0;
    for (int k = 0; k < 6; ++k) {
        const int road = ReadI16(hex, offsetof(HexCell, Road) + 2 * k);
        roads |= static_cast<unsigned>(road != 0) << k;
        if (road == kRoad || road == kRoadOnBridge) map |= kRoadHex;
    }
    if (roads != 0) map |= kAnyRoad;
    if (terrain == 1 || terrain == 2 || terrain == 3 || terrain == 6 || (map & kHasRoad) != 0)
        map |= kOpenTerrain;
    if (terrain >= 1 && terrain <= 6) map |= kOpenLand;
    cell.roads = static_cast<std::uint8_t>(roads);
    cell.map = map;
}

bool RouteEngine::IsRoadHex(const Cell& cell) {
    return (cell.map & kRoadHex) != 0;
}

bool RouteEngine::IsRoadHexAt(const GameState& gs, HexPos at) {
    const MapWindow window = MapWindowOf(gs);
    if (!Inside(at, window)) return false;
    FollowHexTable(gs, window);
    // Only the map fields: the cell's search values belong to the search or tree in progress.
    Cell& cell = cells_[static_cast<std::size_t>(IndexOf(at.column, at.row))];
    if (cell.mapStamp != mapStamp_)
        Decode(cell, gs.Bytes().data() + layout::kHexes.first +
                         ((at.column - 1) * kMapRows + (at.row - 1)) * kHexCellSize);
    return IsRoadHex(cell);
}

void RouteEngine::FollowHexTable(const GameState& gs, const MapWindow& window) {
    const GameState::HexTableVersion version = gs.HexVersion();
    if (version == hexVersion_ && SameWindow(window, stepsWindow_) && mapStamp_ != 0) return;
    hexVersion_ = version;
    stepsWindow_ = window;
    if (++mapStamp_ == 0) {  // the stamps wrapped: forget every older table explicitly
        for (Cell& cell : cells_)
            cell.mapStamp = 0;
        mapStamp_ = 1;
    }
}

void RouteEngine::WorkOutAllowed(Cell& cell, int column, int row) {
    const RouteMasks& m = *masks_;
    const bool opened = (cell.map & MapOpening(m)) != 0 ||
                        (m.river && ((cell.map & kHasRiver) != 0 || (cell.flags & kPort) != 0));
    bool allowed = opened && (cell.flags & kClosed) == 0;
    // Territory changes as the armies move, so it is read afresh, and only when a mask asks.
    const bool foreign =
        allowed && (m.ownGround || m.enemyHeld) &&
        IsForeign(ReadI16(HexBytes(column, row), offsetof(HexCell, Territory)), m.side);
    if (allowed && m.ownGround && foreign) allowed = false;
    if (allowed && m.enemyHeld && foreign && (cell.flags & kOtherHere) != 0 &&
        (cell.flags & kOwnHere) == 0)
        allowed = false;
    if (allowed && m.friendlyInfluence) {
        const std::int32_t value = influence_ != nullptr && *influence_ ? (*influence_)(column, row)
                                   : opponentInfluence ? opponentInfluence(m.side, column, row)
                                                       : 0;
        if (value < 0) allowed = false;
    }
    cell.flags |= kKnown | (allowed ? kAllowed : 0);
}

// The rows each column reaches from the target in as many steps as the columns between them, for
// Heuristic: the hex distance as HexDistance computes it is those steps plus the rows beyond.
void RouteEngine::PrepareDistances(HexPos target) {
    if (target == reachTarget_) return;
    reachTarget_ = target;
    for (int column = 0; column <= kMapColumns; ++column) {
        const int dx = std::abs(column - target.column);
        // Moving across dx columns also moves dx / 2 rows for free, and one more row up or down
        // when dx is odd, depending on the column's parity.
        const int odd = dx & 1;
        const int freeDown = dx / 2 + (odd && (column & 1) != 0 ? 1 : 0);
        const int freeUp = dx / 2 + (odd && (column & 1) == 0 ? 1 : 0);
        columnReach_[static_cast<std::size_t>(column)] = {
            static_cast<std::int16_t>(dx - 1), static_cast<std::int16_t>(target.row - freeUp),
            static_cast<std::int16_t>(target.row + freeDown)};
    }
}

// Marks the hexes where divisions stand, by side, for the enemyHeld mask, and the start's
// neighbours an enemy division standing on the start came through, for the enemyTracks mask.
void RouteEngine::MarkDivisions(HexPos start) {
    const GameState& gs = *gs_;
    const RouteMasks& m = *masks_;
    if (!m.enemyHeld && !m.enemyTracks) return;
    auto mark = [&](HexPos hex, std::uint16_t flag) {
        if (InMapWindow(hex.column, hex.row, window_))
            Touch(IndexOf(hex.column, hex.row)).flags |= flag;
    };
    auto isNeighbourOfStart = [&](HexPos hex) {
        return HexDistance(start.column, start.row, hex.column, hex.row) == 1;
    };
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

// Marks the hexes that masks name one by one: where divisions stand, the enemy's tracks, the
// foreign neighbours of the start, the cities and the river ports.
void RouteEngine::Prepare(HexPos start, HexPos target, bool markDivisions) {
    const GameState& gs = *gs_;
    const RouteMasks& m = *masks_;
    auto mark = [&](HexPos hex, std::uint16_t flag) {
        if (InMapWindow(hex.column, hex.row, window_))
            Touch(IndexOf(hex.column, hex.row)).flags |= flag;
    };
    if (markDivisions) MarkDivisions(start);
    if (m.foreignNeighbours) {
        for (int d = 1; d <= 6; ++d) {
            const HexPos n = NeighbourOf(start.column, start.row, d);
            if (InMapWindow(n.column, n.row, window_) &&
                IsForeign(ReadI16(HexBytes(n.column, n.row), offsetof(HexCell, Territory)), m.side))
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
    const int targetIndex = IndexOf(target_.column, target_.row);
    Cell& here = cells_[static_cast<std::size_t>(index)];  // read when reached
    if ((here.map & kStepsKnown) == 0) WorkOutSteps(here, column, row);
    const int cost = here.cost;
    const int level = at == start_ ? -1 : cost;
    const bool odd = (column & 1) != 0;
    const int* rowStep = odd ? kNeighbourRowStepOdd : kNeighbourRowStepEven;
    const auto& gridStep = odd ? kGridStepOdd : kGridStepEven;
    const unsigned roads = here.roads;
    unsigned sides = masks_->roads ? here.steps & roads : here.steps;
    // A local copy: the compiler cannot tell that the cells written below are not it.
    const int lastLevel = stopLevel_;
    const std::uint8_t mapOpening = mapOpening_;
    for (; sides != 0; sides &= sides - 1) {
        // The rest of the step test, on what can change during play, and the step cost. The
        // step test refuses every river side without an intact bridge, so the cost's river
        // surcharge and its "damaged bridge closes the hex" case cannot arise here.
        const int d = std::countr_zero(sides) + 1;
        const bool roadSide = (roads >> (d - 1)) & 1;
        const HexPos n{column + kNeighbourColumnStep[d - 1], row + rowStep[d - 1]};
        const int nIndex = index + gridStep[static_cast<std::size_t>(d - 1)];
        // Once the last level is known, only hexes that can still lie on the route matter: a
        // step costs at least 1, so this one cannot when it leaves the last bucket.
        if (lastLevel >= 0 && nIndex != targetIndex &&
            cost + 1 + Heuristic(n.column, n.row) > lastLevel)
            continue;
        Cell& next = cells_[static_cast<std::size_t>(nIndex)];
        const bool north = d <= 3;
        const Cell& holder = north ? here : next;
        const int word = north ? d - 1 : d - 4;
        if (holder.river[word] != 0 && damaged_[static_cast<std::size_t>(holder.bridge[word])])
            continue;
        Touch(nIndex);
        if (mapOpening != 0) {
            if ((next.map & mapOpening) == 0) continue;
        } else {
            if ((next.flags & kKnown) == 0) WorkOutAllowed(next, n.column, n.row);
            if ((next.flags & kAllowed) == 0) continue;
        }
        const int total = cost + (roadSide ? 1 : next.stepCost);
        if (nIndex == targetIndex) {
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
                static_cast<std::uint32_t>(nIndex) | static_cast<std::uint32_t>(total) << 16);
            highestPriority_ = std::max(highestPriority_, priority);
        }
    }
}

// The sides a search may cross from this hex as far as the hex table tells: the hex beyond lies
// in the window and is a road hex, and a river side has a bridge and, on an ordinary river, its
// road. The bridge's damage is left to Expand, which reads it from the bridges followed.
void RouteEngine::WorkOutSteps(Cell& cell, int column, int row) {
    unsigned steps = 0;
    const int* rowStep = (column & 1) != 0 ? kNeighbourRowStepOdd : kNeighbourRowStepEven;
    for (int d = 1; d <= 6; ++d) {
        const HexPos n{column + kNeighbourColumnStep[d - 1], row + rowStep[d - 1]};
        if (!Inside(n, window_)) continue;
        Cell& next = cells_[static_cast<std::size_t>(IndexOf(n.column, n.row))];
        if (next.mapStamp != mapStamp_) Decode(next, HexBytes(n.column, n.row));
        if (!IsRoadHex(next)) continue;
        const bool north = d <= 3;
        const Cell& holder = north ? cell : next;
        const int word = north ? d - 1 : d - 4;
        const int river = holder.river[word];
        if (river != 0) {
            const int bridge = holder.bridge[word];
            if (bridge < 1 || bridge > kBridgeCount) continue;
            if (river == 2 && ((holder.roads >> word) & 1) == 0) continue;
        }
        steps |= 1u << (d - 1);
    }
    cell.steps = static_cast<std::uint8_t>(steps);
    cell.map |= kStepsKnown;
}

// Settles and expands the queued hex, unless the entry is out of date: queued before the hex
// became cheaper, or already settled.
void RouteEngine::Settle(std::uint32_t entry) {
    const int index = static_cast<int>(entry & 0xFFFF);
    Cell& cell = cells_[static_cast<std::size_t>(index)];
    if ((cell.flags & kSettled) != 0 || cell.cost != static_cast<int>(entry >> 16)) return;
    cell.flags |= kSettled;
    Expand(index / kGridRows, index % kGridRows);
}

// Settles hexes in order of cost plus the distance still to go, until every hex that can lie on
// the route, or decide a tie on it, has its final cost.
bool RouteEngine::Search(HexPos start, HexPos target) {
    if (!InMapWindow(start.column, start.row, window_) ||
        !InMapWindow(target.column, target.row, window_))
        return false;
    target_ = target;
    PrepareDistances(target);
    SettleFrom(start);
    return stopLevel_ >= 0;
}

void RouteEngine::SettleFrom(HexPos start) {
    start_ = start;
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
        // Dearest first, that is nearest the target: the entries sort by their cost, and a hex
        // queued from this bucket has the same priority and a higher cost, so it goes on the
        // end and comes next. The search heads for the target and learns the last level early,
        // after which Expand passes over the steps that leave the last bucket. The order within
        // a bucket changes no cost, and Expand keeps the level search's predecessors whatever
        // the order.
        std::sort(bucket.begin(), bucket.end());
        while (!bucket.empty()) {
            const std::uint32_t entry = bucket.back();
            bucket.pop_back();
            Settle(entry);
        }
        // A tree (no heuristic: the buckets are the cost levels) is complete for its targets
        // once each has been stepped into and the level is done.
        if (growingTree_ && TreeTargetsReached()) {
            ++priority;
            break;
        }
    }
    for (; priority <= highestPriority_; ++priority)
        buckets_[static_cast<std::size_t>(priority)].clear();
    highestPriority_ = 0;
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
        if (!Inside(at, window_) || !IsRoadHex(Read(at))) return false;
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

std::uint8_t RouteEngine::MapOnlyMaskBits(const RouteMasks& m, const InfluenceProvider* influence) {
    if (m.ownGround || m.friendlyInfluence || m.enemyHeld || m.enemyTracks || m.foreignNeighbours ||
        m.closeCities || m.river || influence != nullptr)
        return 0;
    return static_cast<std::uint8_t>((m.roads ? 1 : 0) | (m.terrain ? 2 : 0) | (m.land ? 4 : 0));
}

void RouteEngine::FollowBridges(const GameState& gs) {
    const GameState::HexTableVersion version = gs.BridgeVersion();
    if (bridgesStamp_ != 0 && version == bridgeVersion_) return;
    bridgeVersion_ = version;
    bool changed = bridgesStamp_ == 0;
    // Straight from the record's bytes.
    const std::uint8_t* bridge = gs.Bytes().data() + layout::kBridges.first;
    for (int b = 1; b <= kBridgeCount; ++b, bridge += layout::kBridges.elementSize) {
        const bool damaged = ReadI16(bridge, static_cast<int>(offsetof(Bridge, Damage))) != 0;
        if (damaged_[static_cast<std::size_t>(b)] != damaged) {
            damaged_[static_cast<std::size_t>(b)] = damaged;
            changed = true;
        }
    }
    if (!changed) return;
    if (++bridgesStamp_ == 0) bridgesStamp_ = 1;
}

std::uint8_t RouteEngine::MapOpening(const RouteMasks& m) {
    return static_cast<std::uint8_t>((m.roads ? kAnyRoad : 0) | (m.terrain ? kOpenTerrain : 0) |
                                     (m.land ? kOpenLand : 0));
}

bool RouteEngine::TargetOpen(HexPos target) {
    Cell& cell = Read(target);
    if ((cell.flags & kKnown) == 0) WorkOutAllowed(cell, target.column, target.row);
    return (cell.flags & kAllowed) != 0;
}

bool RouteEngine::TreeTargetsReached() const {
    for (const int index : treeTargets_) {
        const Cell& cell = cells_[static_cast<std::size_t>(index)];
        if (cell.stamp != stamp_ || (cell.flags & kReached) == 0) return false;
    }
    return true;
}

bool RouteEngine::GrowTree(const GameState& gs, HexPos start, const RouteMasks& masks,
                           std::span<const HexPos> targets) {
    treeStamp_ = 0;
    if (MapOnlyMaskBits(masks, nullptr) == 0) return false;
    if (++stamp_ == 0) {
        for (Cell& cell : cells_)
            cell.stamp = 0;
        stamp_ = 1;
    }
    window_ = MapWindowOf(gs);
    FollowHexTable(gs, window_);
    FollowBridges(gs);
    if (!Inside(start, window_)) return false;
    treeMasks_ = masks;
    gs_ = &gs;
    hexBytes_ = gs.Bytes().data() + layout::kHexes.first;
    masks_ = &treeMasks_;
    influence_ = nullptr;
    mapOpening_ = MapOpening(treeMasks_);
    // No target: the heuristic is 0 everywhere and no grid cell is the target, so every hex up
    // to the highest level is settled with the level search's cost and predecessor.
    target_ = {0, 0};
    reachTarget_ = {-1, -1};  // the next search works its distances out afresh
    columnReach_.fill({-1000, -1000, 1000});
    treeTargets_.clear();
    for (const HexPos target : targets)
        if (Inside(target, window_) && target != start)
            treeTargets_.push_back(IndexOf(target.column, target.row));
    growingTree_ = true;
    SettleFrom(start);
    growingTree_ = false;
    treeStamp_ = stamp_;
    return true;
}

// The level search stops after the first level whose hexes step into the target, and keeps the
// best of that level's relaxations (Expand). The target is never expanded before, so the costs
// of its neighbours below that level are the tree's: a neighbour reached through the target costs
// more than the target, which costs more than the stopping level.
void RouteEngine::RelaxTargetFromTree(HexPos target) {
    stopLevel_ = -1;
    targetEntry_ = Cell{};
    Cell& next = Read(target);
    for (int d = 1; d <= 6; ++d) {
        const int back = d <= 3 ? d + 3 : d - 3;  // from the neighbour into the target
        const HexPos at = NeighbourOf(target.column, target.row, d);
        if (!Inside(at, window_)) continue;
        const int index = IndexOf(at.column, at.row);
        Cell& here = cells_[static_cast<std::size_t>(index)];
        if (here.stamp != stamp_ || (here.flags & kSettled) == 0) continue;
        if ((here.map & kStepsKnown) == 0) WorkOutSteps(here, at.column, at.row);
        const unsigned sides = masks_->roads ? here.steps & here.roads : here.steps;
        if (((sides >> (back - 1)) & 1) == 0) continue;
        const bool roadSide = (here.roads >> (back - 1)) & 1;
        const bool north = back <= 3;
        const Cell& holder = north ? here : next;
        const int word = north ? back - 1 : back - 4;
        if (holder.river[word] != 0 && damaged_[static_cast<std::size_t>(holder.bridge[word])])
            continue;
        if ((next.flags & kKnown) == 0) WorkOutAllowed(next, target.column, target.row);
        if ((next.flags & kAllowed) == 0) continue;
        // The start keeps its own cost: a later relaxation may have written over its cell.
        const int cost = at == start_ ? startCost_ : here.cost;
        const int level = at == start_ ? -1 : cost;
        const int stepLevel = level < 0 ? 0 : level;
        const int total = cost + (roadSide ? 1 : next.stepCost);
        if (stopLevel_ >= 0 && stepLevel > stopLevel_) continue;
        if (stopLevel_ < 0 || stepLevel < stopLevel_) {
            stopLevel_ = stepLevel;
            targetEntry_ = Cell{};
        }
        if (Better(targetEntry_, total, level, index))
            Keep(targetEntry_, total, level, index, back);
    }
}

bool RouteEngine::RouteFromTree(HexPos target) {
    if (treeStamp_ == 0 || treeStamp_ != stamp_ || !Inside(target, window_)) return false;
    if (target == start_) return false;
    RelaxTargetFromTree(target);
    return stopLevel_ >= 0 && Extract(start_, target, 0);
}

std::size_t RouteEngine::KeptSlot(HexPos start, HexPos target, std::uint8_t maskBits) {
    // Fibonacci hashing of the whole key: the starts and targets of one day lie close together,
    // and a plain sum of their indices sent many of them to the same few slots.
    const std::uint64_t key = (static_cast<std::uint64_t>(IndexOf(start.column, start.row)) << 14 |
                               static_cast<std::uint64_t>(IndexOf(target.column, target.row)))
                                  << 3 |
                              maskBits;
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> (64 - kKeptRouteBits));
}

bool RouteEngine::Answers(const KeptRoute& kept, HexPos start, HexPos target, std::uint8_t maskBits,
                          int targetCostLimit) const {
    return kept.mapStamp == mapStamp_ && kept.bridgesStamp == bridgesStamp_ &&
           kept.startColumn == start.column && kept.startRow == start.row &&
           kept.targetColumn == target.column && kept.targetRow == target.row &&
           kept.maskBits == maskBits && kept.costLimit == targetCostLimit;
}

void RouteEngine::Keep(KeptRoute& kept, HexPos start, HexPos target, std::uint8_t maskBits,
                       int targetCostLimit, bool extracted, int cost,
                       std::span<const std::uint8_t> steps) {
    kept.mapStamp = mapStamp_;
    kept.bridgesStamp = bridgesStamp_;
    kept.startColumn = static_cast<std::uint8_t>(start.column);
    kept.startRow = static_cast<std::uint8_t>(start.row);
    kept.targetColumn = static_cast<std::uint8_t>(target.column);
    kept.targetRow = static_cast<std::uint8_t>(target.row);
    kept.maskBits = maskBits;
    kept.costLimit = static_cast<std::int16_t>(targetCostLimit);
    kept.extracted = extracted;
    if (extracted) {
        kept.cost = static_cast<std::int16_t>(cost);
        kept.length = static_cast<std::uint8_t>(steps.size());
        std::copy(steps.begin(), steps.end(), kept.steps.begin());
    }
}

void RouteEngine::KeepRest(HexPos start, HexPos target, std::uint8_t maskBits) {
    if (buffer.length < 2) return;
    const int first = buffer.steps[0];
    const HexPos second = NeighbourOf(start.column, start.row, first);
    KeptRoute& kept = kept_[KeptSlot(second, target, maskBits)];
    if (Answers(kept, second, target, maskBits, 0)) return;
    hexBytes_ = gs_->Bytes().data() + layout::kHexes.first;
    const Cell& from = Read(start);
    const Cell& to = Read(second);
    // What the two searches charge for the start and for entering the second hex.
    const auto startCost = [](const Cell& cell) {
        return (cell.map & kHasRoad) != 0 ? 1 : cell.stepCost;
    };
    const int secondCost =
        startCost(from) + (((from.roads >> (first - 1)) & 1) != 0 ? 1 : to.stepCost);
    const auto rest = std::span<const std::uint8_t>(buffer.steps)
                          .subspan(1, static_cast<std::size_t>(buffer.length - 1));
    Keep(kept, second, target, maskBits, 0, true, buffer.cost - secondCost + startCost(to), rest);
    hexBytes_ = nullptr;
}

bool RouteEngine::OpensByTheMapAlone(const RouteMasks& m) {
    return (m.roads || m.terrain || m.land) && !m.river;
}

bool RouteEngine::RouteStaysOpen(const GameState& gs, HexPos start, HexPos target,
                                 const RouteMasks& masks, const InfluenceProvider* influence) {
    if (++stamp_ == 0) {
        for (Cell& cell : cells_)
            cell.stamp = 0;
        stamp_ = 1;
    }
    gs_ = &gs;
    hexBytes_ = gs.Bytes().data() + layout::kHexes.first;
    masks_ = &masks;
    influence_ = influence;
    // Where divisions stand matters to the enemyHeld mask only on foreign ground: the scan of
    // the divisions waits until the route is known to cross some, and closes no more than what
    // WorkOutAllowed would close with the divisions marked (the enemy's hex unless a division of
    // the side shares it). Every other test is the same without the marks.
    const bool divisionsLater = masks.enemyHeld && !masks.enemyTracks;
    Prepare(start, target, !divisionsLater);
    std::array<int, kRouteMaxSteps> foreign{};
    int foreignCount = 0;
    bool open = true;
    HexPos at = start;
    for (int k = 0; k < buffer.length && open; ++k) {
        at = NeighbourOf(at.column, at.row, buffer.steps[static_cast<std::size_t>(k)]);
        Cell& cell = Read(at);
        WorkOutAllowed(cell, at.column, at.row);
        open = (cell.flags & kAllowed) != 0;
        if (open && divisionsLater &&
            IsForeign(ReadI16(HexBytes(at.column, at.row), offsetof(HexCell, Territory)),
                      masks.side))
            foreign[static_cast<std::size_t>(foreignCount++)] = IndexOf(at.column, at.row);
    }
    if (open && foreignCount > 0) {
        MarkDivisions(start);
        for (int k = 0; k < foreignCount && open; ++k) {
            const Cell& cell =
                cells_[static_cast<std::size_t>(foreign[static_cast<std::size_t>(k)])];
            open = (cell.flags & kOtherHere) == 0 || (cell.flags & kOwnHere) != 0;
        }
    }
    gs_ = nullptr;
    hexBytes_ = nullptr;
    masks_ = nullptr;
    influence_ = nullptr;
    return open;
}

bool RouteEngine::Run(const GameState& gs, HexPos start, HexPos target, const RouteMasks& masks,
                      const InfluenceProvider* influence, int targetCostLimit) {
    if (MapOnlyMaskBits(masks, influence) == 0 && OpensByTheMapAlone(masks)) {
        const RouteBuffer before = buffer;
        RouteMasks opening;
        opening.roads = masks.roads;
        opening.terrain = masks.terrain;
        opening.land = masks.land;
        opening.side = masks.side;
        if (Run(gs, start, target, opening, nullptr, targetCostLimit) &&
            RouteStaysOpen(gs, start, target, masks, influence))
            return true;
        buffer = before;
    }
    if (++stamp_ == 0) {  // the stamps wrapped: forget every older search explicitly
        for (Cell& cell : cells_)
            cell.stamp = 0;
        stamp_ = 1;
    }
    window_ = MapWindowOf(gs);
    FollowHexTable(gs, window_);
    FollowBridges(gs);

    // A search on the map alone that was made before, on the same map, is answered from memory.
    const std::uint8_t maskBits = MapOnlyMaskBits(masks, influence);
    KeptRoute* kept = nullptr;
    if (maskBits != 0 && Inside(start, window_) && Inside(target, window_)) {
        kept = &kept_[KeptSlot(start, target, maskBits)];
        if (Answers(*kept, start, target, maskBits, targetCostLimit)) {
            if (kept->extracted) {
                // As Extract writes it.
                std::copy_n(kept->steps.begin(), kept->length, buffer.steps.begin());
                buffer.length = kept->length;
                buffer.success = true;
                buffer.cost = kept->cost;
                if (targetCostLimit == 0) {
                    gs_ = &gs;
                    KeepRest(start, target, maskBits);
                    gs_ = nullptr;
                }
            }
            return kept->extracted;
        }
    }

    gs_ = &gs;
    hexBytes_ = gs.Bytes().data() + layout::kHexes.first;
    masks_ = &masks;
    influence_ = influence;
    mapOpening_ = maskBits != 0 ? MapOpening(masks) : 0;
    bool extracted = false;
    if (Inside(start, window_) && Inside(target, window_)) {
        Prepare(start, target);
        extracted =
            TargetOpen(target) && Search(start, target) && Extract(start, target, targetCostLimit);
    }
    if (kept != nullptr) {
        Keep(*kept, start, target, maskBits, targetCostLimit, extracted, buffer.cost,
             std::span<const std::uint8_t>(buffer.steps)
                 .first(static_cast<std::size_t>(extracted ? buffer.length : 0)));
        if (extracted && targetCostLimit == 0) KeepRest(start, target, maskBits);
    }
    gs_ = nullptr;
    hexBytes_ = nullptr;
    masks_ = nullptr;
    influence_ = nullptr;
    return extracted;
}

}  // namespace corvel

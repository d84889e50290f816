/*
 * Turns the route engine into named route operations. Each operation builds its masks for a side
 * (MasksOf), checks the two ends against the map window and the road hexes (CheckEnds), and only
 * then runs the engine, returning the route length read from the shared buffer. RoadRoutesFrom
 * grows one tree from a start and answers many targets from it. CityToCityRoute, SupplyRoute and
 * the division routes are built on the single search. Each operation clears engine.buffer first,
 * so a caller that needs a route must copy the buffer before the next call, as SupplyRoute does.
 */
#include "engine/movement/route_operations.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/map/map_queries.h"

namespace corvel {
namespace {

// The order must match RouteOp: RouteOpName indexes this array by the enum value, and
// RouteOpFromName casts the found index back to the enum.
constexpr std::array<std::string_view, 11> kOpNames{
    "RoadRouteOwnGround", "RoadRouteFriendly",     "RoadRoute",           "RoadRouteSafe",
    "TerrainRoute",       "RoadRouteRetreat",      "TerrainRouteGeneral", "LandRouteOwnGround",
    "RiverRoute",         "TerrainRouteOwnGround", "TerrainRouteSafe",
};

// Cities farther apart than this are not searched at all.
constexpr int kCityRouteMaxDistance = 25;
// Passed to Run as targetCostLimit, so a route is extracted only when the target's cost is 1..20.
constexpr int kCityRouteMaxCost = 20;

// What the two ends of a route allow before any search.
enum class EndsAre { OutsideTheWindow, TheSameHex, OffTheRoads, Searchable };

// startOnRoad is what RunRoute reads for TerrainRoute when the target is off the roads; it is
// false for ends outside the window and for the same hex.
struct Ends {
    EndsAre are;
    bool startOnRoad;
};

// The road hexes are read from the engine's copy of the map, which it keeps for its searches.
Ends CheckEnds(RouteEngine& engine, const GameState& gs, HexPos start, HexPos target) {
    // The window test comes first, and the same-hex test comes before the road test, so a route
    // from a hex to itself succeeds even off the roads. Every operation, terrain and river ones
    // included, searches only between two road hexes.
    const MapWindow window = MapWindowOf(gs);
    if (!InMapWindow(start.column, start.row, window) ||
        !InMapWindow(target.column, target.row, window))
        return {EndsAre::OutsideTheWindow, false};
    if (start == target) return {EndsAre::TheSameHex, false};
    const bool startOnRoad = engine.IsRoadHexAt(gs, start);
    // When the start is off the roads, the target is not read at all.
    if (!startOnRoad || !engine.IsRoadHexAt(gs, target)) return {EndsAre::OffTheRoads, startOnRoad};
    return {EndsAre::Searchable, true};
}

// Only these two operations report failure as kNoRouteLength. The others return 0, which is also
// the length of a same-hex route, so callers tell the two apart by buffer.success.
int FailureLength(RouteOp op) {
    return op == RouteOp::RoadRouteOwnGround || op == RouteOp::RoadRouteFriendly ? kNoRouteLength
                                                                                 : 0;
}

// Writes the route into the 1-based DivRoute[1..kRouteMaxSteps], searching with the division's own
// side. It leaves the division untouched when the index is out of range or either end is not a
// road hex.
void FillDivisionRoute(RouteEngine& engine, GameState& gs, int division, HexPos target,
                       RouteOp op) {
    if (division < 1 || division > kDivisionCount) return;
    Division& d = gs.Division(division);
    const HexPos at{d.DivisionColumn, d.DivisionRow};
    if (!engine.IsRoadHexAt(gs, at) || !engine.IsRoadHexAt(gs, target)) return;
    for (int k = 1; k <= kRouteMaxSteps; ++k)
        d.DivRoute[static_cast<std::size_t>(k)] = 0;
    // The returned length is ignored; all kRouteMaxSteps entries are copied from the buffer
    // whatever the outcome, and Step gives 0 beyond the route.
    RunRoute(engine, gs, op, at, target, d.DivisionSide);
    for (int k = 1; k <= kRouteMaxSteps; ++k)
        d.DivRoute[static_cast<std::size_t>(k)] = static_cast<U8>(engine.buffer.Step(k));
}

}  // namespace

std::string_view RouteOpName(RouteOp op) {
    return kOpNames[static_cast<std::size_t>(op)];
}

// A linear, exact match over the eleven names; an unknown name yields nullopt.
std::optional<RouteOp> RouteOpFromName(std::string_view name) {
    for (std::size_t i = 0; i < kOpNames.size(); ++i)
        if (kOpNames[i] == name) return static_cast<RouteOp>(i);
    return std::nullopt;
}

// TerrainRoute and TerrainRouteGeneral get identical masks; they differ only in RunRoute's
// handling of a target off the roads. The side is set for every operation and is read by the
// closing masks.
RouteMasks MasksOf(RouteOp op, int side) {
    RouteMasks m;
    m.side = side;
    switch (op) {
        case RouteOp::RoadRouteOwnGround:
            m.roads = m.ownGround = true;
            break;
        case RouteOp::RoadRouteFriendly:
            m.roads = m.friendlyInfluence = true;
            break;
        case RouteOp::RoadRoute:
            m.roads = true;
            break;
        case RouteOp::RoadRouteSafe:
            m.roads = m.enemyHeld = true;
            break;
        case RouteOp::TerrainRoute:
        case RouteOp::TerrainRouteGeneral:
            m.terrain = true;
            break;
        case RouteOp::RoadRouteRetreat:
            m.roads = m.enemyTracks = m.enemyHeld = m.foreignNeighbours = true;
            break;
        case RouteOp::LandRouteOwnGround:
            m.terrain = m.land = m.enemyHeld = m.ownGround = true;
            break;
        case RouteOp::RiverRoute:
            m.river = m.enemyHeld = true;
            break;
        case RouteOp::TerrainRouteOwnGround:
            m.terrain = m.ownGround = true;
            break;
        case RouteOp::TerrainRouteSafe:
            m.terrain = m.enemyHeld = true;
            break;
    }
    return m;
}

// Returns the route length in steps, or FailureLength on failure. With no influence provider, the
// engine reads its own opponentInfluence.
int RunRoute(RouteEngine& engine, const GameState& gs, RouteOp op, HexPos start, HexPos target,
             int side, const InfluenceProvider* influence) {
    engine.buffer.Clear();
    const Ends ends = CheckEnds(engine, gs, start, target);
    switch (ends.are) {
        case EndsAre::OutsideTheWindow:
            return FailureLength(op);
        case EndsAre::TheSameHex:
            engine.buffer.success = true;
            return 0;
        case EndsAre::OffTheRoads:
            // Messengers ride to a hex off the roads as far as the roads go, so an unreachable
            // target alone is not a failure for them.
            if (op == RouteOp::TerrainRoute && ends.startOnRoad) engine.buffer.success = true;
            return FailureLength(op);
        case EndsAre::Searchable:
            break;
    }
    // Run gets no cost limit here, so any route the engine extracts counts.
    if (!engine.Run(gs, start, target, MasksOf(op, side), influence)) return FailureLength(op);
    return engine.buffer.length;
}

int RoadRouteOwnGround(RouteEngine& e, const GameState& gs, HexPos s, HexPos t, int side) {
    return RunRoute(e, gs, RouteOp::RoadRouteOwnGround, s, t, side);
}
int RoadRouteFriendly(RouteEngine& e, const GameState& gs, HexPos s, HexPos t, int side,
                      const InfluenceProvider* influence) {
    return RunRoute(e, gs, RouteOp::RoadRouteFriendly, s, t, side, influence);
}
int RoadRoute(RouteEngine& e, const GameState& gs, HexPos s, HexPos t, int side) {
    return RunRoute(e, gs, RouteOp::RoadRoute, s, t, side);
}
// The first pass collects only searchable targets, so GrowTree grows the tree just as far as they
// need. The second pass clears the buffer for each target in turn, so after the call the buffer
// holds the last target's route. Entries past the shorter of the two spans are left untouched.
void RoadRoutesFrom(RouteEngine& engine, const GameState& gs, HexPos start,
                    std::span<const HexPos> targets, int side, std::span<int> lengths) {
    const RouteMasks masks = MasksOf(RouteOp::RoadRoute, side);
    const std::size_t count = std::min(targets.size(), lengths.size());
    std::vector<HexPos> searched;
    for (std::size_t k = 0; k < count; ++k)
        if (CheckEnds(engine, gs, start, targets[k]).are == EndsAre::Searchable)
            searched.push_back(targets[k]);
    // With no searchable target no tree is grown, and every target then takes the non-searchable
    // branch below.
    const bool grown = !searched.empty() && engine.GrowTree(gs, start, masks, searched);
    for (std::size_t k = 0; k < count; ++k) {
        engine.buffer.Clear();
        const Ends ends = CheckEnds(engine, gs, start, targets[k]);
        if (ends.are != EndsAre::Searchable) {
            if (ends.are == EndsAre::TheSameHex) engine.buffer.success = true;
            lengths[k] = ends.are == EndsAre::TheSameHex ? 0 : FailureLength(RouteOp::RoadRoute);
            continue;
        }
        // A tree always grows for road routes from a start in the window; a plain search
        // stands in should it not.
        const bool found =
            grown ? engine.RouteFromTree(targets[k]) : engine.Run(gs, start, targets[k], masks);
        lengths[k] = found ? engine.buffer.length : FailureLength(RouteOp::RoadRoute);
    }
}

int RoadRouteSafe(RouteEngine& e, const GameState& gs, HexPos s, HexPos t, int side) {
    return RunRoute(e, gs, RouteOp::RoadRouteSafe, s, t, side);
}
int TerrainRoute(RouteEngine& e, const GameState& gs, HexPos s, HexPos t, int side) {
    return RunRoute(e, gs, RouteOp::TerrainRoute, s, t, side);
}
int RoadRouteRetreat(RouteEngine& e, const GameState& gs, HexPos s, HexPos t, int side) {
    return RunRoute(e, gs, RouteOp::RoadRouteRetreat, s, t, side);
}
int TerrainRouteGeneral(RouteEngine& e, const GameState& gs, HexPos s, HexPos t, int side) {
    return RunRoute(e, gs, RouteOp::TerrainRouteGeneral, s, t, side);
}
int LandRouteOwnGround(RouteEngine& e, const GameState& gs, HexPos s, HexPos t, int side) {
    return RunRoute(e, gs, RouteOp::LandRouteOwnGround, s, t, side);
}
int RiverRoute(RouteEngine& e, const GameState& gs, HexPos s, HexPos t, int side) {
    return RunRoute(e, gs, RouteOp::RiverRoute, s, t, side);
}
int TerrainRouteOwnGround(RouteEngine& e, const GameState& gs, HexPos s, HexPos t, int side) {
    return RunRoute(e, gs, RouteOp::TerrainRouteOwnGround, s, t, side);
}
int TerrainRouteSafe(RouteEngine& e, const GameState& gs, HexPos s, HexPos t, int side) {
    return RunRoute(e, gs, RouteOp::TerrainRouteSafe, s, t, side);
}

// Returns 0 for bad or unused city indices, for ends that are not both road hexes, and for cities
// more than 25 hexes apart (for example 30 apart gives 0 without a search). The masks keep side 0
// and close every other city hex, so the route passes through no third city.
int CityToCityRoute(RouteEngine& engine, const GameState& gs, int cityA, int cityB) {
    engine.buffer.Clear();
    if (cityA < 1 || cityA > kCityCount || cityB < 1 || cityB > kCityCount) return 0;
    const City& a = gs.City(cityA);
    const City& b = gs.City(cityB);
    if (!a.InUse || !b.InUse) return 0;
    const HexPos start{a.Column, a.Row};
    const HexPos target{b.Column, b.Row};
    const EndsAre ends = CheckEnds(engine, gs, start, target).are;
    // The same city hex counts as success but still returns length 0.
    if (ends == EndsAre::TheSameHex) engine.buffer.success = true;
    if (ends != EndsAre::Searchable) return 0;
    if (HexDistance(start.column, start.row, target.column, target.row) > kCityRouteMaxDistance)
        return 0;
    RouteMasks masks;
    masks.roads = true;
    masks.closeCities = true;
    if (!engine.Run(gs, start, target, masks, nullptr, kCityRouteMaxCost)) return 0;
    return engine.buffer.length;
}

// Tries the road route first and takes it outright when it is at most twice the hex distance: at
// distance 5, a road of 10 is returned without a terrain search, while a road of 11 leads to one.
int SupplyRoute(RouteEngine& engine, const GameState& gs, HexPos start, HexPos target, int side) {
    const int roadLength = RoadRouteSafe(engine, gs, start, target, side);
    // Copied because TerrainRouteGeneral clears the shared buffer; it is restored below when the
    // road wins.
    const RouteBuffer road = engine.buffer;
    if (road.success &&
        roadLength <= 2 * HexDistance(start.column, start.row, target.column, target.row))
        return roadLength;
    const int terrainLength = TerrainRouteGeneral(engine, gs, start, target, side);
    // A failed search over open ground never replaces a road route that was found.
    const bool keepRoad =
        road.success && (!engine.buffer.success || 2 * terrainLength > roadLength);
    if (!keepRoad) return terrainLength;
    engine.buffer = road;
    return roadLength;
}

void DivisionRoadRoute(RouteEngine& engine, GameState& gs, int division, HexPos target) {
    FillDivisionRoute(engine, gs, division, target, RouteOp::RoadRoute);
}

void DivisionSafeRoute(RouteEngine& engine, GameState& gs, int division, HexPos target) {
    // The safe route uses the retreat masks: roads only, closing enemy-held foreign ground and the
    // start's neighbours on foreign ground or on the enemy's tracks.
    FillDivisionRoute(engine, gs, division, target, RouteOp::RoadRouteRetreat);
}

}  // namespace corvel

// The route operations: each prepares the search with its masks, runs it between two road hexes
// and reports the route in the engine's buffer and its length to the caller.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/map/hex_geometry.h"
#include "engine/movement/route_engine.h"
#include "engine/state/game_state.h"

namespace corvel {

enum class RouteOp {
    RoadRouteOwnGround,
    RoadRouteFriendly,
    RoadRoute,
    RoadRouteSafe,
    TerrainRoute,
    RoadRouteRetreat,
    TerrainRouteGeneral,
    LandRouteOwnGround,
    RiverRoute,
    TerrainRouteOwnGround,
    TerrainRouteSafe,
};

inline constexpr RouteOp kAllRouteOps[] = {
    RouteOp::RoadRouteOwnGround,    RouteOp::RoadRouteFriendly,  RouteOp::RoadRoute,
    RouteOp::RoadRouteSafe,         RouteOp::TerrainRoute,       RouteOp::RoadRouteRetreat,
    RouteOp::TerrainRouteGeneral,   RouteOp::LandRouteOwnGround, RouteOp::RiverRoute,
    RouteOp::TerrainRouteOwnGround, RouteOp::TerrainRouteSafe,
};

// The length the caller receives when no route is found: 101 for the computer opponent's road
// routes, 0 for the others.
inline constexpr int kNoRouteLength = 101;

std::string_view RouteOpName(RouteOp op);
std::optional<RouteOp> RouteOpFromName(std::string_view name);
// The masks of the operation, in the order the operation applies them.
RouteMasks MasksOf(RouteOp op, int side);

// Runs one operation from start to target for `side`. Returns the route length, or the
// operation's failure length; the route itself is in engine.buffer. A start or target outside
// the map window gives no route. `influence` replaces the computer opponent's influence values.
int RunRoute(RouteEngine& engine, const GameState& gs, RouteOp op, HexPos start, HexPos target,
             int side, const InfluenceProvider* influence = nullptr);

// The named operations.
int RoadRouteOwnGround(RouteEngine& engine, const GameState& gs, HexPos start, HexPos target,
                       int side);
int RoadRouteFriendly(RouteEngine& engine, const GameState& gs, HexPos start, HexPos target,
                      int side, const InfluenceProvider* influence = nullptr);
int RoadRoute(RouteEngine& engine, const GameState& gs, HexPos start, HexPos target, int side);
// RoadRoute from one start to each target in turn, answered from one search: lengths[k] is what
// RoadRoute(start, targets[k]) returns, and the buffer is left as the last of them leaves it.
// `lengths` has a place for every target.
void RoadRoutesFrom(RouteEngine& engine, const GameState& gs, HexPos start,
                    std::span<const HexPos> targets, int side, std::span<int> lengths);
int RoadRouteSafe(RouteEngine& engine, const GameState& gs, HexPos start, HexPos target, int side);
int TerrainRoute(RouteEngine& engine, const GameState& gs, HexPos start, HexPos target, int side);
int RoadRouteRetreat(RouteEngine& engine, const GameState& gs, HexPos start, HexPos target,
                     int side);
int TerrainRouteGeneral(RouteEngine& engine, const GameState& gs, HexPos start, HexPos target,
                        int side);
int LandRouteOwnGround(RouteEngine& engine, const GameState& gs, HexPos start, HexPos target,
                       int side);
int RiverRoute(RouteEngine& engine, const GameState& gs, HexPos start, HexPos target, int side);
int TerrainRouteOwnGround(RouteEngine& engine, const GameState& gs, HexPos start, HexPos target,
                          int side);
int TerrainRouteSafe(RouteEngine& engine, const GameState& gs, HexPos start, HexPos target,
                     int side);

// A road route between two cities at most 25 hexes apart that passes through no other city and
// costs at most 20. Returns its length, 0 when there is none (or for a city not in use).
int CityToCityRoute(RouteEngine& engine, const GameState& gs, int cityA, int cityB);

// The supply line between two hexes: the safe road route, unless it fails or wanders (longer
// than twice the distance) and the route over open ground is at most half as long. Returns the
// length of the route kept, which is left in the buffer.
int SupplyRoute(RouteEngine& engine, const GameState& gs, HexPos start, HexPos target, int side);

// Fill the division's DivRoute with the road route (or the safe route away from the enemy) from
// its hex to the target, when both are road hexes; otherwise DivRoute is left as it is.
void DivisionRoadRoute(RouteEngine& engine, GameState& gs, int division, HexPos target);
void DivisionSafeRoute(RouteEngine& engine, GameState& gs, int division, HexPos target);

}  // namespace corvel

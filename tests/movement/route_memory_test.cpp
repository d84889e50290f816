// The route engine answers many questions from memory: the rest of a route it found, and the
// routes that close hexes (around the enemy, over the side's own ground) from the route on the
// map alone when that route enters none of them. Every answer must be the plain search's, on
// walks along routes and on the questions the forces of a real scenario ask hour after hour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/map/map_queries.h"
#include "engine/map/map_writer.h"
#include "engine/movement/route_operations.h"
#include "engine/scenarios/build_scenario.h"
#include "engine/scenarios/game_type_setup.h"
#include "engine/state/forces.h"
#include "engine/turn/turn_cycle.h"
#include "movement/marching_orders.h"
#include "movement/reference_route.h"
#include "movement/synthetic_map.h"

namespace corvel {
namespace {

using test::ReferenceRoute;
using test::ReferenceRouter;
using test::TestRng;

// Whether the engine's answer is the reference's, reporting the first few that are not.
bool Same(const ReferenceRoute& expected, int returned, const RouteBuffer& got,
          const std::string& what, int& mismatches) {
    bool same = expected.returned == returned && expected.success == got.success &&
                expected.length == got.length && expected.cost == got.cost;
    for (int k = 1; k <= kRouteMaxSteps && same; ++k)
        same = expected.steps[static_cast<std::size_t>(k - 1)] == got.Step(k);
    if (!same && ++mismatches <= 5)
        ADD_FAILURE() << what << ": reference returned " << expected.returned << " length "
                      << expected.length << " cost " << expected.cost << "; engine returned "
                      << returned << " length " << got.length << " cost " << got.cost;
    return same;
}

std::string Describe(std::string_view op, HexPos s, HexPos t) {
    return std::string(op) + " " + std::to_string(s.column) + "," + std::to_string(s.row) + " -> " +
           std::to_string(t.column) + "," + std::to_string(t.row);
}

// Searches from random road hexes and then from every hex along the route found, to the same
// target, as a rider moving hex by hex asks; enemy divisions and broken bridges are scattered
// now and then, so closed hexes lie on some routes and beside others.
TEST(RouteMemory, WalksAlongRoutesGiveTheReferenceRoutes) {
    constexpr RouteOp kOps[] = {RouteOp::TerrainRoute,       RouteOp::RoadRoute,
                                RouteOp::RoadRouteSafe,      RouteOp::TerrainRouteOwnGround,
                                RouteOp::TerrainRouteSafe,   RouteOp::LandRouteOwnGround,
                                RouteOp::RoadRouteOwnGround, RouteOp::TerrainRouteGeneral};
    int mismatches = 0;
    int walked = 0;  // searches from a hex after the first of a route
    for (int map = 0; map <= 2; ++map) {
        GameState gs;
        TestRng rng(400 + static_cast<std::uint64_t>(map));
        if (map == 0) {
            gs.Header().ScenarioNumber = 7;
            test::SetMapWindow(gs);
            WrtMap(gs);
        } else {
            test::BuildSyntheticGame(gs, 3000 + map, 2 + map);
        }
        const std::vector<HexPos> roads = test::RoadHexes(gs);
        ASSERT_FALSE(roads.empty());
        RouteEngine engine;
        for (int walk = 0; walk < 24; ++walk) {
            if (walk % 6 == 0) {
                test::ScatterDivisions(gs, rng, roads);
                test::BreakBridges(gs, rng, walk == 0 ? 0 : 10);
            }
            ReferenceRouter reference(gs);
            const RouteOp op = kOps[walk % std::size(kOps)];
            const int side = 1 + rng.Below(2);
            HexPos at = roads[static_cast<std::size_t>(rng.Below(static_cast<int>(roads.size())))];
            HexPos target{};
            for (int tries = 0; tries < 40 && (target == HexPos{} || target == at); ++tries) {
                const HexPos t =
                    roads[static_cast<std::size_t>(rng.Below(static_cast<int>(roads.size())))];
                if (HexDistance(at.column, at.row, t.column, t.row) <= 16) target = t;
            }
            for (int step = 0; step < 40 && at != target; ++step) {
                const int returned = RunRoute(engine, gs, op, at, target, side);
                const RouteBuffer got = engine.buffer;
                if (!Same(reference.Run(RouteOpName(op), at, target, side), returned, got,
                          Describe(RouteOpName(op), at, target), mismatches) ||
                    got.length == 0)
                    break;
                walked += step > 0 ? 1 : 0;
                at = NeighbourOf(at.column, at.row, got.Step(1));
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(walked, 100);
}

// The engine answers the road-hex question of every route's ends from the map it keeps; the
// answer must follow writes to the hex table (a bridge breaking turns its road 4 into a 5, a road
// removed) and the window, whatever the engine read before, over every hex and off the map.
TEST(RouteMemory, RoadHexesFromTheKeptMapFollowTheRecord) {
    GameState gs;
    gs.Header().ScenarioNumber = 7;
    test::SetMapWindow(gs);
    WrtMap(gs);
    TestRng rng(611);
    RouteEngine engine;
    int mismatches = 0;
    int roadHexes = 0;
    auto compareAll = [&](const char* when) {
        for (int c = 0; c <= kMapColumns + 1; ++c)
            for (int r = 0; r <= kMapRows + 1; ++r) {
                const bool expected = IsRoadHex(gs, c, r);
                roadHexes += expected ? 1 : 0;
                if (engine.IsRoadHexAt(gs, {c, r}) != expected && ++mismatches <= 5)
                    ADD_FAILURE() << when << ": hex " << c << "," << r;
            }
    };
    compareAll("first reading");
    test::BreakBridges(gs, rng, 60);
    compareAll("bridges broken");
    test::BreakBridges(gs, rng, 0);
    compareAll("bridges repaired");
    const std::vector<HexPos> roads = test::RoadHexes(gs);
    for (std::size_t k = 0; k < roads.size(); k += 7)
        for (std::size_t d = 1; d <= 6; ++d)
            gs.Hex(roads[k].column, roads[k].row).Road[d] = 0;
    compareAll("roads removed");
    gs.Header().MapMinColumn = 20;
    gs.Header().MapMaxRow = 15;
    compareAll("window narrowed");
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(roadHexes, 100);
}

HexPos RecipientHexOf(const GameState& gs, const Messenger& m) {
    return RecipientHex(gs, RecipientOf(m));
}

// The scenario with the most forces, every corps marching on the enemy and an order riding to
// every force: after each hour the game's own (warm) engine answers what its messengers, wagons
// and corps headquarters ask, and the plain search must agree.
TEST(RouteMemory, ScenarioHoursGiveTheReferenceRoutes) {
    Game game;
    BuildScenario(game, 2);
    SetUpGameType(game, GameType::FranceSolitaire, 2);
    InitReportedPositions(game, true);
    game.viewingSide = kSideFrance;
    test::OrderEveryCorpsOnTheEnemy(game.state);
    test::SendMessengersToEveryForce(game.state);
    game.random.Seed(1809);
    game.state.Header().DaysElapsed = 1;
    MovementPhase(game);  // the first day: supplies leave, orders arrive at once
    test::SendMessengersToEveryForce(game.state);

    GameState& gs = game.state;
    int mismatches = 0;
    int asked = 0;
    int alongTheRoute = 0;  // messengers standing one step along last hour's route, same target
    std::vector<HexPos> nextHex(kMessengerCount + 1);
    std::vector<HexPos> lastTarget(kMessengerCount + 1);
    for (int hour = 1; hour <= 8; ++hour) {
        MovementHour(game, hour);
        ReferenceRouter reference(gs);
        for (int i = 1; i <= kMessengerCount; ++i) {
            const Messenger& m = gs.Messenger(i);
            if (!m.MsgInUse) continue;
            const HexPos at{m.MsgColumn, m.MsgRow};
            const HexPos target = RecipientHexOf(gs, m);
            const std::size_t slot = static_cast<std::size_t>(i);
            if (at == nextHex[slot] && target == lastTarget[slot]) ++alongTheRoute;
            const int returned = TerrainRoute(game.routes, gs, at, target, m.MsgSide);
            ++asked;
            Same(reference.Run("TerrainRoute", at, target, m.MsgSide), returned, game.routes.buffer,
                 "messenger " + Describe("TerrainRoute", at, target), mismatches);
            const int first = game.routes.buffer.Step(1);
            nextHex[slot] = first != 0 ? NeighbourOf(at.column, at.row, first) : HexPos{};
            lastTarget[slot] = target;
        }
        for (int w = 1; w <= kWagonCount; ++w) {
            const Wagon& wagon = gs.Wagon(w);
            if (!wagon.InUse) continue;
            const HexPos at{wagon.Column, wagon.Row};
            const HexPos dest{wagon.DestColumn, wagon.DestRow};
            const int returned = SupplyRoute(game.routes, gs, at, dest, wagon.Nation);
            ++asked;
            Same(reference.Supply(at, dest, wagon.Nation), returned, game.routes.buffer,
                 "wagon " + Describe("SupplyRoute", at, dest), mismatches);
        }
        for (int c = 1; c <= kCorpsCount; ++c) {
            const Corps& corps = gs.Corps(c);
            if (!corps.CorpsInUse) continue;
            const HexPos at{corps.CorpsColumn, corps.CorpsRow};
            const HexPos objective{corps.ObjectiveColumn, corps.ObjectiveRow};
            const int returned =
                TerrainRouteOwnGround(game.routes, gs, at, objective, corps.CorpsSide);
            ++asked;
            Same(reference.Run("TerrainRouteOwnGround", at, objective, corps.CorpsSide), returned,
                 game.routes.buffer,
                 "headquarters " + Describe("TerrainRouteOwnGround", at, objective), mismatches);
        }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(asked, 400);
    EXPECT_GT(alongTheRoute, 20);
}

}  // namespace
}  // namespace corvel

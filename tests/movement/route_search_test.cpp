// The step rules and the level-by-level search on small hand-drawn maps.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/movement/route_operations.h"
#include "engine/movement/route_step.h"
#include "movement/route_board.h"

namespace corvel {
namespace {

using test::RouteBoard;
using test::Steps;

TEST(RouteStep, CostsFollowRoadsTerrainAndBridges) {
    RouteBoard board;
    const HexPos a{10, 10};
    board.Road(a, 1);                       // road north
    board.Road(a, 4);                       // road south; no road on the other sides
    board.Road(NeighbourOf(10, 10, 2), 1);  // (11,10) is a road hex
    board.Road(NeighbourOf(10, 10, 3), 4);  // (11,11) is a road hex
    board.gs.Hex(11, 10).Terrain = 3;       // Woods
    EXPECT_EQ(StepCost(board.gs, 10, 10, 1), 1);
    EXPECT_EQ(StepCost(board.gs, 10, 10, 2), 11);
    EXPECT_EQ(StepCost(board.gs, 10, 10, 3), 9);
    const int terrainCosts[][2] = {{0, 1},  {1, 9},  {2, 13}, {3, 11},
                                   {4, 15}, {5, 17}, {6, 1},  {7, 1}};
    for (const auto& [terrain, cost] : terrainCosts)
        EXPECT_EQ(TerrainStepCost(terrain), cost);
    // The start costs 1 on a road, else its terrain.
    EXPECT_EQ(StartCost(board.gs, 10, 10), 1);
    EXPECT_EQ(StartCost(board.gs, 30, 3), 9);

    // Rivers: no bridge adds 100, a damaged bridge closes, an intact one costs nothing extra.
    RouteBoard rivers;
    const HexPos b{20, 10};
    rivers.River(b, 1);
    rivers.River(b, 2, 1);
    rivers.River(b, 5, 3);
    rivers.BridgeOn(b, 2, 3);
    rivers.BridgeOn(b, 5);
    EXPECT_EQ(StepCost(rivers.gs, 20, 10, 1), 109);
    EXPECT_EQ(StepCost(rivers.gs, 20, 10, 2), 0);
    EXPECT_EQ(StepCost(rivers.gs, 20, 10, 5), 1);
}

TEST(RouteStep, CanStepNeedsRoadHexesIntactBridgesAndRoadsOnRivers) {
    RouteBoard board;
    const HexPos a{20, 10};  // even column
    for (int d = 1; d <= 6; ++d)
        board.Road(NeighbourOf(a.column, a.row, d), d);  // every neighbour a road hex
    board.Road(a, 6);
    board.River(a, 1);  // class 2, no bridge
    board.River(a, 2);  // class 2, broken bridge
    board.BridgeOn(a, 2, 1);
    board.River(a, 3);  // class 2, intact bridge
    board.BridgeOn(a, 3);
    board.River(a, 5, 1);  // class 1 with a bridge record but no road: allowed
    board.gs.Hex(a.column, a.row).BridgeIndex[5] = 2;
    board.gs.Hex(19, 11).BridgeIndex[2] = 2;
    board.River(a, 4);  // class 2 with a bridge but no road: refused
    board.gs.Hex(20, 11).BridgeIndex[1] = 2;
    board.gs.Hex(a.column, a.row).BridgeIndex[4] = 2;
    EXPECT_FALSE(CanStep(board.gs, 20, 10, 1));
    EXPECT_FALSE(CanStep(board.gs, 20, 10, 2));
    EXPECT_TRUE(CanStep(board.gs, 20, 10, 3));
    EXPECT_FALSE(CanStep(board.gs, 20, 10, 4));
    EXPECT_TRUE(CanStep(board.gs, 20, 10, 5));
    EXPECT_TRUE(CanStep(board.gs, 20, 10, 6));
    // Roads-only: only sides with a road.
    EXPECT_TRUE(CanStep(board.gs, 20, 10, 3, true));
    EXPECT_FALSE(CanStep(board.gs, 20, 10, 5, true));
    EXPECT_TRUE(CanStep(board.gs, 20, 10, 6, true));
    // The map edge and hexes that are not road hexes.
    RouteBoard edge;
    edge.Road({1, 1}, 3);
    EXPECT_FALSE(CanStep(edge.gs, 1, 1, 1));
    EXPECT_FALSE(CanStep(edge.gs, 1, 1, 6));
    EXPECT_TRUE(CanStep(edge.gs, 1, 1, 3));
    EXPECT_FALSE(CanStep(edge.gs, 2, 1, 4));  // (2,2) is no road hex
    EXPECT_FALSE(CanStep(edge.gs, 0, 1, 3));
    EXPECT_FALSE(CanStep(edge.gs, 1, 1, 0));
}

// S reaches T first through A off the road (cost 11, at level 2), although the road through B
// and C would cost 4: the search stops at the first level that reaches the target.
TEST(RouteSearch, KeepsTheRouteOfTheFirstLevelThatReachesTheTarget) {
    RouteBoard board;
    const HexPos s{10, 10}, a{10, 9}, b{11, 10}, c{12, 9}, t{11, 9};
    board.RoadAlong({s, a});
    board.RoadAlong({s, b, c, t});
    RouteEngine engine;
    EXPECT_EQ(TerrainRoute(engine, board.gs, s, t, 1), 2);
    EXPECT_EQ(Steps(engine.buffer), (std::vector<int>{1, 2}));
    EXPECT_EQ(engine.buffer.cost, 11);
    // On roads only, the off-road side is closed and the road is taken.
    EXPECT_EQ(RoadRoute(engine, board.gs, s, t, 1), 3);
    EXPECT_EQ(Steps(engine.buffer), (std::vector<int>{2, 2, 6}));
    EXPECT_EQ(engine.buffer.cost, 4);
}

// Two roads of three steps from S to T, meeting T from (10,11) below it and from (11,10) to its
// north-east; both reach T at cost 4 in the same level. The level is scanned column by column,
// so (10,11) relaxes T first and the later, equal offer from (11,10) does not replace it. A
// row-by-row scan, a later-wins tie or a queue in the start's direction order would take the
// other road.
TEST(RouteSearch, OfTwoEqualRoadsTheFirstInScanOrderWins) {
    RouteBoard board;
    const HexPos s{12, 11}, t{10, 10};
    board.RoadAlong({s, {11, 12}, {10, 11}, t});  // south-west, north-west, north
    board.RoadAlong({s, {12, 10}, {11, 10}, t});  // north, north-west, south-west
    RouteEngine engine;
    EXPECT_EQ(RoadRoute(engine, board.gs, s, t, 1), 3);
    EXPECT_EQ(Steps(engine.buffer), (std::vector<int>{5, 6, 1}));
    EXPECT_EQ(engine.buffer.cost, 4);
}

TEST(RouteSearch, RiversAreCrossedOnlyOverIntactBridges) {
    RouteBoard board;
    // Two parallel roads east along rows 5 and 8, joined by a river crossing at column 12 and by
    // a long detour along column 30.
    board.RoadAlong(test::EastAlongRow(5, 10, 30));
    board.RoadAlong(test::EastAlongRow(8, 10, 30));
    board.RoadAlong({{12, 5}, {12, 6}, {12, 7}, {12, 8}});
    board.RoadAlong({{30, 5}, {30, 6}, {30, 7}, {30, 8}});
    board.River({12, 7}, 1);
    RouteEngine engine;
    // No bridge: the detour, however long.
    EXPECT_EQ(RoadRoute(engine, board.gs, {12, 5}, {12, 8}, 1), 18 + 3 + 18);
    // An intact bridge: straight across.
    const int bridge = board.BridgeOn({12, 7}, 1);
    EXPECT_EQ(RoadRoute(engine, board.gs, {12, 5}, {12, 8}, 1), 3);
    // A damaged bridge: the detour again.
    board.gs.Bridge(bridge).Damage = 1;
    EXPECT_EQ(RoadRoute(engine, board.gs, {12, 5}, {12, 8}, 1), 39);
    // Repaired: across once more (the engine keeps routes it found, never past a bridge's change).
    board.gs.Bridge(bridge).Damage = 0;
    EXPECT_EQ(RoadRoute(engine, board.gs, {12, 5}, {12, 8}, 1), 3);
}

TEST(RouteSearch, RoutesEndAtOneHundredSteps) {
    // A snake of road down and up the first columns.
    std::vector<HexPos> path;
    for (int c = 1; c <= 6; ++c)
        for (int k = 0; k < kMapRows; ++k)
            path.push_back({c, c % 2 == 1 ? 1 + k : kMapRows - k});
    RouteBoard board;
    board.RoadAlong(path);
    RouteEngine engine;
    EXPECT_EQ(RoadRoute(engine, board.gs, path[0], path[100], 1), 100);
    EXPECT_EQ(engine.buffer.cost, 101);
    EXPECT_TRUE(engine.buffer.success);
    EXPECT_EQ(RoadRoute(engine, board.gs, path[0], path[101], 1), 0);
    EXPECT_FALSE(engine.buffer.success);
    EXPECT_EQ(RoadRouteOwnGround(engine, board.gs, path[0], path[101], 1), kNoRouteLength);
    EXPECT_EQ(engine.buffer.length, 0);
}

// The engine keeps what it has read of the map from search to search; it must notice a changed
// map, and another game loaded into the same record.
TEST(RouteSearch, OneEngineFollowsTheMapFromSearchToSearch) {
    RouteBoard board;
    board.RoadAlong(test::EastAlongRow(5, 10, 20));
    board.RoadAlong({{10, 5}, {10, 6}, {10, 7}, {10, 8}, {10, 9}});
    board.RoadAlong({{20, 5}, {20, 6}, {20, 7}, {20, 8}, {20, 9}});
    RouteEngine engine;
    EXPECT_EQ(RoadRoute(engine, board.gs, {10, 9}, {20, 9}, 1), 4 + 10 + 4);
    // A new road straight across: the hexes the engine read as open ground are now road hexes.
    board.RoadAlong(test::EastAlongRow(9, 10, 20));
    EXPECT_EQ(RoadRoute(engine, board.gs, {10, 9}, {20, 9}, 1), 10);

    // Another game moved into the same record, with only the long way round.
    RouteBoard other;
    other.RoadAlong(test::EastAlongRow(5, 10, 20));
    other.RoadAlong({{10, 5}, {10, 6}, {10, 7}, {10, 8}, {10, 9}});
    other.RoadAlong({{20, 5}, {20, 6}, {20, 7}, {20, 8}, {20, 9}});
    board.gs = std::move(other.gs);
    EXPECT_EQ(RoadRoute(engine, board.gs, {10, 9}, {20, 9}, 1), 18);
}

TEST(RouteSearch, EmptyRecordAndBadInputGiveNoRoute) {
    GameState empty;  // no window, no map
    RouteEngine engine;
    for (const RouteOp op : kAllRouteOps) {
        EXPECT_EQ(RunRoute(engine, empty, op, {5, 5}, {9, 9}, 1),
                  op == RouteOp::RoadRouteOwnGround || op == RouteOp::RoadRouteFriendly
                      ? kNoRouteLength
                      : 0);
        EXPECT_FALSE(engine.buffer.success);
    }
    RouteBoard board;
    board.RoadAlong(test::EastAlongRow(5, 1, 76));
    for (const HexPos bad :
         {HexPos{0, 5}, HexPos{77, 5}, HexPos{5, 0}, HexPos{5, 23}, HexPos{-3, 5}}) {
        EXPECT_EQ(RoadRoute(engine, board.gs, bad, {5, 5}, 1), 0);
        EXPECT_FALSE(engine.buffer.success);
        EXPECT_EQ(RoadRoute(engine, board.gs, {5, 5}, bad, 1), 0);
        EXPECT_EQ(RoadRoute(engine, board.gs, bad, bad, 1), 0);
        EXPECT_FALSE(engine.buffer.success);
    }
    EXPECT_EQ(CityToCityRoute(engine, board.gs, 0, 53), 0);
    EXPECT_EQ(SupplyRoute(engine, board.gs, {0, 0}, {5, 5}, 1), 0);
    // A search after the refusals still works on the same engine.
    EXPECT_EQ(RoadRoute(engine, board.gs, {1, 5}, {76, 5}, 1), 75);
}

}  // namespace
}  // namespace corvel

// The route operations: their masks, their failure reports and the routes built on them.
#include <gtest/gtest.h>

#include <vector>

#include "engine/movement/route_operations.h"
#include "movement/route_board.h"

namespace corvel {
namespace {

using test::RouteBoard;
using test::Steps;

// Two roads from (10,10) to (14,10): a short one along row 10 through (12,10), and a long one
// through row 13.
class TwoRoads : public ::testing::Test {
  protected:
    void SetUp() override {
        board.RoadAlong(test::EastAlongRow(10, 10, 14));
        board.RoadAlong({{10, 10}, {10, 11}, {10, 12}, {10, 13}});
        board.RoadAlong(test::EastAlongRow(13, 10, 14));
        board.RoadAlong({{14, 13}, {14, 12}, {14, 11}, {14, 10}});
    }
    int Run(RouteOp op, int side = 1) {
        return RunRoute(engine, board.gs, op, start, target, side);
    }

    RouteBoard board;
    RouteEngine engine;
    const HexPos start{10, 10};
    const HexPos target{14, 10};
    const HexPos middle{12, 10};
};

TEST_F(TwoRoads, MasksCloseTheShortRoad) {
    EXPECT_EQ(Run(RouteOp::RoadRoute), 4);

    // Foreign ground: own-ground routes go round, the others do not care.
    board.Territory(middle, 2);
    EXPECT_EQ(Run(RouteOp::RoadRouteOwnGround, 1), 10);
    EXPECT_EQ(Run(RouteOp::RoadRouteOwnGround, 2), 4);
    EXPECT_EQ(Run(RouteOp::TerrainRouteOwnGround, 1), 10);
    EXPECT_EQ(Run(RouteOp::RoadRouteSafe, 1), 4);

    // Foreign ground held by the enemy alone closes the safe routes; a division of the side
    // there keeps it open.
    board.Division(5, 2, middle);
    EXPECT_EQ(Run(RouteOp::RoadRouteSafe, 1), 10);
    EXPECT_EQ(Run(RouteOp::TerrainRouteSafe, 1), 10);
    EXPECT_EQ(Run(RouteOp::LandRouteOwnGround, 1), 10);
    board.Division(6, 1, middle);
    EXPECT_EQ(Run(RouteOp::RoadRouteSafe, 1), 4);
    // On the side's own ground, an enemy division alone does not close it.
    board.Territory(middle, 1);
    board.gs.Division(6).DivisionInUse = 0;
    EXPECT_EQ(Run(RouteOp::RoadRouteSafe, 1), 4);
}

TEST_F(TwoRoads, FriendlyInfluenceReadsTheProvider) {
    const InfluenceProvider hostileMiddle = [&](int c, int r) {
        return HexPos{c, r} == middle ? -1 : 3;
    };
    const InfluenceProvider neutral = [](int, int) { return 0; };
    EXPECT_EQ(RoadRouteFriendly(engine, board.gs, start, target, 1, &hostileMiddle), 10);
    EXPECT_EQ(RoadRouteFriendly(engine, board.gs, start, target, 1, &neutral), 4);
    // The computer opponent's own values: neutral everywhere until its turn builds them.
    EXPECT_EQ(RoadRouteFriendly(engine, board.gs, start, target, 1), 4);
    // Closing both roads: the computer opponent's failure length.
    const InfluenceProvider hostile = [](int, int) { return -5; };
    EXPECT_EQ(RoadRouteFriendly(engine, board.gs, start, target, 1, &hostile), kNoRouteLength);
    EXPECT_FALSE(engine.buffer.success);
}

TEST_F(TwoRoads, RetreatAvoidsTheEnemysTracksAndForeignNeighbours) {
    // An enemy division on the start came from (11,10), the first hex of the short road; its
    // older steps do not count.
    board.Division(9, 2, start);
    Division& enemy = board.gs.Division(9);
    auto record = [&](int hour, HexPos from, HexPos to) {
        TraceEntry& e = enemy.DivisionTrace[static_cast<std::size_t>(hour)];
        e.FromColumn = static_cast<std::int16_t>(from.column);
        e.FromRow = static_cast<std::int16_t>(from.row);
        e.ToColumn = static_cast<std::int16_t>(to.column);
        e.ToRow = static_cast<std::int16_t>(to.row);
        e.Valid = 1;
    };
    record(1, {10, 11}, {10, 10});  // sixth step back: forgotten
    for (int hour = 2; hour <= 5; ++hour)
        record(hour, {10, 10}, {10, 10});
    record(6, {11, 10}, {10, 10});
    EXPECT_EQ(Run(RouteOp::RoadRouteRetreat, 1), 10);
    EXPECT_EQ(Run(RouteOp::RoadRoute, 1), 4);
    // A division of the retreating side does not close anything.
    EXPECT_EQ(Run(RouteOp::RoadRouteRetreat, 2), 4);
    // The short road's first hex on foreign ground closes it for a retreat.
    enemy.DivisionInUse = 0;
    EXPECT_EQ(Run(RouteOp::RoadRouteRetreat, 1), 4);
    board.Territory({11, 10}, 2);
    EXPECT_EQ(Run(RouteOp::RoadRouteRetreat, 1), 10);
    EXPECT_EQ(Run(RouteOp::RoadRouteRetreat, 2), 4);
}

TEST_F(TwoRoads, RoadsOnlyLeavesUnjoinedRoadHexesApart) {
    // (11,11) touches the start and the row-13 road but no road joins them.
    board.RoadAlong({{11, 11}, {11, 12}});
    board.RoadAlong({{12, 11}, {12, 12}});
    EXPECT_EQ(Run(RouteOp::RoadRoute), 4);
    EXPECT_EQ(RoadRoute(engine, board.gs, start, {11, 11}, 1), 0);
    EXPECT_GT(TerrainRouteGeneral(engine, board.gs, start, {11, 11}, 1), 0);
    EXPECT_EQ(Steps(engine.buffer), (std::vector<int>{3}));
    EXPECT_EQ(engine.buffer.cost, 10);
}

TEST_F(TwoRoads, EndsThatAreNotRoadHexes) {
    const HexPos field{12, 16};
    EXPECT_EQ(Run(RouteOp::TerrainRoute), 4);
    // A messenger's target off the roads: success with an empty route.
    EXPECT_EQ(TerrainRoute(engine, board.gs, start, field, 1), 0);
    EXPECT_TRUE(engine.buffer.success);
    EXPECT_EQ(TerrainRouteGeneral(engine, board.gs, start, field, 1), 0);
    EXPECT_FALSE(engine.buffer.success);
    EXPECT_EQ(TerrainRoute(engine, board.gs, field, start, 1), 0);
    EXPECT_FALSE(engine.buffer.success);
    // The same hex: an empty route that succeeds, even off the roads.
    EXPECT_EQ(RoadRouteOwnGround(engine, board.gs, field, field, 1), 0);
    EXPECT_TRUE(engine.buffer.success);
}

TEST_F(TwoRoads, RiverRouteFollowsRiversAndPorts) {
    // A river along the start's row-10 road, and Ulm (a river port) at the road's end.
    for (int c = 10; c <= 13; ++c)
        board.River({c, 10}, 1);
    board.City(46, target);
    const int length = RiverRoute(engine, board.gs, start, target, 1);
    EXPECT_EQ(length, 4);
    EXPECT_EQ(engine.buffer.length, 4);
    // Without the port the target is closed to river transport.
    board.gs.City(46).Column = 40;
    EXPECT_EQ(RiverRoute(engine, board.gs, start, target, 1), 0);
}

TEST(CityRoutes, PassNoOtherCityAndCostAtMostTwenty) {
    RouteBoard board;
    board.RoadAlong(test::EastAlongRow(5, 1, 40));
    board.RoadAlong(test::EastAlongRow(9, 1, 40));
    board.RoadAlong({{1, 5}, {1, 6}, {1, 7}, {1, 8}, {1, 9}});
    board.City(1, {1, 5});
    board.City(2, {20, 5});  // 19 steps: cost 20
    board.City(3, {21, 5});  // 20 steps: cost 21
    board.City(4, {10, 9});
    board.City(5, {5, 9});  // between city 1 and city 4 on the row-9 road
    RouteEngine engine;
    EXPECT_EQ(CityToCityRoute(engine, board.gs, 1, 2), 19);
    EXPECT_EQ(engine.buffer.cost, 20);
    EXPECT_EQ(CityToCityRoute(engine, board.gs, 1, 3), 0);
    EXPECT_FALSE(engine.buffer.success);
    // City 2 stands on the way from 1 to 3 past it: still too dear. From 2 to 3: one step.
    EXPECT_EQ(CityToCityRoute(engine, board.gs, 2, 3), 1);
    // City 5 blocks the row-9 road: no route from 1 to 4 within cost 20.
    EXPECT_EQ(CityToCityRoute(engine, board.gs, 1, 4), 0);
    board.gs.City(5).InUse = 0;
    EXPECT_EQ(CityToCityRoute(engine, board.gs, 1, 4), 13);
    // The same hex, a city not in use and indices off the table.
    board.City(6, {20, 5});
    EXPECT_EQ(CityToCityRoute(engine, board.gs, 2, 6), 0);
    EXPECT_TRUE(engine.buffer.success);
    EXPECT_EQ(CityToCityRoute(engine, board.gs, 1, 5), 0);
    EXPECT_FALSE(engine.buffer.success);
    EXPECT_EQ(CityToCityRoute(engine, board.gs, 1, 53), 0);
}

TEST(SupplyRoutes, PreferTheRoadUnlessItWanders) {
    RouteBoard board;
    // A road from (10,10) to (14,10) that wanders 14 steps, and town hexes between the two ends,
    // cheap to enter but joined by no road.
    std::vector<HexPos> loop;
    for (int r = 10; r <= 14; ++r)
        loop.push_back({10, r});
    for (const HexPos at : test::EastAlongRow(15, 10, 14))
        loop.push_back(at);
    for (int r = 14; r >= 10; --r)
        loop.push_back({14, r});
    board.RoadAlong(loop);
    for (int c = 11; c <= 14; ++c) {
        board.Road({c, 10}, 1);
        board.gs.Hex(c, 10).Terrain = 6;
    }
    RouteEngine engine;
    EXPECT_EQ(RoadRouteSafe(engine, board.gs, {10, 10}, {14, 10}, 1), 14);
    // The road route wanders and the open route is at most half as long: the open route.
    EXPECT_EQ(SupplyRoute(engine, board.gs, {10, 10}, {14, 10}, 1), 4);
    EXPECT_EQ(Steps(engine.buffer), (std::vector<int>{2, 3, 2, 3}));
    // A road route within twice the distance is kept as it is.
    board.RoadAlong(test::EastAlongRow(10, 10, 14));
    EXPECT_EQ(SupplyRoute(engine, board.gs, {10, 10}, {14, 10}, 1), 4);
    EXPECT_EQ(engine.buffer.cost, 5);
}

TEST(DivisionRoutes, FillDivRouteOnlyBetweenRoadHexes) {
    RouteBoard board;
    board.RoadAlong(test::EastAlongRow(6, 3, 9));
    board.Division(4, 1, {3, 6});
    Division& d = board.gs.Division(4);
    d.DivRoute[1] = 6;
    d.DivRoute[7] = 6;
    RouteEngine engine;
    DivisionRoadRoute(engine, board.gs, 4, {9, 6});
    EXPECT_EQ(d.DivRoute[1], 3);
    EXPECT_EQ(d.DivRoute[6], 2);
    EXPECT_EQ(d.DivRoute[7], 0);
    // A target off the roads leaves the route alone.
    DivisionSafeRoute(engine, board.gs, 4, {9, 12});
    EXPECT_EQ(d.DivRoute[1], 3);
    // No route found: the division's route is cleared.
    board.Division(8, 2, {3, 6});
    board.Territory({4, 6}, 2);
    DivisionSafeRoute(engine, board.gs, 4, {9, 6});
    EXPECT_EQ(d.DivRoute[1], 0);
    // A division index off the table changes nothing in the record and does not fail.
    const GameState before = board.gs.Clone();
    for (const int bad : {0, -1, 106}) {
        DivisionRoadRoute(engine, board.gs, bad, {9, 6});
        DivisionSafeRoute(engine, board.gs, bad, {9, 6});
        EXPECT_TRUE(board.gs == before) << "division " << bad;
    }
}

TEST(RouteOpNames, RoundTrip) {
    for (const RouteOp op : kAllRouteOps)
        EXPECT_EQ(RouteOpFromName(RouteOpName(op)), op);
    EXPECT_FALSE(RouteOpFromName("roadroute").has_value());
    EXPECT_FALSE(RouteOpFromName("").has_value());
}

}  // namespace
}  // namespace corvel

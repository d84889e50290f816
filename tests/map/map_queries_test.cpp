// Road hexes, the walker, the nearest city and the hover read-out.
#include <gtest/gtest.h>

#include "engine/core/game.h"
#include "engine/map/map_queries.h"
#include "movement/synthetic_map.h"

namespace corvel {
namespace {

class MapQueries : public ::testing::Test {
  protected:
    void SetUp() override {
        test::SetMapWindow(game.state);
        // A road from (10,5) north-east to (11,5): from an even column NE stays on the row.
        Road(10, 5, 2, kRoad);
        // A hex whose only road side carries a broken bridge.
        Road(20, 8, 1, kRoadOnBrokenBridge);
        game.state.Hex(10, 5).Terrain = 3;
        game.state.Hex(10, 5).StackCount = 4;
    }
    void Road(int c, int r, int d, int value) {
        const HexPos n = NeighbourOf(c, r, d);
        game.state.Hex(c, r).Road[static_cast<std::size_t>(d)] = static_cast<std::int16_t>(value);
        game.state.Hex(n.column, n.row).Road[static_cast<std::size_t>(Opposite(d))] =
            static_cast<std::int16_t>(value);
    }
    Game game;
};

TEST_F(MapQueries, RoadHexes) {
    EXPECT_TRUE(IsRoadHex(game.state, 10, 5));
    EXPECT_TRUE(IsRoadHex(game.state, 11, 5));  // even column: NE of (10,5) is on the same row
    EXPECT_FALSE(IsRoadHex(game.state, 10, 6));
    EXPECT_FALSE(IsRoadHex(game.state, 20, 8));  // broken bridge only
    EXPECT_FALSE(IsRoadHex(game.state, 0, 5));
    EXPECT_FALSE(IsRoadHex(game.state, 10, 0));
    EXPECT_FALSE(IsRoadHex(game.state, 77, 5));
    EXPECT_FALSE(IsRoadHex(game.state, 10, 23));
    // A record whose window is unset has no road hex at all.
    game.state.Header().MapMaxColumn = 0;
    EXPECT_FALSE(IsRoadHex(game.state, 10, 5));
}

TEST_F(MapQueries, StepHexMovesOnlyFromRoadHexes) {
    game.walker = {10, 5};
    StepHex(game, 2);
    EXPECT_EQ(game.walker, (HexPos{11, 5}));
    // The walker moves by the neighbour table whatever the road: (11,5) is a road hex.
    StepHex(game, 4);
    EXPECT_EQ(game.walker, (HexPos{11, 6}));
    // (11,6) is no road hex: no direction moves it.
    for (int d = 0; d <= 7; ++d) {
        StepHex(game, d);
        EXPECT_EQ(game.walker, (HexPos{11, 6}));
    }
    game.walker = {0, 0};
    StepHex(game, 3);
    EXPECT_EQ(game.walker, (HexPos{0, 0}));
}

TEST_F(MapQueries, NearestCityPrefersTheLowerIndexOnTies) {
    GameState& gs = game.state;
    EXPECT_EQ(NearestCity(gs, 10, 10).found, false);
    EXPECT_EQ(NearestCity(gs, 10, 10).distance, 200);
    auto place = [&](int i, int c, int r, bool inUse) {
        gs.City(i).InUse = inUse ? 1 : 0;
        gs.City(i).Column = static_cast<U8>(c);
        gs.City(i).Row = static_cast<U8>(r);
    };
    place(7, 10, 13, true);   // 3 south
    place(4, 10, 7, true);    // 3 north: same distance, lower index
    place(2, 10, 11, false);  // nearer but not in use
    const NearestCityResult nearest = NearestCity(gs, 10, 10);
    EXPECT_TRUE(nearest.found);
    EXPECT_EQ(nearest.city, 4);
    EXPECT_EQ(nearest.distance, 3);
}

TEST_F(MapQueries, HoverReadOut) {
    struct Case {
        HexPos at;
        std::string location, terrain, stacking;
    };
    game.state.Hex(12, 7).Terrain = 1;
    game.state.Hex(12, 7).StackCount = 2;  // a stale count off the roads is not read out
    const Case cases[] = {
        {{10, 5}, "10,5", "Woods", "Stack 4"},
        {{12, 7}, "12,7", "Clear", "No road"},
        {{20, 8}, "20,8", "Sea", "No road"},  // its one road is a broken bridge
        {{80, 30}, "80,30", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        const HexReadout readout = ReadOutHex(game.state, c.at.column, c.at.row);
        EXPECT_EQ(readout.location, c.location);
        EXPECT_EQ(readout.terrain, c.terrain);
        EXPECT_EQ(readout.stacking, c.stacking);
    }
}

}  // namespace
}  // namespace corvel

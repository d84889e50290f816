// The map set-up: map data, home ground by scenario, bridges where roads cross rivers.
#include <gtest/gtest.h>

#include <tuple>

#include "engine/map/map_queries.h"
#include "engine/map/map_writer.h"
#include "engine/movement/route_step.h"
#include "movement/synthetic_map.h"
#include "support/shipped_map_figures.h"

namespace corvel {
namespace {

void SetRiver(CampaignMapData& map, HexPos at, int side, int cls) {
    map.river[at.column - 1][at.row - 1][side - 1] = static_cast<std::uint8_t>(cls);
}

// Roads around Vienna as in the shipped map, a bridge of each buildable class, a class-3 river
// side under a road, a river side stored in the hex south of the road, and a river with no road.
CampaignMapData FixtureMap() {
    CampaignMapData map;
    for (auto& column : map.terrain)
        column.fill(Terrain::Clear);
    map.terrain[64][17] = Terrain::Town;  // (65,18)
    map.terrain[4][4] = Terrain::Woods;   // (5,5)
    for (int d = 1; d <= 6; ++d)
        test::SetRoad(map, {65, 18}, d);
    test::SetRoad(map, {66, 18}, 3);
    test::SetRoad(map, {64, 18}, 5);
    test::SetRoad(map, {65, 17}, 1);
    SetRiver(map, {65, 18}, 1, 2);
    SetRiver(map, {65, 18}, 2, 2);
    SetRiver(map, {66, 18}, 1, 2);
    SetRiver(map, {66, 18}, 2, 2);
    test::SetRoad(map, {10, 10}, 3);
    SetRiver(map, {10, 10}, 3, 1);  // class 1: bridged
    test::SetRoad(map, {20, 5}, 2);
    SetRiver(map, {20, 5}, 2, 3);  // class 3: never bridged
    test::SetRoad(map, {30, 10}, 4);
    SetRiver(map, {30, 11}, 1, 2);  // the river side belongs to the southern hex
    SetRiver(map, {5, 5}, 1, 2);    // no road
    return map;
}

GameState WrittenFixture(int scenario) {
    GameState gs;
    gs.Header().ScenarioNumber = static_cast<std::int16_t>(scenario);
    test::SetMapWindow(gs);
    WrtMap(gs, FixtureMap());
    return gs;
}

int BridgesBuilt(const GameState& gs) {
    int count = 0;
    for (int i = 1; i <= kBridgeCount; ++i)
        count += gs.Bridge(i).ColumnA != 0;
    return count;
}

TEST(MapWriter, HomeGroundByScenario) {
    const std::tuple<int, HexPos, int> cases[] = {
        {4, {36, 22}, 1}, {4, {37, 1}, 2},  {5, {1, 22}, 1},  {6, {76, 1}, 2},  {1, {26, 9}, 1},
        {1, {27, 1}, 2},  {1, {1, 10}, 2},  {1, {40, 1}, 2},  {2, {26, 9}, 1},  {2, {10, 12}, 1},
        {2, {11, 10}, 2}, {3, {27, 1}, 2},  {3, {11, 9}, 1},  {7, {57, 16}, 1}, {7, {58, 16}, 2},
        {7, {65, 18}, 1}, {7, {66, 18}, 2}, {7, {58, 17}, 2}, {7, {30, 1}, 1},  {7, {40, 1}, 2},
    };
    for (const auto& [scenario, at, side] : cases) {
        const GameState gs = WrittenFixture(scenario);
        EXPECT_EQ(gs.Hex(at.column, at.row).Territory, side)
            << "scenario " << scenario << " at " << at.column << "," << at.row;
        EXPECT_EQ(gs.Hex(at.column, at.row).EastZone, at.column >= 37 ? 1 : 0);
    }
}

TEST(MapWriter, WritesMapDataAndBuildsBridgesInWalkOrder) {
    const GameState gs = WrittenFixture(1);
    EXPECT_EQ(gs.Hex(65, 18).Terrain, 6);
    EXPECT_EQ(gs.Hex(5, 5).Terrain, 3);
    EXPECT_EQ(gs.Hex(5, 5).HasRiver, 1);
    EXPECT_EQ(gs.Hex(5, 4).HasRiver, 0);  // the side is stored in (5,5) only
    EXPECT_EQ(gs.Hex(65, 17).HasRoad, 1);
    EXPECT_EQ(gs.Hex(65, 17).OnRoadNet, 1);
    EXPECT_EQ(gs.Hex(5, 5).HasRoad, 0);

    // Walk order: (10,10) side 3, (30,11) side 1, (65,18) sides 1 and 2.
    const std::tuple<HexPos, HexPos, int> expected[] = {{{10, 10}, {11, 11}, 3},
                                                        {{30, 11}, {30, 10}, 1},
                                                        {{65, 18}, {65, 17}, 1},
                                                        {{65, 18}, {66, 17}, 2}};
    ASSERT_EQ(BridgesBuilt(gs), 4);
    int number = 0;
    for (const auto& [a, b, d] : expected) {
        const Bridge& bridge = gs.Bridge(++number);
        EXPECT_EQ((HexPos{bridge.ColumnA, bridge.RowA}), a) << "bridge " << number;
        EXPECT_EQ((HexPos{bridge.ColumnB, bridge.RowB}), b) << "bridge " << number;
        EXPECT_EQ(bridge.Direction, d);
        EXPECT_EQ(bridge.BridgeType, 2);
        EXPECT_EQ(bridge.MaxDamage, 32);
        EXPECT_EQ(bridge.Damage, 0);
        EXPECT_EQ(bridge.TerritoryA, gs.Hex(a.column, a.row).Territory);
        EXPECT_EQ(bridge.TerritoryB, gs.Hex(b.column, b.row).Territory);
        EXPECT_EQ(gs.Hex(a.column, a.row).BridgeIndex[static_cast<std::size_t>(d)], number);
        EXPECT_EQ(gs.Hex(b.column, b.row).BridgeIndex[static_cast<std::size_t>(Opposite(d))],
                  number);
        EXPECT_EQ(gs.Hex(a.column, a.row).Road[static_cast<std::size_t>(d)], kRoadOnBridge);
        EXPECT_EQ(gs.Hex(b.column, b.row).Road[static_cast<std::size_t>(Opposite(d))],
                  kRoadOnBridge);
    }
    // The class-3 river keeps its plain road and no bridge, so nothing crosses it.
    EXPECT_EQ(gs.Hex(20, 5).Road[2], kRoad);
    EXPECT_EQ(gs.Hex(20, 5).BridgeIndex[2], 0);
    EXPECT_FALSE(CanStep(gs, 20, 5, 2));
    EXPECT_TRUE(CanStep(gs, 10, 10, 3));
    EXPECT_TRUE(CanStep(gs, 30, 10, 4));
}

TEST(MapWriter, ScenarioSevenStartsWithViennasBridgesBroken) {
    const GameState gs = WrittenFixture(7);
    ASSERT_EQ(BridgesBuilt(gs), 4);
    for (const int number : {3, 4}) {
        const Bridge& bridge = gs.Bridge(number);
        EXPECT_EQ(bridge.Damage, 12);
        EXPECT_EQ(bridge.MaxDamage, 32);
        const int d = bridge.Direction;
        EXPECT_EQ(gs.Hex(65, 18).Road[static_cast<std::size_t>(d)], kRoadOnBrokenBridge);
        EXPECT_EQ(gs.Hex(bridge.ColumnB, bridge.RowB).Road[static_cast<std::size_t>(Opposite(d))],
                  kRoadOnBrokenBridge);
        EXPECT_FALSE(CanStep(gs, 65, 18, d));
    }
    EXPECT_EQ(gs.Bridge(1).Damage, 0);  // the class-1 bridge stays whole
    EXPECT_EQ(gs.Bridge(2).Damage, 0);
    // (66,17) had only the broken bridge as a road side: no longer a road hex.
    EXPECT_FALSE(IsRoadHex(gs, 66, 17));
    EXPECT_EQ(gs.Hex(66, 17).OnRoadNet, 0);
    EXPECT_TRUE(IsRoadHex(gs, 65, 18));
}

TEST(MapWriter, RewritingStartsTheBridgesAfresh) {
    GameState gs = WrittenFixture(7);
    gs.Header().ScenarioNumber = 1;
    WrtMap(gs, FixtureMap());
    EXPECT_EQ(BridgesBuilt(gs), 4);
    EXPECT_EQ(gs.Bridge(3).Damage, 0);
    EXPECT_EQ(gs.Hex(65, 18).Road[1], kRoadOnBridge);
    EXPECT_EQ(gs.Bridge(5).ColumnA, 0);
}

TEST(MapWriter, BuildsNoMoreBridgesThanTheRecordHolds) {
    CampaignMapData map;
    for (auto& column : map.terrain)
        column.fill(Terrain::Clear);
    // 100 road sides across class-2 rivers: north sides of rows 2..21 in five columns.
    int crossings = 0;
    for (int c = 1; c <= 9 && crossings < 100; c += 2) {
        for (int r = 2; r <= 21 && crossings < 100; ++r, ++crossings) {
            test::SetRoad(map, {c, r}, 1);
            SetRiver(map, {c, r}, 1, 2);
        }
    }
    GameState gs;
    test::SetMapWindow(gs);
    WrtMap(gs, map);
    EXPECT_EQ(BridgesBuilt(gs), kBridgeCount);
    // The crossing after the 94th keeps its road but has no bridge, so it cannot be crossed.
    EXPECT_EQ(gs.Hex(9, 15).BridgeIndex[1], 94);
    EXPECT_EQ(gs.Hex(9, 16).BridgeIndex[1], 0);
    EXPECT_EQ(gs.Hex(9, 16).Road[1], kRoad);
    EXPECT_FALSE(CanStep(gs, 9, 16, 1));
}

TEST(MapWriter, ShippedMapYieldsItsDocumentedBridges) {
    GameState gs;
    gs.Header().ScenarioNumber = 7;
    test::SetMapWindow(gs);
    WrtMap(gs);
    ASSERT_EQ(static_cast<int>(test::RoadHexes(gs).size()), test::kShippedMap.roadHexes);
    ASSERT_EQ(BridgesBuilt(gs), test::kShippedMap.bridges);
    int broken = 0;
    for (int i = 1; i <= kBridgeCount; ++i) {
        if (gs.Bridge(i).Damage == 0) continue;
        ++broken;
        EXPECT_EQ((HexPos{gs.Bridge(i).ColumnA, gs.Bridge(i).RowA}), (HexPos{65, 18}));
    }
    EXPECT_EQ(broken, test::kShippedMap.brokenBridges);
}

}  // namespace
}  // namespace corvel

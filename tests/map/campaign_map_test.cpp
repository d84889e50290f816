/*
 * Checks the campaign map that the engine builds from its terrain, roads and rivers texts. The
 * first group checks the shipped data: it parses with no problems, its counts match the
 * kShippedMap figures, the hexes around Vienna hold the expected values, every city stands on the
 * road network, a search from Vienna reaches every road hex, every river port touches a river, and
 * lookups off the map return nothing. The second group feeds small texts built on ClearTerrain to
 * ParseCampaignMap. It checks how roads and rivers are stored and that each bad line yields one
 * problem that names its file and line.
 */
#include "engine/map/campaign_map.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/map/hex_geometry.h"
#include "engine/map/map_text.h"
#include "engine/state/places.h"
#include "support/shipped_map_figures.h"

namespace corvel {
namespace {

// A city's 1-based index, its name and the hex it stands on.
struct CityHex {
    int index;
    std::string_view name;
    int column;
    int row;
};

// The fixed list of cities and the hexes they stand on.
constexpr std::array<CityHex, 52> kCities{{
    {1, "Amberg", 21, 3},       {2, "Augsburg", 13, 18},     {3, "Braunau", 32, 19},
    {4, "Brunn", 66, 5},        {5, "Brusau", 65, 2},        {6, "Budweis", 46, 9},
    {7, "Cham", 27, 7},         {8, "Deggendorf", 32, 11},   {9, "Donauworth", 11, 13},
    {10, "Eckmuhl", 24, 11},    {11, "Ellwangen", 6, 9},     {12, "Enns", 46, 19},
    {13, "Freising", 21, 17},   {14, "Giengen", 4, 14},      {15, "Goding", 71, 9},
    {16, "Gunzburg", 6, 16},    {17, "Gunzerhausen", 10, 7}, {18, "Iglau", 56, 5},
    {19, "Ingolstadt", 17, 12}, {20, "Klattau", 36, 5},      {21, "Kraisherm", 4, 6},
    {22, "Krems", 57, 16},      {23, "Lambach", 40, 20},     {24, "Landau", 29, 14},
    {25, "Landshut", 24, 15},   {26, "Linz", 45, 18},        {27, "Munich", 20, 21},
    {28, "Neubourg", 8, 15},    {29, "Neumarkt", 17, 5},     {30, "Nikolsburg", 66, 10},
    {31, "Nurnburg", 13, 3},    {32, "Olmutz", 75, 1},       {33, "Pappenheim", 13, 10},
    {34, "Passau", 36, 14},     {35, "Pilsen", 37, 1},       {36, "Possnitz", 71, 3},
    {37, "Prerau", 73, 6},      {38, "Pressburg", 72, 18},   {39, "Regensberg", 23, 10},
    {40, "Rothenberg", 5, 3},   {41, "Schaerding", 37, 17},  {42, "Schwandorf", 23, 6},
    {43, "Straubing", 27, 11},  {44, "St.Polten", 58, 18},   {45, "Tabor", 49, 6},
    {46, "Ulm", 2, 17},         {47, "Vienna", 65, 18},      {48, "Wagram", 67, 17},
    {49, "Wimperk", 40, 8},     {50, "Wolkersdorf", 65, 14}, {51, "Znaim", 61, 9},
    {52, "Zwettel", 52, 11},
}};

// Turns a 1-based city index into an array position, so the index must lie from 1 to 52.
const CityHex& CityAt(int index) {
    return kCities[static_cast<std::size_t>(index - 1)];
}

TEST(CampaignMapTest, ShippedDataParseWithoutProblems) {
    // Each problem the parser returns becomes a separate failure, so an empty list passes.
    CampaignMapData map;
    for (const std::string& problem :
         ParseCampaignMap(MapTerrainText(), MapRoadsText(), MapRiversText(), map)) {
        ADD_FAILURE() << problem;
    }
}

TEST(CampaignMapTest, ShippedStatistics) {
    const MapStatistics stats = ComputeMapStatistics(CampaignMap());
    const test::ShippedMapFigures& shipped = test::kShippedMap;
    EXPECT_EQ(stats.roadHexes, shipped.roadHexes);
    EXPECT_EQ(stats.clear, shipped.clear);
    EXPECT_EQ(stats.woods, shipped.woods);
    EXPECT_EQ(stats.broken, shipped.broken);
    EXPECT_EQ(stats.town, shipped.town);
    EXPECT_EQ(stats.rough, shipped.rough);
    EXPECT_EQ(stats.sea, shipped.sea);
    EXPECT_EQ(stats.marsh, shipped.marsh);
    EXPECT_EQ(stats.impassable, shipped.impassable);
    EXPECT_EQ(stats.roadEntries, shipped.roadEntries);
    EXPECT_EQ(stats.roadSides, shipped.roadSides);
    EXPECT_EQ(stats.riverSides, shipped.riverSides);
    EXPECT_EQ(stats.riverClass1, shipped.riverClass1);
    EXPECT_EQ(stats.riverClass2, shipped.riverClass2);
    EXPECT_EQ(stats.riverClass3, shipped.riverClass3);
    // Exactly one bridge per record of the bridge table.
    EXPECT_EQ(stats.bridgeSides, shipped.bridges);
    // The shipped bridge count must also equal the size of the engine's bridge table.
    EXPECT_EQ(shipped.bridges, kBridgeCount);
}

TEST(CampaignMapTest, HexesAroundVienna) {
    // roads lists six flags for directions 1 to 6. rivers lists the three classes each hex stores
    // itself; as the parser tests show, sides 4 to 6 are stored on the neighbour.
    struct Row {
        int column, row;
        Terrain terrain;
        std::array<int, 6> roads;
        std::array<int, 3> rivers;
    };
    // Vienna's north and north-east sides carry roads across the river: two of the bridges.
    const Row rows[] = {
        {64, 18, Terrain::Clear, {0, 1, 0, 0, 1, 0}, {0, 0, 0}},
        {65, 18, Terrain::Town, {1, 1, 1, 1, 1, 1}, {2, 2, 0}},
        {66, 18, Terrain::Clear, {0, 0, 1, 0, 0, 1}, {2, 2, 0}},
        {65, 17, Terrain::Clear, {1, 0, 0, 1, 0, 0}, {0, 0, 0}},
    };
    const CampaignMapData& map = CampaignMap();
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.column) + "," + std::to_string(row.row));
        EXPECT_EQ(map.TerrainAt(row.column, row.row), row.terrain);
        for (int d = 1; d <= 6; ++d) {
            EXPECT_EQ(map.RoadAt(row.column, row.row, d), row.roads[d - 1] == 1) << "road " << d;
        }
        for (int d = 1; d <= 3; ++d) {
            // Reads the river store directly, with 0-based column, row and side.
            EXPECT_EQ(map.river[row.column - 1][row.row - 1][d - 1], row.rivers[d - 1])
                << "river " << d;
        }
    }
    // The river north of Vienna read from the hex across it.
    EXPECT_EQ(map.RiverAt(65, 17, 4), 2);
    // Side 5 of 66,17 is side 2 of 65,18, since an even column's south-west neighbour lies one
    // column left and one row down. That side holds class 2.
    EXPECT_EQ(map.RiverAt(66, 17, 5), 2);
}

TEST(CampaignMapTest, EveryCityIsATownOnTheRoadNetwork) {
    const CampaignMapData& map = CampaignMap();
    for (const CityHex& city : kCities) {
        SCOPED_TRACE(city.name);
        EXPECT_EQ(map.TerrainAt(city.column, city.row), Terrain::Town);
        // A city must be a Town hex and must carry a road.
        EXPECT_TRUE(map.IsRoadHex(city.column, city.row));
    }
    // The one Town that is no city can be reached too.
    for (int column = 1; column <= CampaignMapData::kColumns; ++column) {
        for (int row = 1; row <= CampaignMapData::kRows; ++row) {
            if (map.TerrainAt(column, row) != Terrain::Town) continue;
            EXPECT_TRUE(map.IsRoadHex(column, row)) << column << "," << row;
        }
    }
}

TEST(CampaignMapTest, OneRoadNetworkJoinsEveryRoadHex) {
    const CampaignMapData& map = CampaignMap();
    const CityHex& vienna = CityAt(47);
    // The visited flags are indexed by column minus 1 and row minus 1.
    std::array<std::array<bool, CampaignMapData::kRows>, CampaignMapData::kColumns> reached{};
    std::deque<HexPos> queue{{vienna.column, vienna.row}};
    reached[vienna.column - 1][vienna.row - 1] = true;
    int count = 1;
    // A breadth-first search from Vienna follows every road side. If the count it reaches equals
    // roadHexes, every road hex belongs to one network.
    while (!queue.empty()) {
        const HexPos hex = queue.front();
        queue.pop_front();
        for (int d = 1; d <= 6; ++d) {
            if (!map.RoadAt(hex.column, hex.row, d)) continue;
            const HexPos next = NeighbourOf(hex.column, hex.row, d);
            // A road is usable from both of its hexes.
            ASSERT_TRUE(map.RoadAt(next.column, next.row, Opposite(d)));
            // Already visited hexes are skipped, so each hex is counted once.
            if (reached[next.column - 1][next.row - 1]) continue;
            reached[next.column - 1][next.row - 1] = true;
            ++count;
            queue.push_back(next);
        }
    }
    EXPECT_EQ(count, ComputeMapStatistics(map).roadHexes);
    for (const CityHex& city : kCities) {
        EXPECT_TRUE(reached[city.column - 1][city.row - 1]) << city.name;
    }
}

TEST(CampaignMapTest, EveryRiverPortTouchesARiver) {
    const CampaignMapData& map = CampaignMap();
    for (const int port : kRiverPorts) {
        const CityHex& city = CityAt(port);
        // Counts the sides of the port that carry a river of any class, looking on all six sides
        // through RiverAt.
        int riverSides = 0;
        for (int d = 1; d <= 6; ++d)
            riverSides += map.RiverAt(city.column, city.row, d) != 0;
        EXPECT_GT(riverSides, 0) << city.name;
    }
}

TEST(CampaignMapTest, OffTheMapThereIsNothing) {
    const CampaignMapData& map = CampaignMap();
    // Columns 0 and 77 lie outside the 76 columns and read as Sea. Row 0, directions 0 and 7, and
    // row 23 give no road and no river.
    EXPECT_EQ(map.TerrainAt(0, 5), Terrain::Sea);
    EXPECT_EQ(map.TerrainAt(77, 5), Terrain::Sea);
    EXPECT_FALSE(map.IsRoadHex(65, 0));
    EXPECT_FALSE(map.RoadAt(65, 18, 0));
    EXPECT_FALSE(map.RoadAt(65, 18, 7));
    EXPECT_EQ(map.RiverAt(65, 18, 7), 0);
    EXPECT_EQ(map.RiverAt(65, 23, 1), 0);
}

// A sound terrain text: every hex Clear, with a comment line first.
std::string ClearTerrain() {
    std::string text = "# legend\n";
    for (int row = 1; row <= CampaignMapData::kRows; ++row) {
        if (row < 10) text += '0';
        text += std::to_string(row);
        text += ' ';
        text.append(76, '.');
        text += '\n';
    }
    return text;
}

TEST(CampaignMapParserTest, RoadChainIsStoredOnBothHexesOfEachSide) {
    CampaignMapData map;
    // 5,5 -> 6,5 is south-east from an odd column; 6,5 -> 6,6 is south.
    ASSERT_TRUE(ParseCampaignMap(ClearTerrain(), "5,5 6,5 6,6  # a lane\n", "", map).empty());
    // Each road side is stored on both hexes: side 3 of 5,5 with side 6 of 6,5, and side 4 of 6,5
    // with side 1 of 6,6.
    EXPECT_TRUE(map.RoadAt(5, 5, 3));
    EXPECT_TRUE(map.RoadAt(6, 5, 6));
    EXPECT_TRUE(map.RoadAt(6, 5, 4));
    EXPECT_TRUE(map.RoadAt(6, 6, 1));
    // Three hexes, two sides, and four entries, because each side counts once on each of its two
    // hexes.
    const MapStatistics stats = ComputeMapStatistics(map);
    EXPECT_EQ(stats.roadHexes, 3);
    EXPECT_EQ(stats.roadSides, 2);
    EXPECT_EQ(stats.roadEntries, 4);
}

TEST(CampaignMapParserTest, RiverOnALowerSideIsStoredOnTheNeighbour) {
    CampaignMapData map;
    // South of 5,5; south-west of 8,8 (even column: 7,9); north-west of 9,9 (odd column: 8,8).
    ASSERT_TRUE(ParseCampaignMap(ClearTerrain(), "", "2 5,5:4 8,8:5\n1 9,9:6\n", map).empty());
    // Side 4 of 5,5 lands as side 1 of 5,6, side 5 of 8,8 as side 2 of 7,9, and side 6 of 9,9 as
    // side 3 of 8,8. The record of 5,5 itself stays empty.
    EXPECT_EQ(map.river[5 - 1][6 - 1][0], 2);
    EXPECT_EQ(map.river[7 - 1][9 - 1][1], 2);
    EXPECT_EQ(map.river[8 - 1][8 - 1][2], 1);
    EXPECT_EQ(map.river[5 - 1][5 - 1], (std::array<std::uint8_t, 3>{0, 0, 0}));
    EXPECT_EQ(map.RiverAt(5, 5, 4), 2);
    EXPECT_EQ(map.RiverAt(9, 9, 6), 1);
    // A road across a class-1 or class-2 side is a bridge; across class 3 it is not.
    ASSERT_TRUE(ParseCampaignMap(ClearTerrain(), "5,5 5,6\n8,8 9,9\n20,5 20,6\n",
                                 "2 5,5:4\n1 9,9:6\n3 20,5:4\n", map)
                    .empty());
    // The roads 5,5 to 5,6 (class 2) and 8,8 to 9,9 (class 1) cross rivers and count as bridges.
    // The road 20,5 to 20,6 crosses class 3 and does not, giving 2.
    EXPECT_EQ(ComputeMapStatistics(map).bridgeSides, 2);
}

TEST(CampaignMapParserTest, ProblemsNameFileAndLine) {
    struct Case {
        std::string terrain, roads, rivers, problem;
    };
    std::string badCharacter = ClearTerrain();
    badCharacter[badCharacter.find("02 ") + 3 + 11] = 'q';
    std::string shortRow = ClearTerrain();
    shortRow.erase(shortRow.find("05 ") + 3, 1);
    std::string missingRow = ClearTerrain();
    // Erasing from row 22 to the end leaves 21 rows.
    missingRow.erase(missingRow.find("22 "));
    std::string wrongRow = ClearTerrain();
    wrongRow.replace(wrongRow.find("03 "), 2, "04");
    const std::string sound = ClearTerrain();
    const Case cases[] = {
        {badCharacter, "", "", "terrain.txt line 3: unknown terrain 'q' at column 12"},
        {shortRow, "", "", "terrain.txt line 6: 75 hexes, 76 expected"},
        {missingRow, "", "", "terrain.txt: 21 of the 22 rows given"},
        {wrongRow, "", "",
         "terrain.txt line 4: expected row 3: its number, a space and its 76 hexes"},
        {sound, "# road\n5,3 7,3\n", "", "roads.txt line 2: 5,3 and 7,3 are not neighbours"},
        {sound, "76,3 77,3\n", "", "roads.txt line 1: 77,3 lies off the map"},
        {sound, "5,0 5,1\n", "", "roads.txt line 1: 5,0 lies off the map"},
        {sound, "5,x 5,6\n", "", "roads.txt line 1: '5,x' is not a hex column,row"},
        {sound, "5,5\n", "", "roads.txt line 1: a road needs at least two hexes"},
        {sound, "", "2 0,5:1\n", "rivers.txt line 1: 0,5 lies off the map"},
        {sound, "", "2 5,1:1\n", "rivers.txt line 1: side 1 of 5,1 lies on the map edge"},
        {sound, "", "2 5,22:4\n", "rivers.txt line 1: side 4 of 5,22 lies on the map edge"},
        {sound, "", "4 5,5:1\n", "rivers.txt line 1: river class '4' is not 1, 2 or 3"},
        {sound, "", "2 5,5:7\n",
         "rivers.txt line 1: '5,5:7' is not column,row:directions (directions 1..6)"},
        {sound, "", "2\n", "rivers.txt line 1: no river sides given"},
        {sound, "", "2 5,5:1\n\n1 5,4:4\n",
         "rivers.txt line 3: side 4 of 5,4 is already a class 2 river"},
    };
    for (const Case& c : cases) {
        CampaignMapData map;
        const auto problems = ParseCampaignMap(c.terrain, c.roads, c.rivers, map);
        ASSERT_EQ(problems.size(), 1u) << c.problem;
        EXPECT_EQ(problems[0], c.problem);
    }
}

}  // namespace
}  // namespace corvel

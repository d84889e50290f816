// The campaign map of Corvel: terrain of every hex, the road sides and the river sides, parsed
// from the three readable data files under data/map/ that the build embeds into the engine.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvel {

// Terrain codes as stored in a hex cell (16-bit).
enum class Terrain : std::int16_t {
    Sea = 0,
    Clear = 1,
    Broken = 2,
    Woods = 3,
    Marsh = 4,
    Rough = 5,
    Town = 6,
    Impassable = 7
};

// The static map data. Columns 1..76 west to east, rows 1..22 north to south; arrays are
// indexed [column - 1][row - 1]. Roads are stored on all six sides (d = 1..6 at [d - 1]) and are
// symmetric; rivers are stored on sides 1..3 (N, NE, SE) only, the other three belonging to the
// neighbour.
struct CampaignMapData {
    static constexpr int kColumns = 76, kRows = 22;
    std::array<std::array<Terrain, kRows>, kColumns> terrain{};
    std::array<std::array<std::array<std::uint8_t, 6>, kRows>, kColumns> road{};
    std::array<std::array<std::array<std::uint8_t, 3>, kRows>, kColumns> river{};

    // Sea for a hex off the map.
    Terrain TerrainAt(int column, int row) const;
    // Road across side `direction` (1..6); false off the map or for a bad direction.
    bool RoadAt(int column, int row, int direction) const;
    // River class 0..3 on side `direction` (1..6); sides 4..6 are read from the neighbour.
    // 0 off the map.
    int RiverAt(int column, int row, int direction) const;
    // True when at least one road side touches the hex.
    bool IsRoadHex(int column, int row) const;
};

struct MapStatistics {
    int roadHexes = 0;  // hexes with at least one road side
    int clear = 0, woods = 0, broken = 0, town = 0, rough = 0, sea = 0, marsh = 0, impassable = 0;
    int roadEntries = 0;  // road flags over all six sides of all hexes (twice the road sides)
    int roadSides = 0;
    int riverSides = 0, riverClass1 = 0, riverClass2 = 0, riverClass3 = 0;
    int bridgeSides = 0;  // road sides crossing a river side of class 1 or 2
};

// The shipped map, parsed once from the embedded texts. Aborts with a message on standard error
// when the embedded data are unsound (a test guarantees they are not).
const CampaignMapData& CampaignMap();

// Parses the three data texts into `out` (cleared first). Returns one readable line per problem,
// naming the file and line, e.g. "roads.txt line 12: 5,3 and 7,3 are not neighbours"; empty when
// the data are sound. In all three texts '#' starts a comment and blank lines are skipped.
//   terrain: 22 lines "<row> <76 characters>", rows in order, one character per hex:
//            . Clear, w Woods, b Broken, r Rough, T Town, ~ Sea, m Marsh, x Impassable.
//   roads:   one chain per line, "column,row column,row ...", each hex a neighbour of the one
//            before; a side given twice is one road.
//   rivers:  "<class 1..3> column,row:directions ...", e.g. "2 65,18:12" for class-2 river sides
//            north and north-east of 65,18; a side on 4..6 is stored on the neighbour's 1..3.
//            A side may be given twice with the same class, never with two classes.
// A problem ends the line it is on; a terrain row out of order ends the terrain.
std::vector<std::string> ParseCampaignMap(std::string_view terrain, std::string_view roads,
                                          std::string_view rivers, CampaignMapData& out);

MapStatistics ComputeMapStatistics(const CampaignMapData& map);

}  // namespace corvel

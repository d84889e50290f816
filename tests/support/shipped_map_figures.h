// The shipped campaign map's figures, shared by the tests of the map data, of the map writer and
// of corvel-cli map-stats, so that an edit of the map changes them here and nowhere else.
#pragma once

namespace corvel::test {

struct ShippedMapFigures {
    int roadHexes;
    int sea, clear, broken, woods, marsh, rough, town, impassable;
    int roadEntries;  // both ends of every road side
    int roadSides;
    int riverSides, riverClass1, riverClass2, riverClass3;
    int bridges;        // road sides across a class-1 or class-2 river
    int brokenBridges;  // of scenario 7, both at Vienna
};

inline constexpr ShippedMapFigures kShippedMap{
    .roadHexes = 703,
    .sea = 1,
    .clear = 1059,
    .broken = 90,
    .woods = 423,
    .marsh = 0,
    .rough = 46,
    .town = 53,
    .impassable = 0,
    .roadEntries = 1608,
    .roadSides = 804,
    .riverSides = 766,
    .riverClass1 = 5,
    .riverClass2 = 755,
    .riverClass3 = 6,
    .bridges = 94,
    .brokenBridges = 2,
};

}  // namespace corvel::test

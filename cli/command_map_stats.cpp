// corvel-cli map-stats FILE: the statistics of the map in a saved game, read from its hexes and
// bridges: road hexes, terrain, roads, rivers and bridges.
#include <array>
#include <iostream>
#include <memory>
#include <string>

#include "commands.h"
#include "engine/map/hex_geometry.h"
#include "engine/state/record_io.h"

namespace corvel::cli {

namespace {

// Terrain codes 0 to 7 are tallied by code, and any other code goes to otherTerrain. roadEntries
// counts every nonzero road direction of every hex, so a road crossing between two hexes that both
// record it counts twice there but once in roadSides.
struct Statistics {
    int roadHexes = 0;
    std::array<int, 8> terrain{};
    int otherTerrain = 0;
    int roadEntries = 0;
    int roadSides = 0;
    std::array<int, 4> riverSides{};  // by class 1..3; [0] any other value
    int bridges = 0;
    int brokenBridges = 0;
};

// Visits every hex, column 1 to kMapColumns and row 1 to kMapRows, then every bridge slot.
Statistics Count(const GameState& gs) {
    Statistics s;
    for (int c = 1; c <= kMapColumns; ++c) {
        for (int r = 1; r <= kMapRows; ++r) {
            const HexCell& hex = gs.Hex(c, r);
            const int terrain = hex.Terrain;
            if (terrain >= 0 && terrain <= 7)
                ++s.terrain[static_cast<std::size_t>(terrain)];
            else
                ++s.otherTerrain;
            // A hex counts as a road hex only if some side holds kRoad or kRoadOnBridge. Other
            // nonzero road values still add to roadEntries.
            bool roadHex = false;
            for (int d = 1; d <= 6; ++d) {
                const int road = hex.Road[static_cast<std::size_t>(d)];
                if (road == kRoad || road == kRoadOnBridge) roadHex = true;
                if (road == 0) continue;
                ++s.roadEntries;
                // Each side is counted once: from the hex whose side 1..3 it is, or from this hex
                // when the neighbour lies off the map.
                const HexPos n = NeighbourOf(c, r, d);
                // Example: a road recorded on a hex's side 2 and on its neighbour's opposite side
                // is counted by the first hex (d ≤ 3). The neighbour skips it because the opposite
                // entry is nonzero. If only the neighbour records it, the neighbour counts it, so
                // the side is not lost.
                if (!GameState::OnMap(n.column, n.row))
                    ++s.roadSides;
                else if (d <= 3)
                    ++s.roadSides;
                else if (gs.Hex(n.column, n.row).Road[static_cast<std::size_t>(Opposite(d))] == 0)
                    ++s.roadSides;
            }
            if (roadHex) ++s.roadHexes;
            // Only sides 1 to 3 of each hex are read for rivers. Classes 1 to 3 are tallied by
            // class, 0 means no river, and any other nonzero value lands in riverSides[0].
            for (int d = 1; d <= 3; ++d) {
                const int river = hex.RiverClass[static_cast<std::size_t>(d)];
                if (river >= 1 && river <= 3)
                    ++s.riverSides[static_cast<std::size_t>(river)];
                else if (river != 0)
                    ++s.riverSides[0];
            }
        }
    }
    // A bridge slot with ColumnA 0 is taken as unused and skipped. Any positive Damage counts the
    // bridge as broken.
    for (int i = 1; i <= kBridgeCount; ++i) {
        const Bridge& bridge = gs.Bridge(i);
        if (bridge.ColumnA == 0) continue;
        ++s.bridges;
        if (bridge.Damage > 0) ++s.brokenBridges;
    }
    return s;
}

int Run(const std::string& file) {
    RecordRead read = LoadGameFile(file);
    if (!read.state) {
        std::cerr << "corvel-cli: " << read.error << '\n';
        return kExitBadInput;
    }
    const Statistics s = Count(*read.state);
    std::cout << "Road hexes: " << s.roadHexes << "\nTerrain:";
    // All eight terrain names print even when their count is 0. The "other" entry appears only
    // when some hex held a code outside 0 to 7.
    for (int t = 0; t <= 7; ++t)
        std::cout << (t == 0 ? " " : ", ") << TerrainName(t) << ' '
                  << s.terrain[static_cast<std::size_t>(t)];
    if (s.otherTerrain > 0) std::cout << ", other " << s.otherTerrain;
    // The total includes unclassified river values, so it can exceed the sum of the three listed
    // classes.
    const int rivers = s.riverSides[0] + s.riverSides[1] + s.riverSides[2] + s.riverSides[3];
    std::cout << "\nRoad entries: " << s.roadEntries << "\nRoad sides: " << s.roadSides
              << "\nRiver sides: " << rivers << " (class 1: " << s.riverSides[1]
              << ", class 2: " << s.riverSides[2] << ", class 3: " << s.riverSides[3];
    if (s.riverSides[0] > 0) std::cout << ", other: " << s.riverSides[0];
    std::cout << ")\nBridges: " << s.bridges << "\nBroken bridges: " << s.brokenBridges << '\n';
    return kExitOk;
}

// Same registration pattern as info: the shared file string outlives this function, and the
// callback stores Run's result in exitCode.
void AddMapStatsCommand(CLI::App& app, int& exitCode) {
    auto* command =
        app.add_subcommand("map-stats", "Print the statistics of the map in a saved game");
    auto file = std::make_shared<std::string>();
    command->add_option("FILE", *file, "Saved game (.adx)")->required();
    command->callback([file, &exitCode] { exitCode = Run(*file); });
}

const CommandRegistration kRegistration(50, AddMapStatsCommand);

}  // namespace

}  // namespace corvel::cli

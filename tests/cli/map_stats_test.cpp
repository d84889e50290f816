// corvel-cli map-stats: the statistics of the map of a saved game, on a small hand-made map and
// on the shipped campaign map as the map set-up writes it.
#include <gtest/gtest.h>

#include <string>

#include "engine/map/map_writer.h"
#include "engine/state/record_io.h"
#include "movement/route_board.h"
#include "support/record_fixtures.h"
#include "support/run_command.h"
#include "support/shipped_map_figures.h"
#include "support/temp_folder.h"

namespace corvel {
namespace {

// Write stamps a game header on a hand-made state so the reader accepts it, then saves it in the
// temporary folder; Stats runs map-stats on that file.
class CliMapStats : public ::testing::Test {
  protected:
    std::string Write(GameState& gs, const std::string& name) {
        test::SetGameHeader(gs);
        const std::string path = (folder_ / name).string();
        // EXPECT rather than ASSERT, so the helper still returns the path and the failure shows up
        // when the test is reported.
        EXPECT_EQ(WriteRecord(gs, path), "");
        return path;
    }
    test::CommandResult Stats(const std::string& path) {
        return test::RunCommand(CORVEL_CLI, "map-stats " + test::ShellQuoted(path), folder_.path());
    }
    test::TempFolder folder_;
};

// The expected totals follow from the features placed here: Clear 1671 plus Woods 1 covers all
// 1672 hexes.
TEST_F(CliMapStats, CountsEverySideOnce) {
    test::RouteBoard board;  // all Clear
    board.gs.Hex(3, 3).Terrain = 3;
    // Road entries count each hex's road faces, while road sides count a shared side only once, so
    // the same roads give 6 entries but 4 sides.
    board.RoadAlong({{10, 10}, {10, 11}, {11, 11}});
    board.River({10, 10}, 4);         // class 2 on the road side, stored in (10,11)
    board.BridgeOn({10, 11}, 1, 12);  // broken: both road entries 5
    // With the river at (10,10), three river sides are placed, one of each class.
    board.River({20, 20}, 2, 1);
    board.River({20, 20}, 5, 3);
    board.gs.Hex(1, 1).Road[1] = kRoad;   // a road leaving the map
    board.gs.Hex(30, 3).Road[2] = kRoad;  // a side with a road on one face only
    const test::CommandResult r = Stats(Write(board.gs, "small.adx"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out,
              "Road hexes: 4\n"
              "Terrain: Sea 0, Clear 1671, Broken 0, Woods 1, Marsh 0, Rough 0, Town 0, Impassable "
              "0\n"
              "Road entries: 6\n"
              "Road sides: 4\n"
              "River sides: 3 (class 1: 1, class 2: 1, class 3: 1)\n"
              "Bridges: 1\n"
              "Broken bridges: 1\n");
}

TEST_F(CliMapStats, ShippedMapHasItsDocumentedStatistics) {
    GameState gs;
    gs.Header().ScenarioNumber = 7;
    test::SetMapWindow(gs);
    // WrtMap writes the campaign map into the state; the ASSERT checks the road hexes against the
    // published figures before the CLI's own count is compared.
    WrtMap(gs);
    const test::ShippedMapFigures& m = test::kShippedMap;
    ASSERT_EQ(static_cast<int>(test::RoadHexes(gs).size()), m.roadHexes);
    const test::CommandResult r = Stats(Write(gs, "campaign.adx"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto n = [](int value) { return std::to_string(value); };
    EXPECT_EQ(r.out, "Road hexes: " + n(m.roadHexes) + "\nTerrain: Sea " + n(m.sea) + ", Clear " +
                         n(m.clear) + ", Broken " + n(m.broken) + ", Woods " + n(m.woods) +
                         ", Marsh " + n(m.marsh) + ", Rough " + n(m.rough) + ", Town " + n(m.town) +
                         ", Impassable " + n(m.impassable) + "\nRoad entries: " + n(m.roadEntries) +
                         "\nRoad sides: " + n(m.roadSides) + "\nRiver sides: " + n(m.riverSides) +
                         " (class 1: " + n(m.riverClass1) + ", class 2: " + n(m.riverClass2) +
                         ", class 3: " + n(m.riverClass3) + ")\nBridges: " + n(m.bridges) +
                         "\nBroken bridges: " + n(m.brokenBridges) + "\n");
}

// Ten zero bytes are far too short for a record: the error goes to stderr, prefixed with the
// program's name, and stdout stays empty.
TEST_F(CliMapStats, RefusesAFileThatIsNoSavedGame) {
    const std::string path = (folder_ / "short.adx").string();
    const std::uint8_t bytes[10] = {};
    test::WriteBytes(path, bytes, sizeof bytes);
    const test::CommandResult r = Stats(path);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("corvel-cli: "), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
}

}  // namespace
}  // namespace corvel

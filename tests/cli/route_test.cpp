// corvel-cli route on small saved games made here: the route printed, no route (exit code 3), and
// one clear message with the right exit code for each kind of bad input.
#include <gtest/gtest.h>

#include <string>

#include "engine/state/record_io.h"
#include "movement/route_board.h"
#include "support/record_fixtures.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace corvel {
namespace {

class CliRoute : public ::testing::Test {
  protected:
    void SetUp() override {
        test::RouteBoard board;
        test::SetGameHeader(board.gs);
        board.RoadAlong(test::EastAlongRow(5, 10, 14));
        board.Territory({12, 5}, 2);
        board.City(3, {10, 5});
        board.City(4, {14, 5});
        board.gs.City(3).Size = 1;
        board.gs.City(4).Size = 1;
        ASSERT_EQ(WriteRecord(board.gs, Path("roads.adx")), "");
        GameState empty;
        test::SetGameHeader(empty);
        ASSERT_EQ(WriteRecord(empty, Path("empty.adx")), "");
    }
    std::string Path(const std::string& name) const { return (folder_ / name).string(); }
    test::CommandResult Route(const std::string& file, const std::string& arguments) {
        return test::RunCommand(
            CORVEL_CLI, "route " + test::ShellQuoted(Path(file)) + " " + arguments, folder_.path());
    }

    test::TempFolder folder_;
};

TEST_F(CliRoute, PrintsStepsHexesLengthAndCost) {
    const test::CommandResult r = Route("roads.adx", "--from 10,5 --to 14,5 --op RoadRoute");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out,
              "RoadRoute from 10,5 to 14,5 for side 1\n"
              "Steps: NE SE NE SE\n"
              "Hexes: 10,5 11,5 12,5 13,5 14,5\n"
              "Length: 4\n"
              "Cost: 5\n");
    // City to city, between the hexes of two cities.
    const test::CommandResult cities =
        Route("roads.adx", "--from 10,5 --to 14,5 --op CityToCityRoute");
    EXPECT_EQ(cities.exitCode, 0) << cities.err;
    EXPECT_NE(cities.out.find("Length: 4\n"), std::string::npos) << cities.out;
}

TEST_F(CliRoute, ReportsNoRouteInOneWordingWithExitCode3) {
    // Foreign ground at 12,5 closes the road to France's own-ground route, not the Coalition's.
    test::CommandResult r =
        Route("roads.adx", "--from 10,5 --to 14,5 --op RoadRouteOwnGround --side 1");
    EXPECT_EQ(r.exitCode, 3) << r.err;
    EXPECT_EQ(r.out,
              "RoadRouteOwnGround from 10,5 to 14,5 for side 1\nNo route found\nLength: 101\n");
    r = Route("roads.adx", "--from 10,5 --to 14,5 --op RoadRouteOwnGround --side 2");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("Length: 4\n"), std::string::npos) << r.out;
    // A map with no roads at all.
    r = Route("empty.adx", "--from 10,5 --to 14,5 --op TerrainRoute");
    EXPECT_EQ(r.exitCode, 3) << r.err;
    EXPECT_EQ(r.out, "TerrainRoute from 10,5 to 14,5 for side 1\nNo route found\nLength: 0\n");
    // From a road to a hex off the roads the search gives a route of no step: no route either.
    r = Route("roads.adx", "--from 10,5 --to 20,20 --op TerrainRoute");
    EXPECT_EQ(r.exitCode, 3) << r.err;
    EXPECT_EQ(r.out, "TerrainRoute from 10,5 to 20,20 for side 1\nNo route found\nLength: 0\n");
    // The start is the target: a route of no step, which is an answer.
    r = Route("roads.adx", "--from 10,5 --to 10,5 --op TerrainRoute");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("Steps: none\nHexes: 10,5\nLength: 0\n"), std::string::npos) << r.out;
}

TEST_F(CliRoute, RefusesBadInputWithOneClearMessage) {
    struct Case {
        const char* file;
        const char* arguments;
        int exitCode;
        const char* message;
    };
    const Case cases[] = {
        {"roads.adx", "--from 0,5 --to 14,5 --op RoadRoute", 2,
         "--from 0,5 is off the map: columns 1..76, rows 1..22"},
        {"roads.adx", "--from 10,5 --to 77,5 --op RoadRoute", 2, "--to 77,5 is off the map"},
        {"roads.adx", "--from 10,5 --to 14,23 --op RoadRoute", 2, "--to 14,23 is off the map"},
        {"roads.adx", "--from 10 --to 14,5 --op RoadRoute", 2, "--from must be a column and a row"},
        {"roads.adx", "--from 10,5x --to 14,5 --op RoadRoute", 2,
         "--from must be a column and a row"},
        {"roads.adx", "--from 10,5 --to 14,5 --op roadroute", 2,
         "unknown route operation 'roadroute'; one of: RoadRouteOwnGround"},
        {"roads.adx", "--from 10,5 --to 14,5 --op RoadRoute --side 3", 2,
         "--side must be 1 (France) or 2 (Coalition)"},
        {"roads.adx", "--from 11,5 --to 14,5 --op CityToCityRoute", 2,
         "no city in use stands at 11,5"},
        {"missing.adx", "--from 10,5 --to 14,5 --op RoadRoute", 1, "corvel-cli: "},
    };
    for (const Case& c : cases) {
        const test::CommandResult r = Route(c.file, c.arguments);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.arguments << "\n" << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.arguments << "\n" << r.err;
        EXPECT_EQ(r.out, "") << c.arguments;
    }
}

}  // namespace
}  // namespace corvel

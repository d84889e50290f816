// corvel-cli run: whole days without the window, the same result for the same seed.
#include <gtest/gtest.h>

#include <sstream>

#include "support/run_command.h"
#include "support/temp_folder.h"

namespace corvel {
namespace {

TEST(CorvelCliRun, PlaysAWeekAndGivesTheSameFileForTheSameSeed) {
    test::TempFolder folder;
    const auto run = [&](const std::string& arguments) {
        return test::RunCommand(CORVEL_CLI, arguments, folder.path());
    };
    const std::string game = test::ShellQuoted(folder / "new.adx");
    ASSERT_EQ(run("new --scenario 1 --out " + game).exitCode, 0);

    const test::CommandResult first =
        run("run " + game + " --days 7 --seed 12 --out " + test::ShellQuoted(folder / "a.adx"));
    ASSERT_EQ(first.exitCode, 0) << first.err;
    std::istringstream lines(first.out);
    std::string line;
    int days = 0;
    while (std::getline(lines, line)) {
        ++days;
        EXPECT_NE(line.find(", 1805: "), std::string::npos) << line;
        EXPECT_NE(line.find("victory points"), std::string::npos) << line;
        // Each side's supply after the day: in depots, in wagons, with the corps trains.
        for (const char* side : {"  France supply: depots ", "  Coalition supply: depots "}) {
            ASSERT_TRUE(std::getline(lines, line));
            EXPECT_EQ(line.rfind(side, 0), 0u) << line;
            EXPECT_NE(line.find(", wagons "), std::string::npos) << line;
            EXPECT_NE(line.find(", corps trains "), std::string::npos) << line;
        }
    }
    EXPECT_EQ(days, 7);

    ASSERT_EQ(
        run("run " + game + " --days 7 --seed 12 --out " + test::ShellQuoted(folder / "b.adx"))
            .exitCode,
        0);
    EXPECT_EQ(test::FileBytes(folder / "a.adx"), test::FileBytes(folder / "b.adx"));
    EXPECT_EQ(run("validate " + test::ShellQuoted(folder / "a.adx")).exitCode, 0);
}

TEST(CorvelCliRun, RefusesBadInput) {
    test::TempFolder folder;
    const auto run = [&](const std::string& arguments) {
        return test::RunCommand(CORVEL_CLI, arguments, folder.path());
    };
    const std::string out = " --out " + test::ShellQuoted(folder / "out.adx");
    EXPECT_EQ(run("run " + test::ShellQuoted(folder / "missing.adx") + " --days 2" + out).exitCode,
              1);
    EXPECT_EQ(run("run x.adx --days 0" + out).exitCode, 2);
    EXPECT_EQ(run("run x.adx --days 3").exitCode, 2) << "--out is required";
    EXPECT_FALSE(std::filesystem::exists(folder / "out.adx"));
}

}  // namespace
}  // namespace corvel

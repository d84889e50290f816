// corvel-cli run: whole days without the window, the same result for the same seed.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/run_command.h"
#include "support/temp_folder.h"

namespace corvel {
namespace {

std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(CorvelCliRun, PlaysAWeekAndGivesTheSameFileForTheSameSeed) {
    test::TempFolder folder;
    const auto run = [&](const std::string& arguments) {
        return test::RunCommand(CORVEL_CLI, arguments, folder.path());
    };
    const std::string game = "'" + (folder / "new.adx").string() + "'";
    ASSERT_EQ(run("new --scenario 1 --out " + game).exitCode, 0);

    const test::CommandResult first =
        run("run " + game + " --days 7 --seed 12 --out '" + (folder / "a.adx").string() + "'");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    std::istringstream lines(first.out);
    std::string line;
    int days = 0;
    while (std::getline(lines, line)) {
        ++days;
        EXPECT_NE(line.find(", 1805: "), std::string::npos) << line;
        EXPECT_NE(line.find("victory points"), std::string::npos) << line;
    }
    EXPECT_EQ(days, 7);

    ASSERT_EQ(run("run " + game + " --days 7 --seed 12 --out '" + (folder / "b.adx").string() + "'")
                  .exitCode,
              0);
    EXPECT_EQ(Slurp(folder / "a.adx"), Slurp(folder / "b.adx"));
    EXPECT_EQ(run("validate '" + (folder / "a.adx").string() + "'").exitCode, 0);
}

TEST(CorvelCliRun, RefusesBadInput) {
    test::TempFolder folder;
    const auto run = [&](const std::string& arguments) {
        return test::RunCommand(CORVEL_CLI, arguments, folder.path());
    };
    const std::string out = " --out '" + (folder / "out.adx").string() + "'";
    EXPECT_EQ(run("run '" + (folder / "missing.adx").string() + "' --days 2" + out).exitCode, 1);
    EXPECT_EQ(run("run x.adx --days 0" + out).exitCode, 2);
    EXPECT_EQ(run("run x.adx --days 3").exitCode, 2) << "--out is required";
    EXPECT_FALSE(std::filesystem::exists(folder / "out.adx"));
}

}  // namespace
}  // namespace corvel

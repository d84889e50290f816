// corvel-cli run where the armies meet: the day's battles are fought and printed, the record
// stays valid, and dump shows the battles in use.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/state/record_io.h"
#include "support/armies_in_contact.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace corvel {
namespace {

TEST(CorvelCliRun, FightsAndPrintsTheBattlesWhereTheArmiesMeet) {
    test::TempFolder folder;
    const auto run = [&](const std::string& arguments) {
        return test::RunCommand(CORVEL_CLI, arguments, folder.path());
    };
    const std::string fresh = test::ShellQuoted(folder / "new.adx");
    ASSERT_EQ(run("new --scenario 5 --fog 2 --out " + fresh).exitCode, 0);
    // value() throws if the record could not be read, which fails the test at this point.
    GameState gs = ReadRecord(folder / "new.adx").state.value();
    // Armies in contact make the one day played produce battles.
    test::BringTheArmiesTogether(gs);
    ASSERT_EQ(WriteRecord(gs, folder / "meet.adx"), "");

    const std::string after = test::ShellQuoted(folder / "after.adx");
    const test::CommandResult r =
        run("run " + test::ShellQuoted(folder / "meet.adx") + " --days 1 --seed 4 --out " + after);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::istringstream lines(r.out);
    std::string line;
    // The first line is the day's heading, which names the 1809 date.
    std::getline(lines, line);
    EXPECT_NE(line.find(", 1809: "), std::string::npos) << line;
    // Each side's supply comes before the day's actions.
    for (const char* side : {"  France supply: depots ", "  Coalition supply: depots "}) {
        ASSERT_TRUE(std::getline(lines, line));
        EXPECT_EQ(line.rfind(side, 0), 0u) << line;
    }
    int actions = 0, pitched = 0;
    // Every line after the two supply lines is one action, indented two spaces and giving the
    // losses; the count is checked against the dump below.
    while (std::getline(lines, line)) {
        ++actions;
        EXPECT_EQ(line.substr(0, 2), "  ") << line;
        EXPECT_NE(line.find(", losses France "), std::string::npos) << line;
        if (line.find(" pitched battle, ") != std::string::npos) ++pitched;
    }
    EXPECT_GE(pitched, 1) << r.out;

    EXPECT_EQ(run("validate " + after).out, "valid\n");
    const test::CommandResult dump = run("dump " + after);
    ASSERT_EQ(dump.exitCode, 0);
    const nlohmann::json json = nlohmann::json::parse(dump.out);
    // The dump lists one battle for each printed action, so only the battles in use appear.
    ASSERT_EQ(json["Battles"].size(), static_cast<std::size_t>(actions));
    const nlohmann::json& first = json["Battles"][0];
    EXPECT_EQ(first["Index"], 1);
    EXPECT_NE(first["BattleKind"], 0);
    EXPECT_EQ(first["Plan"].size(), 2u);
}

}  // namespace
}  // namespace corvel

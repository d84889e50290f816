// corvel-cli ai and run --computer: the computer opponent's view of a day, and whole scenarios
// played by two computer sides.
#include <gtest/gtest.h>

#include "support/run_command.h"
#include "support/temp_folder.h"

namespace corvel {
namespace {

// The ai command only prints the opponent's view, so the game file must stay byte for byte as it
// was.
TEST(CorvelCliAi, ShowsThePlanValuesAndTasksWithoutChangingTheFile) {
    test::TempFolder folder;
    const auto run = [&](const std::string& arguments) {
        return test::RunCommand(CORVEL_CLI, arguments, folder.path());
    };
    const std::string game = test::ShellQuoted(folder / "new.adx");
    ASSERT_EQ(run("new --scenario 1 --seed 3 --out " + game).exitCode, 0);
    const auto before = test::FileBytes(folder / "new.adx");
    const test::CommandResult shown = run("ai " + game + " --side coalition --seed 4");
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    // An rfind at position 0 that returns 0 is a starts-with check: the report opens with the
    // side's plan line.
    EXPECT_EQ(shown.out.rfind("Side the Coalition: plan 7, posture ", 0), 0u) << shown.out;
    EXPECT_NE(shown.out.find("Army Army of Germany: operations centre Munich"), std::string::npos);
    EXPECT_NE(shown.out.find("Corps under Kienmayer: "), std::string::npos);
    EXPECT_EQ(test::FileBytes(folder / "new.adx"), before);

    // An unknown side name and a missing game file both end with a non-zero exit.
    EXPECT_NE(run("ai " + game + " --side prussia").exitCode, 0);
    EXPECT_NE(run("ai " + test::ShellQuoted(folder / "missing.adx") + " --side france").exitCode,
              0);
}

// Every one of the seven scenarios must reach its end within 60 days when both sides are
// computer-played, and the record left behind must still validate.
TEST(CorvelCliRun, TwoComputerSidesPlayEveryScenarioToItsVerdict) {
    test::TempFolder folder;
    const auto run = [&](const std::string& arguments) {
        return test::RunCommand(CORVEL_CLI, arguments, folder.path());
    };
    for (int scenario = 1; scenario <= 7; ++scenario) {
        const std::string game = test::ShellQuoted(folder / "new.adx");
        const std::string out = test::ShellQuoted(folder / "out.adx");
        ASSERT_EQ(run("new --scenario " + std::to_string(scenario) + " --out " + game).exitCode, 0);
        const test::CommandResult played =
            run("run " + game + " --days 60 --seed 9 --computer both --out " + out);
        ASSERT_EQ(played.exitCode, 0) << played.err;
        EXPECT_NE(played.out.find("The scenario has ended: "), std::string::npos) << scenario;
        EXPECT_EQ(run("validate " + out).exitCode, 0) << scenario;
    }
    // Given neither and a file that does not exist, the command must exit non-zero, whichever of
    // the two faults is caught first.
    EXPECT_NE(run("run x.adx --days 1 --computer neither --out y.adx").exitCode, 0);
}

}  // namespace
}  // namespace corvel

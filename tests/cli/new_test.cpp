// corvel-cli new as a player runs it: every scenario written, valid and the same on every run,
// and every kind of bad input refused with exit code 2 and no file.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/state/record_io.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace corvel {
namespace {

// Each test gets its own temporary folder. Run starts the tool with that folder as its working
// directory, and Quoted gives a shell-quoted path inside it, so file names survive the command
// line.
class CorvelCliNew : public ::testing::Test {
  protected:
    test::CommandResult Run(const std::string& arguments) {
        return test::RunCommand(CORVEL_CLI, arguments, folder_.path());
    }
    std::string Quoted(const std::string& name) const { return test::ShellQuoted(folder_ / name); }

    test::TempFolder folder_;
};

// Each scenario is written twice with seed 5. Validate checks the first file, and the byte
// comparison of the two files is what shows a run repeats exactly.
TEST_F(CorvelCliNew, WritesEveryScenarioAsAValidGameTheSameOnEveryRun) {
    // Scenarios 1 to 7 are the valid range; the refusal test below expects 0 and 8 to be rejected.
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE("scenario " + std::to_string(n));
        const std::string file = std::to_string(n) + ".adx";
        test::CommandResult r =
            Run("new --scenario " + std::to_string(n) + " --seed 5 --out " + Quoted(file));
        ASSERT_EQ(r.exitCode, 0) << r.err;
        r = Run("validate " + Quoted(file));
        EXPECT_EQ(r.out, "valid\n");

        ASSERT_EQ(
            Run("new --scenario " + std::to_string(n) + " --seed 5 --out " + Quoted("again.adx"))
                .exitCode,
            0);
        // Whole files are compared, so any differing byte fails the scenario, even one in a field
        // that validate does not look at.
        EXPECT_EQ(test::FileBytes(folder_ / file), test::FileBytes(folder_ / "again.adx"));
    }
    // Only scenario 6 is read back field by field, from the 6.adx the loop left behind. It is a
    // solitaire game with France human-played and the Coalition not.
    const GameState gs = ReadRecord(folder_ / "6.adx").state.value();
    EXPECT_EQ(gs.Header().GameName.View(), "1809B");
    EXPECT_EQ(gs.Header().FogLevel, 1);
    EXPECT_EQ(gs.Side(1).HumanPlayed, 1);
    EXPECT_EQ(gs.Side(2).HumanPlayed, 0);
    EXPECT_EQ(gs.Header().EndDate, MakeDate(1809, 5, 10));
    EXPECT_EQ(gs.Army(1).HqReportedColumn, gs.Army(1).HqColumn) << "reported positions start true";
}

// The one --game-type 4 is expected to set three header fields at once (ByEmail, TwoPlayer,
// ExchangeStep). --campaign changes the end date and the ledger's Coalition threshold.
TEST_F(CorvelCliNew, AppliesTheCampaignGameTypeFogAndPassword) {
    const test::CommandResult r =
        Run("new --scenario 7 --campaign --game-type 4 --fog 3 --password-france Lobau9 --out " +
            Quoted("pbem.adx"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const GameState gs = ReadRecord(folder_ / "pbem.adx").state.value();
    EXPECT_EQ(gs.Header().EndDate, MakeDate(1809, 7, 14));
    EXPECT_EQ(gs.Ledger().DecisiveCoalition, -70);
    EXPECT_EQ(gs.Header().ByEmail, 1);
    EXPECT_EQ(gs.Header().TwoPlayer, 1);
    EXPECT_EQ(gs.Header().FogLevel, 3);
    EXPECT_EQ(gs.Header().ExchangeStep, 1);
    EXPECT_EQ(gs.Side(1).Password(), "Lobau9");
    EXPECT_EQ(gs.Side(1).PasswordSet, 1);
    EXPECT_EQ(Run("validate " + Quoted("pbem.adx")).out, "valid\n");
}

// Every case writes to the same bad.adx. Because it must never exist, one case that wrongly wrote
// it would also fail every later case, so a single name serves all of them.
TEST_F(CorvelCliNew, RefusesBadInputWithExitCode2AndWritesNothing) {
    // The refusals mark the ranges: scenario 1 to 7, game type 1 to 4, fog 1 to 3. Game type 3
    // without a password and a password without a game type are both refused.
    const char* cases[] = {
        "--scenario 0",
        "--scenario 8",
        "--scenario 1 --game-type 5",
        "--scenario 1 --game-type 0",
        "--scenario 1 --fog 4",
        "--scenario 1 --fog 0",
        "--scenario 1 --game-type 3 --password-france 'two words'",
        "--scenario 1 --game-type 4 --password-france Austerlitz5",
        "--scenario 1 --game-type 3",
        "--scenario 1 --password-france alone",
        "--out-of-range 1",
    };
    for (const char* arguments : cases) {
        const test::CommandResult r =
            Run(std::string("new ") + arguments + " --out " + Quoted("bad.adx"));
        EXPECT_EQ(r.exitCode, 2) << arguments;
        EXPECT_FALSE(r.err.empty()) << arguments;
        EXPECT_FALSE(std::filesystem::exists(folder_ / "bad.adx")) << arguments;
    }
    // Without --out there is nothing to write, and the error must name the missing flag.
    const test::CommandResult r = Run("new --scenario 1");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("--out"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace corvel

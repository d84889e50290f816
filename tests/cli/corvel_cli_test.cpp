// corvel-cli as a player runs it: info, validate and dump on a record crafted byte by byte, and
// one clear line with a non-zero exit for every kind of bad input.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>

#include "engine/state/record_io.h"
#include "support/record_fixtures.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace corvel {
namespace {

class CorvelCli : public ::testing::Test {
  protected:
    void SetUp() override {
        GameState gs = test::CraftedRecord();
        const std::string name =
            "Grande Arm\xE9"
            "e";  // Windows-1252 e-acute
        test::PutStr(gs, test::ArmyAt(1), name);
        ASSERT_EQ(WriteRecord(gs, Game()), "");
    }
    std::string Game() const { return (folder_ / "crafted.adx").string(); }
    test::CommandResult Run(const std::string& arguments) {
        return test::RunCommand(CORVEL_CLI, arguments, folder_.path());
    }
    std::string Quoted(const std::filesystem::path& path) const { return test::ShellQuoted(path); }

    test::TempFolder folder_;
};

TEST_F(CorvelCli, InfoSummarisesTheGame) {
    const test::CommandResult r = Run("info " + Quoted(Game()));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    for (const char* line :
         {"1805U (number 1)", "start 1805-10-02, current 1805-10-04, end 1805-10-24",
          "Turn:       3 (2 days elapsed)", "raining, ground muddy", "Hidden enemy",
          "France:     player; army in use, 1 corps, 1 divisions, 11 strength points",
          "Coalition:  computer; army in use, 0 corps"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
}

TEST_F(CorvelCli, ValidateAcceptsASoundRecordAndListsProblemsOtherwise) {
    test::CommandResult r = Run("validate " + Quoted(Game()));
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "valid\n");

    GameState gs = ReadRecord(Game()).state.value();
    gs.Division(17).DivisionCorps = 40;
    gs.Corps(1).CorpsLeader = 99;
    ASSERT_EQ(WriteRecord(gs, folder_ / "bad.adx"), "");
    r = Run("validate " + Quoted(folder_ / "bad.adx"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("has 2 problems"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("division 17: corps 40 does not exist\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("corps 1: leader 99 does not exist\n"), std::string::npos) << r.out;
}

TEST_F(CorvelCli, DumpWritesEveryRecordUnderItsFieldNames) {
    const test::CommandResult r = Run("dump " + Quoted(Game()));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const nlohmann::json dump = nlohmann::json::parse(r.out);
    EXPECT_EQ(dump["Header"]["GameName"], "1805U");
    EXPECT_EQ(dump["Header"]["FormatVersion"], 305);
    EXPECT_EQ(dump["Header"]["CurrentDate"], "1805-10-04");
    EXPECT_EQ(dump["Sides"][0]["HumanPlayed"], 1);
    EXPECT_EQ(dump["Armies"][0]["ArmyName"], "Grande Armée") << "decoded from Windows-1252";
    EXPECT_EQ(dump["CorpsTable"][0]["CorpsName"], "IV");
    EXPECT_EQ(dump["Divisions"][0]["DivisionName"], "St-Hilaire");
    EXPECT_EQ(dump["Divisions"][0]["CounterKind"], 3);
    EXPECT_EQ(dump["Cities"][45]["Name"], "Ulm");
    for (const char* region : {"VictoryLedger", "LossCounters", "Leaders", "Wagons", "Bridges"})
        EXPECT_TRUE(dump.contains(region)) << region;
}

TEST_F(CorvelCli, BadInputGetsOneClearLineAndExitCode1) {
    std::vector<std::uint8_t> bytes(kRecordSize);
    std::mt19937 generator(3);
    for (auto& byte : bytes)
        byte = static_cast<std::uint8_t>(generator());
    bytes[121] = 0x31;
    bytes[122] = 0x01;
    test::WriteBytes(folder_ / "noise.adx", bytes.data(), bytes.size());
    test::WriteBytes(folder_ / "short.adx", bytes.data(), 1000);
    test::WriteBytes(folder_ / "empty.adx", bytes.data(), 0);
    GameState old = ReadRecord(Game()).state.value();
    old.Header().FormatVersion = 300;
    test::WriteBytes(folder_ / "old.adx", old.Bytes().data(), kRecordSize);
    GameState longName = ReadRecord(Game()).state.value();
    test::PutU8(longName, test::LeaderAt(3), 25);
    ASSERT_EQ(WriteRecord(longName, folder_ / "name.adx"), "");
    std::filesystem::create_directory(folder_ / "dir.adx");

    for (const char* command : {"info", "dump", "validate"}) {
        for (const char* file : {"missing.adx", "dir.adx", "empty.adx", "short.adx", "old.adx",
                                 "noise.adx", "name.adx"}) {
            const test::CommandResult r = Run(std::string(command) + " " + Quoted(folder_ / file));
            EXPECT_EQ(r.exitCode, 1) << command << " " << file;
            const std::string& said = std::string(command) == "validate" ? r.out : r.err;
            EXPECT_FALSE(said.empty()) << command << " " << file;
            if (std::string(command) != "validate") {
                EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
            }
        }
    }
}

TEST_F(CorvelCli, UsageErrorsExitWith2AndHelpWith0) {
    EXPECT_EQ(Run("").exitCode, 2);
    EXPECT_EQ(Run("frobnicate").exitCode, 2);
    EXPECT_EQ(Run("info").exitCode, 2) << "FILE is required";
    const test::CommandResult help = Run("--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* command : {"info", "validate", "dump"}) {
        EXPECT_NE(help.out.find(command), std::string::npos) << command;
        EXPECT_EQ(Run(std::string(command) + " --help").exitCode, 0) << command;
    }
}

}  // namespace
}  // namespace corvel

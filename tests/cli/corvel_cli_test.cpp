// corvel-cli as a player runs it: info, validate and dump on a record crafted byte by byte, and
// one clear line with a non-zero exit for every kind of bad input.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>
#include <random>

#include "engine/state/record_io.h"
#include "support/record_fixtures.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace corvel {
namespace {

// Before each test, the crafted record, with an army name holding a non-ASCII byte, is written to
// crafted.adx in a fresh temporary folder.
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
    // Each fragment only has to appear somewhere in the output, so the order of sections and the
    // text between them may vary.
    for (const char* line :
         {"Scenario:   1, Ulm and the Corvel Campaign\nName:       1805U\n",
          "start 1805-10-02, current 1805-10-04, end 1805-10-24", "Turn:       3 (2 days elapsed)",
          "raining, ground muddy", "Hidden enemy",
          "France:     player; army in use, 1 corps, 1 divisions, 11 strength points",
          "Coalition:  computer; army in use, 0 corps"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
}

TEST_F(CorvelCli, ValidateAcceptsASoundRecordAndListsProblemsOtherwise) {
    test::CommandResult r = Run("validate " + Quoted(Game()));
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "valid\n");

    // Two independent broken references give exactly two problems, each on its own line, and exit
    // code 1.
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
    // The record's 0xE9 byte must come out as é in the JSON, which is UTF-8.
    EXPECT_EQ(dump["Armies"][0]["ArmyName"], "Grande Armée") << "decoded from Windows-1252";
    EXPECT_EQ(dump["CorpsTable"][0]["CorpsName"], "IV");
    EXPECT_EQ(dump["Divisions"][0]["DivisionName"], "St-Hilaire");
    EXPECT_EQ(dump["Divisions"][0]["CounterKind"], 3);
    EXPECT_EQ(dump["Cities"][45]["Name"], "Ulm");
    for (const char* region : {"VictoryLedger", "LossCounters", "Leaders", "Wagons", "Bridges"})
        EXPECT_TRUE(dump.contains(region)) << region;
}

TEST_F(CorvelCli, BadInputGetsOneClearLineAndExitCode1) {
    // Random bytes of exactly the record's size: the length is right, but the header is not a
    // game's.
    std::vector<std::uint8_t> bytes(kRecordSize);
    std::mt19937 generator(3);
    for (auto& byte : bytes)
        byte = static_cast<std::uint8_t>(generator());
    test::WriteBytes(folder_ / "noise.adx", bytes.data(), bytes.size());
    // The short and empty files are leading parts of the same noise, so only their length tells
    // them apart.
    test::WriteBytes(folder_ / "short.adx", bytes.data(), 1000);
    test::WriteBytes(folder_ / "empty.adx", bytes.data(), 0);
    // The text is repeated until it reaches kRecordSize and is written cut to exactly that size,
    // so only its content is wrong.
    const std::string line = "A line of text, as a letter would hold, and not a game at all.\n";
    std::string text;
    while (text.size() < kRecordSize)
        text += line;
    test::WriteBytes(folder_ / "text.adx", reinterpret_cast<const std::uint8_t*>(text.data()),
                     kRecordSize);
    GameState old = ReadRecord(Game()).state.value();
    // An otherwise sound record whose format version is changed from the 305 the dump shows.
    old.Header().FormatVersion = 300;
    test::WriteBytes(folder_ / "old.adx", old.Bytes().data(), kRecordSize);
    GameState longName = ReadRecord(Game()).state.value();
    // The header stays a game's, so this file gets past the header check, and validate lists its
    // problems rather than refusing it in one line.
    test::PutU8(longName, test::LeaderAt(3), 25);
    ASSERT_EQ(WriteRecord(longName, folder_ / "name.adx"), "");
    std::filesystem::create_directory(folder_ / "dir.adx");
    // A named pipe with no writer: opening it to read would wait for ever.
    ASSERT_EQ(::mkfifo((folder_ / "pipe.adx").c_str(), 0600), 0);

    // Every run case names out.adx; the check after the loop shows that no failing run wrote it.
    const std::string out = " --out " + Quoted(folder_ / "out.adx");
    const struct {
        const char* command;
        std::string arguments;
    } commands[] = {
        {"info", ""},
        {"dump", ""},
        {"validate", ""},
        {"map-stats", ""},
        {"route", " --from 2,17 --to 9,13 --op RoadRoute"},
        {"run", " --days 1" + out},
    };
    const std::vector<const char*> everyKind = {"missing.adx", "dir.adx",   "pipe.adx",
                                                "empty.adx",   "short.adx", "old.adx",
                                                "noise.adx",   "text.adx",  "name.adx"};
    // map-stats, route and run load through the same reader: a pipe, a file that is no game and
    // a damaged game show that they use it and validate first.
    const std::vector<const char*> pastTheReader = {"pipe.adx", "text.adx", "name.adx"};
    for (const auto& c : commands) {
        const std::string command = c.command;
        // Only info, dump and validate are tried on every kind of bad file.
        const bool reader = command == "info" || command == "dump" || command == "validate";
        for (const char* file : reader ? everyKind : pastTheReader) {
            SCOPED_TRACE(command + " " + file);
            // timeout turns a program that waits for ever into a failure instead of a hung test.
            const test::CommandResult r =
                test::RunCommand("timeout",
                                 "20 " + Quoted(CORVEL_CLI) + " " + c.command + " " +
                                     Quoted(folder_ / file) + c.arguments,
                                 folder_.path());
            // Bad input always exits with 1, apart from usage errors, which exit with 2.
            EXPECT_EQ(r.exitCode, 1);
            const bool validate = command == "validate";
            // validate reports on stdout, and every other command on stderr.
            const std::string& said = validate ? r.out : r.err;
            EXPECT_FALSE(said.empty());
            // Validate lists every problem of a file with a game's header; anything else is one
            // line.
            if (!validate || std::string(file) != "name.adx") {
                EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
            }
        }
    }
    // No failing run created its output file.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "out.adx"));

    // Noise and text both fail the header check and get the same wording.
    for (const char* file : {"noise.adx", "text.adx"}) {
        const test::CommandResult r = Run("validate " + Quoted(folder_ / file));
        EXPECT_EQ(r.out, "invalid: " + (folder_ / file).string() +
                             ": not a Corvel saved game (its header is not a game's)\n");
    }
    EXPECT_NE(Run("info " + Quoted(folder_ / "pipe.adx")).err.find("is a named pipe, not a file"),
              std::string::npos);
}

// No command, a misspelt command and a missing FILE are usage errors with exit 2; --help exits 0.
TEST_F(CorvelCli, UsageErrorsExitWith2AndHelpWith0) {
    EXPECT_EQ(Run("").exitCode, 2);
    // A word that is no command is named, with the command it most likely meant.
    const struct {
        const char* word;
        const char* said;
    } misspelt[] = {
        {"inf", "corvel-cli: 'inf' is not a command; did you mean 'info'?\n"},
        {"valdiate", "corvel-cli: 'valdiate' is not a command; did you mean 'validate'?\n"},
        {"mapstats", "corvel-cli: 'mapstats' is not a command; did you mean 'map-stats'?\n"},
        {"ro", "corvel-cli: 'ro' is not a command; did you mean 'route'?\n"},
        {"frobnicate",
         "corvel-cli: 'frobnicate' is not a command; the commands are info, validate, dump, "
         "route, map-stats, new, run, ai, order, turn, offgame, results\n"},
    };
    for (const auto& m : misspelt) {
        const test::CommandResult r = Run(std::string(m.word) + " " + Quoted(Game()));
        EXPECT_EQ(r.exitCode, 2) << m.word;
        // Only the first line of stderr, with its newline, is compared, so further lines may
        // follow; stdout must stay empty.
        EXPECT_EQ(r.err.substr(0, r.err.find('\n') + 1), m.said);
        EXPECT_EQ(r.out, "");
    }
    EXPECT_EQ(Run("info").exitCode, 2) << "FILE is required";
    const test::CommandResult help = Run("--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* command : {"info", "validate", "dump"}) {
        EXPECT_NE(help.out.find(command), std::string::npos) << command;
        EXPECT_EQ(Run(std::string(command) + " --help").exitCode, 0) << command;
    }
    // The scenarios by the numbers --scenario takes, with the dates each one runs.
    const test::CommandResult scenarios = Run("new --help");
    EXPECT_EQ(scenarios.exitCode, 0);
    for (const char* row : {
             "  1  1805U  Ulm and the Corvel Campaign           1805-10-02 to 1805-10-24\n",
             "  2  1805R  Early Russian Arrival                 1805-10-09 to 1805-10-24\n",
             "  3  1805C  The Austrian Offensive on the Corvel  1805-10-02 to 1805-11-01\n",
             "  4  1809   The Eve of War                        1809-04-01 to 1809-05-10\n",
             "  5  1809E  The Invasion of Bavaria               1809-04-09 to 1809-05-10\n",
             "  6  1809B  The Bohemian Offensive                1809-04-01 to 1809-05-10\n",
             "  7  1809A  Crisis on the Corvel                  1809-05-17 to 1809-07-07\n",
         })
        EXPECT_NE(scenarios.out.find(row), std::string::npos) << row << scenarios.out;
}

}  // namespace
}  // namespace corvel

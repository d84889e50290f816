// corvel-cli run: whole days without the window, the same result for the same seed.
#include <gtest/gtest.h>

#include <sstream>
#include <utility>
#include <vector>

#include "engine/state/record_io.h"
#include "engine/turn/game_start.h"
#include "engine/turn/headless_day.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace corvel {
namespace {

// Plays seven days twice from the same new game with identical seed and options, so any difference
// between the two saved files can only come from the engine itself.
TEST(CorvelCliRun, PlaysAWeekAndGivesTheSameFileForTheSameSeed) {
    test::TempFolder folder;
    // Each call runs the command-line binary with the temporary folder as its working directory,
    // and hands back its exit code, standard output and standard error.
    const auto run = [&](const std::string& arguments) {
        return test::RunCommand(CORVEL_CLI, arguments, folder.path());
    };
    // Quoting keeps a temporary path containing spaces as a single argument on the command line.
    const std::string game = test::ShellQuoted(folder / "new.adx");
    ASSERT_EQ(run("new --scenario 1 --out " + game).exitCode, 0);

    const test::CommandResult first =
        run("run " + game + " --days 7 --seed 12 --computer none --out " +
            test::ShellQuoted(folder / "a.adx"));
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // Each day prints three lines: its date line, then one supply line per side. The loop reads
    // them in groups of three, so days counts date lines only.
    std::istringstream lines(first.out);
    std::string line;
    int days = 0;
    while (std::getline(lines, line)) {
        ++days;
        EXPECT_NE(line.find(", 1805: "), std::string::npos) << line;
        EXPECT_NE(line.find("victory points"), std::string::npos) << line;
        // Each side's supply after the day: in depots, in wagons, with the corps trains.
        for (const char* side : {"  France supply: depots ", "  Coalition supply: depots "}) {
            // ASSERT rather than EXPECT, so output that stops partway through a group ends the
            // test instead of reading past it.
            ASSERT_TRUE(std::getline(lines, line));
            // rfind with a start position of 0 can only match at the beginning, which makes this a
            // prefix test.
            EXPECT_EQ(line.rfind(side, 0), 0u) << line;
            EXPECT_NE(line.find(", wagons "), std::string::npos) << line;
            EXPECT_NE(line.find(", corps trains "), std::string::npos) << line;
        }
    }
    // Seven requested days give seven groups, or twenty-one lines in all.
    EXPECT_EQ(days, 7);

    ASSERT_EQ(run("run " + game + " --days 7 --seed 12 --computer none --out " +
                  test::ShellQuoted(folder / "b.adx"))
                  .exitCode,
              0);
    // Byte-for-byte equality of the two saves is the determinism check; any draw not taken from
    // the seeded generator would make them differ.
    EXPECT_EQ(test::FileBytes(folder / "a.adx"), test::FileBytes(folder / "b.adx"));
    EXPECT_EQ(run("validate " + test::ShellQuoted(folder / "a.adx")).exitCode, 0);
}

TEST(CorvelCliRun, PlaysToTheEndOfTheScenarioAndGivesTheVerdict) {
    test::TempFolder folder;
    const auto run = [&](const std::string& arguments) {
        return test::RunCommand(CORVEL_CLI, arguments, folder.path());
    };
    const std::string game = test::ShellQuoted(folder / "new.adx");
    ASSERT_EQ(run("new --scenario 2 --out " + game).exitCode, 0);
    // Two days before the end of scenario 2: one admin phase counts the cities (France 3 up),
    // then the last day ends the game.
    GameState gs = ReadRecord(folder / "new.adx").state.value();
    // Moves the start date forward and saves it back; WriteRecord reports success with an empty
    // string.
    gs.Header().CurrentDate = MakeDate(1805, 10, 22);
    ASSERT_EQ(WriteRecord(gs, folder / "new.adx"), "");

    const std::string ended = test::ShellQuoted(folder / "ended.adx");
    // Ten days are asked for, but play stops when the scenario ends, so only two are played.
    const test::CommandResult r = run("run " + game + " --days 10 --seed 4 --out " + ended);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::istringstream lines(r.out);
    std::vector<std::string> out;
    for (std::string line; std::getline(lines, line);)
        out.push_back(line);
    // Each day's line is followed by the two sides' supply lines.
    ASSERT_EQ(out.size(), 7u) << r.out;
    EXPECT_EQ(out[0].rfind("October 23, 1805: ", 0), 0u) << out[0];
    EXPECT_NE(out[0].find("victory points 3"), std::string::npos) << out[0];
    EXPECT_EQ(out[1].rfind("  France supply: ", 0), 0u) << out[1];
    EXPECT_EQ(out[2].rfind("  Coalition supply: ", 0), 0u) << out[2];
    EXPECT_EQ(out[3].rfind("October 24, 1805: ", 0), 0u) << out[3];
    EXPECT_NE(out[3].find(", game over"), std::string::npos) << out[3];
    EXPECT_EQ(out[6], "The scenario has ended: The campaign is inconclusive (victory points 3)");

    // The info command on the finished file reports the victory thresholds and the verdict.
    const test::CommandResult info = run("info " + ended);
    ASSERT_EQ(info.exitCode, 0) << info.err;
    for (const char* line :
         {"Victory:    3 points; France marginal 10, won 25, decisive 35; Coalition marginal -10, "
          "won -20, decisive -30\n",
          "Verdict:    The campaign is inconclusive\n"})
        EXPECT_NE(info.out.find(line), std::string::npos) << line << "\n" << info.out;
    // The starting file has never been played to its end, so its info output has no Verdict line
    // at all.
    EXPECT_EQ(run("info " + game).out.find("Verdict:"), std::string::npos)
        << "no verdict before the end";
}

// The window takes a game up through the engine's StartGame before its first orders phase;
// corvel-cli run must play the very game the window plays from the same file and seed, under the
// fog of war too, where the first day's visibility draws on the random generator.
TEST(CorvelCliRun, PlaysTheGameTheWindowPlaysFromTheSameFileAndSeed) {
    test::TempFolder folder;
    const auto run = [&](const std::string& arguments) {
        return test::RunCommand(CORVEL_CLI, arguments, folder.path());
    };
    // Each fog level starts a fresh game that overwrites new.adx; SCOPED_TRACE tags any failure
    // with the level.
    for (const char* fog : {"1", "3"}) {
        SCOPED_TRACE(std::string("fog ") + fog);
        const std::filesystem::path game = folder / "new.adx";
        ASSERT_EQ(
            run("new --scenario 5 --fog " + std::string(fog) + " --out " + test::ShellQuoted(game))
                .exitCode,
            0);
        const test::CommandResult played =
            run("run " + test::ShellQuoted(game) + " --days 2 --seed 12 --out " +
                test::ShellQuoted(folder / "cli.adx"));
        ASSERT_EQ(played.exitCode, 0) << played.err;

        // Rebuilds the window's path in the test process: load the file, seed with 12 before
        // StartGame (which may draw on the generator), then call PlayDay twice to match --days 2.
        Game window;
        RecordRead read = LoadGameFile(game);
        ASSERT_TRUE(read.state) << read.error;
        window.state = std::move(*read.state);
        window.random.Seed(12);
        StartGame(window, GameOrigin::Loaded);
        PlayDay(window);
        PlayDay(window);
        // as_const selects the const Bytes overload; the span is turned into a string so it can be
        // compared with the file's contents.
        const std::span<const std::uint8_t> bytes = std::as_const(window.state).Bytes();
        EXPECT_TRUE(test::FileBytes(folder / "cli.adx") == std::string(bytes.begin(), bytes.end()));
    }
}

// Exit code 1 means an unreadable input file, and 2 means bad arguments.
TEST(CorvelCliRun, RefusesBadInput) {
    test::TempFolder folder;
    const auto run = [&](const std::string& arguments) {
        return test::RunCommand(CORVEL_CLI, arguments, folder.path());
    };
    const std::string out = " --out " + test::ShellQuoted(folder / "out.adx");
    EXPECT_EQ(run("run " + test::ShellQuoted(folder / "missing.adx") + " --days 2" + out).exitCode,
              1);
    // x.adx does not exist, yet the code is 2 and not 1, so the argument check comes before the
    // file is read.
    EXPECT_EQ(run("run x.adx --days 0" + out).exitCode, 2);
    EXPECT_EQ(run("run x.adx --days 3").exitCode, 2) << "--out is required";
    // None of the refused runs leaves an output file behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "out.adx"));
}

}  // namespace
}  // namespace corvel

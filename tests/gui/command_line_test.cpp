// The program's options: what they choose, and an unusable option ends the program with a
// message and exit code 2.
#include <gtest/gtest.h>

#include <QProcess>

#include "gui/command_line.h"

namespace corvel {
namespace {

ParsedCommandLine Parse(QStringList arguments) {
    arguments.prepend("corvel");
    return ParseCommandLine(arguments);
}

TEST(CommandLine, OptionsChooseTheGame) {
    const ParsedCommandLine parsed =
        Parse({"--new", "5", "--game-type=2", "--fog", "3", "--resolution", "12", "--campaign",
               "--seed", "42", "--screenshot", "shot.png"});
    ASSERT_EQ(parsed.outcome, ParsedCommandLine::Outcome::Run);
    EXPECT_EQ(parsed.options.newScenario, 5);
    EXPECT_EQ(parsed.options.gameType, 2);
    EXPECT_EQ(parsed.options.fogLevel, 3);
    EXPECT_EQ(parsed.options.resolution, 12);
    EXPECT_TRUE(parsed.options.campaign);
    EXPECT_EQ(parsed.options.seed, 42u);
    EXPECT_EQ(parsed.options.screenshot, "shot.png");
    EXPECT_EQ(Parse({"--help"}).outcome, ParsedCommandLine::Outcome::Help);
    EXPECT_EQ(Parse({"--version"}).outcome, ParsedCommandLine::Outcome::Version);
    EXPECT_EQ(Parse({"--load", "game.adx"}).options.loadFile, "game.adx");
}

TEST(CommandLine, UnusableOptionsAreRefused) {
    const QStringList cases[] = {
        {"--new", "8"},
        {"--new"},
        {"--fog", "x"},
        {"--resolution", "0"},
        {"--bogus"},
        {"--seed", "-1"},
        {"--new", "1", "--load", "a.adx"},
        {"--fog", "2"},
        {"--screenshot", "a.png"},
        {"--new", "1", "--game-type", "3", "--screenshot", "a.png"},
        {"--load", "a.adx", "--campaign"},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const ParsedCommandLine parsed = Parse(arguments);
        EXPECT_EQ(parsed.outcome, ParsedCommandLine::Outcome::Unusable);
        EXPECT_FALSE(parsed.message.isEmpty());
    }
}

TEST(CommandLine, TheProgramEndsWithCodeTwoOnAnUnusableOption) {
    QProcess program;
    program.start(CORVEL_GUI_PROGRAM, {"--new", "9"});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 2);
    EXPECT_TRUE(program.readAllStandardError().contains("--new"));
}

}  // namespace
}  // namespace corvel

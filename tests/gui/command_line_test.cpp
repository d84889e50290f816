// The program's options: what they choose, and an unusable option ends the program with a
// message and exit code 2.
#include <gtest/gtest.h>

#include <QProcess>

#include "gui/command_line.h"
#include "gui/resolution_table.h"

namespace corvel {
namespace {

// The parser takes the whole argument list, program name included. The list is taken by value, so
// prepending leaves the caller's list alone.
ParsedCommandLine Parse(QStringList arguments) {
    arguments.prepend("corvel");
    return ParseCommandLine(arguments);
}

// Both the "--option=value" form and the form with the value as the next argument are read.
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

// Each list must be refused on its own and come with a message. The lists cover values out of
// range, missing or malformed values, an unknown option and options that cannot go together.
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

// Runs the built program itself and allows it up to 30 seconds. Scenario 9 must end it with code 2
// and a standard-error message naming the option.
TEST(CommandLine, TheProgramEndsWithCodeTwoOnAnUnusableOption) {
    QProcess program;
    program.start(CORVEL_GUI_PROGRAM, {"--new", "9"});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 2);
    EXPECT_TRUE(program.readAllStandardError().contains("--new"));
}

// Help ends with code 0. Each scenario line must appear exactly as written, two-space indent and
// newline included.
TEST(CommandLine, HelpListsTheSevenScenariosWithTheirNumbersNamesAndDays) {
    QProcess program;
    program.start(CORVEL_GUI_PROGRAM, {"--help"});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0);
    const QString help = QString::fromUtf8(program.readAllStandardOutput());
    for (const char* line : {
             "  1  1805 : Ulm and the Corvel Campaign, October 2-24, 1805\n",
             "  2  1805 Variant : Early Russian Arrival, October 9-24, 1805\n",
             "  3  1805 Variant : The Austrian Offensive on the Corvel, October 2 - November 1, "
             "1805\n",
             "  4  1809 : The Eve of War, April 1 - May 10, 1809\n",
             "  5  1809 : The invasion of Bavaria, April 9 - May 10, 1809\n",
             "  6  1809 Variant : The Bohemian Offensive, April 1 - May 10, 1809\n",
             "  7  1809 : Crisis on the Corvel, May 17 - July 7, 1809\n",
         })
        EXPECT_TRUE(help.contains(line)) << line;
    EXPECT_TRUE(help.contains("December 5, 1805")) << "the campaign's end";
}

// The command line follows the set-up dialog: a size the screen cannot show is not taken; the
// largest window that fits is, and the program says so.
TEST(CommandLine, AResolutionLargerThanTheScreenGivesWayToTheLargestThatFits) {
    // Resolution 1 is 1024x768 and 10 is 1920x1200, per the notes below. A 1365-wide screen falls
    // from 9 to 1 while a 1366-wide one keeps 9. 0 stands for the smallest size, kept when even
    // resolution 1 does not fit.
    struct Case {
        int wanted, screenWidth, screenHeight, fitted;
    };
    const Case cases[] = {
        {11, 1920, 1200, 10}, {10, 1920, 1200, 10}, {6, 1920, 1080, 8}, {9, 1365, 768, 1},
        {9, 1366, 768, 9},    {1, 1022, 768, 0},    {0, 1024, 768, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wanted);
        EXPECT_EQ(FittingResolution(c.wanted, c.screenWidth, c.screenHeight), c.fitted);
    }
    // The note names the wanted and fitted resolutions with their sizes and the screen's size.
    // When nothing fits, it says the smallest size is kept instead.
    EXPECT_EQ(ResolutionNote(11, 10, {1920, 1200}),
              "corvel: resolution 11 (2560x1600) needs a screen larger than this 1920x1200 one; "
              "the window takes resolution 10 (1920x1200), the largest that fits");
    EXPECT_EQ(ResolutionNote(1, 0, {1000, 700}),
              "corvel: resolution 1 (1024x768) needs a screen larger than this 1000x700 one; "
              "the window keeps its smallest size");
}

}  // namespace
}  // namespace corvel

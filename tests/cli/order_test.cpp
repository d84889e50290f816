// corvel-cli order as a player runs it: an order leaves by messenger and arrives in the day's
// run; every kind of bad input is refused in one line and writes nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/state/record_io.h"
#include "support/record_fixtures.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace corvel {
namespace {

class CorvelCliOrder : public ::testing::Test {
  protected:
    // Each test starts from a fresh scenario 1 record written with seed 2. EXPECT is used here
    // because fatal assertions cannot stop a constructor.
    CorvelCliOrder() {
        EXPECT_EQ(Run("new --scenario 1 --seed 2 --out " + Quoted("new.adx")).exitCode, 0);
    }
    test::CommandResult Run(const std::string& arguments) {
        return test::RunCommand(CORVEL_CLI, arguments, folder_.path());
    }
    std::string Quoted(const std::string& name) const { return test::ShellQuoted(folder_ / name); }

    test::TempFolder folder_;
};

// The order only launches a messenger. The corps takes it on during the one-day run that follows.
TEST_F(CorvelCliOrder, ACorpsOrderRidesOutAndArrivesOnTheFirstDay) {
    // IV Corps (Soult) stands at 6,9; Donauworth is at 11,13.
    test::CommandResult r =
        Run("order " + Quoted("new.adx") + " --corps 4 --objective 11,13 " +
            "--urgency forced --stance engage --to-the-guns --out " + Quoted("o.adx"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The whole report is fixed by the scenario: a 6-hour ride from 4,6, the town named for the
    // objective hex, and each flag shown as one line.
    EXPECT_EQ(r.out,
              "Messenger 1 rides from the army headquarters at 4,6 to IV Corps under Soult\n"
              "  Travel time :  6 hours\n"
              "  To : Donauworth\n"
              "  Urgency Forced\n"
              "  Engage\n"
              "  March to the guns\n"
              "  No retreat point\n");
    const GameState ordered = ReadRecord(folder_ / "o.adx").state.value();
    // The messenger is bound for corps 4, but the corps' objective does not change until delivery.
    EXPECT_EQ(ordered.Messenger(1).MsgToCorps, 4);

    r = Run("run " + Quoted("o.adx") + " --days 1 --seed 3 --out " + Quoted("r.adx"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("orders delivered "), std::string::npos) << r.out;
    // A delivery count is printed, and it must not be zero.
    EXPECT_EQ(r.out.find("orders delivered 0,"), std::string::npos) << r.out;
    const GameState played = ReadRecord(folder_ / "r.adx").state.value();
    EXPECT_EQ(played.Corps(4).ObjectiveColumn, 11);
    // The forced urgency ordered above is expected to be stored as 5.
    EXPECT_EQ(played.Corps(4).CorpsMarchUrgency, 5);
    // The delivered messenger is freed.
    EXPECT_EQ(played.Messenger(1).MsgInUse, 0);

    // The next order starts from the order in force: the corps keeps marching to the guns.
    r = Run("order " + Quoted("r.adx") + " --corps 4 --objective 10,7 --out " + Quoted("p.adx"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("\n  March to the guns\n"), std::string::npos) << r.out;
}

// The army order is given on d.adx, so it takes the next free messenger, number 2.
TEST_F(CorvelCliOrder, DivisionAndArmyOrders) {
    // St.Hilaire, of IV Corps: detached at once and sent on by messenger.
    test::CommandResult r = Run("order " + Quoted("new.adx") + " --division 12 --detach " +
                                "--urgency quick --out " + Quoted("d.adx"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find(" is detached from its corps\nMessenger 1 rides"), std::string::npos)
        << r.out;
    r = Run("order " + Quoted("d.adx") + " --army 1 --hospital Nurnburg --attach-to 4 --out " +
            Quoted("a.adx"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("follows IV Corps under Soult\nMessenger 2 rides"), std::string::npos)
        << r.out;
    const GameState gs = ReadRecord(folder_ / "a.adx").state.value();
    EXPECT_EQ(gs.Division(12).Detached, 1);
    EXPECT_EQ(gs.Army(1).AttachedCorps, 4);
    // The hospital city, given by name, is expected to be stored by number in the messenger's city
    // fields.
    EXPECT_EQ(gs.Messenger(2).MsgToCity, 31);
    EXPECT_EQ(gs.Messenger(2).MsgCityOrder, 1);
}

TEST_F(CorvelCliOrder, RefusesBadInputInOneLineAndWritesNothing) {
    // Six bytes cannot hold a record. Unreadable files exit with 1, while bad arguments exit with
    // 2.
    test::WriteBytes(folder_ / "short.adx", reinterpret_cast<const std::uint8_t*>("corvel"), 6);
    GameState unsound = test::CraftedRecord();
    // The writer takes an out-of-range fog level, so the refusal must come from reading the file,
    // and it names the field and value.
    unsound.Header().FogLevel = 9;
    ASSERT_EQ(WriteRecord(unsound, folder_ / "unsound.adx"), "");

    const std::string game = Quoted("new.adx");
    const struct {
        std::string arguments;
        int exitCode;
        std::string says;
    } cases[] = {
        {Quoted("missing.adx") + " --corps 4 --rest", 1, "missing.adx"},
        {Quoted("short.adx") + " --corps 4 --rest", 1, "short.adx"},
        {Quoted("unsound.adx") + " --corps 1 --rest", 1, "FogLevel 9"},
        {game + " --corps 23 --rest", 2, "There is no corps 23: corps are numbered 1 to 22"},
        {game + " --division 0 --detach", 2, "There is no division 0"},
        {game + " --corps 11 --rest", 2, "Kien Corps under Kienmayer is not yours"},
        {game + " --corps 4 --objective 77,3", 2, "77,3 is off the map"},
        {game + " --corps 4 --objective 9,x", 2, "--objective must be a column and a row"},
        {game + " --corps 4 --retreat Paris", 2, "There is no city named 'Paris'"},
        {game + " --corps 4 --supply-source 60", 2, "There is no city 60"},
        {game + " --corps 4 --stance charge", 2, "--stance is one of withdraw, defend, engage"},
        {game + " --corps 4 --division 10 --rest", 2,
         "exactly one of --army, --corps and --division"},
        {game + " --division 12 --rest", 2, "--rest is not an order for a division"},
        {game + " --division 12", 2, "Nothing to order"},
        {game + " --corps 4", 2, "Nothing to order"},
        {game + " --division 12 --transfer-to 11", 2, "is not of the army of"},
        {game + " --army 1 --burn-depot Donauworth", 2, "Donauworth is not held by France"},
        {game + " --army 1 --objective 3,3 --side 2", 2, "The Coalition is played by the computer"},
    };
    // Each case must exit with its own code, say its words on exactly one stderr line, and leave
    // out.adx unwritten. Because every case shares that one file name, a case that wrote it would
    // also fail the cases after it.
    for (const auto& c : cases) {
        const test::CommandResult r = Run("order " + c.arguments + " --out " + Quoted("out.adx"));
        EXPECT_EQ(r.exitCode, c.exitCode) << c.arguments << "\n" << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.arguments << "\n" << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_FALSE(std::filesystem::exists(folder_ / "out.adx")) << c.arguments;
    }
}

}  // namespace
}  // namespace corvel

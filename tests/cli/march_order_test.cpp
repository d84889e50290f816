// A corps ordered with corvel-cli order marches as the days of corvel-cli run play out: on the
// second day of the 1805 campaign, I Corps (Bernadotte) at Rothenberg is ordered on a forced
// march to Nurnburg, eight road hexes east. The order rides by messenger from the army
// headquarters, the corps passes it down to its divisions by messengers of its own, and
// headquarters and divisions reach the town within a few days, tired. The seeds fix every
// figure.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/map/hex_geometry.h"
#include "engine/state/record_io.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace corvel {
namespace {

constexpr int kCorps = 1;                // I Corps under Bernadotte
constexpr int kDivisions[] = {1, 2, 3};  // Drouet, Rivaud, Kellermann
constexpr HexPos kRothenberg{5, 3};
constexpr HexPos kNurnburg{13, 3};

class CorvelCliMarch : public ::testing::Test {
  protected:
    test::CommandResult Run(const std::string& arguments) {
        return test::RunCommand(CORVEL_CLI, arguments, folder_.path());
    }
    std::string Quoted(const std::string& name) const { return test::ShellQuoted(folder_ / name); }
    GameState Read(const std::string& name) const {
        return ReadRecord(folder_ / name).state.value();
    }

    test::TempFolder folder_;
};

HexPos HexOf(const Corps& c) {
    return {c.CorpsColumn, c.CorpsRow};
}
HexPos HexOf(const Division& d) {
    return {d.DivisionColumn, d.DivisionRow};
}

TEST_F(CorvelCliMarch, ACorpsOrderedToATownEightRoadHexesAwayGetsItByMessengerAndMarchesThere) {
    ASSERT_EQ(Run("new --scenario 1 --seed 2 --out " + Quoted("day0.adx")).exitCode, 0);
    // The first day passes without orders: on it, orders would reach their corps at once.
    test::CommandResult r =
        Run("run " + Quoted("day0.adx") + " --days 1 --seed 11 --out " + Quoted("day1.adx"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    {
        const GameState gs = Read("day1.adx");
        ASSERT_EQ(HexOf(gs.Corps(kCorps)), kRothenberg);
        for (const int i : kDivisions)
            ASSERT_EQ(HexOf(gs.Division(i)), kRothenberg) << i;
    }

    r = Run("order " + Quoted("day1.adx") + " --corps 1 --objective 13,3 --urgency forced " +
            "--out " + Quoted("ordered.adx"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out,
              "Messenger 1 rides from the army headquarters at 4,6 to I Corps under Bernadotte\n"
              "  Travel time :  4 hours\n"
              "  To : Nurnburg\n"
              "  Urgency Forced\n"
              "  Do not march to the guns\n"
              "  No retreat point\n");
    {
        const GameState gs = Read("ordered.adx");
        EXPECT_EQ(gs.Messenger(1).MsgToCorps, kCorps);
        EXPECT_EQ(gs.Corps(kCorps).ObjectiveColumn, kRothenberg.column) << "not before it arrives";
    }

    // Day by day until the whole corps stands in the town.
    std::string previous = "ordered.adx";
    int orderArrived = 0;
    int corpsArrived = 0;
    int mostFatigue = 0;
    int stragglers = 0;
    for (int day = 2; day <= 6 && corpsArrived == 0; ++day) {
        SCOPED_TRACE(day);
        const std::string next = "day" + std::to_string(day) + ".adx";
        r = Run("run " + Quoted(previous) + " --days 1 --seed " + std::to_string(130 + day) +
                " --out " + Quoted(next));
        ASSERT_EQ(r.exitCode, 0) << r.err;
        previous = next;
        const GameState gs = Read(next);
        const Corps& corps = gs.Corps(kCorps);
        if (orderArrived == 0 && corps.ObjectiveColumn == kNurnburg.column &&
            corps.ObjectiveRow == kNurnburg.row) {
            orderArrived = day;
            EXPECT_EQ(gs.Messenger(1).MsgToCorps, 0) << "the messenger is home";
            EXPECT_NE(r.out.find("orders delivered "), std::string::npos) << r.out;
            EXPECT_EQ(r.out.find("orders delivered 0,"), std::string::npos) << r.out;
        }
        bool allThere = HexOf(corps) == kNurnburg;
        int dayStragglers = 0;
        for (const int i : kDivisions) {
            const Division& d = gs.Division(i);
            allThere = allThere && HexOf(d) == kNurnburg;
            mostFatigue = std::max<int>(mostFatigue, d.Fatigue);
            dayStragglers += d.Stragglers;
        }
        stragglers = std::max(stragglers, dayStragglers);
        if (allThere) corpsArrived = day;
    }
    EXPECT_EQ(orderArrived, 2) << "the order rides out and arrives on the day it is sent";
    EXPECT_EQ(corpsArrived, 5);
    EXPECT_EQ(mostFatigue, 2);
    // A corps fed from its train every evening gathers its stragglers by nightfall.
    EXPECT_EQ(stragglers, 0);
    EXPECT_EQ(Read(previous).Corps(kCorps).OrdersDate, MakeDate(1805, 10, 4));
}

}  // namespace
}  // namespace corvel

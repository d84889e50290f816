// A corps on the march as the days of the game play it: its headquarters and divisions reach a
// town eight road hexes away within a few days, tired and with stragglers, and the traces the
// replay follows keep to the hours of each arm and join up step by step.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/admin/reports.h"
#include "engine/turn/headless_day.h"
#include "engine/turn/replay.h"
#include "engine/turn/turn_cycle.h"
#include "movement/march_board.h"
#include "movement/trace_checks.h"

namespace corvel {
namespace {

using test::HexOf;
using test::kMarchStart;
using test::kMarchTown;

TEST(CorpsMarch, ACorpsOrderedToATownEightRoadHexesAwayArrivesWithinAFewDaysTiredAndStraggling) {
    Game game;
    game.random.Seed(13);
    test::MarchBoard board;
    board.OrderCorpsTo(kMarchTown);
    game.state = std::move(board.gs);
    // Nobody plays the empty Coalition: no computer turn draws from the seeded sequence.
    game.state.Side(kSideCoalition).HumanPlayed = 1;
    game.viewingSide = kSideFrance;
    StartOrders(game);

    const GameState& gs = game.state;
    int arrival = 0;
    int mostFatigue = 0;
    int mostStragglers = 0;
    HexPos dawn[4] = {{}, kMarchStart, kMarchStart, kMarchStart};
    for (int day = 1; day <= 6 && arrival == 0; ++day) {
        SCOPED_TRACE(day);
        PlayDay(game);
        bool allThere = HexOf(gs.Corps(1)) == kMarchTown;
        for (int i = 1; i <= 3; ++i) {
            const Division& d = gs.Division(i);
            test::ExpectSoundTrace(d, dawn[i]);
            dawn[i] = HexOf(d);
            allThere = allThere && HexOf(d) == kMarchTown;
            mostFatigue = std::max<int>(mostFatigue, d.Fatigue);
            mostStragglers = std::max<int>(mostStragglers, d.Stragglers);
            EXPECT_EQ(d.Strength + d.Stragglers, 10) << "stragglers are men not lost";
        }
        if (allThere) arrival = day;
    }
    // Infantry steps at most every third of its hours, so eight hexes take more than a day.
    EXPECT_GE(arrival, 2);
    EXPECT_LE(arrival, 5);
    EXPECT_GT(mostFatigue, 1);
    EXPECT_GT(mostStragglers, 0);
    EXPECT_EQ(gs.Corps(1).ObjectiveColumn, kMarchTown.column) << "the corps holds its objective";
}

// A rest day ordered for the corps lasts the whole day, dawn to midnight: neither the admin phase
// nor the hour-8 conversion of the order cuts it short. The next day the corps marches on.
TEST(CorpsMarch, ARestDayLastsTheWholeDayAndTheMarchGoesOnTheNext) {
    Game game;
    game.random.Seed(12);
    test::MarchBoard board;
    board.OrderCorpsTo(kMarchTown);
    board.gs.Corps(1).RestOrdered = 1;  // as a corps order delivered yesterday leaves it
    game.state = std::move(board.gs);
    game.viewingSide = kSideFrance;
    StartOrders(game);
    EndOrders(game);

    const GameState& gs = game.state;
    EXPECT_EQ(gs.Corps(1).RestingToday, 1);
    for (int i = 1; i <= 3; ++i) {
        const Division& d = gs.Division(i);
        EXPECT_EQ(HexOf(d), kMarchStart) << i << ": rested all day";
        for (int h = 1; h <= kTraceSteps; ++h)
            EXPECT_EQ(d.DivisionTrace[static_cast<std::size_t>(h)].Valid, 0) << i << ", hour " << h;
    }
    EXPECT_NE(FindReport(gs, kSideFrance, 8), 0) << "told at hour 8";

    StartPlayback(game);
    ReplayTick tick = ReplayTick::Still;
    while (tick == ReplayTick::Still || tick == ReplayTick::Moving)
        tick = PlaybackTick(game);
    PlayDay(game);
    EXPECT_EQ(gs.Corps(1).RestingToday, 0);
    bool marched = false;
    for (int i = 1; i <= 3; ++i)
        marched = marched || HexOf(gs.Division(i)) != kMarchStart;
    EXPECT_TRUE(marched) << "the next day the march goes on";
}

}  // namespace
}  // namespace corvel

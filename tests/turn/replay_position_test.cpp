// What the replay shows of an enemy division in sight: where it stood in that hour, not where it
// was seen last, unless the fog of war lets only reports through.
#include <gtest/gtest.h>

#include "engine/turn/replay.h"
#include "engine/turn/turn_cycle.h"
#include "support/record_fixtures.h"

namespace corvel {
namespace {

TEST(ReplayPositions, AnEnemyInSightIsShownWhereHeStandsInThatHour) {
    struct Case {
        int fog;
        HexPos shownAtHour3;
        HexPos shownAtHour5;
    };
    const Case cases[] = {
        {1, {30, 5}, {30, 6}},
        {2, {30, 5}, {30, 6}},
        {3, {25, 5}, {30, 6}},  // only what reports brought in
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fog);
        Game game;
        game.state = test::CraftedRecord();
        game.state.Header().FogLevel = static_cast<std::int16_t>(c.fog);
        game.random.Seed(5);
        game.viewingSide = kSideFrance;
        StartOrders(game);
        EndOrders(game);
        // An enemy last seen at (25,5) stands at (30,5) this morning, is in sight from hour 3
        // and steps to (30,6) in hour 5.
        Division& enemy = game.state.Division(2);
        enemy = game.state.Division(1);
        enemy.DivisionSide = kSideCoalition;
        enemy.DivisionColumn = 30;
        enemy.DivisionRow = 6;
        enemy.EnemyShownColumn = 25;
        enemy.EnemyShownRow = 5;
        enemy.DivisionTrace[5] = TraceEntry{30, 5, 4, 30, 6, 1};
        for (int h = 3; h <= 25; ++h)
            enemy.StepSeen[static_cast<std::size_t>(h)] = 1;

        StartPlayback(game);
        for (int hour = 1; hour <= 3; ++hour)
            PlaybackTick(game);
        EXPECT_EQ((HexPos{enemy.EnemyShownColumn, enemy.EnemyShownRow}), c.shownAtHour3);
        PlaybackTick(game);
        PlaybackTick(game);
        EXPECT_EQ((HexPos{enemy.EnemyShownColumn, enemy.EnemyShownRow}), c.shownAtHour5);
    }
}

}  // namespace
}  // namespace corvel

// The enemy's hexes gathered once, kept by column, against the plain scans of every division, on
// real positions: the same nearest distance and the same answer within a radius, from every hex.
#include "engine/movement/force_lookups.h"

#include <gtest/gtest.h>

#include "support/scenario_days.h"

namespace corvel {
namespace {

// Every hex is checked, for both sides, on each day test::ForEachScenarioDay visits, and
// EnemyHexes must agree exactly with NearestEnemyDivision, the scan over all divisions.
TEST(EnemyHexes, AnswersAsThePlainScansFromEveryHexOnTheDaysOfSeveralScenarios) {
    int closeCalls = 0;
    test::ForEachScenarioDay(3, [&](Game& game, int scenario, int day) {
        const GameState& gs = game.state;
        for (const int side : {kSideFrance, kSideCoalition}) {
            const EnemyHexes enemies(gs, side);
            // The loops run from 0 to one past the map's size on both axes, so hexes on and beyond
            // the border are compared as well as inner ones.
            for (int column = 0; column <= kMapColumns + 1; ++column)
                for (int row = 0; row <= kMapRows + 1; ++row) {
                    const HexPos at{column, row};
                    const int nearest = NearestEnemyDivision(gs, side, at);
                    ASSERT_EQ(enemies.Nearest(at), nearest)
                        << "scenario " << scenario << ", day " << day << ", side " << side
                        << ", hex " << column << "," << row;
                    // Within must be true exactly when the scanned distance is no more than the
                    // radius; radius 0 asks only whether an enemy stands on the hex itself.
                    for (const int radius : {0, 1, 3, 4})
                        ASSERT_EQ(enemies.Within(at, radius), nearest <= radius)
                            << "scenario " << scenario << ", day " << day << ", radius " << radius;
                    // Counts hexes with an enemy on them or adjacent, so the check below proves
                    // the near cases, where an off-by-one would show, were exercised and not only
                    // far ones.
                    closeCalls += nearest <= 1;
                }
        }
    });
    EXPECT_GT(closeCalls, 0) << "the armies come within a hex of each other";
}

// With every Coalition division taken out of use, France has no enemy: Nearest gives the
// kNoEnemyNear marker, and Within stays false even for a radius of 200.
TEST(EnemyHexes, WithNoEnemyOnTheMapNothingIsNear) {
    Game game;
    ASSERT_TRUE(BuildScenario(game, 1));
    GameState& gs = game.state;
    for (int i = 1; i <= kDivisionCount; ++i)
        if (gs.Division(i).DivisionSide == kSideCoalition) gs.Division(i).DivisionInUse = 0;
    const EnemyHexes enemies(gs, kSideFrance);
    EXPECT_EQ(enemies.Nearest({10, 10}), kNoEnemyNear);
    EXPECT_FALSE(enemies.Within({10, 10}, 200));
}

}  // namespace
}  // namespace corvel

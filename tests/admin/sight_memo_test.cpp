// A second look at the same hour takes contact and spotting from the memo: it must leave the
// record and the rolls exactly as working them out afresh does, and notice whatever changed in
// between.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "engine/admin/visibility.h"
#include "engine/map/map_queries.h"
#include "support/scenario_days.h"

namespace corvel {
namespace {

// Two looks at the position, with `between` done to the record in between: through the memo,
// and with the memo forgotten before the second look. Both end with the same record and rolls.
void ExpectSecondLookAsFresh(const GameState& position, int fog,
                             const std::function<void(GameState&)>& between,
                             const std::string& what) {
    Game memo;
    Game fresh;
    for (Game* game : {&memo, &fresh}) {
        game->state = position.Clone();
        game->state.Header().FogLevel = static_cast<U8>(fog);
        game->random.Seed(77);
        game->hour = 5;
        UpdateVisibility(*game);
        between(game->state);
        game->hour = 6;
    }
    fresh.sight.valid = false;
    UpdateVisibility(memo);
    UpdateVisibility(fresh);
    EXPECT_TRUE(memo.state == fresh.state) << what;
    EXPECT_EQ(memo.random.Next(), fresh.random.Next()) << what;
}

TEST(SightMemo, ASecondLookEqualsAFreshOneOnTheDaysOfSeveralScenarios) {
    int inContact = 0;
    test::ForEachScenarioDay(3, [&](Game& game, int scenario, int day) {
        const std::string where =
            "scenario " + std::to_string(scenario) + ", day " + std::to_string(day);
        for (const int fog : {kFogNone, kFogHiddenEnemy, kFogReportsOnly})
            ExpectSecondLookAsFresh(
                game.state, fog, [](GameState&) {}, where + ", fog " + std::to_string(fog));
        for (int i = 1; i <= kDivisionCount; ++i)
            inContact += game.state.Division(i).InContact;
    });
    EXPECT_GT(inContact, 0) << "the armies meet";
}

// The first division of the side standing next to a division of the other side, found by its
// index; 0 when none does.
int DivisionBesideAnEnemy(const GameState& gs, int side, HexPos& enemyAt) {
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        if (!d.DivisionInUse || d.DivisionSide == side || d.DivisionSide == 0) continue;
        enemyAt = {d.DivisionColumn, d.DivisionRow};
        for (int j = 1; j <= kDivisionCount; ++j) {
            const Division& e = gs.Division(j);
            if (e.DivisionInUse && e.DivisionSide == side &&
                HexDistance(e.DivisionColumn, e.DivisionRow, enemyAt.column, enemyAt.row) <= 2)
                return j;
        }
    }
    return 0;
}

TEST(SightMemo, NoticesWhatChangedBetweenTheLooks) {
    Game game;
    game.random.Seed(5);
    ASSERT_TRUE(BuildScenario(game, 4));
    SetUpGameType(game, GameType::FranceSolitaire, kFogHiddenEnemy);
    test::OrderEveryCorpsOnTheEnemy(game.state);
    StartOrders(game);
    for (int day = 1; day <= 4; ++day)
        PlayDay(game);
    HexPos enemyAt;
    const int mover = DivisionBesideAnEnemy(game.state, kSideFrance, enemyAt);
    ASSERT_NE(mover, 0) << "the armies have met by the fourth day";

    const struct Case {
        const char* what;
        std::function<void(GameState&)> between;
    } cases[] = {
        {"a division moves onto the enemy",
         [&](GameState& gs) {
             gs.Division(mover).DivisionColumn = static_cast<U8>(enemyAt.column);
             gs.Division(mover).DivisionRow = static_cast<U8>(enemyAt.row);
         }},
        {"a division becomes cavalry", [&](GameState& gs) { gs.Division(mover).UnitType = 2; }},
        {"a division changes side",
         [&](GameState& gs) { gs.Division(mover).DivisionSide = kSideCoalition; }},
        {"a division leaves play", [&](GameState& gs) { gs.Division(mover).DivisionInUse = 0; }},
        {"the fog lifts", [](GameState& gs) { gs.Header().FogLevel = kFogNone; }},
        {"rivers rise around the enemy",
         [&](GameState& gs) {
             for (int side = 1; side <= 3; ++side) {
                 gs.Hex(enemyAt.column, enemyAt.row).RiverClass[static_cast<std::size_t>(side)] = 2;
                 for (int k = 1; k <= 6; ++k)
                     gs.Hex(enemyAt.column, enemyAt.row).Road[static_cast<std::size_t>(k)] = 0;
             }
         }},
    };
    for (const Case& c : cases)
        ExpectSecondLookAsFresh(game.state, kFogHiddenEnemy, c.between, c.what);
}

}  // namespace
}  // namespace corvel

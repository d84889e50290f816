// A day of scenario 5 with the armies placed together: the combat set-up and the battle phase
// fight every contact, the losers fall back, the counters count, and the same seed gives the
// same day.
#include <gtest/gtest.h>

#include <vector>

#include "engine/combat/battle_phase.h"
#include "engine/scenarios/build_scenario.h"
#include "engine/scenarios/game_type_setup.h"
#include "engine/state/forces.h"
#include "engine/state/record_validator.h"
#include "engine/turn/headless_day.h"
#include "engine/turn/turn_cycle.h"
#include "support/armies_in_contact.h"

namespace corvel {
namespace {

struct DayResult {
    GameState state;
    DaySummary summary;
};

DayResult PlayTheDay(std::uint64_t seed) {
    Game game;
    game.random.Seed(seed);
    EXPECT_TRUE(BuildScenario(game, 5));
    SetUpGameType(game, GameType::FranceSolitaire, 2);
    test::BringTheArmiesTogether(game.state);
    InitReportedPositions(game, true);
    StartOrders(game);
    DaySummary summary = PlayDay(game);
    return {game.state.Clone(), summary};
}

TEST(CombatDay, ScenarioFiveWithTheArmiesTogetherFightsEveryContactTheSameWayEachRun) {
    const DayResult first = PlayTheDay(1809);
    const DayResult second = PlayTheDay(1809);
    EXPECT_EQ(first.summary.actions, second.summary.actions);
    EXPECT_TRUE(first.state == second.state);

    const GameState& gs = first.state;
    // Four contact hexes: three pitched battles and a French division driven off.
    ASSERT_EQ(first.summary.actions.size(), 4u);
    int battles = 0;
    for (const BattleOutcome& action : first.summary.actions) {
        SCOPED_TRACE(action.battle);
        if (action.kind != kPitchedBattle) continue;
        ++battles;
        EXPECT_NE(action.winner, kUndecided);
        EXPECT_GT(action.losses[1] + action.losses[2], 0);
    }
    EXPECT_EQ(battles, 3);
    // Nobody is left fighting once the day is over.
    for (int i = 1; i <= kDivisionCount; ++i)
        EXPECT_NE(gs.Division(i).BattleSlot, kSlotFighting) << i;
    EXPECT_EQ(first.summary.actions.back().kind, kFrenchDislodged);
    EXPECT_GT(gs.Side(kSideFrance).Casualties, 0);
    EXPECT_GT(gs.Side(kSideCoalition).Casualties, 0);
    EXPECT_EQ(gs.Header().InputMode, 1) << "the next orders phase has begun";
    const std::vector<std::string> problems = ValidateRecord(gs);
    EXPECT_TRUE(problems.empty()) << problems.front();

    const DayResult other = PlayTheDay(7);
    EXPECT_FALSE(other.state == first.state) << "another seed, another day";
}

}  // namespace
}  // namespace corvel

// The fog of war over whole seeded weeks, every corps sent at the enemy so that the armies meet:
// the record at the end of each week is fixed, byte for byte, by its checksum. Whatever way the
// visibility is worked out, who is seen, when, and what each side guesses near its cities must
// stay the same, and so must every roll drawn after it.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/scenarios/build_scenario.h"
#include "engine/scenarios/game_type_setup.h"
#include "engine/state/forces.h"
#include "engine/turn/headless_day.h"
#include "engine/turn/turn_cycle.h"
#include "movement/marching_orders.h"

namespace corvel {
namespace {

// FNV-1a over the whole record.
std::uint64_t RecordChecksum(const GameState& gs) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const std::uint8_t byte : gs.Bytes()) {
        hash ^= byte;
        hash *= 1099511628211ULL;
    }
    return hash;
}

std::uint64_t PlayWeek(int scenario, int fogLevel, std::uint32_t seed) {
    Game game;
    game.random.Seed(seed);
    EXPECT_TRUE(BuildScenario(game, scenario));
    SetUpGameType(game, GameType::FranceSolitaire, fogLevel);
    InitReportedPositions(game, true);
    test::OrderEveryCorpsOnTheEnemy(game.state);
    StartOrders(game);
    for (int day = 1; day <= 7; ++day)
        PlayDay(game);
    return RecordChecksum(game.state);
}

TEST(VisibilityWeek, TheRecordOfASeededWeekIsFixedAtEveryFogLevel) {
    const struct Case {
        int scenario;
        int fogLevel;
        std::uint32_t seed;
        std::uint64_t checksum;
    } cases[] = {
        {1, kFogNone, 11, 0xca025289774e66eaULL},
        {4, kFogHiddenEnemy, 12, 0xbb740a736b83fad3ULL},
        {4, kFogReportsOnly, 13, 0x028de6c81f845aa3ULL},
        {7, kFogHiddenEnemy, 14, 0x920139e45c30e92aULL},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlayWeek(c.scenario, c.fogLevel, c.seed), c.checksum)
            << "scenario " << c.scenario << ", fog level " << c.fogLevel;
}

}  // namespace
}  // namespace corvel

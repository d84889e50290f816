// Real positions to prove a faster scan against the plain one: seeded weeks of several
// scenarios, every corps sent at the enemy so that the armies close and meet, with a look at the
// record at the start and after each day.
#pragma once

#include <cstdint>

#include <gtest/gtest.h>

#include "engine/scenarios/build_scenario.h"
#include "engine/scenarios/game_type_setup.h"
#include "engine/state/forces.h"
#include "engine/turn/headless_day.h"
#include "engine/turn/turn_cycle.h"
#include "movement/marching_orders.h"

namespace corvel::test {

// Calls look(game, scenario, day) at the start (day 0) and after each of `days` days.
template <typename Look>
void ForEachScenarioDay(int days, Look look) {
    for (const int scenario : {1, 2, 4, 7}) {
        Game game;
        game.random.Seed(static_cast<std::uint32_t>(100 + scenario));
        ASSERT_TRUE(BuildScenario(game, scenario));
        SetUpGameType(game, GameType::FranceSolitaire, kFogHiddenEnemy);
        InitReportedPositions(game, true);
        OrderEveryCorpsOnTheEnemy(game.state);
        StartOrders(game);
        look(game, scenario, 0);
        for (int day = 1; day <= days; ++day) {
            PlayDay(game);
            look(game, scenario, day);
        }
    }
}

}  // namespace corvel::test

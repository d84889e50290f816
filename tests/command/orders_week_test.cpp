// A week of every scenario in which the player's corps are ordered every morning, as the corps
// panel orders them: the orders arrive, and the record stays sound under every fog of war.
#include <gtest/gtest.h>

#include "engine/command/compose_orders.h"
#include "engine/command/send_orders.h"
#include "engine/scenarios/build_scenario.h"
#include "engine/scenarios/game_type_setup.h"
#include "engine/state/forces.h"
#include "engine/state/record_validator.h"
#include "engine/turn/headless_day.h"
#include "engine/turn/turn_cycle.h"

namespace corvel {
namespace {

class OrdersWeek : public ::testing::TestWithParam<int> {};

// Each corps of the side is sent, by turns, towards one of the side's cities.
int OrderEveryCorps(Game& game, int day) {
    const GameState& gs = game.state;
    std::vector<int> cities;
    for (int i = 1; i <= kCityCount; ++i)
        if (gs.City(i).InUse && gs.City(i).Owner == game.viewingSide) cities.push_back(i);
    int sent = 0;
    for (int corps = 1; corps <= kCorpsCount && !cities.empty(); ++corps) {
        if (!CanOrderCorps(game, corps).empty()) continue;
        const City& city = gs.City(cities[static_cast<std::size_t>(corps + day) % cities.size()]);
        OpenCorpsPanel(game, corps);
        if (CanSetCorpsObjective(game, corps, {city.Column, city.Row}).empty())
            SetCorpsObjective(game, corps, {city.Column, city.Row});
        SetCorpsUrgency(game, corps, 1 + 2 * (day % 3));
        SetCorpsToTheGuns(game, corps, day % 2 == 0);
        std::vector<int> named;
        for (const OrderListEntry& entry : CorpsOrderList(gs, corps))
            if (entry.ticked) named.push_back(entry.division);
        if (!CanSendCorpsOrders(game, corps, named).empty()) continue;
        if (SendCorpsOrders(game, corps, day % 4 == 3, named) != 0) ++sent;
    }
    return sent;
}

TEST_P(OrdersWeek, OrdersArriveAndTheRecordStaysSound) {
    const int scenario = GetParam();
    Game game;
    game.random.Seed(static_cast<std::uint64_t>(40 + scenario));
    ASSERT_TRUE(BuildScenario(game, scenario));
    // Odd scenarios under "reports only", so that reports ride too.
    SetUpGameType(game, GameType::FranceSolitaire, scenario % 2 == 1 ? 3 : 1);
    InitReportedPositions(game, true);
    StartOrders(game);

    int sent = 0;
    int delivered = 0;
    for (int day = 1; day <= 7; ++day) {
        sent += OrderEveryCorps(game, day);
        const DaySummary summary = PlayDay(game);
        delivered += summary.ordersDelivered;
        if (day == 1) {
            EXPECT_GE(summary.ordersDelivered, sent) << "all on the first day";
        }
    }
    EXPECT_GT(sent, 7);
    EXPECT_GE(delivered, sent / 2);
    const std::vector<std::string> problems = ValidateRecord(game.state);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

INSTANTIATE_TEST_SUITE_P(AllScenarios, OrdersWeek, ::testing::Range(1, 8));

}  // namespace
}  // namespace corvel

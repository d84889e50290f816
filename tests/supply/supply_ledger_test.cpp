// A seeded fortnight of every scenario (a month of the first), played headless without orders:
// every unit of supply a side holds in its depots, wagons and corps trains is accounted for by
// the book of flows, and no count goes negative or past its cap.
#include <gtest/gtest.h>

#include "engine/scenarios/build_scenario.h"
#include "engine/scenarios/game_type_setup.h"
#include "engine/state/forces.h"
#include "engine/state/record_validator.h"
#include "engine/supply/supply_ledger.h"
#include "engine/turn/headless_day.h"
#include "engine/turn/turn_cycle.h"

namespace corvel {
namespace {

struct LedgerCase {
    int scenario;
    GameType type;
    int fog;
    int days = 14;
};

class SupplyLedgerFortnight : public ::testing::TestWithParam<LedgerCase> {};

// Counts that must never go negative or past their caps.
void ExpectCountsInRange(const GameState& gs, int day) {
    for (int c = 1; c <= kCityCount; ++c)
        EXPECT_LE(gs.City(c).Stock, 65000) << "city " << c << " on day " << day;
    for (int w = 1; w <= kWagonCount; ++w) {
        const Wagon& wagon = gs.Wagon(w);
        if (!wagon.InUse) {
            EXPECT_EQ(wagon.Nation, 0) << "wagon " << w << " left its slot blocked, day " << day;
            continue;
        }
        EXPECT_GT(wagon.Load, 0) << "wagon " << w << " on the road empty, day " << day;
        EXPECT_NE(wagon.DestIndex, 0) << "wagon " << w << " has nowhere to go, day " << day;
    }
    for (int i = 1; i <= kDivisionCount; ++i) {
        EXPECT_GE(gs.Division(i).DaysUnsupplied, 0);
        EXPECT_GE(gs.Division(i).Stragglers, 0);
    }
}

// A day of a two-player game is played half-turn by half-turn until France's closes it.
void PlayWholeDay(Game& game) {
    if (!game.state.Header().TwoPlayer) {
        PlayDay(game);
        return;
    }
    for (int half = 1; half <= 6; ++half)
        if (PlayHalfTurn(game).dayClosed) return;
    ADD_FAILURE() << "no half-turn closed the day";
}

TEST_P(SupplyLedgerFortnight, EveryUnitOfSupplyIsAccountedFor) {
    const LedgerCase& param = GetParam();
    Game game;
    game.random.Seed(1000 + param.scenario);
    ASSERT_TRUE(BuildScenario(game, param.scenario));
    SetUpGameType(game, param.type, param.fog);
    InitReportedPositions(game, true);
    game.viewingSide = ChooseViewingSide(game.state);
    StartOrders(game);
    // A two-player game begins with France's first orders, given here as none.
    if (game.state.Header().TwoPlayer) EndOrders(game);

    std::int64_t start[3];
    for (int side = 1; side <= 2; ++side)
        start[side] = HoldingsOf(game.state, side).Total();
    std::int64_t eaten = 0, columns = 0, spoiled = 0;
    for (int day = 1; day <= param.days; ++day) {
        PlayWholeDay(game);
        ExpectCountsInRange(game.state, day);
        for (int side = 1; side <= 2; ++side) {
            const std::int64_t now = HoldingsOf(game.state, side).Total();
            ASSERT_EQ(now - start[side], game.supplyLedger.Net(side))
                << "side " << side << " on day " << day;
        }
    }
    for (int side = 1; side <= 2; ++side) {
        eaten += game.supplyLedger.Amount(side, SupplyFlow::Eaten);
        columns += game.supplyLedger.Amount(side, SupplyFlow::Column);
        spoiled += game.supplyLedger.Amount(side, SupplyFlow::Spoiled);
    }
    EXPECT_GT(eaten, 0) << "the armies drew their rations";
    EXPECT_GT(columns, 0) << "the daily columns ran";
    EXPECT_GT(spoiled, 0) << "wagons travelled the roads";
    const std::vector<std::string> problems = ValidateRecord(game.state);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

INSTANTIATE_TEST_SUITE_P(AllScenarios, SupplyLedgerFortnight,
                         ::testing::Values(LedgerCase{1, GameType::FranceSolitaire, 1, 30},
                                           LedgerCase{2, GameType::CoalitionSolitaire, 2},
                                           LedgerCase{3, GameType::Hotseat, 3},
                                           LedgerCase{4, GameType::FranceSolitaire, 3},
                                           LedgerCase{5, GameType::CoalitionSolitaire, 1},
                                           LedgerCase{6, GameType::FranceSolitaire, 2},
                                           LedgerCase{7, GameType::Hotseat, 1}),
                         [](const ::testing::TestParamInfo<LedgerCase>& info) {
                             return "Scenario" + std::to_string(info.param.scenario);
                         });

}  // namespace
}  // namespace corvel

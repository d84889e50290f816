// Every force of a scenario on the march at once: the same seed plays the same bytes, the record
// stays sound, and every division's trace keeps to its arm's hours.
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "engine/scenarios/build_scenario.h"
#include "engine/scenarios/game_type_setup.h"
#include "engine/state/record_validator.h"
#include "engine/turn/headless_day.h"
#include "engine/turn/turn_cycle.h"
#include "movement/marching_orders.h"
#include "movement/trace_checks.h"

namespace corvel {
namespace {

// Where every division stands when the day's hours end and the combat phase begins: what the
// day's traces must lead to. Battles, retreats and broken corps after that move divisions
// outside the replay.
class DuskWatch : public Frontend {
  public:
    explicit DuskWatch(const GameState& gs) : gs_(gs) {}
    void SetPhaseCaption(std::string_view text) override {
        if (text != "Combat Phase" || seen_) return;
        seen_ = true;
        for (int i = 1; i <= kDivisionCount; ++i)
            dusk_[static_cast<std::size_t>(i)] = {gs_.Division(i).DivisionColumn,
                                                  gs_.Division(i).DivisionRow};
    }
    void NewDay() { seen_ = false; }
    HexPos Dusk(int i) const { return dusk_[static_cast<std::size_t>(i)]; }

  private:
    const GameState& gs_;
    bool seen_ = false;
    std::array<HexPos, kDivisionCount + 1> dusk_{};
};

// Scenario 2 of the set-up dialog, with every corps marching on the enemy's nearest city.
void StartMarch(Game& game, std::uint64_t seed) {
    game.random.Seed(seed);
    ASSERT_TRUE(BuildScenario(game, 2));
    SetUpGameType(game, GameType::FranceSolitaire, 2);
    InitReportedPositions(game, true);
    test::OrderEveryCorpsOnTheEnemy(game.state);
    // No cavalry screens, so that each arm keeps to its own hours.
    for (int i = 1; i <= kDivisionCount; ++i)
        if (game.state.Division(i).Stance == 4) game.state.Division(i).Stance = 3;
    game.viewingSide = kSideFrance;
    StartOrders(game);
}

TEST(ScenarioMarch, EveryForceMarchesSoundlyAndTheSameSeedPlaysTheSameBytes) {
    Game games[2];
    for (Game& game : games)
        StartMarch(game, 1805);
    GameState& gs = games[0].state;
    DuskWatch watch(gs);
    games[0].SetFrontend(&watch);

    std::vector<HexPos> dawn(kDivisionCount + 1);
    std::vector<HexPos> start(kDivisionCount + 1);
    for (int i = 1; i <= kDivisionCount; ++i)
        start[static_cast<std::size_t>(i)] = dawn[static_cast<std::size_t>(i)] = {
            gs.Division(i).DivisionColumn, gs.Division(i).DivisionRow};
    for (int day = 1; day <= 2; ++day) {
        SCOPED_TRACE(day);
        watch.NewDay();
        for (Game& game : games)
            PlayDay(game);
        for (int i = 1; i <= kDivisionCount; ++i) {
            const Division& d = gs.Division(i);
            if (!d.DivisionInUse) continue;
            test::ExpectSoundTrace(d, dawn[static_cast<std::size_t>(i)], true);
            EXPECT_EQ(test::TraceEnd(d, dawn[static_cast<std::size_t>(i)]), watch.Dusk(i))
                << d.DivisionName.Str() << " moved in the day's hours without a trace";
            dawn[static_cast<std::size_t>(i)] = {d.DivisionColumn, d.DivisionRow};
        }
        const std::vector<std::string> problems = ValidateRecord(gs);
        EXPECT_TRUE(problems.empty()) << problems.front();
    }
    int moved = 0;
    for (int i = 1; i <= kDivisionCount; ++i)
        moved += gs.Division(i).DivisionInUse &&
                 start[static_cast<std::size_t>(i)] !=
                     HexPos{gs.Division(i).DivisionColumn, gs.Division(i).DivisionRow};
    EXPECT_GE(moved, 40) << "most of the armies are on the move";
    EXPECT_TRUE(games[0].state == games[1].state);
}

}  // namespace
}  // namespace corvel

// A solitaire day with the history in play: the end of orders writes the computer side's file,
// and each pitched battle of the day adds the human player's plan to the battle record.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scenarios/build_scenario.h"
#include "engine/scenarios/game_type_setup.h"
#include "engine/state/forces.h"
#include "engine/turn/headless_day.h"
#include "engine/turn/turn_cycle.h"
#include "support/armies_in_contact.h"
#include "support/temp_folder.h"

namespace corvel {
namespace {

TEST(HistoryDay, TheEndOfOrdersWritesTheFileAndEveryBattleIsRecorded) {
    test::TempFolder folder;
    Game game;
    game.random.Seed(1809);
    ASSERT_TRUE(BuildScenario(game, 5));
    SetUpGameType(game, GameType::FranceSolitaire, 2);
    test::BringTheArmiesTogether(game.state);
    InitReportedPositions(game, true);
    game.savedGamesFolder = folder.path() / "SavedGames";
    StartOrders(game);
    const DaySummary day = PlayDay(game);

    const std::filesystem::path file = folder.path() / "scenarios" / "1809AIC.his";
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(std::filesystem::file_size(file), 45'753u);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "scenarios" / "1809AIF.his"));

    // The three pitched battles of this day (the fourth contact is a dislodgement).
    int pitched = 0;
    for (const BattleOutcome& action : day.actions)
        pitched += action.kind == kPitchedBattle;
    ASSERT_EQ(pitched, 3);
    const HistoryBuffer& h = *game.history;
    EXPECT_EQ(h.BattleEntryCount, 3);
    for (int i = 1; i <= 3; ++i) {
        const history::BattlePlanEntry& entry = h.BattlePlans[static_cast<std::size_t>(i)];
        EXPECT_TRUE(entry.BattleEntrySide == 1 || entry.BattleEntrySide == 2) << i;
        EXPECT_GE(entry.BattleEntryPlan, 1) << i;
        EXPECT_LE(entry.BattleEntryPlan, 9) << i;
    }
    EXPECT_EQ(h.BattlePlans[4].BattleEntryPlan, 0);
}

}  // namespace
}  // namespace corvel

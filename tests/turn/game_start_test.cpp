// Taking up a game: a new game and the same game read back from its file play alike, a loaded
// game opens for the right side with its waiting notices, and the first day's situation is
// brought up to date before the first orders.
#include <gtest/gtest.h>

#include "engine/admin/reports.h"
#include "engine/scenarios/build_scenario.h"
#include "engine/scenarios/game_type_setup.h"
#include "engine/state/forces.h"
#include "engine/state/record_io.h"
#include "engine/turn/game_start.h"
#include "engine/turn/headless_day.h"
#include "support/record_fixtures.h"
#include "support/recording_frontend.h"
#include "support/temp_folder.h"

namespace corvel {
namespace {

// A scenario as the set-up dialog builds it, not yet taken up.
void BuildNewGame(Game& game, int scenario, int fog, GameType type) {
    ASSERT_TRUE(BuildScenario(game, scenario));
    ApplyCampaignOption(game.state, false);
    InitReportedPositions(game, true);
    SetUpGameType(game, type, fog);
}

// The window starts a new game from the record it has just built; corvel-cli writes that record
// with `new` and plays it with `run`. With the same seed both must play the same game.
TEST(GameStart, ANewGameAndItsFileReadBackPlayAlike) {
    const struct {
        int scenario;
        int fog;
        GameType type;
    } cases[] = {
        {1, 3, GameType::FranceSolitaire},
        {5, 3, GameType::CoalitionSolitaire},
        {4, 2, GameType::FranceSolitaire},
    };
    test::TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE("scenario " + std::to_string(c.scenario) + ", fog " + std::to_string(c.fog));
        Game inWindow;
        inWindow.random.Seed(77);
        BuildNewGame(inWindow, c.scenario, c.fog, c.type);
        ASSERT_EQ(WriteRecord(inWindow.state, folder / "new.adx"), "");
        StartGame(inWindow, GameOrigin::NewScenario);

        Game fromFile;
        RecordRead read = LoadGameFile(folder / "new.adx");
        ASSERT_TRUE(read.state) << read.error;
        fromFile.state = std::move(*read.state);
        fromFile.random.Seed(77);
        StartGame(fromFile, GameOrigin::Loaded);
        EXPECT_EQ(fromFile.viewingSide, inWindow.viewingSide);

        for (int day = 1; day <= 2; ++day) {
            PlayDay(inWindow);
            PlayDay(fromFile);
        }
        EXPECT_TRUE(inWindow.state == fromFile.state);
        EXPECT_EQ(inWindow.random.R(1'000'000), fromFile.random.R(1'000'000));
    }
}

class LoadedGame : public ::testing::Test {
  protected:
    LoadedGame() : game(&ui) {
        game.state = test::CraftedRecord();
        GameState& gs = game.state;
        gs.Side(2).HumanPlayed = 1;  // both sides played by a person: the Coalition's window
        gs.Side(1).HumanPlayed = 1;
        // A Coalition brigade beside the French division, which nobody has seen yet.
        Division& enemy = gs.Division(2);
        enemy.DivisionInUse = 1;
        enemy.DivisionSide = 2;
        enemy.DivisionNation = 3;
        enemy.DivisionArmy = 2;
        enemy.DivisionColumn = 6;
        enemy.DivisionRow = 10;
        enemy.OwnShownColumn = 6;
        enemy.OwnShownRow = 10;
        enemy.UnitType = 1;
        enemy.Strength = 4;
        enemy.Morale = 10;
        game.hour = 17;  // left over from a game played before in the same window
        game.random.Seed(3);
        Waiting(kSideCoalition, 4, "Notice for the Coalition");
        Waiting(kSideFrance, 4, "Notice for France");
    }
    void Waiting(int side, int hour, const char* text) {
        game.hour = hour;
        AddReport(game, side, text);
        game.hour = 17;
    }

    test::RecordingFrontend ui;
    Game game;
};

TEST_F(LoadedGame, OpensForItsSideWithTheNoticesThatWaitedAndTheDayUpToDate) {
    StartGame(game, GameOrigin::Loaded);
    const GameState& gs = game.state;
    EXPECT_EQ(game.viewingSide, kSideCoalition);
    EXPECT_EQ(ui.notices, std::vector<std::string>{"Notice for the Coalition"});
    EXPECT_EQ(FindReport(gs, kSideFrance, 4), 2) << "France's notice waits for France";
    EXPECT_EQ(gs.Header().InputMode, 1);
    EXPECT_EQ(ui.captions.back(), "Orders Phase");
    EXPECT_EQ(ui.dateText, "October 4, 1805 (October 24, 1805)");
    EXPECT_EQ(gs.Corps(1).InfantryStrength, 11) << "totals recomputed";
    EXPECT_EQ(gs.Hex(6, 10).StackCount, 1) << "stacks rebuilt";
    // Visibility is recomputed at start-up only on a scenario's first day.
    EXPECT_EQ(gs.Division(2).Spotted, 0);
    EXPECT_EQ(game.hour, 0);
}

TEST_F(LoadedGame, OnTheFirstDayVisibilityIsRecomputed) {
    game.state.Header().DaysElapsed = 0;
    StartGame(game, GameOrigin::Loaded);
    EXPECT_EQ(game.state.Division(1).Spotted, 1);
    EXPECT_EQ(game.state.Division(2).Spotted, 1);
}

TEST_F(LoadedGame, OffGameResultsComeBeforeTheOrdersPhase) {
    game.state.Header().OffGameResultsPending = 1;
    game.state.Header().InputMode = 2;
    StartGame(game, GameOrigin::Loaded);
    EXPECT_EQ(game.state.Header().InputMode, 2) << "no orders phase yet";
    EXPECT_TRUE(ui.notices.empty());
    EXPECT_EQ(FindReport(game.state, kSideCoalition, 4), 1);
    EXPECT_EQ(game.state.Corps(1).InfantryStrength, 11) << "the situation is still brought up";
}

}  // namespace
}  // namespace corvel

// The day as the window and corvel-cli run it: phases in order, the calendar, rest days, the
// replay's 24 hours and the notices that reach each side.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/admin/calendar.h"
#include "engine/admin/reports.h"
#include "engine/admin/weather.h"
#include "engine/turn/headless_day.h"
#include "engine/turn/replay.h"
#include "engine/turn/turn_cycle.h"
#include "support/record_fixtures.h"
#include "support/recording_frontend.h"
#include "support/temp_folder.h"

namespace corvel {
namespace {

// The replay's 24 hours and the tick that closes the day.
constexpr int kReplayTicks = 25;

// Ticks the replay to the end of the day and returns the closing tick. A day that would not
// close fails the test instead of hanging it.
ReplayTick FinishReplay(Game& game) {
    for (int tick = 1; tick <= kReplayTicks; ++tick) {
        const ReplayTick result = PlaybackTick(game);
        if (result != ReplayTick::Still && result != ReplayTick::Moving) return result;
    }
    ADD_FAILURE() << "the replay did not end after " << kReplayTicks << " ticks";
    return ReplayTick::Still;
}

class TurnCycle : public ::testing::Test {
  protected:
    TurnCycle() : game(&ui) {
        game.state = test::CraftedRecord();
        game.state.Header().FogLevel = 1;
        game.state.Header().GroundDryness = 9;
        game.state.Header().Weather = 1;
        game.random.Seed(5);
        game.viewingSide = ChooseViewingSide(game.state);
    }
    test::RecordingFrontend ui;
    Game game;
};

TEST_F(TurnCycle, AWeekAdvancesTheCalendarAndRunsThePhasesInOrder) {
    StartOrders(game);
    EXPECT_EQ(game.viewingSide, kSideFrance);
    EXPECT_TRUE(ui.Shown(PanelButton::EndOrders));
    EXPECT_EQ(game.mode, InteractionMode::Orders);
    EXPECT_EQ(ui.dateText, "October 4, 1805 (October 24, 1805)");

    for (int day = 1; day <= 7; ++day) {
        ui.captions.clear();
        const DaySummary summary = PlayDay(game);
        EXPECT_EQ(summary.date, MakeDate(1805, 10, 4 + day));
        EXPECT_EQ(ui.captions,
                  (std::vector<std::string>{"Movement Phase", "Combat Phase", "Admin Phase",
                                            "Supply Phase", "Orders Phase"}));
        EXPECT_TRUE(ui.Shown(PanelButton::EndOrders)) << "day " << day;
        EXPECT_FALSE(ui.Shown(PanelButton::Playback)) << "day " << day;
    }
    const Header& h = game.state.Header();
    EXPECT_EQ(h.TurnNumber, 3 + 7);
    EXPECT_EQ(h.DaysElapsed, 2 + 7);
    EXPECT_EQ(h.CurrentDate, MakeDate(1805, 10, 11));
    EXPECT_EQ(h.InputMode, 1);
    EXPECT_EQ(h.OrdersEnded, 0);
}

// A two-player game opens for the side whose half-turn the record holds: at a hand-over the step
// says whose, in an orders phase the orders say whose, whatever step led to them. A solitaire
// game opens for the side the person plays.
TEST(ViewingSide, ASavedGameOpensForTheSideWhoseTurnItIs) {
    GameState gs = test::CraftedRecord();
    gs.Header().TwoPlayer = 1;
    gs.Header().ByEmail = 1;
    gs.Side(kSideCoalition).HumanPlayed = 1;
    gs.Header().OrdersEnded = 1;
    const int sideAtStep[] = {kSideCoalition, kSideFrance, kSideCoalition, kSideFrance,
                              kSideCoalition};
    for (int step = 2; step <= 6; ++step) {
        gs.Header().ExchangeStep = static_cast<std::int16_t>(step);
        EXPECT_EQ(ChooseViewingSide(gs), sideAtStep[step - 2]) << "exchange step " << step;
    }
    // Saved in France's orders after her replay: France's, though the next step is the
    // Coalition's.
    gs.Header().OrdersEnded = 0;
    gs.Header().ExchangeStep = 4;
    gs.Header().PlaybackStep = 1;
    EXPECT_EQ(ChooseViewingSide(gs), kSideFrance);
    gs.Header().PlaybackStep = 2;
    EXPECT_EQ(ChooseViewingSide(gs), kSideCoalition);

    gs.Header().TwoPlayer = 0;
    gs.Header().ByEmail = 0;
    gs.Header().ExchangeStep = 2;
    gs.Side(kSideFrance).HumanPlayed = 0;
    EXPECT_EQ(ChooseViewingSide(gs), kSideCoalition);
    gs.Side(kSideFrance).HumanPlayed = 1;
    gs.Side(kSideCoalition).HumanPlayed = 0;
    EXPECT_EQ(ChooseViewingSide(gs), kSideFrance);
}

TEST_F(TurnCycle, TheOrdersPhaseResetsOnlyTheViewingSidesComposedOrders) {
    GameState& gs = game.state;
    // A Coalition corps of one division beside the French one, both with orders composed.
    gs.Corps(2) = gs.Corps(1);
    gs.Corps(2).CorpsSide = kSideCoalition;
    gs.Corps(2).CorpsArmy = 2;
    gs.Division(2) = gs.Division(1);
    gs.Division(2).DivisionSide = kSideCoalition;
    gs.Division(2).DivisionArmy = 2;
    gs.Division(2).DivisionCorps = 2;
    for (const int i : {1, 2}) {
        Division& d = gs.Division(i);
        d.NewStance = 3;
        d.NewMarchUrgency = 2;
        d.NewTask = 1;
        d.DivNewObjectiveColumn = 30;
        d.DivNewObjectiveRow = 5;
        Corps& corps = gs.Corps(i);
        corps.NewStance = 3;
        corps.NewMarchUrgency = 2;
        corps.OrderedSupplySource = 7;
        corps.NewObjectiveColumn = 30;
        corps.NewObjectiveRow = 5;
        corps.RestDayOrdered = 1;
        corps.ToTheGunsOrdered = 1;
    }
    game.viewingSide = kSideCoalition;
    StartOrders(game);

    const Division& austrian = gs.Division(2);
    EXPECT_EQ(austrian.NewStance, 255);
    EXPECT_EQ(austrian.NewMarchUrgency, 255);
    EXPECT_EQ(austrian.NewTask, 255);
    EXPECT_EQ(austrian.DivNewObjectiveColumn, 255);
    EXPECT_EQ(austrian.DivNewObjectiveRow, 255);
    const Corps& austrianCorps = gs.Corps(2);
    EXPECT_EQ(austrianCorps.NewStance, 255);
    EXPECT_EQ(austrianCorps.NewMarchUrgency, 255);
    EXPECT_EQ(austrianCorps.OrderedSupplySource,
              0);  // "no change": 255 would ask for the army line
    EXPECT_EQ(austrianCorps.NewObjectiveColumn, 255);
    EXPECT_EQ(austrianCorps.NewObjectiveRow, 255);
    EXPECT_EQ(austrianCorps.RestDayOrdered, 0);
    EXPECT_EQ(austrianCorps.ToTheGunsOrdered, 0);

    // France's orders wait for her own orders phase.
    const Division& french = gs.Division(1);
    EXPECT_EQ(french.NewStance, 3);
    EXPECT_EQ(french.NewMarchUrgency, 2);
    EXPECT_EQ(french.NewTask, 1);
    EXPECT_EQ(french.DivNewObjectiveColumn, 30);
    EXPECT_EQ(french.DivNewObjectiveRow, 5);
    const Corps& frenchCorps = gs.Corps(1);
    EXPECT_EQ(frenchCorps.NewStance, 3);
    EXPECT_EQ(frenchCorps.NewMarchUrgency, 2);
    EXPECT_EQ(frenchCorps.OrderedSupplySource, 7);
    EXPECT_EQ(frenchCorps.NewObjectiveColumn, 30);
    EXPECT_EQ(frenchCorps.NewObjectiveRow, 5);
    EXPECT_EQ(frenchCorps.RestDayOrdered, 1);
    EXPECT_EQ(frenchCorps.ToTheGunsOrdered, 1);
}

TEST_F(TurnCycle, TheReplayShowsTwentyFourHoursEvenWhenNothingMoves) {
    StartOrders(game);
    EndOrders(game);
    EXPECT_TRUE(ui.Shown(PanelButton::Playback));
    EXPECT_FALSE(ui.Shown(PanelButton::EndOrders));
    EXPECT_EQ(game.state.Header().ExchangeStep, 3);

    const Date date = game.state.Header().CurrentDate;
    EndOrders(game);
    EXPECT_EQ(game.state.Header().CurrentDate, date) << "a second end of orders processes nothing";

    StartPlayback(game);
    EXPECT_FALSE(ui.Shown(PanelButton::Playback));
    EXPECT_EQ(game.state.Header().PlaybackStep, 3);
    int ticks = 0;
    ReplayTick tick = ReplayTick::Still;
    while (ticks < kReplayTicks &&
           ((tick = PlaybackTick(game)) == ReplayTick::Still || tick == ReplayTick::Moving)) {
        ++ticks;
        EXPECT_EQ(tick, ReplayTick::Still) << "no trace, no movement";
        EXPECT_EQ(ui.progress, ticks);
    }
    EXPECT_EQ(ticks, 24);
    EXPECT_EQ(tick, ReplayTick::DayOver);
    EXPECT_EQ(game.state.Header().PlaybackStep, 1);
    EXPECT_EQ(game.state.Header().ExchangeStep, 4);
    EXPECT_TRUE(ui.Shown(PanelButton::EndOrders));
}

TEST_F(TurnCycle, TheReplayMovesOwnForcesAlongTheirTracesAndShowsOnlySeenEnemies) {
    GameState& gs = game.state;
    Division& own = gs.Division(1);
    Division& enemy = gs.Division(2);
    enemy = own;
    enemy.DivisionSide = kSideCoalition;
    enemy.EnemyShownColumn = 30;
    enemy.EnemyShownRow = 5;
    StartOrders(game);
    EndOrders(game);
    // Traces as movement writes them: the own division steps in hour 3, the enemy in hours 3
    // (unseen) and 5 (seen).
    own.DivisionTrace[3] = TraceEntry{6, 9, 2, 7, 9, 1};
    enemy.DivisionTrace[3] = TraceEntry{30, 5, 4, 30, 6, 0};
    enemy.DivisionTrace[5] = TraceEntry{30, 6, 4, 30, 7, 1};
    enemy.StepSeen[5] = 1;

    StartPlayback(game);
    std::vector<ReplayTick> ticks;
    for (int hour = 1; hour <= 5; ++hour)
        ticks.push_back(PlaybackTick(game));
    EXPECT_EQ(ticks,
              (std::vector<ReplayTick>{ReplayTick::Still, ReplayTick::Still, ReplayTick::Moving,
                                       ReplayTick::Still, ReplayTick::Moving}));
    EXPECT_EQ(own.OwnShownColumn, 7);
    EXPECT_EQ(enemy.EnemyShownRow, 7) << "seen in hour 5 at its hour-5 hex";
    EXPECT_EQ(enemy.ShownThisTurn, 1);
}

TEST_F(TurnCycle, NoticesReachTheirSideAtTheirHour) {
    GameState& gs = game.state;
    gs.Corps(1).RestOrdered = 1;
    gs.Side(kSideFrance).HumanPlayed = 1;
    StartOrders(game);
    EndOrders(game);
    // The rest day begins at hour 8 and is told to the viewing side then; the weather of the
    // admin phase reaches both sides with the stamp of the end of the day.
    EXPECT_EQ(gs.Corps(1).RestingToday, 1);
    EXPECT_EQ(gs.Corps(1).RestOrdered, 0);
    const int rest = FindReport(gs, kSideFrance, 8);
    ASSERT_NE(rest, 0);
    EXPECT_EQ(gs.Report(rest).ReportText.Str(), "IV Corps under Soult is resting.");

    StartPlayback(game);
    for (int hour = 1; hour <= 8; ++hour)
        PlaybackTick(game);
    EXPECT_EQ(ui.notices, std::vector<std::string>{"IV Corps under Soult is resting."});
    EXPECT_EQ(FindReport(gs, kSideFrance, 8), 0) << "a shown notice is deleted";

    ASSERT_EQ(FinishReplay(game), ReplayTick::DayOver);
    const std::string weather = "Weather is " + std::string(WeatherWord(gs.Header().Weather));
    EXPECT_EQ(gs.Report(FindReport(gs, kSideFrance, 25)).ReportText.Str(), weather);
    EXPECT_EQ(gs.Report(FindReport(gs, kSideCoalition, 25)).ReportText.Str(), weather);
}

TEST_F(TurnCycle, WhatHappenedBeforeTheFirstHourOpensTheReplay) {
    game.state.Side(kSideFrance).HumanPlayed = 1;
    StartOrders(game);
    EndOrders(game);
    // Arrivals and a declaration of war are told before the hours of the day begin.
    game.hour = 0;
    AddReport(game, kSideFrance, "War has been declared");
    StartPlayback(game);
    PlaybackTick(game);
    EXPECT_EQ(ui.notices, std::vector<std::string>{"War has been declared"});
    EXPECT_EQ(FindReport(game.state, kSideFrance, 0), 0);
}

TEST_F(TurnCycle, NoticesForAComputerSideAreDeletedUnseen) {
    game.state.Side(kSideFrance).HumanPlayed = 0;
    game.hour = 3;
    AddReport(game, kSideFrance, "Davout has arrived");
    ShowNoticesOfHour(game, 3);
    EXPECT_TRUE(ui.notices.empty());
    EXPECT_EQ(FindReport(game.state, kSideFrance, 3), 0);
}

TEST_F(TurnCycle, UnderReportsOnlyNoBattlePlansFollowTheReplay) {
    GameState& gs = game.state;
    // An Austrian division as strong as St-Hilaire in his hex: a pitched battle every day.
    const Division stHilaire = gs.Division(1);
    const auto meet = [&gs, stHilaire] {
        gs.Division(1) = stHilaire;
        gs.Division(2) = stHilaire;
        gs.Division(2).DivisionSide = kSideCoalition;
        gs.Division(2).DivisionArmy = 2;
        gs.Division(2).DivisionCorps = 0;
    };
    gs.Header().FogLevel = 3;
    meet();
    StartOrders(game);
    EndOrders(game);
    StartPlayback(game);
    EXPECT_EQ(FinishReplay(game), ReplayTick::DayOver);
    EXPECT_EQ(gs.Header().PendingBattles, 0);
    EXPECT_NE(gs.Battle(1).Winner, 0) << "the battle was fought at once";

    gs.Header().FogLevel = 2;
    meet();
    EndOrders(game);
    StartPlayback(game);
    EXPECT_EQ(FinishReplay(game), ReplayTick::BattlesPending);
    EXPECT_EQ(gs.Header().PendingBattles, 1);
    EXPECT_EQ(gs.Header().PlaybackStep, 5);
    EXPECT_EQ(gs.Battle(1).Winner, 0) << "the battle waits for its plans";
}

TEST_F(TurnCycle, MudSwapsTheMapPictureOnlyWhenTheGroundChanges) {
    GameState& gs = game.state;
    gs.Header().CurrentDate = MakeDate(1805, 3, 10);
    gs.Header().Weather = 2;
    gs.Header().GroundDryness = 4;
    // Rain on rain in March: the ground turns to mud within a few days and the picture follows.
    for (int day = 0; day < 20 && ui.mapPictures.empty(); ++day) {
        const bool wasMuddy = GroundIsMuddy(gs);
        EndOfTurn(game);
        if (GroundIsMuddy(gs) == wasMuddy) {
            EXPECT_TRUE(ui.mapPictures.empty());
        }
    }
    ASSERT_EQ(ui.mapPictures.size(), 1u);
    EXPECT_EQ(ui.mapPictures.front(), MapPicture::Mud);
}

TEST_F(TurnCycle, EndOfOrdersWritesTheAutosaveOfASolitaireGame) {
    test::TempFolder folder;
    game.savedGamesFolder = folder.path() / "SavedGames";
    StartOrders(game);
    EndOrders(game);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "SavedGames" / "Autosave3F.ADX"));
    EXPECT_TRUE(ui.messages.empty());

    // The next day, played by the Coalition: its own letter.
    StartPlayback(game);
    ASSERT_EQ(FinishReplay(game), ReplayTick::DayOver);
    game.state.Side(kSideFrance).HumanPlayed = 0;
    game.state.Side(kSideCoalition).HumanPlayed = 1;
    game.viewingSide = kSideCoalition;
    EndOrders(game);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "SavedGames" / "Autosave4C.ADX"));
}

// In a two-player game France's orders are handed over without moving the day, and the
// Coalition's move it; neither writes an autosave.
TEST_F(TurnCycle, TwoPlayerGamesWriteNoAutosave) {
    test::TempFolder folder;
    game.savedGamesFolder = folder.path() / "SavedGames";
    GameState& gs = game.state;
    gs.Side(kSideCoalition).HumanPlayed = 1;
    gs.Header().TwoPlayer = 1;  // hotseat
    gs.Header().PlaybackStep = 1;
    StartOrders(game);
    EndOrders(game);
    EXPECT_EQ(gs.Header().TurnNumber, 3) << "France's orders do not move the day";
    EXPECT_EQ(gs.Header().ExchangeStep, 4);
    EXPECT_EQ(game.viewingSide, 0);

    gs.Header().ByEmail = 1;
    gs.Header().OrdersEnded = 0;
    gs.Header().PlaybackStep = 2;
    game.viewingSide = kSideCoalition;
    StartOrders(game);
    EndOrders(game);
    EXPECT_EQ(gs.Header().TurnNumber, 4) << "the Coalition's orders move it";
    EXPECT_EQ(gs.Header().ExchangeStep, 3);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "SavedGames"));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(TurnCycle, AGameThatHasEndedStartsNoFurtherOrders) {
    StartOrders(game);
    EndOrders(game);
    // The day just played was the scenario's last.
    game.state.Header().EndDate = game.state.Header().CurrentDate;
    StartPlayback(game);
    EXPECT_EQ(FinishReplay(game), ReplayTick::DayOver);
    EXPECT_EQ(ui.endOfGame, 1);
    EXPECT_FALSE(ui.Shown(PanelButton::EndOrders));
    EXPECT_EQ(std::count(ui.captions.begin(), ui.captions.end(), "Admin Phase"), 0);
}

}  // namespace
}  // namespace corvel

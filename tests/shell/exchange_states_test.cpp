// Two-player games as one state machine: every state a record can hold has one side to play and
// one way forward; a walk through whole hotseat days by the engine calls the window makes goes
// from state to state as the table says, with one admin phase per day; and the faults of the old
// hand-over (a side resuming as the other, a password chosen twice, a day closed twice or never,
// a battle replay that leads nowhere, a game that ends unseen) stay mended.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/admin/reports.h"
#include "engine/combat/battle_plans.h"
#include "engine/scenarios/build_scenario.h"
#include "engine/scenarios/game_type_setup.h"
#include "engine/shell/exchange_files.h"
#include "engine/shell/exchange_states.h"
#include "engine/shell/passwords.h"
#include "engine/state/forces.h"
#include "engine/state/record_io.h"
#include "engine/turn/game_start.h"
#include "engine/turn/headless_day.h"
#include "engine/turn/replay.h"
#include "engine/turn/turn_cycle.h"
#include "support/armies_in_contact.h"
#include "support/record_fixtures.h"
#include "support/recording_frontend.h"
#include "support/temp_folder.h"

namespace corvel {
namespace {

using State = ExchangeState;

constexpr const char* kFrancePassword = "Ney1";
constexpr const char* kCoalitionPassword = "Karl2";

// A two-player record in the state the fields give.
GameState RecordAt(int ordersEnded, int exchangeStep, int playbackStep) {
    GameState gs = test::CraftedRecord();
    Header& h = gs.Header();
    h.TwoPlayer = 1;
    h.OrdersEnded = static_cast<std::uint8_t>(ordersEnded);
    h.ExchangeStep = static_cast<std::int16_t>(exchangeStep);
    h.PlaybackStep = static_cast<std::int16_t>(playbackStep);
    gs.Side(kSideFrance).SetPassword(kFrancePassword);
    gs.Side(kSideFrance).PasswordSet = 1;
    return gs;
}

TEST(ExchangeStates, EveryRecordStateHasOneSideAndOnePassword) {
    const struct {
        int ordersEnded, exchangeStep, playbackStep;
        State state;
        int side;
    } cases[] = {
        {0, 1, 0, State::NewGame, kSideFrance},
        // France's orders whatever the step that led to them: an e-mail file saved in France's
        // orders after her replay (step 4 in the old hand-over) is France's.
        {0, 1, 1, State::FranceOrders, kSideFrance},
        {0, 4, 1, State::FranceOrders, kSideFrance},
        {0, 5, 1, State::FranceOrders, kSideFrance},
        {0, 2, 2, State::CoalitionOrders, kSideCoalition},
        {0, 6, 2, State::CoalitionOrders, kSideCoalition},
        {1, 2, 1, State::CoalitionFirstOrders, kSideCoalition},
        {1, 3, 2, State::FranceReplay, kSideFrance},
        {1, 4, 1, State::CoalitionReplay, kSideCoalition},
        {1, 5, 6, State::FranceBattleReplay, kSideFrance},
        {1, 6, 1, State::CoalitionBattleReplay, kSideCoalition},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(RowOf(c.state).enumName);
        const GameState gs = RecordAt(c.ordersEnded, c.exchangeStep, c.playbackStep);
        EXPECT_EQ(ExchangeStateOf(gs), c.state);
        EXPECT_EQ(SideToPlay(gs), c.side);
        EXPECT_EQ(CanTakeUp(gs), "");
        // France chose hers at the set-up; the Coalition has none yet.
        EXPECT_EQ(PasswordToAsk(gs),
                  c.side == kSideFrance ? PasswordAsk::Check : PasswordAsk::Choose);
    }

    GameState offGame = RecordAt(1, 5, 6);
    offGame.Header().OffGameResultsPending = 1;
    EXPECT_EQ(ExchangeStateOf(offGame), State::OffGameResults);
    GameState over = RecordAt(1, 4, 1);
    over.Header().GameOver = 1;
    EXPECT_EQ(ExchangeStateOf(over), State::GameOver);
    EXPECT_EQ(SideToPlay(over), 0);
    EXPECT_EQ(PasswordToAsk(over), PasswordAsk::None);
    EXPECT_EQ(ExchangeStateOf(test::CraftedRecord()), State::Solitaire);
}

TEST(ExchangeStates, APasswordOnceChosenIsAskedForAndNeverChosenAgain) {
    // The Coalition saved its first orders: its password is asked for, not chosen anew.
    GameState gs = RecordAt(0, 2, 2);
    gs.Side(kSideCoalition).SetPassword(kCoalitionPassword);
    gs.Side(kSideCoalition).PasswordSet = 1;
    EXPECT_EQ(PasswordToAsk(gs), PasswordAsk::Check);
    gs.Header().OrdersEnded = 1;  // the first hand-over to the Coalition, its password set
    EXPECT_EQ(ExchangeStateOf(gs), State::CoalitionFirstOrders);
    EXPECT_EQ(PasswordToAsk(gs), PasswordAsk::Check);
}

TEST(ExchangeStates, CombinationsNoStepLeavesAreRefused) {
    const struct {
        int ordersEnded, exchangeStep, playbackStep;
    } cases[] = {{1, 0, 0}, {1, 1, 1}, {0, 3, 0}, {0, 1, 3}, {0, 1, 6}, {0, 4, 5}};
    for (const auto& c : cases) {
        const GameState gs = RecordAt(c.ordersEnded, c.exchangeStep, c.playbackStep);
        EXPECT_EQ(ExchangeStateOf(gs), State::Unknown);
        EXPECT_EQ(SideToPlay(gs), 0);
        EXPECT_NE(CanTakeUp(gs).find("at no step it can go on from"), std::string::npos)
            << c.ordersEnded << " " << c.exchangeStep << " " << c.playbackStep;
    }
}

// The next states the table allows from each state: what a half-turn may hand over to.
const std::map<State, std::set<State>> kForward = {
    {State::NewGame, {State::CoalitionFirstOrders}},
    {State::FranceOrders,
     {State::CoalitionFirstOrders, State::CoalitionReplay, State::CoalitionBattleReplay}},
    {State::CoalitionOrders, {State::FranceReplay}},
    {State::CoalitionFirstOrders, {State::FranceReplay}},
    {State::FranceReplay, {State::CoalitionReplay, State::GameOver}},
    {State::CoalitionReplay,
     {State::FranceBattleReplay, State::OffGameResults, State::FranceReplay}},
    {State::FranceBattleReplay, {State::CoalitionBattleReplay, State::GameOver}},
    {State::CoalitionBattleReplay, {State::FranceReplay}},
    {State::OffGameResults, {State::FranceBattleReplay}},
};

int Count(const std::vector<std::string>& texts, std::string_view text) {
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

// A hotseat game of scenario 5 with the armies placed together, so that the first day moved
// brings battles; taken up by the engine calls every front end makes.
class HotseatWalk : public ::testing::Test {
  protected:
    HotseatWalk() : game(&ui) {
        game.random.Seed(1809);
        EXPECT_TRUE(BuildScenario(game, 5));
        InitReportedPositions(game, true);
        SetUpGameType(game, GameType::Hotseat, 2, kFrancePassword);
        test::BringTheArmiesTogether(game.state);
        // Decisive marks the battles cannot reach and no supply base to lose (the Coalition
        // takes Ulm on the second day), so that the game runs to its end date.
        game.state.Ledger().DecisiveFrance = 1000;
        game.state.Ledger().DecisiveCoalition = -1000;
        game.state.Army(kSideFrance).BaseColumn = 0;
        game.state.Army(kSideFrance).BaseRow = 0;
        StartGame(game, GameOrigin::NewScenario);
    }

    // The password of the side to play, as the hand-over screen asks it.
    void GivePassword() {
        const int side = SideToPlay(game.state);
        if (PasswordToAsk(game.state) == PasswordAsk::Choose)
            SetPassword(game, side, kCoalitionPassword);
        else
            ASSERT_TRUE(CheckPassword(game.state, side,
                                      side == kSideFrance ? kFrancePassword : kCoalitionPassword));
    }

    // Admin phases so far: each runs its weather, once.
    int AdminPhases() const { return Count(ui.captions, "Admin Phase"); }

    test::RecordingFrontend ui;
    Game game;
};

TEST_F(HotseatWalk, EveryHandOverFollowsTheTableWithOneAdminPhasePerDay) {
    // The game ends at the close of its sixth day.
    game.state.Header().EndDate = MakeDate(1809, 4, 15);
    // The first half-turn began with the set-up: France's orders.
    ASSERT_EQ(game.viewingSide, kSideFrance);
    ASSERT_EQ(game.state.Header().InputMode, 1);
    EndOrders(game);

    std::set<State> seen = {State::NewGame};
    State state = State::CoalitionFirstOrders;
    int handOvers = 1;
    int battleDays = 0;
    for (int halfTurn = 1; halfTurn <= 60 && state != State::GameOver; ++halfTurn) {
        SCOPED_TRACE(std::string(RowOf(state).enumName) + " in half-turn " +
                     std::to_string(halfTurn));
        ASSERT_EQ(ExchangeStateOf(game.state), state);
        ASSERT_EQ(game.viewingSide, 0) << "the map is hidden at a hand-over";
        ASSERT_EQ(game.state.Header().HandOvers, handOvers);
        seen.insert(state);
        // Every day moved before the one France is about to watch has closed exactly once.
        if (state == State::FranceReplay) {
            EXPECT_EQ(AdminPhases(), game.state.Header().TurnNumber - 2);
        }
        if (state == State::FranceBattleReplay) ++battleDays;

        GivePassword();
        const HalfTurnSummary summary = PlayHalfTurn(game);
        EXPECT_EQ(summary.side, RowOf(state).side);
        const State next = ExchangeStateOf(game.state);
        EXPECT_TRUE(kForward.at(state).count(next)) << "to " << RowOf(next).enumName;
        EXPECT_EQ(CanTakeUp(game.state), "");
        state = next;
        ++handOvers;
    }
    ASSERT_EQ(state, State::GameOver);
    EXPECT_EQ(game.state.Header().HandOvers, handOvers);
    for (const State s : {State::CoalitionFirstOrders, State::FranceReplay, State::CoalitionReplay,
                          State::FranceBattleReplay, State::CoalitionBattleReplay})
        EXPECT_TRUE(seen.count(s)) << RowOf(s).enumName;
    EXPECT_GE(battleDays, 1);
    // Six days moved, six closed: five by the admin phase, the last by the end of the game.
    EXPECT_EQ(game.state.Header().DaysElapsed, 6);
    EXPECT_EQ(AdminPhases(), 5);
    EXPECT_EQ(ui.endOfGame, 1) << "France saw the verdict as the game ended";

    // The Coalition takes up the ended game: no password, the verdict.
    EXPECT_EQ(PasswordToAsk(game.state), PasswordAsk::None);
    EXPECT_EQ(PlayHalfTurn(game).end, HalfTurnStep::GameOver);
    EXPECT_EQ(ui.endOfGame, 2);
    EXPECT_EQ(game.viewingSide, kSideCoalition);
}

TEST_F(HotseatWalk, OrdersSavedAndLoadedMidHalfTurnGoOnForTheSameSide) {
    test::TempFolder folder;
    // Saves the record in the orders phase, loads it, and takes it up as the window would.
    const auto saveAndLoad = [&](State expected, int side) {
        ASSERT_EQ(game.state.Header().InputMode, 1);
        ASSERT_EQ(SaveGame(game, folder / "orders.adx"), "");
        RecordRead read = LoadGameFile(folder / "orders.adx");
        ASSERT_TRUE(read.state) << read.error;
        game.state = std::move(*read.state);
        StartGame(game, GameOrigin::Loaded);
        ASSERT_EQ(ExchangeStateOf(game.state), expected);
        ASSERT_EQ(SideToPlay(game.state), side);
        ASSERT_EQ(PasswordToAsk(game.state), PasswordAsk::Check);
        EXPECT_EQ(game.viewingSide, 0) << "hidden until the password";
        GivePassword();
        ASSERT_EQ(BeginHalfTurn(game), HalfTurnStep::Orders);
        EXPECT_EQ(game.viewingSide, side);
    };
    saveAndLoad(State::FranceOrders, kSideFrance);  // the new game's first orders
    EndOrders(game);
    GivePassword();
    ASSERT_EQ(BeginHalfTurn(game), HalfTurnStep::Orders);
    saveAndLoad(State::CoalitionOrders, kSideCoalition);  // the Coalition's first orders
    EndOrders(game);
    EXPECT_EQ(ExchangeStateOf(game.state), State::FranceReplay);
    EXPECT_EQ(game.state.Header().DaysElapsed, 1);
}

// France sends a battle to the table; the Coalition must follow; the battle is left for its
// result, the file is the off-game one, and once the result is in France watches the others.
TEST_F(HotseatWalk, ABattleSentToTheTableWaitsForItsResultThenTheReplayGoesToFrance) {
    EndOrders(game);
    GivePassword();
    ASSERT_EQ(PlayHalfTurn(game).end, HalfTurnStep::HandOver);  // the Coalition's first orders
    ASSERT_EQ(ExchangeStateOf(game.state), State::FranceReplay);
    GivePassword();
    ASSERT_EQ(BeginHalfTurn(game), HalfTurnStep::Replay);
    StartPlayback(game);
    ReplayTick tick = ReplayTick::Still;
    while (tick == ReplayTick::Still || tick == ReplayTick::Moving)
        tick = PlaybackTick(game);
    ASSERT_EQ(tick, ReplayTick::BattlesPending);
    const std::vector<int> battles = BattlesToPlan(game.state);
    ASSERT_GE(battles.size(), 2u);
    PlanBattlesByComputer(game);
    game.state.Header().CurrentBattle = static_cast<std::uint16_t>(battles.front());
    ASSERT_EQ(CanChoosePlan(game, kSideFrance, kPlanOffGame), "");
    ChoosePlan(game, kSideFrance, kPlanOffGame);
    ASSERT_EQ(BattlePlansChosen(game), HalfTurnStep::HandOver);

    GivePassword();
    PlayHalfTurn(game);  // the Coalition's replay, plans and resolution
    ASSERT_EQ(ExchangeStateOf(game.state), State::OffGameResults);
    EXPECT_EQ(game.state.Battle(battles.front()).Plan[kSideCoalition], kPlanOffGame);
    EXPECT_EQ(game.state.Battle(battles.front()).Winner, 0) << "fought at the table";
    EXPECT_NE(game.state.Battle(battles[1]).Winner, 0);
    const HandOver handOver = DescribeHandOver(game.state);
    EXPECT_EQ(handOver.sender, kSideCoalition);
    EXPECT_EQ(ExchangeFileName(game.state, handOver.sender), "1809E_MiniBtl.ADX");

    EXPECT_EQ(OffGameResultsEntered(game), HalfTurnStep::HandOver);
    EXPECT_EQ(ExchangeStateOf(game.state), State::FranceBattleReplay);
    const std::vector<int> shown = BattlesToReplay(game.state);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), battles.front()), 0);
    EXPECT_EQ(shown.size(), battles.size() - 1);
}

// A battles' replay with nothing to show (every battle went to the table) does not wait for a
// "Battle playback" that would do nothing: the day closes and France gives orders.
TEST(ExchangeStates, ABattleReplayWithNothingToShowGoesStraightOn) {
    test::RecordingFrontend ui;
    Game game(&ui);
    game.state = RecordAt(1, 5, 6);
    GameState& gs = game.state;
    gs.Header().PendingBattles = 1;
    gs.Side(kSideCoalition).HumanPlayed = 1;
    ASSERT_TRUE(BattlesToReplay(gs).empty());
    EXPECT_EQ(BeginHalfTurn(game), HalfTurnStep::Orders);
    EXPECT_EQ(Count(ui.captions, "Admin Phase"), 1);
    EXPECT_EQ(gs.Header().InputMode, 1);
    EXPECT_EQ(gs.Header().PlaybackStep, 1);
    // At the end of her orders the Coalition is sent to the battles' replay.
    EndOrders(game);
    EXPECT_EQ(ExchangeStateOf(gs), State::CoalitionBattleReplay);
}

// The notices a player has not seen when a game is taken up: those of the day's hours, not the
// ones that open (hour 0) and close (hour 25, the weather) its next replay.
TEST(ExchangeStates, TakingUpOrdersShowsTheDaysNoticesAndLeavesTheReplaysOnes) {
    for (const bool twoPlayer : {false, true}) {
        SCOPED_TRACE(twoPlayer ? "two-player" : "solitaire");
        test::RecordingFrontend ui;
        Game game(&ui);
        game.state = twoPlayer ? RecordAt(0, 1, 1) : test::CraftedRecord();
        for (const int hour : {0, 7, 25}) {
            game.hour = hour;
            AddReport(game, kSideFrance, "at hour " + std::to_string(hour));
        }
        StartGame(game, GameOrigin::Loaded);
        if (twoPlayer) {
            EXPECT_TRUE(ui.notices.empty()) << "nothing before the password";
            BeginHalfTurn(game);
        }
        EXPECT_EQ(ui.notices, std::vector<std::string>{"at hour 7"});
        EXPECT_NE(FindReport(game.state, kSideFrance, 0), 0);
        EXPECT_NE(FindReport(game.state, kSideFrance, 25), 0);
    }
}

// Hotseat and e-mail are the same machine: a half-turn taken up from the file the other player
// wrote, in a fresh run with the same seed, gives the same record as one played on at the same
// computer.
TEST_F(HotseatWalk, AHalfTurnFromAFileEqualsOnePlayedOnAtTheSameComputer) {
    test::TempFolder folder;
    EndOrders(game);
    for (int halfTurn = 1; halfTurn <= 6; ++halfTurn) {
        SCOPED_TRACE(halfTurn);
        ASSERT_EQ(WriteRecord(game.state, folder / "sent.adx"), "");
        GivePassword();
        PlayHalfTurn(game);

        Game other;
        other.random.Seed(1809);
        RecordRead read = LoadGameFile(folder / "sent.adx");
        ASSERT_TRUE(read.state) << read.error;
        other.state = std::move(*read.state);
        StartGame(other, GameOrigin::Loaded);
        if (PasswordToAsk(other.state) == PasswordAsk::Choose)
            SetPassword(other, SideToPlay(other.state), kCoalitionPassword);
        PlayHalfTurn(other);
        ASSERT_TRUE(other.state == game.state);
    }
}

}  // namespace
}  // namespace corvel

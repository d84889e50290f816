// Battles fought at the table: the description the players take to it, the entry of the
// outcome (losses by quality, unchanged input changing nothing, refusals), and the start-up that
// takes the saved game on once the results are in.
#include <gtest/gtest.h>

#include <cstring>

#include "combat/combat_board.h"
#include "engine/combat/battle_plans.h"
#include "engine/combat/off_game_description.h"
#include "engine/combat/off_game_results.h"
#include "engine/state/record_io.h"
#include "engine/turn/game_start.h"
#include "support/off_game_fixture.h"
#include "support/recording_frontend.h"
#include "support/temp_folder.h"

namespace corvel {
namespace {

using test::CombatBoard;
using test::kFieldHex;

// Record 1 sent to the table by both sides, the game waiting for its result: French division 1
// (answered) against Coalition division 2 of the same strength, the French quality and morale set
// once the battle is set up.
Division& AtTheTable(CombatBoard& board, int strength = 10, int quality = 2, int morale = 10) {
    // Both divisions start with the default quality and morale. The given quality and morale are
    // written only after MarkOffGameResultsPending, so the set-up and the plans never see them.
    board.Place(1, {.strength = strength});
    board.Place(2, {.side = kSideCoalition, .strength = strength});
    board.Prepared();
    ChoosePlan(board.game, kSideFrance, kPlanOffGame);
    ChoosePlan(board.game, kSideCoalition, kPlanOffGame);
    // With both sides choosing the off-game plan, battle 1 is the first one owed a result, and
    // that is the number returned.
    EXPECT_EQ(MarkOffGameResultsPending(board.game), 1);
    Division& d = board.game.state.Division(1);
    d.Quality = static_cast<U8>(quality);
    d.Morale = static_cast<U8>(morale);
    return d;
}

TEST(OffGameDescription, CaptionsForAttackerStartHourAndGround) {
    EXPECT_EQ(Aggressortext(1), "France attacking");
    EXPECT_EQ(Aggressortext(2), "Coalition attacking");
    // Steps 1 to 6 all read 6am and 17 to 24 all read 5pm, while 7 to 16 run from 7am to 4pm with
    // 12 shown as 12pm. Steps 0 and 25, outside 1 to 24, read "Hours Remaining".
    const std::pair<int, const char*> hours[] = {
        {1, "Start : 6am"},   {6, "Start : 6am"},   {7, "Start : 7am"},     {10, "Start : 10am"},
        {11, "Start : 11am"}, {12, "Start : 12pm"}, {13, "Start : 1pm"},    {16, "Start : 4pm"},
        {17, "Start : 5pm"},  {24, "Start : 5pm"},  {0, "Hours Remaining"}, {25, "Hours Remaining"},
    };
    for (const auto& [step, text] : hours)
        EXPECT_EQ(Hourstext(step), text) << step;
    // Terrain 0 and 7 both read Impassable, and 8 gives an empty string.
    const std::pair<int, const char*> ground[] = {
        {0, "Terrain : Impassable"},
        {7, "Terrain : Impassable"},
        {1, "Terrain : Open, moderate amount of woods"},
        {2, "Terrain : Some hills and woods, no large open spaces"},
        {4, "Terrain : Lots of woods and marsh"},
        {6, "Terrain : Open with large town"},
        {8, ""},
    };
    for (const auto& [terrain, text] : ground)
        EXPECT_EQ(TerrainText(terrain), text) << terrain;
}

TEST(OffGameDescription, RiversRoundTheHexWithTheirBridgesAndTheNeighboursSides) {
    CombatBoard board;
    GameState& gs = board.game.state;
    const auto [c, r] = kFieldHex;
    // With no river class on any side of the hex, the text is "No river".
    EXPECT_EQ(RiverText(gs, c, r), "No river");

    gs.Hex(c, r).RiverClass[2] = 1;
    gs.Hex(c, r).BridgeIndex[2] = 3;
    // River class 1 with a bridge index on side 2 reads as a bridge, and each piece of the text
    // starts with a space.
    EXPECT_EQ(RiverText(gs, c, r), " Bridge Dir-2");

    // Side 5 of the hex is side 2 of the neighbour across it.
    const HexPos across = NeighbourOf(c, r, 5);
    gs.Hex(across.column, across.row).RiverClass[2] = 2;
    // A river on the neighbour's matching side is reported under this hex's direction 5 and
    // follows the side 2 piece.
    EXPECT_EQ(RiverText(gs, c, r), " Bridge Dir-2 River Dir-5");
}

TEST(OffGameDescription, ForceLinesInTheirColumnsWithArrivalsInRealHours) {
    CombatBoard board;
    GameState& gs = board.game.state;
    Division& french = board.Place(1, {.strength = 12, .quality = 3, .morale = 10});
    Division& longName = board.Place(3, {.strength = 8, .quality = 2, .morale = 5});
    longName.DivisionName.Set("Grande Armee Reserve");
    longName.Fatigue = 6;
    board.Place(2, {.side = kSideCoalition, .strength = 9, .quality = 1, .morale = 8});
    Division& grenadiers =
        board.Place(4, {.side = kSideCoalition, .strength = 14, .quality = 4, .morale = 13});
    grenadiers.DivisionName.Set("Liechtenstein Grenad");
    grenadiers.Fatigue = 11;
    // A fatigue of 101 gives no fatigue word, so the line goes straight from the quality word to
    // the morale word.
    french.Fatigue = 101;  // no word

    // The third argument chooses the arrival text: 1 gives 1-5 hrs, 2 gives 6-11 hrs and 0 gives
    // nothing. ArrivalText(3) below gives 12-17 hrs.
    EXPECT_EQ(FrenchForceLine(gs, 1, 2),
              "French 1    Strength 12  Veteran Confident  Arrive 6-11 hrs");
    french.Fatigue = 0;
    // From these lines: quality 3 reads Veteran, fatigue 0 Fresh and morale 10 Confident. Quality
    // 2 reads Regular, fatigue 6 Tired and morale 5 Brittle. Coalition quality 1 reads Green, and
    // morale 8 Steady.
    EXPECT_EQ(FrenchForceLine(gs, 1, 1),
              "French 1    Strength 12  Veteran Fresh Confident  Arrive 1-5 hrs");
    // The French line shows the twenty-letter name cut to nineteen letters, with Strength
    // following at once.
    EXPECT_EQ(FrenchForceLine(gs, 3, 0), "Grande Armee ReservStrength 8  Regular Tired Brittle ");
    EXPECT_EQ(CoalitionForceLine(gs, 2), "Austrian 2     Strength 9  Green   Fresh     Steady");
    // A name past the column still gets one space before the next piece.
    EXPECT_EQ(CoalitionForceLine(gs, 4), "Liechtenstein Grenad Strength 14 Elite Exhausted ");
    EXPECT_EQ(ArrivalText(0), "");
    EXPECT_EQ(ArrivalText(3), " Arrive 12-17 hrs");

    // The description lists every division of the battle, each side in its box.
    board.Classified();
    // Classified, then CurrentBattle = 1, SelectCommanders and PrepareBattle get record 1 ready
    // before the description reads it.
    gs.Header().CurrentBattle = 1;
    SelectCommanders(board.game);
    PrepareBattle(board.game);
    const OffGameDescription description = DescribeBattleForTheTable(gs, 1);
    EXPECT_EQ(description.battle, 1);
    EXPECT_EQ(description.terrain, "Terrain : Open, moderate amount of woods");
    EXPECT_EQ(description.river, "No river");
    // The French are listed by division number, 1 then 3. Each entry's line is the same text the
    // force-line functions give.
    ASSERT_EQ(description.french.size(), 2u);
    EXPECT_EQ(description.french[0].division, 1);
    EXPECT_EQ(description.french[1].division, 3);
    ASSERT_EQ(description.coalition.size(), 2u);
    EXPECT_EQ(description.coalition[1].line, CoalitionForceLine(gs, 4));
    // Record 2 is not in use, so the description comes back with battle 0.
    EXPECT_EQ(DescribeBattleForTheTable(gs, 2).battle, 0) << "no battle there";
}

TEST(OffGameResults, AnUnchangedEntryChangesNothing) {
    const struct {
        int morale;
        int fatigue;
        int choice;  // what the form proposes
    } cases[] = {{0, 0, 0}, {1, 3, 1}, {3, 7, 1}, {4, 12, 2}, {8, 9, 3}, {10, 4, 4}, {12, 15, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.morale);
        CombatBoard board;
        // Strength 17 is used so that the entry's 17 equals the strength that is left.
        AtTheTable(board, 17, 2, c.morale);
        Division& d = board.game.state.Division(1);
        d.Fatigue = static_cast<std::int16_t>(c.fatigue);
        // BattleWork is set to 1 so the comparison also proves it survives an unchanged entry.
        d.BattleWork = 1;
        EXPECT_EQ(MoraleChoiceOf(d.Morale), c.choice);
        const Division before = d;
        // The entry repeats what the form shows: the same strength, the fatigue capped at
        // kMaxEnteredFatigue (the fatigue-15 case is entered capped), and the proposed choice.
        const DivisionResult entry{1, 17, std::min(c.fatigue, kMaxEnteredFatigue), c.choice};
        ASSERT_EQ(CanEnterDivisionResult(board.game.state, 1, entry), "");
        EnterDivisionResult(board.game, 1, entry);
        // Compares the whole Division byte for byte, so no field may change at all.
        EXPECT_EQ(std::memcmp(&before, &d, sizeof(Division)), 0);
    }
}

TEST(OffGameResults, AChangedMoraleIsWhatWasChosenAndShatteredOwesTwoRetreatSteps) {
    const struct {
        int morale;
        int choice;
        int expected;
        int retreatSteps;
    } cases[] = {{12, 3, 9, 0}, {5, 3, 9, 0}, {9, 1, 3, 0}, {7, 0, 0, 2}, {2, 4, 12, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.morale);
        CombatBoard board;
        AtTheTable(board, 10, 2, c.morale);
        EnterDivisionResult(board.game, 1, {.division = 1, .morale = c.choice});
        const Division& d = board.game.state.Division(1);
        EXPECT_EQ(d.Morale, c.expected);
        EXPECT_EQ(d.BattleWork, c.retreatSteps);
    }
}

// The strength lost is killed on two dice of 9 or more, straggles when the roll beats the
// quality + 1, and is wounded otherwise; a straggler stresses the corps when two dice + 1 beat the
// corps' admin rating and the division's quality.
TEST(OffGameResults, LossesByQualityFollowTheRolls) {
    for (const int quality : {0, 2, 4}) {
        SCOPED_TRACE(quality);
        CombatBoard board;
        // Strength 40 entered as 5 leaves 35 points lost, one roll sequence per point.
        AtTheTable(board, 40, quality);
        board.game.state.Corps(1).CorpsRatingAdmin = 1;
        // The engine and the local Random are both seeded 77, so the replay draws the same dice in
        // the same order: two per point, and two more only for a straggler.
        board.game.random.Seed(77);
        EnterDivisionResult(board.game, 1, {.division = 1, .strength = 5});

        Random dice(77);
        int killed = 0, stragglers = 0, wounded = 0, stress = 0;
        for (int point = 0; point < 35; ++point) {
            const int c = dice.R(6) + dice.R(6) + 2;
            if (c >= 9) {
                ++killed;
            } else if (quality + 1 < c) {
                ++stragglers;
                // The 1 in 1 + quality is the CorpsRatingAdmin set above.
                if (dice.R(6) + dice.R(6) + 1 > 1 + quality) ++stress;
            } else {
                ++wounded;
            }
        }
        const Division& d = board.game.state.Division(1);
        EXPECT_EQ(d.Strength, 5);
        EXPECT_EQ(d.BattleLosses, 35);
        EXPECT_EQ(d.Stragglers, stragglers);
        EXPECT_EQ(d.Wounded, wounded);
        EXPECT_EQ(board.game.state.Corps(1).Stress, stress);
        EXPECT_EQ(killed + stragglers + wounded, 35);
        // For quality 0 the test expects no wounded, so every point that is not killed straggles.
        if (quality == 0) {
            EXPECT_EQ(wounded, 0) << "an irregular point not killed straggles";
        }
    }
}

TEST(OffGameResults, UpdatingTwiceCountsFromWhatTheFirstLeft) {
    CombatBoard board;
    AtTheTable(board, 20, 2, 8);
    EnterDivisionResult(board.game, 1, {.division = 1, .strength = 15, .morale = 3});
    // The second entry counts from the 15 the first one left, so BattleLosses ends at 3, not 8.
    // Choice 3 is what morale 8 already maps to, so Morale stays 8.
    EnterDivisionResult(board.game, 1, {.division = 1, .strength = 12, .morale = 3});
    const Division& d = board.game.state.Division(1);
    EXPECT_EQ(d.Strength, 12);
    EXPECT_EQ(d.BattleLosses, 3);
    EXPECT_EQ(d.Morale, 8) << "Steady twice is still the division's own morale";
    EXPECT_EQ(d.Stragglers + d.Wounded + 12 <= 20, true);
}

TEST(OffGameResults, RefusalsSayWhyAndChangeNothing) {
    CombatBoard board;
    AtTheTable(board);
    // Division 5 stands one hex away and is not part of battle 1.
    board.Place(5, {.at = {16, 10}});  // not in the battle
    GameState& gs = board.game.state;
    const struct {
        int battle;
        DivisionResult entry;
        const char* why;
    } cases[] = {
        {1,
         {1, 11, {}, {}},
         "French 1 has a strength of 10: what is left after the battle is 0 to 10, not 11."},
        {1, {1, -1, {}, {}}, "not -1"},
        {1, {1, {}, 13, {}}, "Fatigue is entered from 0 to 12, not 13."},
        {1, {1, {}, {}, 5}, "Morale is one of"},
        {1, {5, {}, {}, {}}, "Division 5 did not fight in battle 1."},
        {2, {1, {}, {}, {}}, "Battle 2 was not sent to the table."},
        {16, {1, {}, {}, {}}, "There is no battle 16."},
    };
    // Every refused entry is also applied, and the state must still equal this clone afterwards.
    // That shows the entry functions refuse on their own, not only through their checks.
    const GameState before = gs.Clone();
    for (const auto& c : cases) {
        const std::string why = CanEnterDivisionResult(gs, c.battle, c.entry);
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
        EnterDivisionResult(board.game, c.battle, c.entry);
    }
    // A winner of 4 is refused, and applying it changes nothing.
    EXPECT_NE(CanChooseOffGameWinner(gs, 1, 4), "");
    ChooseOffGameWinner(board.game, 1, 4);
    EXPECT_TRUE(gs == before);

    ChooseOffGameWinner(board.game, 1, kDraw);
    EXPECT_EQ(gs.Battle(1).Winner, kDraw);
    // Clearing the pending flag makes every winner choice refused, with the message shown.
    gs.Header().OffGameResultsPending = 0;
    EXPECT_EQ(CanChooseOffGameWinner(gs, 1, 1),
              "The game is not waiting for the results of battles fought at the table.");
}

// Two battles of a solitaire day go to the table: both wait in the saved game, the one described
// first is named by CurrentBattle, and the start-up enters both, then closes the day.
TEST(MiniaturesRecovery, EveryBattleSentToTheTableWaitsInTheSaveAndTheDayClosesAfterwards) {
    Game game;
    const std::vector<int> battles = test::PlayToBattlePhase(game);
    ASSERT_GE(battles.size(), 2u);
    test::SendToTheTable(game, battles[0]);
    test::SendToTheTable(game, battles[1]);
    game.state.Header().CurrentBattle = 0;
    // Both sent battles are listed in order, and MarkOffGameResultsPending returns the first of
    // them.
    EXPECT_EQ(BattlesOwedResults(game.state), (std::vector<int>{battles[0], battles[1]}));
    EXPECT_EQ(MarkOffGameResultsPending(game), battles[0]);

    test::TempFolder folder;
    // An empty string from WriteRecord is the success the test requires.
    ASSERT_EQ(WriteRecord(game.state, folder / "table.adx"), "");
    test::RecordingFrontend ui;
    Game restarted(&ui);
    RecordRead read = LoadGameFile(folder / "table.adx");
    ASSERT_TRUE(read.state) << read.error;
    restarted.state = std::move(*read.state);
    // Starting a loaded game that owes results points CurrentBattle at the first owed battle and
    // does not open orders.
    StartGame(restarted, GameOrigin::Loaded);
    GameState& gs = restarted.state;
    EXPECT_EQ(gs.Header().CurrentBattle, battles[0]);
    EXPECT_NE(gs.Header().InputMode, 1) << "no orders before the results";

    // The battle described first comes first.
    gs.Header().CurrentBattle = static_cast<std::uint16_t>(battles[1]);
    const std::vector<int> toEnter = BeginMiniaturesRecovery(restarted);
    EXPECT_EQ(toEnter, (std::vector<int>{battles[1], battles[0]}));
    EXPECT_EQ(restarted.viewingSide, kSideFrance);
    for (const int b : toEnter) {
        // For each battle the winner is chosen first, then every listed division gets its
        // unchanged entry, so morale and strength must stay as they were.
        ChooseOffGameWinner(restarted, b, kSideFrance);
        // The form's proposals, entered as they stand, for every division.
        for (int side = 1; side <= kSideCount; ++side)
            for (const int i : ListedDivisions(gs, b, side)) {
                const Division before = gs.Division(i);
                const DivisionResult entry{i, before.Strength.Get(),
                                           std::min<int>(before.Fatigue, kMaxEnteredFatigue),
                                           MoraleChoiceOf(before.Morale)};
                ASSERT_EQ(CanEnterDivisionResult(gs, b, entry), "");
                EnterDivisionResult(restarted, b, entry);
                EXPECT_EQ(gs.Division(i).Morale, before.Morale) << i;
                EXPECT_EQ(gs.Division(i).Strength, before.Strength) << i;
            }
    }
    EXPECT_TRUE(BattlesOwedResults(gs).empty());
    const Date day = gs.Header().CurrentDate;
    // Once nothing is owed, Finish returns the Orders step, clears the pending flag and the
    // current battle, and sets InputMode 1 without changing the date.
    EXPECT_EQ(FinishMiniaturesRecovery(restarted), HalfTurnStep::Orders);
    EXPECT_EQ(gs.Header().OffGameResultsPending, 0);
    EXPECT_EQ(gs.Header().CurrentBattle, 0);
    EXPECT_EQ(gs.Header().InputMode, 1) << "the next orders phase";
    EXPECT_TRUE(gs.Header().CurrentDate == day);
    // The day's admin and supply phases ran before the orders.
    EXPECT_NE(std::find(ui.captions.begin(), ui.captions.end(), "Supply Phase"), ui.captions.end());
}

}  // namespace
}  // namespace corvel

// The combat set-up: which hexes become battles, of which kind, and what is settled at once.
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/combat_board.h"
#include "engine/combat/battle_detection.h"
#include "engine/combat/cavalry_skirmish.h"
#include "engine/state/record_layout.h"
#include "support/recording_frontend.h"

namespace corvel {
namespace {

using test::CombatBoard;
using test::DivisionSetup;
using test::kFieldHex;

// Gathers the texts of the notice slots in use for one side by walking slots 1 to kNoticeCount in
// order, so the tests compare whole lists with their order; slot 0 is never read.
std::vector<std::string> NoticesFor(const GameState& gs, int side) {
    std::vector<std::string> texts;
    for (int i = 1; i <= kNoticeCount; ++i)
        if (gs.Report(i).ReportInUse && gs.Report(i).ReportSide == side)
            texts.push_back(gs.Report(i).ReportText.Str());
    return texts;
}

// Each pair sits at a limit. 30 against 10 and 20 against 60 are exactly three to one and still
// give kind 1, while 31 against 10 gives kind 7 and 19 against 60 gives kind 8, one point past the
// limit. The other pairs, each with one side at ten points or fewer, check the kinds chosen for
// small forces.
TEST(ContactKind, TheStrengthTotalsDecideBetweenBattleAndDislodgement) {
    struct Case {
        int france;
        int coalition;
        int kind;
    };
    for (const Case c : {Case{10, 11, 8}, Case{10, 10, 1}, Case{30, 10, 1}, Case{31, 10, 7},
                         Case{20, 60, 1}, Case{19, 60, 8}, Case{21, 9, 7}, Case{9, 21, 8}}) {
        SCOPED_TRACE(std::to_string(c.france) + " against " + std::to_string(c.coalition));
        CombatBoard board;
        // Division 1 is French and division 2 Coalition, on the same default hex, so record 1 is
        // built from exactly these two totals.
        board.Place(1, {.side = kSideFrance, .strength = c.france});
        board.Place(2, {.side = kSideCoalition, .strength = c.coalition});
        EXPECT_EQ(board.Classified().BattleKind, c.kind);
    }
}

TEST(SumBattleStrengths, EliteAndVeteranCavalryCountTwiceAndEngineersOnlyAsDivisions) {
    CombatBoard board;
    // Worked sum for the French cavalry: the quality 3 and 4 horsemen count twice and the quality
    // 2 ones once, so 2×5 + 2×4 + 6 = 24.
    board.Place(1, {.type = kCavalry, .strength = 5, .quality = 3});
    board.Place(2, {.type = kCavalry, .strength = 4, .quality = 4});
    board.Place(3, {.type = kCavalry, .strength = 6, .quality = 2});
    board.Place(4, {.type = kArtillery, .strength = 3});
    // The 7 engineer points add to no arm's total, yet the engineers still make
    // DivisionsInBattle[1] five.
    board.Place(5, {.type = kEngineers, .strength = 7});
    board.Place(6, {.side = kSideCoalition, .strength = 40});
    const BattleRecord& battle = board.Classified();
    EXPECT_EQ(battle.SideCavalry[1], 24);
    EXPECT_EQ(battle.SideArtillery[1], 3);
    EXPECT_EQ(battle.SideInfantry[1], 0);
    EXPECT_EQ(battle.DivisionsInBattle[1], 5);
    EXPECT_EQ(battle.SideInfantry[2], 40);
}

TEST(BuildBattleRecords, TheAttackerIsWhoeverFightsOnTheOthersGround) {
    struct Case {
        int territory;
        int attacker;
    };
    for (const Case c : {Case{kSideFrance, kSideCoalition}, Case{kSideCoalition, kSideFrance},
                         Case{0, kSideFrance}}) {
        SCOPED_TRACE(c.territory);
        CombatBoard board;
        // The Territory of the field hex decides the attacker. French ground makes the Coalition
        // attack, Coalition ground makes France attack, and territory 0 also leaves France as
        // attacker.
        board.game.state.Hex(kFieldHex.column, kFieldHex.row).Territory =
            static_cast<std::int16_t>(c.territory);
        board.Place(1, {});
        board.Place(2, {.side = kSideCoalition});
        EXPECT_EQ(board.Classified().Attacker, c.attacker);
    }
}

TEST(BuildBattleRecords, ListsEachCorpsOnceAndTheIndependentDivisionsAsCorpsZero) {
    CombatBoard board;
    board.Place(1, {});
    board.Place(2, {});
    // Place returns the division, so setting DivisionCorps to 0 afterwards makes 3 and 4
    // independent. The French side then lists corps 1 first and corps 0 second, each once, which
    // gives two corps for four divisions.
    board.Place(3, {}).DivisionCorps = 0;
    board.Place(4, {}).DivisionCorps = 0;
    board.Place(5, {.side = kSideCoalition});
    const BattleRecord& battle = board.Classified();
    EXPECT_EQ(battle.CorpsInBattle[1], 2);
    EXPECT_EQ(battle.BattleCorps[1][1].Corps, 1);
    EXPECT_EQ(battle.BattleCorps[2][1].Corps, 0);
    EXPECT_EQ(battle.CorpsInBattle[2], 1);
}

TEST(ContactKind, CavalryAloneSkirmishesAndAScreeningSideIsFavoured) {
    struct Case {
        bool franceScreens;
        bool coalitionScreens;
        int kind;
    };
    for (const Case c :
         {Case{false, false, 2}, Case{true, false, 3}, Case{false, true, 4}, Case{true, true, 2}}) {
        SCOPED_TRACE(std::to_string(c.franceScreens) + std::to_string(c.coalitionScreens));
        test::RecordingFrontend ui;
        CombatBoard board;
        // The frontend is attached before Classified runs, so the one skirmish message reaches it.
        // That message has no full stop, unlike the notices stored later.
        board.game.SetFrontend(&ui);
        board.Place(1, {.type = kCavalry, .strength = 30}).Stance = c.franceScreens ? 4 : 3;
        board.Place(2, {.side = kSideCoalition, .type = kCavalry, .strength = 12}).Stance =
            c.coalitionScreens ? 4 : 3;
        EXPECT_EQ(board.Classified().BattleKind, c.kind);
        EXPECT_EQ(ui.messages, std::vector<std::string>{"Cavalry skirmish at 15,10"});
    }
}

TEST(ContactKind, CavalryOverrunsAFarWeakerEnemyAndTheTotalsBeforeItDecide) {
    test::RecordingFrontend ui;
    CombatBoard board;
    board.game.SetFrontend(&ui);
    board.Place(1, {.type = kCavalry, .strength = 30});
    // 30 cavalry points face 5 infantry and 3 engineer points. The infantry division is taken out
    // of play and counted as surrendered, and the engineers survive and are set on the Coalition
    // city column.
    board.Place(2, {.side = kSideCoalition, .strength = 5});
    board.Place(3, {.side = kSideCoalition, .type = kEngineers, .strength = 3});
    // The record still says the Coalition was dislodged, a kind taken from the totals as they
    // stood before the overrun removed anything.
    const BattleRecord& battle = board.Classified();
    const GameState& gs = board.game.state;
    EXPECT_EQ(battle.BattleKind, kCoalitionDislodged);
    EXPECT_EQ(gs.Division(2).DivisionInUse, 0);
    EXPECT_EQ(gs.Losses().SurrenderedCount[2], 1) << "the engineers escape";
    EXPECT_EQ(gs.Division(3).DivisionInUse, 1);
    EXPECT_EQ(gs.Division(3).DivisionColumn, test::kCoalitionCity.column);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Cavalry overrun at 15,10"});
}

TEST(TestForBattle, HandlesEachRecordOnceAndNeverTouchesRecordZero) {
    CombatBoard board;
    GameState& gs = board.game.state;
    // Fills record 0, the first element of layout::kBattles, with 0xAB, so any write into it by
    // TestForBattle shows in the byte comparison at the end.
    std::fill_n(gs.Bytes().begin() + layout::kBattles.first, layout::kBattles.elementSize,
                std::uint8_t{0xAB});
    // The clone is taken before any division is placed, so record 0 is compared with an untouched
    // copy.
    const GameState before = gs.Clone();
    for (const int column : {12, 18}) {
        // Two separate cavalry-only contacts on row 10, at columns 12 and 18, each pairing a
        // French division with the Coalition one numbered after it.
        board.Place(column, {.type = kCavalry, .strength = 10, .at = {column, 10}});
        board.Place(column + 1,
                    {.side = kSideCoalition, .type = kCavalry, .strength = 10, .at = {column, 10}});
    }
    TestForBattle(board.game);
    EXPECT_EQ(gs.Header().PendingBattles, 2);
    EXPECT_EQ(gs.Header().CurrentBattle, 0);
    EXPECT_EQ(gs.Header().ExchangeStep, 3);
    // The stored notices end with a full stop and come in the order the records were filled,
    // column 12 first.
    EXPECT_EQ(
        NoticesFor(gs, kSideFrance),
        (std::vector<std::string>{"Cavalry skirmish at 12,10.", "Cavalry skirmish at 18,10."}));
    EXPECT_TRUE(
        std::equal(gs.Bytes().begin() + layout::kBattles.first,
                   gs.Bytes().begin() + layout::kBattles.first + layout::kBattles.elementSize,
                   before.Bytes().begin() + layout::kBattles.first));
}

TEST(TestForBattle, FifteenHexesAtMostBecomeBattlesAndOneSidedContactIsNoAction) {
    CombatBoard board;
    GameState& gs = board.game.state;
    // Sixteen contacts, each a French and a Coalition division on hex (3 + 4k, 4). The last, k =
    // 15, lands at column 63 with division 31 as its French side.
    for (int k = 0; k < 16; ++k) {
        const HexPos at{3 + 4 * k, 4};
        board.Place(2 * k + 1, {.at = at});
        board.Place(2 * k + 2, {.side = kSideCoalition, .at = at});
    }
    board.Place(40, {.at = {3, 20}});  // flagged in contact, with no enemy beside it
    TestForBattle(board.game);
    EXPECT_EQ(gs.Header().PendingBattles, 15);
    EXPECT_EQ(CountPitchedBattles(gs), 15);
    // Record b holds column 3 + 4(b - 1), which is the order the hexes were placed in.
    for (int b = 1; b <= kBattleCount; ++b)
        EXPECT_EQ(gs.Battle(b).BattleColumn, 3 + 4 * (b - 1));
    EXPECT_EQ(gs.Division(31).InBattle, 0) << "the sixteenth hex waits for another day";
}

TEST(TestForBattle, ClearsYesterdaysRecordsWholeSoNoStalePlanGoesOffGame) {
    CombatBoard board;
    GameState& gs = board.game.state;
    // Record 3 is built by hand as a pitched battle at (40, 4) with Plan[2] off-game. The three
    // checks show SentOffGame holds only while the kind is pitched and the column is not zero.
    BattleRecord& stale = gs.Battle(3);
    stale.BattleKind = kPitchedBattle;
    stale.BattleColumn = 40;
    stale.BattleRow = 4;
    stale.Plan[2] = kPlanOffGame;
    EXPECT_TRUE(SentOffGame(gs, 3));
    stale.BattleKind = kCoalitionDislodged;
    EXPECT_FALSE(SentOffGame(gs, 3)) << "only a pitched battle goes to the table";
    stale.BattleKind = kPitchedBattle;
    stale.BattleColumn = 0;
    EXPECT_FALSE(SentOffGame(gs, 3)) << "nor a record no longer in use";

    stale.BattleColumn = 40;
    // UnitsLost is set as well, so the final check proves the whole record, not just its kind and
    // column, goes back to zero.
    stale.UnitsLost[1] = 3;
    TestForBattle(board.game);
    // Reads record 3 as raw bytes; every byte must be zero once TestForBattle has run.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&gs.Battle(3));
    EXPECT_TRUE(
        std::all_of(bytes, bytes + sizeof(BattleRecord), [](std::uint8_t b) { return b == 0; }));
    EXPECT_FALSE(SentOffGame(gs, 3));
}

TEST(TestForBattle, ADislodgedDivisionFallsBackTowardsItsCityWithANoticeToEachSide) {
    CombatBoard board;
    GameState& gs = board.game.state;
    // 31 against 10 is one point past three to one, so the Coalition division is dislodged instead
    // of fought.
    board.Place(1, {.strength = 31});
    board.Place(2, {.side = kSideCoalition, .strength = 10});
    TestForBattle(board.game);
    EXPECT_EQ(gs.Battle(1).BattleKind, kCoalitionDislodged);
    // The loser moves one hex, from column 15 to 16, with BattleWork cleared and Stance set to 1;
    // the winner stays on 15.
    EXPECT_EQ(gs.Division(2).DivisionColumn, 16);
    EXPECT_EQ(gs.Division(2).BattleWork, 0);
    EXPECT_EQ(gs.Division(2).Stance, 1);
    EXPECT_EQ(gs.Division(1).DivisionColumn, 15);
    // The expected Coalition text stops mid-word, so the exact match also fixes the length of the
    // stored notice text.
    EXPECT_EQ(NoticesFor(gs, kSideCoalition),
              std::vector<std::string>{"Austrian 2 at 15,10 dislodged and forced to retr"});
    EXPECT_EQ(NoticesFor(gs, kSideFrance),
              std::vector<std::string>{"Enemy division forced back at 15,10"});
}

// France's horsemen screen, but the Coalition's, as many, are far the better: every one of their
// points is a hit, so the skirmish is theirs.
void FavouredSideLoses(CombatBoard& board, int fog) {
    board.game.state.Header().FogLevel = static_cast<std::int16_t>(fog);
    // France screens (Stance 4) with quality 0, morale 0 and Fatigue 12, against an equal 20
    // Coalition points at morale 12.
    board.Place(1, {.type = kCavalry, .strength = 20, .quality = 0, .morale = 0}).Stance = 4;
    board.game.state.Division(1).Fatigue = 12;
    board.Place(2, {.side = kSideCoalition, .type = kCavalry, .strength = 20, .morale = 12});
}

TEST(TestForBattle, SkirmishNoticesFollowTheWinnerNotTheFavouredSide) {
    CombatBoard board;
    FavouredSideLoses(board, 2);
    TestForBattle(board.game);
    const GameState& gs = board.game.state;
    // The kind names the side favoured at set-up, France because it screens, while Winner records
    // how the skirmish actually ended. The notices below follow Winner.
    EXPECT_EQ(gs.Battle(1).BattleKind, kSkirmishWonByFrance);
    EXPECT_EQ(gs.Battle(1).Winner, kSideCoalition);
    // The 20 matches the Coalition's 20 points, each of them a hit.
    EXPECT_EQ(gs.Battle(1).TotalHits[1], 20);
    EXPECT_EQ(NoticesFor(gs, kSideCoalition),
              std::vector<std::string>{"Cavalry skirmish at 15,10. Forced enemy back."});
    EXPECT_EQ(NoticesFor(gs, kSideFrance),
              std::vector<std::string>{"Cavalry skirmish at 15,10. We were forced back."});
    EXPECT_NE(gs.Division(1).DivisionColumn, 15) << "the loser fell back";
}

TEST(TestForBattle, UnderReportsOnlyBothSidesCorpsReportOnASkirmish) {
    CombatBoard board;
    FavouredSideLoses(board, 3);
    // Hour 25 is what the Coalition corps report is expected to carry in ReportHour.
    board.game.hour = 25;
    TestForBattle(board.game);
    const GameState& gs = board.game.state;
    // Combat report slots 1 and 2 belong to corps 1 and 2 in that order. The ASSERT stops the test
    // if the loser's corps wrote no report.
    ASSERT_EQ(gs.CombatReport(1).Corps, 1) << "the loser's corps, gone from the hex, reports too";
    EXPECT_EQ(gs.CombatReport(1).FellBack, 1);
    EXPECT_EQ(gs.CombatReport(1).CavalryAction, 1);
    EXPECT_EQ(gs.CombatReport(1).DestinationArmy, 1);
    EXPECT_EQ(gs.CombatReport(2).Corps, 2);
    EXPECT_EQ(gs.CombatReport(2).EnemyWithdrew, 1);
    EXPECT_EQ(gs.CombatReport(2).OwnStrength[kReportCavalry], 20);
    // The situation reports of both corps (beside the report of the loser's retreat step).
    const auto corpsReport = [&gs](int corps) {
        // Returns the first slot in use for the corps, or 0 when there is none, which the
        // ASSERT_NE lines below turn into a stopped test.
        for (int i = 1; i <= kCorpsReportCount; ++i)
            if (gs.CorpsReport(i).InUse && gs.CorpsReport(i).Corps == corps) return i;
        return 0;
    };
    ASSERT_NE(corpsReport(1), 0);
    ASSERT_NE(corpsReport(2), 0);
    // Division[1] of the Coalition corps report lists division 2, its only division in the hex.
    EXPECT_EQ(gs.CorpsReport(corpsReport(2)).Division[1], 2);
    EXPECT_EQ(gs.CorpsReport(corpsReport(2)).ReportHour, 25);
}

TEST(CavalryBattle, TheLastHitEndsAPassSoNoDivisionPaysForAHitNotSuffered) {
    // Ratings above any two dice: every strength point is a hit on the other side, so France
    // (1 point) inflicts exactly 1 hit and the Coalition (2 divisions) wins.
    CombatBoard board;
    board.Place(1, {.type = kCavalry, .strength = 1, .quality = 4, .morale = 12});
    board.Place(
        2, {.side = kSideCoalition, .type = kCavalry, .strength = 5, .quality = 4, .morale = 12});
    board.Place(
        3, {.side = kSideCoalition, .type = kCavalry, .strength = 5, .quality = 4, .morale = 12});
    // Classified builds record 1, which CavalryBattle then fights.
    board.Classified();
    CavalryBattle(board.game, 0, 1);
    const GameState& gs = board.game.state;
    EXPECT_EQ(gs.Battle(1).Winner, kSideCoalition);
    // The one French hit lands on division 2, taking it from 5 to 4 with one straggler. Division 3
    // keeps all 5 points and has no straggler or wounded, because the pass stops at the last hit.
    EXPECT_EQ(gs.Division(2).Strength, 4);
    EXPECT_EQ(gs.Division(2).Stragglers, 1);
    EXPECT_EQ(gs.Division(3).Strength, 5);
    EXPECT_EQ(gs.Division(3).Stragglers + gs.Division(3).Wounded, 0);
}

}  // namespace
}  // namespace corvel

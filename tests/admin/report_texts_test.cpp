// What the report reader, the situation report and the intelligence report say.
#include <gtest/gtest.h>

#include "engine/admin/report_texts.h"
#include "support/record_fixtures.h"

namespace corvel {
namespace {

class ReportTexts : public ::testing::Test {
  protected:
    // The crafted record supplies the cities, corps and leaders, and the reader sees everything
    // from France's side.
    ReportTexts() {
        game.state = test::CraftedRecord();
        game.viewingSide = kSideFrance;
    }
    Game game;
};

TEST_F(ReportTexts, APitchedBattleReportGivesTheWholeAccount) {
    CombatReport& report = game.state.CombatReport(3);
    report.InUse = 1;
    report.Arrived = 1;
    report.Unread = 1;
    report.Corps = 1;
    report.ReportDate = MakeDate(1805, 10, 14);
    report.BattleColumn = 5;
    report.BattleRow = 15;
    report.Supported = 1;
    report.EnemyWithdrew = 1;
    report.Rounds = 3;
    // Plan is indexed by side, and index 1 is France's, so the French viewer reads it as "Our
    // plan".
    report.Plan[1] = 8;  // France's
    report.Plan[2] = 2;
    report.OwnStrength[kReportInfantry] = 22;
    report.EnemyHits[kReportArtillery] = 4;

    const std::vector<ReportListEntry> list = BuildReportList(game);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(game.state.Army(1).ReportsWaiting, 1);
    const std::vector<std::string> lines = ShowReport(game, list[0]);
    // A strength line and a losses line appear for every arm on both sides even at zero; the enemy
    // losses come from EnemyHits.
    const std::vector<std::string> expected = {
        "Previously unread",
        "October 14, 1805",
        "From : Soult (IV)",
        "",
        "Sir, I have engaged the enemy at 5,15",
        "I was supported by other units",
        "The battle lasted 3 rounds",
        "Our plan was a hasty attack",
        "Their plan was a standard defence",
        "Infantry  Strength : 22",
        "Infantry  Losses   : 0",
        "Cavalry   Strength : 0",
        "Cavalry   Losses   : 0",
        "Artillery Strength : 0",
        "Artillery Losses   : 0",
        "Enemy Infantry  Strength : 0",
        "Enemy Infantry  Losses   : 0",
        "Enemy Cavalry   Strength : 0",
        "Enemy Cavalry   Losses   : 0",
        "Enemy Artillery Strength : 0",
        "Enemy Artillery Losses   : 4",
        "My men forced the enemy to withdraw",
    };
    EXPECT_EQ(lines, expected);
    // The first showing clears Unread, so the second starts with the date.
    EXPECT_EQ(ShowReport(game, list[0]).front(), "October 14, 1805")
        << "read once, no longer unread";
    report.Rounds = 1;
    // With the unread line gone the rounds line is at index 5, and a single round takes the
    // singular.
    EXPECT_EQ(ShowReport(game, list[0])[5], "The battle lasted 1 round");
}

TEST_F(ReportTexts, ASkirmishReportAndAnEventReport) {
    CombatReport& skirmish = game.state.CombatReport(1);
    skirmish.InUse = skirmish.Arrived = 1;
    skirmish.Corps = 1;
    skirmish.Skirmish = 1;
    skirmish.FellBack = 1;
    skirmish.ReportDate = MakeDate(1805, 10, 9);
    skirmish.BattleColumn = 7;
    skirmish.BattleRow = 9;
    // Without Unread set, no "Previously unread" line appears; FellBack adds the closing line.
    EXPECT_EQ(ShowReport(game, {1, ReportKind::Combat}),
              (std::vector<std::string>{"October 9, 1805", "From : Soult (IV)", "",
                                        "Sir, There has been a skirmish at 7,9",
                                        "My men were forced to fall back"}));

    EventReport& capture = game.state.EventReport(2);
    capture.InUse = capture.Arrived = capture.Unread = 1;
    capture.DestinationArmy = 1;
    capture.City = 46;
    capture.Owner = 2;
    capture.Captured = 120;
    capture.Requisitioned = 9;
    capture.EventDate = MakeDate(1805, 10, 10);
    game.state.City(46).Owner = 2;
    game.state.City(46).KnownStock[1] = 300;
    EXPECT_EQ(ShowReport(game, {2, ReportKind::Event}),
              (std::vector<std::string>{
                  "Previously unread", "October 10, 1805", "Ulm has fallen to the Coalition",
                  "Captured supply stocks : 120", "Requisitioned supplies : 9"}));
    // Showing the capture brings France's knowledge up to date: the owner becomes 2 and the known
    // stock 0.
    EXPECT_EQ(game.state.City(46).KnownOwner[1], 2);
    EXPECT_EQ(game.state.City(46).KnownStock[1], 0);
}

TEST_F(ReportTexts, LeavingTheReaderEmptiesOnlyTheReportsThatWereRead) {
    for (int i : {1, 2}) {
        EventReport& report = game.state.EventReport(i);
        report.InUse = report.Arrived = report.Unread = 1;
        report.DestinationArmy = 1;
        report.City = 46;
    }
    ShowReport(game, {1, ReportKind::Event});
    // Only report 1 was shown, so leaving clears its City and Arrived and keeps report 2.
    LeaveReportReader(game);
    EXPECT_EQ(game.state.EventReport(1).City, 0);
    EXPECT_EQ(game.state.EventReport(1).Arrived, 0);
    EXPECT_EQ(game.state.EventReport(2).City, 46);
    EXPECT_EQ(BuildReportList(game).size(), 1u) << "the unread one is listed again";
}

TEST_F(ReportTexts, TheSituationReportListsTheCorpsStillToComeWithinTheScenario) {
    GameState& gs = game.state;
    const auto coming = [&](int i, const char* name, int leader, int arrival) {
        Corps& corps = gs.Corps(i);
        corps.CorpsName.Set(name);
        corps.CorpsSide = kSideFrance;
        corps.CorpsLeader = static_cast<std::uint8_t>(leader);
        corps.ArrivalDay = static_cast<std::uint8_t>(arrival);
        corps.CorpsColumn = 64;  // by Vienna
        corps.CorpsRow = 17;
    };
    coming(5, "Gd", 2, 6);
    // Corps 6 arrives after the scenario ends and corps 7's day marks it dissolved, so neither is
    // listed.
    coming(6, "VII", 3, 40);  // beyond the 20 days left
    coming(7, "II", 3, 254);  // dissolved
    coming(8, "IX", 2, 1);
    const std::vector<std::string> lines = SituationReportLines(game, "First.", "Second.");
    // Corps are listed in index order, and an arrival of 1 takes the singular "day".
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "*** Situation Report ***", "First.", "Second.", "",
                         "** Reinforcement Schedule **", "", "Gd corps under Soult",
                         "will arrive near Vienna in roughly 6 days", "", "IX corps under Soult",
                         "will arrive near Vienna in roughly 1 day", ""}));
}

TEST_F(ReportTexts, TheIntelligenceReportCountsMenNearCitiesHeldByTheEnemy) {
    GameState& gs = game.state;
    gs.City(47).Owner = 2;
    gs.City(47).EnemyEstimate[1] = 7;
    gs.City(46).Owner = 1;
    // Only cities whose owner is not the viewer are counted; Vienna's 7 is reported as 7 × 500 =
    // 3500.
    gs.City(46).EnemyEstimate[1] = 3;  // Ulm is French: not listed
    EXPECT_EQ(IntelligenceReportLines(game),
              (std::vector<std::string>{"*** Intelligence Report ***", "",
                                        "Enemy forces reported near Vienna : 3500"}));
}

}  // namespace
}  // namespace corvel

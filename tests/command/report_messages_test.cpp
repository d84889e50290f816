// Under "reports only" the forces' news rides to the army headquarters: situation reports go
// to every side a person plays, and what arrives updates what that side knows.
#include "engine/command/report_messages.h"

#include <gtest/gtest.h>

#include "command/order_board.h"

namespace corvel {
namespace {

using test::OnRoad;

class ReportMessages : public ::testing::Test {
  protected:
    ReportMessages() {
        game.state = test::OrderBoard();
        game.state.Header().FogLevel = 3;
        game.random.Seed(21);
        game.hour = 10;
    }
    int ReportsInUse() const {
        int count = 0;
        for (int i = 1; i <= kCorpsReportCount; ++i)
            count += game.state.CorpsReport(i).InUse;
        return count;
    }
    Game game;
};

TEST_F(ReportMessages, SituationReportsGoToEverySidePlayedByAPerson) {
    GameState& gs = game.state;
    // A Coalition corps beside the two French ones.
    Corps& enemy = gs.Corps(3);
    enemy.CorpsInUse = 1;
    enemy.CorpsSide = kSideCoalition;
    enemy.CorpsArmy = 2;
    enemy.CorpsColumn = 38;
    enemy.CorpsRow = test::kRoadRow;

    const struct {
        int humanFrance, humanCoalition, viewing;
        int reports;
    } cases[] = {
        {1, 0, kSideFrance, 2},
        {1, 0, kSideCoalition, 2},  // whichever side the window shows
        {1, 1, kSideFrance, 3},     // two players: both get theirs
        {0, 0, 0, 0},               // the computer needs none
    };
    for (const auto& c : cases) {
        for (int i = 1; i <= kCorpsReportCount; ++i)
            gs.CorpsReport(i) = CorpsReport{};
        gs.Side(kSideFrance).HumanPlayed = static_cast<U8>(c.humanFrance);
        gs.Side(kSideCoalition).HumanPlayed = static_cast<U8>(c.humanCoalition);
        game.viewingSide = c.viewing;
        SendCorpsSituationReports(game);
        EXPECT_EQ(ReportsInUse(), c.reports) << c.humanFrance << c.humanCoalition << c.viewing;
    }
}

TEST_F(ReportMessages, AnArrivingReportTellsTheArmyWhatItCarries) {
    GameState& gs = game.state;
    Corps& corps = gs.Corps(test::kCorps);
    corps.CorpsStance = 0;
    corps.Stress = 7;
    corps.InfantryStrength = 40;
    gs.Division(test::kCorpsDivision).Fatigue = 9;
    const int slot = SendCorpsSituationReport(game, test::kCorps);
    ASSERT_EQ(slot, 1);
    EXPECT_EQ(gs.CorpsReport(slot).Division[2], test::kCorpsDivision + 1);
    EXPECT_EQ(gs.CorpsReport(slot).Division[3], 0);

    // The corps moves on; the report rides from where it was sent.
    corps.Stress = 9;
    int hours = 0;
    while (gs.CorpsReport(slot).InUse) {
        ASSERT_LT(++hours, 80);
        game.hour = 1 + hours % 24;
        StepReportMessengers(game);
    }
    EXPECT_EQ(corps.ReportedStatus, 0);
    EXPECT_EQ(corps.ReportedStress, 7);
    EXPECT_EQ(corps.ReportedInfantry, 40);
    const Division& d = gs.Division(test::kCorpsDivision);
    EXPECT_EQ(d.DivReportedFatigue, 9);
    EXPECT_EQ(d.LastReportTime, 10 * 744 + 5 * 24 + 10);
    const TraceEntry& step = d.DivisionTrace[static_cast<std::size_t>(game.hour)];
    EXPECT_EQ((HexPos{step.ToColumn, step.ToRow}), OnRoad(10));
    EXPECT_EQ(step.Valid, 1);
}

TEST_F(ReportMessages, OlderNewsOfADivisionChangesNothing) {
    GameState& gs = game.state;
    Division& d = gs.Division(test::kCorpsDivision);
    d.LastReportTime = 10 * 744 + 5 * 24 + 11;  // heard of at 11 o'clock already
    d.DivReportedFatigue = 3;
    d.Fatigue = 9;
    const int slot = SendCorpsSituationReport(game, test::kCorps);  // sent at 10
    CorpsReport& report = gs.CorpsReport(slot);
    report.MsgColumn = 1;  // already at the headquarters
    StepReportMessengers(game);
    EXPECT_EQ(report.InUse, 0);
    EXPECT_EQ(d.DivReportedFatigue, 3);
    EXPECT_EQ(gs.Division(test::kCorpsDivision + 1).LastReportTime, 10 * 744 + 5 * 24 + 10);
}

TEST_F(ReportMessages, ASightingShowsTheEnemyFromThisHourOn) {
    GameState& gs = game.state;
    game.viewingSide = kSideCoalition;  // France is the person's side all the same
    SendUnitReport(game, test::kIndependent, test::kEnemyDivision);
    UnitReport& report = gs.UnitReport(1);
    ASSERT_EQ(report.InUse, 1);
    EXPECT_EQ(report.DestinationArmy, 1);
    report.MsgColumn = 1;
    StepReportMessengers(game);
    EXPECT_EQ(report.InUse, 0);
    const Division& enemy = gs.Division(test::kEnemyDivision);
    EXPECT_EQ(enemy.StepSeen[9], 0);
    EXPECT_EQ(enemy.StepSeen[10], 1);
    EXPECT_EQ(enemy.StepSeen[25], 1);
    EXPECT_EQ(enemy.DivisionTrace[10].ToColumn, 38);

    // The computer's side sends no sightings.
    SendUnitReport(game, test::kEnemyDivision, test::kIndependent);
    EXPECT_EQ(gs.UnitReport(1).InUse, 0);
}

TEST_F(ReportMessages, ACombatReportThatWasReadIsClearedAndNeverRidesAgain) {
    GameState& gs = game.state;
    CombatReport& report = gs.CombatReport(1);
    report.InUse = 1;
    report.DestinationArmy = 1;
    report.Side = 1;
    report.Corps = test::kCorps;
    report.StartColumn = 1;
    report.StartRow = test::kRoadRow;
    StepReportMessengers(game);
    EXPECT_EQ(report.Arrived, 1);
    EXPECT_EQ(report.Unread, 1);
    StepReportMessengers(game);
    EXPECT_EQ(report.InUse, 1) << "waits in the reader until read";
    // The reader, once left, empties what was read.
    report.Arrived = 0;
    report.Unread = 0;
    report.Corps = 0;
    StepReportMessengers(game);
    EXPECT_EQ(report.InUse, 0);
}

}  // namespace
}  // namespace corvel

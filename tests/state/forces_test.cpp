// Corps and army totals, the dissolution of empty corps and the reported positions.
#include <gtest/gtest.h>

#include "engine/admin/reports.h"
#include "engine/state/forces.h"

namespace corvel {
namespace {

// France's army (1) with corps 1; divisions are added by the tests.
void SetUpFrance(GameState& gs) {
    // Leader 2, named Soult and active, gives the dissolution report its name. The leader test
    // later checks that dissolving deactivates him.
    gs.Army(1).ArmyInUse = 1;
    gs.Army(1).ArmyNation = kSideFrance;
    gs.Corps(1).CorpsInUse = 1;
    gs.Corps(1).CorpsSide = kSideFrance;
    gs.Corps(1).CorpsArmy = 1;
    gs.Corps(1).CorpsLeader = 2;
    gs.Corps(1).CorpsName.Set("IV");
    gs.Leader(2).LeaderName.Set("Soult");
    gs.Leader(2).LeaderActive = 1;
}

// Fills only the fields the totals read and returns the division, so a test can set further fields
// such as Fatigue on the same line.
Division& AddDivision(GameState& gs, int i, int corps, int type, int strength, int morale) {
    Division& d = gs.Division(i);
    d.DivisionInUse = 1;
    d.DivisionSide = kSideFrance;
    d.DivisionArmy = 1;
    d.DivisionCorps = static_cast<std::uint8_t>(corps);
    d.UnitType = static_cast<std::uint8_t>(type);
    d.Strength = static_cast<std::int16_t>(strength);
    d.Morale = static_cast<std::uint8_t>(morale);
    return d;
}

// Divisions 1 to 3 count toward corps 1. Division 4 is out of play and division 5 has corps 0, so
// the corps ignores both, though the army still counts the brigade.
TEST(UpdateTotals, SumsStrengthsByArmAndAveragesMoraleAndFatigue) {
    GameState gs;
    SetUpFrance(gs);
    AddDivision(gs, 1, 1, kInfantry, 11, 7).Fatigue = 4;
    AddDivision(gs, 2, 1, kCavalry, 4, 8).Fatigue = 5;
    Division& guns = AddDivision(gs, 3, 1, kArtillery, 3, 10);
    guns.Stragglers = 2;
    guns.Wounded = 1;
    AddDivision(gs, 4, 1, kEngineers, 1, 10).DivisionInUse = 0;  // out of play: not counted
    AddDivision(gs, 5, 0, kInfantry, 6, 9);                      // independent brigade
    gs.Corps(1).CorpsConfidence = 5;
    gs.Corps(1).NewStance = 255;  // composed, unsent orders are dropped
    gs.Corps(1).NewObjectiveColumn = 12;

    UpdateTotals(gs);
    const Corps& corps = gs.Corps(1);
    EXPECT_EQ(corps.InfantryStrength, 11);
    EXPECT_EQ(corps.CavalryStrength, 4);
    EXPECT_EQ(corps.ArtilleryStrength, 3);
    EXPECT_EQ(corps.CorpsDivisionCount, 3);
    EXPECT_EQ(corps.CorpsMorale, 8) << "(7 + 8 + 10) / 3, truncated";
    EXPECT_EQ(corps.CorpsFatigue, 3) << "(4 + 5 + 0) / 3";
    // Stragglers and wounded are summed over the corps' divisions, and only the artillery holds
    // any here.
    EXPECT_EQ(corps.CorpsStragglers, 2);
    EXPECT_EQ(corps.CorpsWounded, 1);
    // The pending NewStance of 255 and objective column of 12 both come back as 0.
    EXPECT_EQ(corps.NewStance, 0);
    EXPECT_EQ(corps.NewObjectiveColumn, 0);
    EXPECT_EQ(gs.Army(1).ArmyDivisionCount, 4) << "three in the corps and the brigade";
    EXPECT_EQ(gs.Army(1).ArmyCorpsCount, 1);
    // With corps 1 the side's only corps, the side's confidence comes out equal to that corps'
    // confidence of 5.
    EXPECT_EQ(gs.Side(1).Confidence, 5);
}

// An engineer division of strength 2 raises the division count but adds to none of the three arm
// strengths.
TEST(UpdateTotals, EngineersCountButAddNoStrength) {
    GameState gs;
    SetUpFrance(gs);
    AddDivision(gs, 1, 1, kEngineers, 2, 9);
    UpdateTotals(gs);
    EXPECT_EQ(gs.Corps(1).CorpsDivisionCount, 1);
    EXPECT_EQ(
        gs.Corps(1).InfantryStrength + gs.Corps(1).CavalryStrength + gs.Corps(1).ArtilleryStrength,
        0);
}

// With no divisions, the corps' morale stays at its earlier 6 rather than being recomputed. An
// army in use with no corps leaves its side's confidence at -1.
TEST(UpdateTotals, ACorpsWithoutDivisionsKeepsItsAveragesAndAnArmyWithoutCorpsHasNoConfidence) {
    GameState gs;
    SetUpFrance(gs);
    gs.Corps(1).CorpsMorale = 6;
    gs.Army(2).ArmyInUse = 1;
    gs.Army(2).ArmyNation = kSideCoalition;
    UpdateTotals(gs);
    EXPECT_EQ(gs.Corps(1).CorpsMorale, 6);
    EXPECT_EQ(gs.Corps(1).CorpsDivisionCount, 0);
    EXPECT_EQ(gs.Side(2).Confidence, -1);
}

// The corps' only division is out of play, so the corps is dissolved. Its fields are reset, with
// ArrivalDay set to 254, and its leader is made inactive. Messenger 7, riding to corps 1, is
// recalled, while messenger 8, riding to corps 2, stays. A notice goes to the viewing side.
TEST(DissolveEmptyCorps, RemovesTheCorpsTellsTheViewerAndRecallsItsMessengers) {
    Game game;
    GameState& gs = game.state;
    SetUpFrance(gs);
    // The date affects the notice's wording, as the column test below shows.
    gs.Header().CurrentDate = MakeDate(1805, 10, 20);
    gs.Corps(1).CorpsColumn = 10;
    gs.Corps(1).InfantryStrength = 3;
    AddDivision(gs, 1, 1, kInfantry, 11, 9).DivisionInUse = 0;  // destroyed
    gs.Messenger(7).MsgInUse = 1;
    gs.Messenger(7).MsgToCorps = 1;
    gs.Messenger(8).MsgInUse = 1;
    gs.Messenger(8).MsgToCorps = 2;
    game.viewingSide = kSideFrance;

    DissolveEmptyCorps(game);
    const Corps& corps = gs.Corps(1);
    EXPECT_EQ(corps.CorpsInUse, 0);
    EXPECT_EQ(corps.CorpsDissolved, 1);
    EXPECT_EQ(corps.ArrivalDay, 254);
    EXPECT_EQ(corps.CorpsColumn, 0);
    EXPECT_EQ(corps.CorpsLeader, 0);
    EXPECT_EQ(corps.InfantryStrength, 0);
    EXPECT_EQ(gs.Leader(2).LeaderActive, 0);
    EXPECT_EQ(gs.Messenger(7).MsgInUse, 0);
    EXPECT_EQ(gs.Messenger(8).MsgInUse, 1);
    const int notice = FindReport(gs, kSideFrance, 0);
    ASSERT_NE(notice, 0);
    EXPECT_EQ(gs.Report(notice).ReportText.Str(), "IV Corps under Soult has been removed.");
}

// Corps 2 is a copy of corps 1 with no division of its own, but it is spared because its
// ArrivalDay of 3 means it is still to come.
TEST(DissolveEmptyCorps, SparesCorpsWithDivisionsOrStillToArrive) {
    Game game;
    GameState& gs = game.state;
    SetUpFrance(gs);
    AddDivision(gs, 1, 1, kInfantry, 11, 9);
    gs.Corps(2) = gs.Corps(1);
    gs.Corps(2).ArrivalDay = 3;  // a reinforcement with no division yet on the map
    DissolveEmptyCorps(game);
    EXPECT_EQ(gs.Corps(1).CorpsInUse, 1);
    EXPECT_EQ(gs.Corps(2).CorpsInUse, 1);

    // A division that has not yet arrived does not keep its corps alive.
    gs.Division(1).ReinforcementDay = 2;
    DissolveEmptyCorps(game);
    EXPECT_EQ(gs.Corps(1).CorpsInUse, 0);
}

// For a coalition corps on this date, the notice calls it a Column instead of a Corps.
TEST(DissolveEmptyCorps, ARussianColumnIn1805IsCalledAColumn) {
    Game game;
    GameState& gs = game.state;
    gs.Header().CurrentDate = MakeDate(1805, 11, 2);
    Corps& corps = gs.Corps(3);
    corps.CorpsInUse = 1;
    corps.CorpsSide = kSideCoalition;
    corps.CorpsName.Set("1st");
    corps.CorpsLeader = 5;
    gs.Leader(5).LeaderName.Set("Bagration");
    game.viewingSide = kSideCoalition;
    DissolveEmptyCorps(game);
    EXPECT_EQ(gs.Report(FindReport(gs, kSideCoalition, 0)).ReportText.Str(),
              "1st Column under Bagration has been removed.");
}

TEST(InitReportedPositions, FreshGamesReportTrueAndLoadedReportsOnlyGamesShowReported) {
    Game game;
    GameState& gs = game.state;
    gs.Army(1).HqColumn = 4;
    gs.Army(1).HqRow = 5;
    Division& own = gs.Division(1);
    own.DivisionInUse = 1;
    own.DivisionSide = 1;
    own.DivisionColumn = 10;
    own.DivisionRow = 11;
    own.OwnShownColumn = 8;
    own.OwnShownRow = 9;
    Division& enemy = gs.Division(2);
    enemy.DivisionInUse = 1;
    enemy.DivisionSide = 2;
    enemy.DivisionColumn = 30;
    enemy.DivisionRow = 3;
    enemy.OwnShownColumn = 31;
    enemy.OwnShownRow = 4;

    // A fresh game reports true positions: the division's own hex and the army's HQ hex.
    InitReportedPositions(game, true);
    EXPECT_EQ(own.DivReportedColumn, 10);
    EXPECT_EQ(gs.Army(1).HqReportedColumn, 4);

    gs.Header().FogLevel = 3;
    game.viewingSide = 1;
    // When loading with fog level 3, the reported positions come from what was shown. The own
    // division takes its shown column of 8. The enemy division's shown values of 31 and 4 are
    // copied into its EnemyShown fields, and the HQ's shown column becomes its true column of 4.
    InitReportedPositions(game, false);
    EXPECT_EQ(own.DivReportedColumn, 8) << "reported from what the owner was shown";
    EXPECT_EQ(own.OwnShownColumn, 8);
    EXPECT_EQ(enemy.DivReportedColumn, 31);
    EXPECT_EQ(enemy.EnemyShownColumn, 31);
    EXPECT_EQ(enemy.EnemyShownRow, 4);
    EXPECT_EQ(gs.Army(1).HqShownColumn, 4);
}

}  // namespace
}  // namespace corvel

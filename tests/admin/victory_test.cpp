// Victory points from the record, the end of a scenario and of a campaign, the verdict and what
// the victory screen shows.
#include <gtest/gtest.h>

#include "engine/admin/victory.h"
#include "engine/admin/victory_report.h"
#include "support/recording_frontend.h"

namespace corvel {
namespace {

// The array runs marginal, win and decisive marks, each France then Coalition; the Coalition's
// marks are negative, since points below zero favour it.
void SetThresholds(GameState& gs, std::array<int, 6> t) {
    VictoryLedger& l = gs.Ledger();
    l.MarginalFrance = t[0];
    l.MarginalCoalition = t[1];
    l.WinFrance = t[2];
    l.WinCoalition = t[3];
    l.DecisiveFrance = t[4];
    l.DecisiveCoalition = t[5];
}

// Fields are narrowed to one byte, so index-free values such as owner and worth must lie in
// 0..255.
void SetCity(GameState& gs, int c, int inUse, int owner, int value) {
    City& city = gs.City(c);
    city.InUse = static_cast<std::uint8_t>(inUse);
    city.Owner = static_cast<std::uint8_t>(owner);
    city.VictoryValue = static_cast<std::uint8_t>(value);
}

// Confidence is a signed byte, so the -1 cases keep their sign.
void SetCorps(GameState& gs, int c, int inUse, int side, int confidence) {
    Corps& corps = gs.Corps(c);
    corps.CorpsInUse = static_cast<std::uint8_t>(inUse);
    corps.CorpsSide = static_cast<std::uint8_t>(side);
    corps.CorpsConfidence = static_cast<std::int8_t>(confidence);
}

// Each case builds a fresh Game. Cities give 5 - 3 = 2. A casualty gap counts one point per full
// five: F 1,005 against C 1,000 costs one, C 12 more gains two, and 65,535 read unsigned gains
// 13,107. A corps at confidence c of 3 or less costs its side (3 - c) * 3: -1 costs 12, 2 costs 3,
// a Coalition corps at 0 gives France 9. Surrenders give the difference, 3 Coalition less 1 French
// being +2.
TEST(VictoryPoints, CountCitiesCasualtiesShakenCorpsAndSurrenders) {
    struct Case {
        const char* what;
        int frenchCasualties, coalitionCasualties;
        int frenchConfidence, coalitionConfidence;
        int frenchSurrendered, coalitionSurrendered;
        int expected;
    };
    // The cities alone give +2: France holds 5, the Coalition 3, a worthless city and one not in
    // use count nothing.
    const Case cases[] = {
        {"cities only", 1000, 1000, 3, 3, 0, 0, 2},
        {"F 1,004 against C 1,000 rounds to nothing", 1004, 1000, 3, 3, 0, 0, 2},
        {"F 1,005 against C 1,000 costs France one", 1005, 1000, 3, 3, 0, 0, 1},
        {"C 12 more than F gains France two", 1000, 1012, 3, 3, 0, 0, 4},
        {"C 4 more gains nothing", 0, 4, 3, 3, 0, 0, 2},
        {"casualties past 32,767 count unsigned", 0, 65535, 3, 3, 0, 0, 2 + 13107},
        {"a French corps at -1 costs 12", 1000, 1000, -1, 3, 0, 0, -10},
        {"a French corps at 2 costs 3", 1000, 1000, 2, 3, 0, 0, -1},
        {"a Coalition corps at 0 gives France 9", 1000, 1000, 3, 0, 0, 0, 11},
        {"confidence above 3 counts nothing", 1000, 1000, 7, 5, 0, 0, 2},
        {"surrenders", 1000, 1000, 3, 3, 1, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game game;
        GameState& gs = game.state;
        // A French city worth 5, a Coalition city worth 3, a worthless one and one out of use.
        SetCity(gs, 1, 1, kSideFrance, 5);
        SetCity(gs, 2, 1, kSideCoalition, 3);
        SetCity(gs, 3, 1, kSideCoalition, 0);
        SetCity(gs, 4, 0, kSideCoalition, 9);
        // Casualties are 16-bit unsigned, which the 65,535 case relies on.
        gs.Side(kSideFrance).Casualties = static_cast<std::uint16_t>(c.frenchCasualties);
        gs.Side(kSideCoalition).Casualties = static_cast<std::uint16_t>(c.coalitionCasualties);
        SetCorps(gs, 1, 1, kSideFrance, c.frenchConfidence);
        SetCorps(gs, 2, 1, kSideCoalition, c.coalitionConfidence);
        SetCorps(gs, 3, 0, kSideFrance, -1);  // not in use: no cost
        gs.Losses().SurrenderedCount[kSideFrance] = static_cast<std::uint16_t>(c.frenchSurrendered);
        gs.Losses().SurrenderedCount[kSideCoalition] =
            static_cast<std::uint16_t>(c.coalitionSurrendered);
        gs.Ledger().VictoryPoints = 999;  // replaced, not added to
        ComputeVictoryPoints(game);
        EXPECT_EQ(gs.Ledger().VictoryPoints, c.expected);
    }
}

// Scenario 5's thresholds and calendar: decisive at 35 and -35, last day 10 May 1809.
class GameEnd : public ::testing::Test {
  protected:
    // The fog starts hidden so each test can see a finished game switch it off; Vienna, city 47,
    // is Coalition-held and worth 6.
    GameEnd() {
        GameState& gs = game.state;
        SetThresholds(gs, {5, -10, 20, -20, 35, -35});
        gs.Header().StartDate = MakeDate(1809, 4, 9);
        gs.Header().EndDate = MakeDate(1809, 5, 10);
        gs.Header().FogLevel = kFogHiddenEnemy;
        SetCity(gs, 47, 1, kSideCoalition, 6);
    }
    Game game;
};

// A game ends on or after its end date, or when points reach twice a side's decisive mark: 70
// against 35 ends it, 69 does not. The campaign cases mark a campaign by the later end date and
// doubled marks; there a margin ends the game only while its winner holds Vienna, and the
// scenario's own end date passes without effect.
TEST_F(GameEnd, ByDateByMarginAndInACampaignOnlyWithVienna) {
    struct Case {
        const char* what;
        Date today;
        int points;
        bool campaign;
        int vienna;
        bool over;
    };
    const Case cases[] = {
        {"the day before the end", MakeDate(1809, 5, 9), 0, false, kSideCoalition, false},
        {"the last day", MakeDate(1809, 5, 10), 0, false, kSideCoalition, true},
        {"after the last day", MakeDate(1809, 6, 1), 0, false, kSideCoalition, true},
        {"a later year", MakeDate(1810, 1, 1), 0, false, kSideCoalition, true},
        {"exactly twice France's decisive mark", MakeDate(1809, 4, 20), 70, false, kSideCoalition,
         true},
        {"one short of it", MakeDate(1809, 4, 20), 69, false, kSideCoalition, false},
        {"exactly twice the Coalition's", MakeDate(1809, 4, 20), -70, false, kSideCoalition, true},
        {"one short of it", MakeDate(1809, 4, 20), -69, false, kSideCoalition, false},
        {"campaign: France's margin waits for Vienna", MakeDate(1809, 4, 20), 140, true,
         kSideCoalition, false},
        {"campaign: France's margin with Vienna taken", MakeDate(1809, 4, 20), 140, true,
         kSideFrance, true},
        {"campaign: the Coalition's margin while France holds Vienna", MakeDate(1809, 4, 20), -140,
         true, kSideFrance, false},
        {"campaign: the Coalition's margin holding Vienna", MakeDate(1809, 4, 20), -140, true,
         kSideCoalition, true},
        {"campaign: the end date ends it whoever holds Vienna", MakeDate(1809, 7, 14), 140, true,
         kSideCoalition, true},
        {"campaign: the scenario's own end date does not", MakeDate(1809, 5, 10), 0, true,
         kSideCoalition, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState& gs = game.state;
        // Fog is reset every case, since an ending case turns it off for the next one.
        gs.Header().FogLevel = kFogHiddenEnemy;
        gs.Header().CurrentDate = c.today;
        gs.Header().EndDate = c.campaign ? MakeDate(1809, 7, 14) : MakeDate(1809, 5, 10);
        if (c.campaign)
            SetThresholds(gs, {10, -20, 40, -40, 70, -70});  // doubled
        else
            SetThresholds(gs, {5, -10, 20, -20, 35, -35});
        gs.City(47).Owner = static_cast<std::uint8_t>(c.vienna);
        gs.Ledger().VictoryPoints = c.points;
        // TestGameEnd returns its decision and also sets GameOver and the fog, so all three are
        // checked.
        EXPECT_EQ(TestGameEnd(game), c.over);
        EXPECT_EQ(gs.Header().GameOver, c.over ? 1 : 0);
        EXPECT_EQ(gs.Header().FogLevel, c.over ? kFogNone : kFogHiddenEnemy)
            << "an ended game shows everything";
    }
}

// Decisive marks a damaged or hand-edited file may hold: twice the mark is past any int.
TEST_F(GameEnd, MarksNearTheEndsOfTheirRangeNeitherOverflowNorEndTheGame) {
    // Twice 2,000,000,000 lies past the int range; the points stay just under the mark itself, so
    // no correct comparison against twice it can end the game.
    GameState& gs = game.state;
    gs.Header().CurrentDate = MakeDate(1809, 4, 20);
    gs.Ledger().DecisiveFrance = 2'000'000'000;
    gs.Ledger().DecisiveCoalition = -2'000'000'000;
    gs.Ledger().VictoryPoints = 1'999'999'999;
    EXPECT_FALSE(TestGameEnd(game));
    // The screen's scales are twice the decisive marks held to the int limits: 4,000,000,000
    // becomes 2,147,483,647 and -4,000,000,000 becomes -2,147,483,648.
    const VictoryReport report = BuildVictoryReport(gs);
    EXPECT_EQ(report.scaleFrance, 2'147'483'647);
    EXPECT_EQ(report.scaleCoalition, -2'147'483'648);
}

// Armies 1 and 2 get bases at 2,17 and 65,17. The listed cities are worth 0 and points are 0, well
// before the end date, so only the bases and the cities covering them can end the game.
TEST_F(GameEnd, ALostSupplyBaseEndsItOnlyWithTheCitiesThatCoverIt) {
    GameState& gs = game.state;
    gs.Header().CurrentDate = MakeDate(1809, 4, 20);
    for (int side = 1; side <= 2; ++side) {
        Army& army = gs.Army(side);
        army.ArmyInUse = 1;
        army.ArmyNation = static_cast<std::uint8_t>(side);
        army.BaseColumn = static_cast<std::uint8_t>(side == 1 ? 2 : 65);
        army.BaseRow = 17;
    }
    SetCity(gs, 4, 1, kSideCoalition, 0);   // Brunn
    SetCity(gs, 46, 1, kSideFrance, 0);     // Ulm
    SetCity(gs, 32, 1, kSideCoalition, 0);  // Olmutz
    SetCity(gs, 40, 1, kSideFrance, 0);     // Rothenberg
    // Writes which side holds the ground of the given side's base hex.
    const auto territory = [&](int side, int holder) {
        const Army& army = gs.Army(side);
        gs.HexOccupancy(army.BaseColumn, army.BaseRow).Territory =
            static_cast<std::int16_t>(holder);
    };
    struct Case {
        const char* what;
        int year;
        int frenchBase, coalitionBase;  // who holds the ground of each base
        int brunn, olmutz, vienna, ulm, rothenberg;
        bool over;
    };
    const Case cases[] = {
        {"bases held", 1809, 1, 2, 1, 1, 1, 2, 2, false},
        {"1809: Coalition base, Brunn and Vienna lost", 1809, 1, 1, 1, 2, 1, 1, 1, true},
        {"1809: Coalition base lost, Brunn held", 1809, 1, 1, 2, 1, 1, 1, 1, false},
        {"1805: Coalition base, Olmutz and Vienna lost", 1805, 1, 1, 2, 1, 1, 1, 1, true},
        {"1805: Coalition base lost, Olmutz held", 1805, 1, 1, 1, 2, 1, 1, 1, false},
        {"1809: French base and Ulm lost", 1809, 2, 2, 2, 2, 2, 2, 1, true},
        {"1809: French base lost, Ulm held", 1809, 2, 2, 2, 2, 2, 1, 2, false},
        {"1805: French base and Rothenberg lost", 1805, 2, 2, 2, 2, 2, 1, 2, true},
        {"1805: French base lost, Rothenberg held", 1805, 2, 2, 2, 2, 2, 2, 1, false},
    };
    // The year chooses the covering cities: one pairs Brunn with Ulm, the other Olmutz with
    // Rothenberg, and the Coalition must lose Vienna too. In the first case every city is in enemy
    // hands yet both bases are held, so cities alone end nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Start, current and end dates all carry the case's year.
        gs.Header().StartDate = MakeDate(c.year, 4, 9);
        gs.Header().CurrentDate = MakeDate(c.year, 4, 20);
        gs.Header().EndDate = MakeDate(c.year, 5, 10);
        territory(1, c.frenchBase);
        territory(2, c.coalitionBase);
        gs.City(4).Owner = static_cast<std::uint8_t>(c.brunn);
        gs.City(32).Owner = static_cast<std::uint8_t>(c.olmutz);
        gs.City(47).Owner = static_cast<std::uint8_t>(c.vienna);
        gs.City(46).Owner = static_cast<std::uint8_t>(c.ulm);
        gs.City(40).Owner = static_cast<std::uint8_t>(c.rothenberg);
        gs.Ledger().VictoryPoints = 0;
        EXPECT_EQ(TestGameEnd(game), c.over);
    }
}

// Each mark belongs to the band it opens: 40 is already decisive and 39 only a win, while -5 is a
// Coalition marginal victory and -4 inconclusive.
TEST(Verdict, FollowsTheThresholdsInclusively) {
    Game game;
    SetThresholds(game.state, {15, -5, 30, -15, 40, -25});
    const struct {
        int points;
        const char* verdict;
    } cases[] = {
        {80, "France has won a decisive victory!"},
        {40, "France has won a decisive victory!"},
        {39, "France has won the campaign!"},
        {30, "France has won the campaign!"},
        {29, "France has won a marginal victory."},
        {15, "France has won a marginal victory."},
        {14, "The campaign is inconclusive"},
        {-4, "The campaign is inconclusive"},
        {-5, "Coalition has won a marginal victory."},
        {-14, "Coalition has won a marginal victory."},
        {-15, "Coalition has won the campaign!"},
        {-24, "Coalition has won the campaign!"},
        {-25, "Coalition has won a decisive victory!"},
        {-60, "Coalition has won a decisive victory!"},
    };
    for (const auto& c : cases) {
        game.state.Ledger().VictoryPoints = c.points;
        EXPECT_EQ(Verdict(game.state), c.verdict) << c.points;
    }
}

// A bare GameState is enough here. The scale ends are twice the decisive marks, 70 and -70; 12
// points lie between the marginal 5 and the win 20, which the verdict at the end shows.
TEST(VictoryScreen, ShowsTheScaleTheLossesAndTheStateOfTheCampaign) {
    GameState gs;
    SetThresholds(gs, {5, -10, 20, -20, 35, -35});
    gs.Header().EndDate = MakeDate(1809, 5, 10);
    SetCity(gs, 47, 1, kSideCoalition, 6);
    gs.Ledger().VictoryPoints = 12;
    gs.Side(kSideFrance).Casualties = 140;
    gs.Side(kSideCoalition).Casualties = 205;
    // Side confidence, not any corps', is what the figures report.
    gs.Side(kSideFrance).Confidence = 4;
    gs.Side(kSideCoalition).Confidence = -1;
    gs.Losses().SurrenderedCount[kSideCoalition] = 2;
    gs.Losses().ShatteredCount[kSideFrance] = 1;

    VictoryReport report = BuildVictoryReport(gs);
    EXPECT_EQ(report.scaleCoalition, -70);
    EXPECT_EQ(report.scaleFrance, 70);
    EXPECT_EQ(report.points, 12);
    EXPECT_EQ(report.scenarioEnds, "Scenario ends May 10, 1809");
    EXPECT_EQ(report.currentVp, "Current VP 12");
    std::vector<std::pair<std::string, int>> figures;
    for (const VictoryFigure& f : report.figures)
        figures.emplace_back(f.label, f.value);
    EXPECT_EQ(figures, (std::vector<std::pair<std::string, int>>{{"French losses", 140},
                                                                 {"French surrendered", 0},
                                                                 {"French shattered", 1},
                                                                 {"French confidence", 4},
                                                                 {"Coalition losses", 205},
                                                                 {"Coalition surrendered", 2},
                                                                 {"Coalition shattered", 0},
                                                                 {"Coalition confidence", -1}}));
    EXPECT_EQ(report.status, std::vector<std::string>{"The campaign continues"});

    // With the campaign end date the status adds the warning about Vienna, which goes once France
    // holds the city.
    gs.Header().EndDate = MakeDate(1809, 7, 14);
    EXPECT_EQ(BuildVictoryReport(gs).status,
              (std::vector<std::string>{"The campaign continues",
                                        "Campaign: French must capture Vienna or destroy "
                                        "Coalition army or defeat is automatic"}));
    gs.City(47).Owner = kSideFrance;
    EXPECT_EQ(BuildVictoryReport(gs).status, std::vector<std::string>{"The campaign continues"});

    // Once the game is over the status gives the end line and the verdict.
    gs.Header().GameOver = 1;
    EXPECT_EQ(
        BuildVictoryReport(gs).status,
        (std::vector<std::string>{"The scenario has ended", "France has won a marginal victory."}));
}

TEST(EndGame, LeavesTheFinishedGameInTheOrdersDisplayWithoutEndOrders) {
    // The recording front end keeps what EndGame shows: the end-of-game call, the captions and
    // which panel buttons are visible.
    test::RecordingFrontend ui;
    Game game(&ui);
    game.state.Header().GameOver = 1;
    EndGame(game);
    EXPECT_EQ(ui.endOfGame, 1);
    EXPECT_FALSE(ui.Shown(PanelButton::EndOrders));
    EXPECT_EQ(ui.captions, std::vector<std::string>{"The scenario has ended"});
    // The victory report, save, load and strategic map buttons stay available after the end.
    for (const PanelButton button : {PanelButton::VictoryReport, PanelButton::SaveGame,
                                     PanelButton::LoadGame, PanelButton::StrategicMap})
        EXPECT_TRUE(ui.Shown(button));
    EXPECT_EQ(game.state.Header().InputMode, 1) << "the keys (v for the victory screen) work";
}

}  // namespace
}  // namespace corvel

// The scenario build's rules that hold whatever the data: the campaign option, reinforcements
// that wait off the map, the default qualities, the derived corps and army values, and a build
// that leaves nothing of a previous game behind.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/scenarios/build_scenario.h"
#include "engine/scenarios/city_list.h"
#include "engine/scenarios/scenario_data.h"
#include "engine/state/forces.h"

namespace corvel {
namespace {

// The first data row of the scenario that matches, as its 1-based record index; 0 when none.
template <typename Rows, typename Predicate>
int FirstRow(const Rows& rows, Predicate predicate) {
    // Scans the rows in order, so when several match, the earliest wins. It returns i + 1 so the
    // result can be passed straight to the 1-based Corps() and Division() accessors: a match at
    // rows[0] gives 1. These tests rely on the build filling record slots in the same order as the
    // data rows.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (predicate(rows[i])) return static_cast<int>(i + 1);
    // 0 is never a valid record index here, so callers ASSERT_NE against it before using the
    // result.
    return 0;
}

TEST(ApplyCampaignOption, MovesTheEndToTheCampaignsEndAndDoublesEveryThreshold) {
    Game game;
    ASSERT_TRUE(BuildScenario(game, 2));
    // With the option off, scenario 2 keeps its own end date (the same 1805-10-24 listed for it in
    // the scenario table) and its own thresholds, so -30 here is the unchanged decisive Coalition
    // value.
    ApplyCampaignOption(game.state, false);
    EXPECT_EQ(game.state.Header().EndDate, MakeDate(1805, 10, 24));
    EXPECT_EQ(game.state.Ledger().DecisiveCoalition, -30);

    // Applied on the same state right after the call with false, so the doubling starts from the
    // scenario's own values: decisive Coalition -30 becomes -60. The start date stays where
    // scenario 2 put it; only the end moves.
    ApplyCampaignOption(game.state, true);
    const VictoryLedger& ledger = game.state.Ledger();
    EXPECT_EQ(game.state.Header().EndDate, MakeDate(1805, 12, 5));
    EXPECT_EQ(game.state.Header().StartDate, MakeDate(1805, 10, 9));
    EXPECT_EQ(ledger.MarginalFrance, 20);
    EXPECT_EQ(ledger.MarginalCoalition, -20);
    EXPECT_EQ(ledger.WinFrance, 50);
    EXPECT_EQ(ledger.WinCoalition, -40);
    EXPECT_EQ(ledger.DecisiveFrance, 70);
    EXPECT_EQ(ledger.DecisiveCoalition, -60);

    // Rebuilding resets the state, so the option applies once to scenario 5's fresh values. That
    // is why the doubled French marginal threshold is 10 here rather than the 20 seen for 1805.
    ASSERT_TRUE(BuildScenario(game, 5));
    ApplyCampaignOption(game.state, true);
    EXPECT_EQ(game.state.Header().EndDate, MakeDate(1809, 7, 14));
    EXPECT_EQ(game.state.Ledger().MarginalFrance, 10);
}

TEST(BuildScenario, ACorpsThatEntersLaterWaitsOffTheMapWithItsDivisions) {
    Game game;
    ASSERT_TRUE(BuildScenario(game, 1));
    const ScenarioData& data = ScenarioByNumber(1);
    // Any nonzero arrivalDay marks a corps that enters later; the scenario must have at least one,
    // which the ASSERT below enforces.
    const int late = FirstRow(data.corps, [](const CorpsData& c) { return c.arrivalDay != 0; });
    ASSERT_NE(late, 0);
    const Corps& corps = game.state.Corps(late);
    EXPECT_EQ(corps.CorpsInUse, 0);
    EXPECT_EQ(corps.ArrivalDay, data.corps[late - 1].arrivalDay);
    int divisions = 0;
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = game.state.Division(i);
        if (d.DivisionCorps != late) continue;
        ++divisions;
        EXPECT_EQ(d.DivisionInUse, 0) << d.DivisionName.View();
        EXPECT_EQ(d.ReinforcementDay, corps.ArrivalDay) << d.DivisionName.View();
        // An off-map division still carries its corps' column and row, which is where it appears
        // when the corps arrives.
        EXPECT_EQ(d.DivisionColumn, corps.CorpsColumn) << "it will enter with its corps";
        EXPECT_EQ(d.DivisionRow, corps.CorpsRow);
    }
    // Every division that names the corps is counted, so a stray or missing division link makes
    // this total disagree.
    EXPECT_EQ(divisions, corps.CorpsDivisionCount);

    const int onMap = FirstRow(data.corps, [](const CorpsData& c) { return c.arrivalDay == 0; });
    EXPECT_EQ(game.state.Corps(onMap).CorpsInUse, 1);
    // Checks the opposite case: divisions of a corps already on the map carry no reinforcement
    // countdown.
    for (const int i : DivisionsOfCorps(game.state, onMap))
        EXPECT_EQ(game.state.Division(i).ReinforcementDay, 0);
}

TEST(BuildScenario, AnIndependentReinforcementWaitsForItsOwnCountdown) {
    Game game;
    ASSERT_TRUE(BuildScenario(game, 7));
    const ScenarioData& data = ScenarioByNumber(7);
    // Only independent divisions (corps 0) with a countdown qualify; a division in a corps would
    // wait on its corps' ArrivalDay instead.
    const int late = FirstRow(data.divisions, [](const DivisionData& d) {
        return d.corps == 0 && d.reinforcementDay != 0;
    });
    ASSERT_NE(late, 0);
    const Division& d = game.state.Division(late);
    EXPECT_EQ(d.DivisionInUse, 0);
    EXPECT_EQ(d.ReinforcementDay, data.divisions[late - 1].reinforcementDay);
    // The city field is 1-based, hence the - 1 into kCityPlaces. Only the column is compared.
    EXPECT_EQ(d.DivisionColumn, kCityPlaces[data.divisions[late - 1].city - 1].column);
}

TEST(BuildScenario, QualityLeftOpenIsGreenForTheCoalitionAndRegularForFrance) {
    // Scenarios 1 and 4 cover one 1805 and one 1809 data set. Each must have an open-quality
    // division on both sides, or the ASSERT fails.
    for (const int number : {1, 4}) {
        Game game;
        ASSERT_TRUE(BuildScenario(game, number));
        const ScenarioData& data = ScenarioByNumber(number);
        for (const int side : {kSideFrance, kSideCoalition}) {
            const int open = FirstRow(data.divisions, [side](const DivisionData& d) {
                return d.side == side && d.quality == 0;
            });
            ASSERT_NE(open, 0) << "scenario " << number << " side " << side;
            EXPECT_EQ(game.state.Division(open).Quality, side == kSideCoalition ? 1 : 2);
        }
        // Checks that a quality the data gives explicitly is kept, not replaced by a side default.
        const int set =
            FirstRow(data.divisions, [](const DivisionData& d) { return d.quality == 4; });
        ASSERT_NE(set, 0);
        EXPECT_EQ(game.state.Division(set).Quality, 4);
    }
}

TEST(BuildScenario, DivisionsStartWithReportedValuesEqualToTheTruth) {
    Game game;
    ASSERT_TRUE(BuildScenario(game, 1));
    const Division& d = game.state.Division(1);
    ASSERT_EQ(d.DivisionInUse, 1);
    EXPECT_EQ(d.Stance, 2);
    EXPECT_EQ(d.InitialCorps, d.DivisionCorps);
    EXPECT_EQ(d.FullStrength, d.Strength);
    EXPECT_EQ(d.DivReportedStrength, d.Strength);
    EXPECT_EQ(d.DivReportedMorale, 12);
    EXPECT_EQ(d.DivReportedStance, 2);
    EXPECT_EQ(d.OwnShownColumn, d.DivisionColumn);
    EXPECT_EQ(d.OwnShownRow, d.DivisionRow);

    // A slot no scenario row fills carries a counter kind with no picture: 25, or 0 in "1805C".
    EXPECT_EQ(game.state.Division(kDivisionCount).CounterKind, 25);
    // Unfilled division slots get ReinforcementDay 127, the same value the unfilled corps slot
    // checked below gets as ArrivalDay.
    EXPECT_EQ(game.state.Division(kDivisionCount).ReinforcementDay, 127);
    // Building scenario 3 into the same game overwrites the slot's counter kind with 0, so the
    // kind is set on every build, not only on a first one.
    ASSERT_TRUE(BuildScenario(game, 3));
    EXPECT_EQ(game.state.Division(kDivisionCount).CounterKind, 0);
    ASSERT_TRUE(BuildScenario(game, 4));
    // Guards the checks below: if scenario 4 used every corps slot, the last slot would hold a
    // real corps and these defaults would not apply.
    ASSERT_LT(ScenarioByNumber(4).corps.size(), std::size_t{kCorpsCount});
    EXPECT_EQ(game.state.Corps(kCorpsCount).CorpsInUse, 0);
    EXPECT_EQ(game.state.Corps(kCorpsCount).ArrivalDay, 127);
    EXPECT_EQ(game.state.Corps(kCorpsCount).CorpsStance, 2);
}

// Supply, stress limit and morale of a corps come from the divisions that name it: 5 stress
// points per French division, 4 per allied one, 3 per Austrian or Russian one.
TEST(BuildScenario, CorpsTotalsComeFromTheirDivisions) {
    Game game;
    ASSERT_TRUE(BuildScenario(game, 1));
    const ScenarioData& data = ScenarioByNumber(1);
    // Looks a corps up by its short name and returns its 1-based slot, so the checks below do not
    // depend on the corps' position in the data.
    const auto corpsNamed = [&](std::string_view name) {
        return FirstRow(data.corps, [name](const CorpsData& c) { return c.name == name; });
    };
    const Corps& davout = game.state.Corps(corpsNamed("III"));
    EXPECT_EQ(davout.CorpsDivisionCount, 4);
    EXPECT_EQ(davout.SupplyStock, 32);
    EXPECT_EQ(davout.ReportedSupplyStock, 32);
    // III has four French divisions, so 4 x 5 = 20. Bav at 12 fits three allied divisions (3 x 4),
    // and Kien at 9 three Austrian or Russian ones (3 x 3). Bux at 12 fits four (4 x 3).
    EXPECT_EQ(davout.StressLimit, 20);
    EXPECT_EQ(davout.CorpsMorale, 12);
    EXPECT_EQ(davout.CorpsShownColumn, davout.CorpsColumn);
    EXPECT_EQ(game.state.Corps(corpsNamed("Bav")).StressLimit, 12);
    EXPECT_EQ(game.state.Corps(corpsNamed("Kien")).StressLimit, 9);
    EXPECT_EQ(game.state.Corps(corpsNamed("Bux")).StressLimit, 12);
}

TEST(BuildScenario, EachSideStartsWithTheConfidenceOfItsIndependentDivisions) {
    Game game;
    ASSERT_TRUE(BuildScenario(game, 4));
    for (const int side : {kSideFrance, kSideCoalition}) {
        int independent = 0;
        for (const DivisionData& d : ScenarioByNumber(4).divisions)
            independent += d.side == side && d.corps == 0;
        EXPECT_EQ(game.state.Army(side).ArmyDivisionCount, independent);
        // Each side's starting confidence is derived from morale 12 divided by 4, giving 3.
        EXPECT_EQ(game.state.Side(side).Confidence, 3) << "morale 12 / 4";
    }
}

TEST(BuildScenario, CitiesAreLaidOnTheMapWithTheirRequisitionsAndKnownValues) {
    Game game;
    ASSERT_TRUE(BuildScenario(game, 7));
    const City& vienna = game.state.City(city::Vienna);
    EXPECT_EQ(vienna.Name.View(), "Vienna");
    EXPECT_EQ(vienna.Size, 5);
    // Requisitions start at size squared: 5 x 5 = 25. The capture check test in the scenario data
    // file expects the same Size * Size for every city.
    EXPECT_EQ(vienna.RequisitionLeft, 25);
    EXPECT_EQ(vienna.Owner, kSideFrance);
    for (const int side : {kSideFrance, kSideCoalition}) {
        EXPECT_EQ(vienna.KnownOwner[side], kSideFrance);
        // KnownOwner and KnownStock are indexed by side, so both sides start knowing Vienna's true
        // owner and stock.
        EXPECT_EQ(vienna.KnownStock[side], vienna.Stock.Get());
    }
    const HexCell& hex = game.state.Hex(65, 18);
    EXPECT_EQ(hex.CityIndex, city::Vienna);
    // Laying the city on the map also writes its index into the hex and sets the hex's terrain to
    // 6.
    EXPECT_EQ(hex.Terrain, 6);
    EXPECT_EQ(game.state.City(city::Olmutz).Column, 75);
    EXPECT_EQ(game.state.City(city::Zwettel).Name.View(), "Zwettel");
}

TEST(BuildScenario, ReportSlotsAreClearedAndStampedWithTheStartDate) {
    Game game;
    ASSERT_TRUE(BuildScenario(game, 5));
    // Copies sizeof(Date) bytes out of the raw element at a byte offset, because the date sits
    // inside an untyped byte record. memcpy avoids relying on the offset being aligned for Date.
    const auto dateAt = [&](const Region& region, int index, std::size_t offset) {
        Date date;
        std::memcpy(&date, game.state.ElementBytes(region, index).data() + offset, sizeof date);
        return date;
    };
    // The date lies at offset 3 in corps, unit and event report slots but at offset 8 in combat
    // report slots. High indices such as 600 show that slots well past the first are stamped too.
    EXPECT_EQ(dateAt(layout::kCorpsReportMessages, 600, 3), MakeDate(1809, 4, 9));
    EXPECT_EQ(dateAt(layout::kCombatReportMessages, 1, 8), MakeDate(1809, 4, 9));
    EXPECT_EQ(dateAt(layout::kUnitReportMessages, 250, 3), MakeDate(1809, 4, 9));
    EXPECT_EQ(dateAt(layout::kEventReportMessages, 40, 3), MakeDate(1809, 4, 9));
    // Byte 0 of the combat report slot is its in-use flag, so a stamped slot still counts as
    // empty.
    EXPECT_EQ(game.state.ElementBytes(layout::kCombatReportMessages, 1)[0], 0) << "not in use";
}

TEST(BuildScenario, OnlySelectionsOneToSevenBuildAnything) {
    // 0, 8 and -1 lie outside 1 to 7. The build must return false and leave the state untouched,
    // shown by TurnNumber 42 surviving.
    for (const int selection : {0, 8, -1}) {
        Game game;
        game.state.Header().TurnNumber = 42;
        EXPECT_FALSE(BuildScenario(game, selection));
        EXPECT_EQ(game.state.Header().TurnNumber, 42);
    }
}

TEST(BuildScenario, LeavesNothingOfAPreviousGameBehind) {
    Game used;
    ASSERT_TRUE(BuildScenario(used, 1));
    used.state.Report(3).ReportInUse = 1;
    used.state.MapSlot(9).SlotKind = 2;
    used.state.Division(104).Strength = 7;
    // The report, map slot and division edited above are not in scenario 7's data, so only a full
    // reset makes the state equal a fresh build.
    ASSERT_TRUE(BuildScenario(used, 7));

    Game fresh;
    ASSERT_TRUE(BuildScenario(fresh, 7));
    // Compares the whole GameState with operator==, so any leftover byte anywhere fails the test.
    EXPECT_TRUE(used.state == fresh.state);
}

}  // namespace
}  // namespace corvel

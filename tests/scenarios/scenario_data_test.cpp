// The seven scenarios as built: the header the set-up dialog's selection leads to, and the
// consistency of every data set with the map, the victory rules and the game's hard limits.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/admin/territory.h"
#include "engine/map/map_queries.h"
#include "engine/scenarios/build_scenario.h"
#include "engine/scenarios/city_list.h"
#include "engine/scenarios/scenario_data.h"
#include "engine/state/forces.h"
#include "engine/state/record_validator.h"

namespace corvel {
namespace {

// In every row of kCases the selection equals the scenario number. Tests still read selection for
// the build and number for the data and header.
struct ScenarioCase {
    int selection;
    const char* code;
    int number;
    int atWar;
    Date start;
    Date end;
};

// Lets gtest print the scenario code, not raw bytes, when a parameterised test fails.
std::ostream& operator<<(std::ostream& out, const ScenarioCase& c) {
    return out << c.code;
}

const ScenarioCase kCases[] = {
    {1, "1805U", 1, 1, MakeDate(1805, 10, 2), MakeDate(1805, 10, 24)},
    {2, "1805R", 2, 1, MakeDate(1805, 10, 9), MakeDate(1805, 10, 24)},
    {3, "1805C", 3, 1, MakeDate(1805, 10, 2), MakeDate(1805, 11, 1)},
    {4, "1809", 4, 0, MakeDate(1809, 4, 1), MakeDate(1809, 5, 10)},
    {5, "1809E", 5, 1, MakeDate(1809, 4, 9), MakeDate(1809, 5, 10)},
    {6, "1809B", 6, 0, MakeDate(1809, 4, 1), MakeDate(1809, 5, 10)},
    {7, "1809A", 7, 1, MakeDate(1809, 5, 17), MakeDate(1809, 7, 7)},
};

class EveryScenario : public ::testing::TestWithParam<ScenarioCase> {
  protected:
    // An ASSERT in SetUp stops the test, so no test body runs against a scenario that failed to
    // build.
    void SetUp() override { ASSERT_TRUE(BuildScenario(game_, GetParam().selection)); }
    const GameState& gs() const { return game_.state; }
    // Data is looked up by scenario number, matching how the build is checked against its source
    // rows.
    const ScenarioData& data() const { return ScenarioByNumber(GetParam().number); }

    // The sides whose divisions in use stand in the hex.
    std::set<int> SidesIn(int column, int row) const {
        // Only divisions in use count, so reinforcements waiting with map coordinates do not claim
        // a hex.
        std::set<int> sides;
        for (int i = 1; i <= kDivisionCount; ++i) {
            const Division& d = gs().Division(i);
            if (d.DivisionInUse && d.DivisionColumn == column && d.DivisionRow == row)
                sides.insert(d.DivisionSide);
        }
        return sides;
    }
    // The side that holds a hex once the forces standing in it have marked the ground.
    int HolderOf(int column, int row) const {
        const std::set<int> sides = SidesIn(column, row);
        // Forces decide only when exactly one side stands there. An empty hex, or one held by both
        // sides, falls back to the hex's Territory value: an empty hex with Territory 2 gives 2.
        return sides.size() == 1 ? *sides.begin()
                                 : static_cast<int>(gs().Hex(column, row).Territory);
    }

    Game game_;
};

TEST_P(EveryScenario, SelectionBuildsItsScenarioAsARecordTheValidatorAccepts) {
    const ScenarioCase& c = GetParam();
    const Header& h = gs().Header();
    EXPECT_EQ(h.GameName.View(), c.code);
    EXPECT_EQ(h.ScenarioNumber, c.number);
    EXPECT_EQ(h.AtWar, c.atWar);
    EXPECT_EQ(h.StartDate, c.start);
    EXPECT_EQ(h.CurrentDate, c.start);
    EXPECT_EQ(h.EndDate, c.end);
    EXPECT_EQ(h.FormatVersion, 305);
    EXPECT_EQ(h.TurnNumber, 1);
    EXPECT_EQ(h.Weather, 1);
    EXPECT_EQ(h.GroundDryness, 9);
    EXPECT_EQ(gs().Ledger().VictoryPoints, 0);
    // The validator returns a list of problem messages, so an accepted record compares equal to an
    // empty vector.
    EXPECT_EQ(ValidateRecord(gs()), std::vector<std::string>{});
}

TEST_P(EveryScenario, StaysWithinTheHardLimitsWithNamesThatFitTheirFields) {
    // Data sets may use fewer slots than the limits but never more. Cities are the exception: each
    // scenario lists every city.
    EXPECT_LE(data().commanders.size(), std::size_t{kLeaderCount});
    EXPECT_LE(data().corps.size(), std::size_t{kCorpsCount});
    EXPECT_LE(data().divisions.size(), std::size_t{kDivisionCount});
    ASSERT_EQ(data().cities.size(), std::size_t{kCityCount});
    for (std::size_t i = 0; i < data().cities.size(); ++i)
        EXPECT_EQ(data().cities[i].city, static_cast<int>(i + 1));
    for (const CommanderData& c : data().commanders) {
        // Name limits of 19, 17, 4 and 20 characters are the field widths the names must fit into.
        EXPECT_LE(c.name.size(), 19u) << c.name;
        for (const int rating : {c.ratingA, c.ratingBattle, c.ratingAdmin}) {
            EXPECT_GE(rating, 1) << c.name;
            EXPECT_LE(rating, 9) << c.name;
        }
    }
    for (const ArmyData& a : data().armies)
        EXPECT_LE(a.name.size(), 17u) << a.name;
    for (const CorpsData& c : data().corps)
        EXPECT_LE(c.name.size(), 4u) << c.name;
    for (const DivisionData& d : data().divisions)
        EXPECT_LE(d.name.size(), 20u) << d.name;
}

TEST_P(EveryScenario, CommandersCorpsAndDivisionsReferToEachOther) {
    const int commanders = static_cast<int>(data().commanders.size());
    for (int a = 1; a <= kArmyCount; ++a) {
        const Army& army = gs().Army(a);
        EXPECT_EQ(army.ArmyInUse, 1) << "army " << a;
        EXPECT_EQ(army.ArmyNation, a);
        // The ASSERTs keep the Leader() lookup below within the scenario's commanders.
        ASSERT_GE(army.ArmyLeader, 1);
        ASSERT_LE(army.ArmyLeader, commanders);
        EXPECT_EQ(army.ArmyRatingBattle, gs().Leader(army.ArmyLeader).RatingBattle);
    }
    std::set<int> leadersUsed;
    for (int c = 1; c <= static_cast<int>(data().corps.size()); ++c) {
        const Corps& corps = gs().Corps(c);
        SCOPED_TRACE("corps " + corps.CorpsName.Str());
        ASSERT_GE(corps.CorpsLeader, 1);
        ASSERT_LE(corps.CorpsLeader, commanders);
        // set::insert reports false for a duplicate, which catches one commander leading two
        // corps.
        EXPECT_TRUE(leadersUsed.insert(corps.CorpsLeader).second) << "a commander leads two corps";
        EXPECT_EQ(corps.CorpsRatingAdmin, gs().Leader(corps.CorpsLeader).RatingAdmin);
        EXPECT_EQ(corps.CorpsArmy, corps.CorpsSide);
        EXPECT_GE(corps.CorpsDivisionCount, 1);
        // Arrival days are 0 (on the map), 1 to 149, or 201 to 210. The test treats the last range
        // as waiting on Munich, and anything else fails.
        const bool laterArrival = corps.ArrivalDay >= 1 && corps.ArrivalDay <= 149;
        const bool waitsForMunich = corps.ArrivalDay >= 201 && corps.ArrivalDay <= 210;
        EXPECT_TRUE(corps.ArrivalDay == 0 || laterArrival || waitsForMunich)
            << int{corps.ArrivalDay};
    }
    for (int i = 1; i <= static_cast<int>(data().divisions.size()); ++i) {
        const Division& d = gs().Division(i);
        SCOPED_TRACE("division " + d.DivisionName.Str());
        // Army and side share numbering, so a division's army always equals its side; corps are
        // checked the same way above.
        EXPECT_EQ(d.DivisionArmy, d.DivisionSide);
        if (d.DivisionCorps != 0) {
            EXPECT_EQ(gs().Corps(d.DivisionCorps).CorpsSide, d.DivisionSide);
        }
        EXPECT_GT(d.Strength, 0);
        EXPECT_EQ(d.Morale, 12);
    }
}

// The counter picture must show the division's nation and arm.
TEST_P(EveryScenario, CountersMatchNationAndArm) {
    for (int i = 1; i <= static_cast<int>(data().divisions.size()); ++i) {
        const Division& d = gs().Division(i);
        SCOPED_TRACE("division " + d.DivisionName.Str());
        const int kind = d.CounterKind;
        const int type = d.UnitType;
        // Each nation owns a fixed block of counter kinds, and inside it particular kinds stand
        // for artillery, engineers and cavalry. The EXPECT_EQ on two bools checks both directions:
        // artillery if and only if kind 1 for France.
        switch (d.DivisionNation) {
            case kFrenchAllies:
                EXPECT_EQ(kind, 2);
                break;
            case kFrance:
                EXPECT_TRUE(kind >= 1 && kind <= 8 && kind != 2);
                EXPECT_EQ(type == kArtillery, kind == 1);
                EXPECT_EQ(type == kEngineers, kind == 8);
                EXPECT_EQ(type == kCavalry, kind >= 5 && kind <= 7);
                break;
            case kAustria:
                EXPECT_TRUE(kind >= 9 && kind <= 15);
                EXPECT_EQ(type == kArtillery, kind == 9);
                EXPECT_EQ(type == kEngineers, kind == 15);
                EXPECT_EQ(type == kCavalry, kind == 13 || kind == 14);
                break;
            case kRussia:
                EXPECT_TRUE(kind >= 16 && kind <= 18);
                EXPECT_EQ(type == kArtillery, kind == 16);
                EXPECT_EQ(type == kCavalry, kind == 18);
                break;
            default:
                ADD_FAILURE() << "nation " << d.DivisionNation;
        }
        // Nations ordered up to kFrance belong to the French side and the rest to the Coalition.
        EXPECT_EQ(d.DivisionSide, d.DivisionNation <= kFrance ? kSideFrance : kSideCoalition);
    }
}

TEST_P(EveryScenario, EachSideHasEngineers) {
    std::set<int> sides;
    // Every division slot is scanned, not just data rows; a positive strength counts a division
    // whether or not it is on the map yet.
    for (int i = 1; i <= kDivisionCount; ++i)
        if (gs().Division(i).UnitType == kEngineers && gs().Division(i).Strength > 0)
            sides.insert(gs().Division(i).DivisionSide);
    EXPECT_EQ(sides, (std::set<int>{kSideFrance, kSideCoalition}));
}

// Everything that stands on the map, or will enter at a place of its own, stands on a road hex,
// and no hex starts with more entries than its stack list holds.
TEST_P(EveryScenario, ForcesAndBasesStandOnRoadHexes) {
    // Counts entries per hex: each army headquarters, each corps in use and each division in use.
    // Every hex must stay within kStackCapacity.
    std::map<std::pair<int, int>, int> stack;
    for (int a = 1; a <= kArmyCount; ++a) {
        const Army& army = gs().Army(a);
        EXPECT_TRUE(IsRoadHex(gs(), army.HqColumn, army.HqRow)) << "army " << a;
        EXPECT_TRUE(IsRoadHex(gs(), army.BaseColumn, army.BaseRow)) << "base of army " << a;
        ++stack[{army.HqColumn, army.HqRow}];
    }
    for (int c = 1; c <= static_cast<int>(data().corps.size()); ++c) {
        const Corps& corps = gs().Corps(c);
        EXPECT_TRUE(IsRoadHex(gs(), corps.CorpsColumn, corps.CorpsRow)) << corps.CorpsName.View();
        // A corps not in use must still start on a road hex, since it enters there, but it takes
        // no stack entry yet.
        if (corps.CorpsInUse) ++stack[{corps.CorpsColumn, corps.CorpsRow}];
    }
    for (int i = 1; i <= static_cast<int>(data().divisions.size()); ++i) {
        const Division& d = gs().Division(i);
        if (d.DivisionInUse) ++stack[{d.DivisionColumn, d.DivisionRow}];
        // A division off the map but with a nonzero column waits to enter at that place, so that
        // place must be a road hex too.
        if (d.DivisionInUse || d.DivisionColumn != 0) {
            EXPECT_TRUE(IsRoadHex(gs(), d.DivisionColumn, d.DivisionRow)) << d.DivisionName.View();
        }
    }
    for (const auto& [hex, entries] : stack)
        EXPECT_LE(entries, kStackCapacity) << hex.first << "," << hex.second;
}

// A city whose owner differs from the ground it stands on would change hands at the first check
// for captures, and in a scenario not yet at war that would declare the war.
TEST_P(EveryScenario, CityOwnersMatchTheGroundAndTheForcesInThem) {
    for (int i = 1; i <= kCityCount; ++i) {
        const City& city = gs().City(i);
        ASSERT_EQ(city.InUse, 1);
        EXPECT_EQ(city.Owner, HolderOf(city.Column, city.Row)) << city.Name.View();
    }
    for (int a = 1; a <= kArmyCount; ++a) {
        const Army& army = gs().Army(a);
        // CommCentre and HospitalCity are city indices, and each must belong to its own army,
        // whose number is also its side.
        EXPECT_EQ(gs().City(army.CommCentre).Owner, a) << "operations centre of army " << a;
        EXPECT_EQ(gs().City(army.HospitalCity).Owner, a) << "hospital of army " << a;
        EXPECT_EQ(HolderOf(army.BaseColumn, army.BaseRow), a) << "base of army " << a;
        EXPECT_EQ(HolderOf(army.HqColumn, army.HqRow), a) << "headquarters of army " << a;
    }
}

// The same through the admin phase's own check, which the window runs when a game first shows:
// a capture would change the owner, raise requisitions into the stock, tell the sides and, at
// peace, declare the war.
TEST_P(EveryScenario, NoCityChangesHandsAtTheFirstCheckForCaptures) {
    // Runs the admin phase's capture check over the game's map window. Afterwards every city must
    // still match its data: same owner and stock, requisitions still Size * Size, the war state
    // unchanged and no report slot used.
    TerritoryAndCaptures(game_, MapWindowOf(game_.state));
    for (int i = 1; i <= kCityCount; ++i) {
        const CitySetting& setting = data().cities[static_cast<std::size_t>(i - 1)];
        const City& city = gs().City(i);
        EXPECT_EQ(city.Owner, setting.owner) << city.Name.View();
        EXPECT_EQ(city.Stock, setting.stock) << city.Name.View();
        EXPECT_EQ(city.RequisitionLeft, city.Size * city.Size) << city.Name.View();
    }
    EXPECT_EQ(gs().Header().AtWar, GetParam().atWar);
    for (int i = 1; i <= kNoticeCount; ++i)
        EXPECT_EQ(gs().Report(i).ReportInUse, 0) << gs().Report(i).ReportText.View();
}

TEST_P(EveryScenario, NeitherSideStartsWithAVictoryInHand) {
    int points = 0;
    int best = 0;
    int bestValue = -1;
    for (int i = 1; i <= kCityCount; ++i) {
        const City& city = gs().City(i);
        // Strict > keeps the first city with the highest value when several tie.
        if (city.VictoryValue > bestValue) {
            best = i;
            bestValue = city.VictoryValue;
        }
        if (city.VictoryValue > 0)
            points += city.Owner == kSideFrance ? city.VictoryValue : -city.VictoryValue;
    }
    EXPECT_GT(points, gs().Ledger().MarginalCoalition);
    EXPECT_LT(points, gs().Ledger().MarginalFrance);
    // Corps confident enough (3 and above) cost their side nothing at the first count.
    for (int c = 1; c <= kCorpsCount; ++c) {
        if (gs().Corps(c).CorpsDivisionCount > 0) {
            EXPECT_GE(gs().Corps(c).CorpsConfidence, 3) << "corps " << c;
        }
    }
    // The city worth most is one the campaigns were fought for.
    EXPECT_TRUE(best == city::Vienna || best == city::Munich || best == city::Ulm)
        << kCityPlaces[best - 1].name;
}

TEST_P(EveryScenario, TextsForTheDialogAndTheSituationReportAreThere) {
    const ScenarioText& text = ScenarioTexts(GetParam().number);
    EXPECT_FALSE(text.description1.empty());
    EXPECT_FALSE(text.situation1.empty());
    EXPECT_FALSE(text.situation2.empty());
    // Situation texts are compared by value: scenarios 1 to 3 must share scenario 1's first
    // paragraph, and no other scenario may.
    EXPECT_EQ(ScenarioTexts(1).situation1 == text.situation1, GetParam().number <= 3)
        << "the three 1805 scenarios share their first paragraph, and only they";
}

INSTANTIATE_TEST_SUITE_P(Scenarios, EveryScenario, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             // Names each instance after its code, for example Scenario1805U.
                             return std::string("Scenario") + info.param.code;
                         });

TEST(ScenarioTexts, TheDialogShowsTheDocumentedDescriptions) {
    EXPECT_EQ(ScenarioTexts(4).description1,
              "In this scenario the two sides are not yet at war.  The French forces are spread "
              "out from the "
              "edge of the map into Bavaria.  The Austrian is deployed mainly along the Inn with "
              "two corps "
              "north of the Corvel.");
    EXPECT_EQ(ScenarioTexts(4).description2,
              "The Austrian player is free to choose where and when to attack by not declaring war "
              "until his "
              "forces are ready.");
    EXPECT_EQ(
        ScenarioTexts(5).description1,
        "In this scenario the two sides are deployed as they were when the Austrians crossed into "
        "Bavaria.  The French forces are spread out from the western edge of the map into Bavaria. "
        " The "
        "Austrian forces are deployed mainly");
    EXPECT_EQ(ScenarioTexts(5).description2,
              "along the Inn with two corps north of the Corvel.  The war has already begun so the "
              "Austrian "
              "forces should advance quickly if possible and try to defeat the French piecemeal.");
    EXPECT_EQ(
        ScenarioTexts(7).description1,
        "This scenario presents the historical situation after the French capture of Vienna.  The "
        "Austrian forces have fallen back over the Corvel and the French are preparing to pursue "
        "them.");
    EXPECT_EQ(ScenarioTexts(7).description2,
              "Historically the French were checked trying to force the Corvel at the battle of "
              "Aspern-Essling.");
    // Scenarios 2 and 3 have no second description paragraph, so the dialog shows it empty.
    EXPECT_TRUE(ScenarioTexts(2).description2.empty());
    EXPECT_TRUE(ScenarioTexts(3).description2.empty());
    // A record from a file may name no scenario at all.
    EXPECT_TRUE(ScenarioTexts(0).situation1.empty());
    // Numbers outside 1 to 7, such as 0 or 8, give empty texts rather than failing.
    EXPECT_TRUE(ScenarioTexts(8).description1.empty());
}

}  // namespace
}  // namespace corvel

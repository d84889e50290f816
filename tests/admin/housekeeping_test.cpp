// The day's housekeeping: replacements, hospitals and the recovery of the wounded, the
// Coalition's busy hours, news of depot stocks, and the estimates of enemy strength.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/admin/daily_housekeeping.h"
#include "engine/admin/hospitals.h"
#include "engine/admin/report_texts.h"
#include "engine/admin/reports.h"
#include "engine/admin/visibility.h"
#include "engine/movement/route_operations.h"
#include "engine/scenarios/build_scenario.h"
#include "engine/scenarios/game_type_setup.h"

namespace corvel {
namespace {

TEST(Replacements, ComeAtTheArmysRateWhileItsLineOfCommunicationWorks) {
    struct Case {
        int rate, operating, cut, most;
    };
    // Each case gives rate, LocOperating, LocCut and the largest one-day gain expected over 200
    // days: the full rate with the line operating and uncut, otherwise 0, and 0 at rate 0.
    const Case cases[] = {{1, 1, 0, 1}, {2, 1, 0, 2}, {3, 1, 0, 3},
                          {3, 0, 0, 0}, {3, 1, 1, 0}, {0, 1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        Game game;
        Army& army = game.state.Army(1);
        army.ArmyInUse = 1;
        army.ReplacementRate = static_cast<std::int16_t>(c.rate);
        army.LocOperating = static_cast<std::uint8_t>(c.operating);
        army.LocCut = static_cast<std::uint8_t>(c.cut);
        int most = 0;
        for (int day = 0; day < 200; ++day) {
            const int before = army.Replacements;
            GatherReplacements(game);
            // The biggest single-day gain, not the total, is checked, so days without replacements
            // still pass as long as the full rate arrives on some day.
            most = std::max(most, army.Replacements - before);
            // Replacements must never fall from one day to the next.
            ASSERT_GE(army.Replacements, before);
        }
        EXPECT_EQ(most, c.most);
    }
}

TEST(Hospitals, GrowByOneLevelADayUpToTheCitysSize) {
    GameState gs;
    City& city = gs.City(5);
    city.InUse = 1;
    city.Size = 3;
    city.HospitalLevel = 1;
    gs.City(6).InUse = 1;
    gs.City(6).Size = 4;  // no hospital: stays without
    std::vector<int> levels;
    for (int day = 0; day < 4; ++day) {
        GrowHospitals(gs);
        levels.push_back(city.HospitalLevel);
    }
    // Level 1 in a size-3 city rises one per call to 3 and then holds at the city's size.
    EXPECT_EQ(levels, (std::vector<int>{2, 3, 3, 3}));
    // A city with no hospital (level 0) does not gain one, whatever its size.
    EXPECT_EQ(gs.City(6).HospitalLevel, 0);
}

// A French division of a corps with 40 wounded at 10,10; the army's hospital (city 1) and its
// operations centre (city 2) are placed per case.
class Wounded : public ::testing::Test {
  protected:
    // Both cities start with stock 1000, so RecoveredOver can read the men each city took as 1000
    // minus its stock.
    Wounded() {
        GameState& gs = game.state;
        Army& army = gs.Army(1);
        army.ArmyInUse = 1;
        army.HospitalCity = 1;
        army.CommCentre = 2;
        for (const int c : {1, 2}) {
            City& city = gs.City(c);
            city.InUse = 1;
            city.Owner = kSideFrance;
            city.Size = 3;
            city.Stock = 1000;
        }
        gs.City(1).Name.Set("Amberg");
        gs.City(2).Name.Set("Augsburg");
        gs.City(1).HospitalLevel = 2;
        Division& d = gs.Division(1);
        d.DivisionName.Set("Morand");
        d.DivisionInUse = 1;
        d.DivisionSide = kSideFrance;
        d.DivisionArmy = 1;
        d.DivisionCorps = 3;
        d.DivisionColumn = 10;
        d.DivisionRow = 10;
        d.Strength = 10;
        d.Wounded = 40;
    }
    void PlaceCity(int c, int column, int row) {
        game.state.City(c).Column = static_cast<std::uint8_t>(column);
        game.state.City(c).Row = static_cast<std::uint8_t>(row);
    }
    // Recovered at each city over many days.
    std::pair<int, int> RecoveredOver(int days) {
        for (int day = 0; day < days; ++day)
            RecoverWounded(game);
        return {1000 - game.state.City(1).Stock, 1000 - game.state.City(2).Stock};
    }
    Game game;
};

TEST_F(Wounded, RecoverAtTheHospitalWithinFourHexesEachDrawingASupply) {
    PlaceCity(1, 10, 13);  // three hexes
    PlaceCity(2, 30, 10);  // far away
    // A fixed seed makes the recovery rolls repeatable across runs.
    game.random.Seed(3);
    const auto [hospital, centre] = RecoveredOver(5);
    EXPECT_GT(hospital, 0);
    EXPECT_EQ(centre, 0);
    const Division& d = game.state.Division(1);
    // Each supply drawn matches one man moving from Wounded back to Strength.
    EXPECT_EQ(d.Wounded, 40 - hospital);
    EXPECT_EQ(d.Strength, 10 + hospital);
    EXPECT_LE(hospital, 4 * 5) << "at most four a day";
    EXPECT_EQ(game.state.Report(1).ReportText.Str(), "Morand at Amberg recovering wounded.");
    EXPECT_EQ(FindReport(game.state, kSideFrance, 0), 1);
}

// The fallback takes a wounded man on a roll of a + b - d > 10, so only within a hex of it.
TEST_F(Wounded, FiveHexesFromTheHospitalOnlyTheFallbackCityTakesThem) {
    PlaceCity(1, 10, 15);  // five hexes: out of reach
    PlaceCity(2, 10, 10);  // the division stands in it
    game.random.Seed(5);
    // Forty days give the fallback city's unlikely roll enough chances to succeed at least once.
    const auto [hospital, centre] = RecoveredOver(40);
    EXPECT_EQ(hospital, 0);
    EXPECT_GT(centre, 0);
}

// Starting from the placement where the fallback city takes wounded, each case makes one change
// that must stop all recovery.
TEST_F(Wounded, NoneRecoverWithoutAUsableCityOrWithTheLineCut) {
    PlaceCity(1, 10, 15);
    PlaceCity(2, 10, 10);
    struct Case {
        const char* what;
        std::function<void(GameState&)> change;
    };
    const Case cases[] = {
        {"no operations centre (city 0)", [](GameState& gs) { gs.Army(1).CommCentre = 0; }},
        {"the centre in enemy hands", [](GameState& gs) { gs.City(2).Owner = kSideCoalition; }},
        {"the centre without supplies", [](GameState& gs) { gs.City(2).Stock = 0; }},
        {"the line of communication cut", [](GameState& gs) { gs.Army(1).LocCut = 1; }},
        {"an army out of use", [](GameState& gs) { gs.Army(1).ArmyInUse = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game fresh;
        // A clone per case keeps one case's change from leaking into the next.
        fresh.state = game.state.Clone();
        c.change(fresh.state);
        const GameState before = fresh.state.Clone();
        for (int day = 0; day < 40; ++day)
            RecoverWounded(fresh);
        // The whole record is compared, so no stock, strength, wounded count or notice may change.
        EXPECT_TRUE(fresh.state == before);
    }
}

// With no corps and a hospital level of 0, the hospital city standing in the division's hex still
// takes the wounded and the centre one hex away takes none.
TEST_F(Wounded, ADivisionWithoutACorpsFallsBackOnTheHospitalCity) {
    game.state.Division(1).DivisionCorps = 0;
    game.state.City(1).HospitalLevel = 0;  // no hospital any more, but the city still has stock
    PlaceCity(1, 10, 10);
    PlaceCity(2, 10, 11);
    game.random.Seed(9);
    const auto [hospital, centre] = RecoveredOver(40);
    EXPECT_GT(hospital, 0);
    EXPECT_EQ(centre, 0);
}

TEST(DailyHousekeeping, TheCoalitionsDivisionsGrowBusierUpToTwenty) {
    Game game;
    const int work[] = {0, 19, 20};
    for (int i = 1; i <= 3; ++i) {
        Division& d = game.state.Division(i);
        d.DivisionInUse = 1;
        d.DivisionSide = kSideCoalition;
        d.WorkDone = static_cast<std::uint8_t>(work[i - 1]);
    }
    Division& french = game.state.Division(4);
    french.DivisionInUse = 1;
    french.DivisionSide = kSideFrance;
    french.WorkDone = 5;
    DailyHousekeeping(game);
    // Coalition divisions gain one WorkDone per day and stop at 20: 0 becomes 1, 19 becomes 20, 20
    // stays 20.
    EXPECT_EQ(game.state.Division(1).WorkDone, 1);
    EXPECT_EQ(game.state.Division(2).WorkDone, 20);
    EXPECT_EQ(game.state.Division(3).WorkDone, 20);
    // The division already at 20 ends with BattleSlot 3, while the French division keeps WorkDone
    // 5 and BattleSlot 0.
    EXPECT_EQ(game.state.Division(3).BattleSlot, 3);
    EXPECT_EQ(french.WorkDone, 5);
    EXPECT_EQ(french.BattleSlot, 0);
}

TEST(DepotIntelligence, ARefreshIsDueWhenTheDelayRunsOut) {
    Game game;
    ASSERT_TRUE(BuildScenario(game, 5));
    GameState& gs = game.state;
    const int ulm = 46;
    City& city = gs.City(ulm);
    ASSERT_EQ(city.KnownOwner[kSideFrance], kSideFrance);
    city.Stock = 777;
    city.KnownStock[kSideFrance] = 5;
    city.IntelDelay = 3;
    const int coalitionKnows = city.KnownStock[kSideCoalition];
    RefreshDepotIntelligence(game);
    // A delay above 1 only counts down and leaves the known stock as it was.
    EXPECT_EQ(city.IntelDelay, 2);
    EXPECT_EQ(city.KnownStock[kSideFrance], 5) << "not due yet";

    city.IntelDelay = 1;
    RefreshDepotIntelligence(game);
    // When the delay runs out, France learns the true stock of 777.
    EXPECT_EQ(city.KnownStock[kSideFrance], 777);
    const Army& army = gs.Army(kSideFrance);
    const int road =
        RoadRoute(game.routes, gs, {army.HqColumn, army.HqRow}, {city.Column, city.Row}, 1);
    EXPECT_GT(road, 0);
    // The new delay is the road distance from France's headquarters divided by 16, plus one; a
    // road of 40 gives 2 + 1 = 3.
    EXPECT_EQ(city.IntelDelay, road / 16 + 1);
    EXPECT_EQ(city.KnownStock[kSideCoalition], coalitionKnows)
        << "the other side learns nothing of a city it does not believe its own";
}

TEST(EnemyEstimates, WithoutReportsTheyTellOfTheEnemyAtTheCitiesOneDoesNotHold) {
    Game game;
    ASSERT_TRUE(BuildScenario(game, 5));
    SetUpGameType(game, GameType::FranceSolitaire, kFogHiddenEnemy);
    GameState& gs = game.state;
    // The Coalition's garrison beside Vienna shows in France's intelligence report.
    int seen = 0;
    // Five seeds give the randomised estimate several chances to be non-zero.
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        game.random.Seed(seed);
        UpdateVisibility(game);
        const int estimate = gs.City(47).EnemyEstimate[kSideFrance];
        EXPECT_GE(estimate, 0);
        // A zero estimate produces no report line, so there is nothing to look for.
        if (estimate == 0) continue;
        ++seen;
        const std::vector<std::string> lines = IntelligenceReportLines(game);
        EXPECT_NE(
            std::find(lines.begin(), lines.end(),
                      "Enemy forces reported near Vienna : " + std::to_string(estimate * 500)),
            lines.end());
    }
    // At least one seed has to produce a sighting for the report check to have run.
    EXPECT_GT(seen, 0);
}

}  // namespace
}  // namespace corvel

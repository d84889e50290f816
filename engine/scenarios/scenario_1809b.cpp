// Scenario 6, "1809B": the Austrian plan of an attack out of Bohemia, 1 April to 10 May 1809.
#include "engine/scenarios/city_list.h"
#include "engine/scenarios/order_of_battle_1809.h"
#include "engine/scenarios/scenario_data.h"
#include "engine/scenarios/scenario_tables.h"
#include "engine/scenarios/table_edits.h"

namespace corvel {

namespace {
using namespace city;
using namespace counter;
using namespace oob1809;

// Before the war: Bavaria is French; Bohemia, Klattau included, and the Inn are Austrian.
constexpr auto kCities = WithChanges(oob1809::kCities, [](auto& cities) {
    // Numbered counts cities from 1. Because kCities is constexpr, a number outside the table
    // throws during constant evaluation and stops the build.
    Numbered(cities, Braunau).owner = kSideFrance;
    // Budweis gets the largest stock of the three Bohemian cities. The Coalition army also puts
    // its operations centre and hospital there, and two corps start on it.
    Numbered(cities, Budweis).victoryValue = 2;
    Numbered(cities, Budweis).stock = 1500;
    // Klattau changes hands here. Braunau is the only other city whose owner this scenario
    // changes.
    Numbered(cities, Klattau).owner = kSideCoalition;
    Numbered(cities, Klattau).victoryValue = 1;
    Numbered(cities, Klattau).stock = 300;
    // Pilsen is where the Coalition headquarters stands, together with the Austrian II Corps.
    Numbered(cities, Pilsen).victoryValue = 2;
    Numbered(cities, Pilsen).stock = 800;
});

// The main Austrian army gathers in Bohemia for a blow into the French flank; only two corps hold
// the Inn.
constexpr auto kCorps = WithChanges(oob1809::kCorps, [](auto& corps) {
    // Each line moves one corps from its place in the shared 1809 table. Any corps not named here
    // keeps its shared city and arrival day.
    Numbered(corps, CorpsAustrianII).city = Pilsen;
    Numbered(corps, CorpsAustrianIII).city = Klattau;
    Numbered(corps, CorpsAustrianIV).city = Budweis;
    Numbered(corps, CorpsAustrianV).city = Schaerding;
    Numbered(corps, CorpsFirstReserve).city = Budweis;
    Numbered(corps, CorpsSecondReserve).city = Tabor;
});

// Named matches the division's name exactly. A misspelt name throws at compile time instead of
// leaving the shared row unchanged.
constexpr auto kDivisions = WithChanges(oob1809::kDivisions, [](auto& divisions) {
    Named(divisions, "Bohemian Landwehr").city = Wimperk;
});

constexpr auto kArmies = WithChanges(oob1809::kArmies, [](auto& armies) {
    // The armies table is indexed by side number, so kSideCoalition picks the Coalition row of the
    // two.
    ArmyData& coalition = Numbered(armies, kSideCoalition);
    coalition.hqCity = Pilsen;
    coalition.commCentre = Budweis;
    coalition.hospitalCity = Budweis;
});

// atWar 0 starts the game at peace. The thresholds run MarginalFrance, MarginalCoalition,
// WinFrance, WinCoalition, DecisiveFrance, DecisiveCoalition, here 8, -5, 12, -12, 25, -25. The
// spans point at the namespace-scope constexpr arrays above, so they stay valid for the whole
// program.
constexpr ScenarioData kScenario = {
    .code = "1809B",
    .number = 6,
    .start = {1809, 4, 1},
    .end = {1809, 5, 10},
    .atWar = 0,
    .thresholds = {8, -5, 12, -12, 25, -25},
    .cities = kCities,
    .commanders = kCommanders,
    .armies = kArmies,
    .corps = kCorps,
    .divisions = kDivisions,
    .text =
        {
            .description1 =
                "In this scenario the Austrian forces are set up roughly according to Archduke "
                "Charles' first plan of the campaign, to attack out of Bohemia, take the French "
                "in the flank",
            .description2 = "and cut them off from their bases.  The two sides are not yet at war.",
            .situation1 =
                "Archduke Charles' first plan for 1809 gathered the main Austrian army in "
                "Bohemia, with only two corps left to hold the Inn. The two sides are not yet at "
                "war.",
            .situation2 =
                "From Bohemia the Austrians can strike over the Corvel into the French flank and "
                "cut the French off from their bases on the Iller and the Rhine, if they move "
                "before Napoleon gathers his army.",
        },
};
}  // namespace

// The function returns a reference to a constant with static storage, so callers such as
// ScenarioByNumber(6) may keep it.
const ScenarioData& Scenario1809B() {
    return kScenario;
}

}  // namespace corvel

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

// clang-format off
// Before the war: Bavaria is French; Bohemia, Klattau included, and the Inn are Austrian.
constexpr CitySetting kCities[] = {
    {.city = Amberg,       .owner = kSideFrance,    .victoryValue = 0, .stock =  100},
    {.city = Augsburg,     .owner = kSideFrance,    .victoryValue = 1, .stock =  400},
    {.city = Braunau,      .owner = kSideFrance,    .victoryValue = 1, .stock =  400},
    {.city = Brunn,        .owner = kSideCoalition, .victoryValue = 0, .stock =  500},
    {.city = Brusau,       .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Budweis,      .owner = kSideCoalition, .victoryValue = 2, .stock = 1500},
    {.city = Cham,         .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Deggendorf,   .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Donauworth,   .owner = kSideFrance,    .victoryValue = 2, .stock =  800},
    {.city = Eckmuhl,      .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Ellwangen,    .owner = kSideFrance,    .victoryValue = 0, .stock =  200},
    {.city = Enns,         .owner = kSideCoalition, .victoryValue = 0, .stock =  300},
    {.city = Freising,     .owner = kSideFrance,    .victoryValue = 0, .stock =   50},
    {.city = Giengen,      .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Goding,       .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Gunzburg,     .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Gunzerhausen, .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Iglau,        .owner = kSideCoalition, .victoryValue = 0, .stock =  100},
    {.city = Ingolstadt,   .owner = kSideFrance,    .victoryValue = 2, .stock =  300},
    {.city = Klattau,      .owner = kSideCoalition, .victoryValue = 1, .stock =  300},
    {.city = Kraisherm,    .owner = kSideFrance,    .victoryValue = 0, .stock =  100},
    {.city = Krems,        .owner = kSideCoalition, .victoryValue = 0, .stock =  200},
    {.city = Lambach,      .owner = kSideCoalition, .victoryValue = 0, .stock =  200},
    {.city = Landau,       .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Landshut,     .owner = kSideFrance,    .victoryValue = 1, .stock =  200},
    {.city = Linz,         .owner = kSideCoalition, .victoryValue = 3, .stock =  800},
    {.city = Munich,       .owner = kSideFrance,    .victoryValue = 3, .stock =  600},
    {.city = Neubourg,     .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Neumarkt,     .owner = kSideFrance,    .victoryValue = 0, .stock =   50},
    {.city = Nikolsburg,   .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Nurnburg,     .owner = kSideFrance,    .victoryValue = 1, .stock =  300},
    {.city = Olmutz,       .owner = kSideCoalition, .victoryValue = 0, .stock =  400},
    {.city = Pappenheim,   .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Passau,       .owner = kSideFrance,    .victoryValue = 2, .stock =  300},
    {.city = Pilsen,       .owner = kSideCoalition, .victoryValue = 2, .stock =  800},
    {.city = Possnitz,     .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Prerau,       .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Pressburg,    .owner = kSideCoalition, .victoryValue = 0, .stock =  300},
    {.city = Regensberg,   .owner = kSideFrance,    .victoryValue = 3, .stock =  300},
    {.city = Rothenberg,   .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Schaerding,   .owner = kSideCoalition, .victoryValue = 1, .stock =  300},
    {.city = Schwandorf,   .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Straubing,    .owner = kSideFrance,    .victoryValue = 0, .stock =  100},
    {.city = StPolten,     .owner = kSideCoalition, .victoryValue = 0, .stock =  200},
    {.city = Tabor,        .owner = kSideCoalition, .victoryValue = 0, .stock =  100},
    {.city = Ulm,          .owner = kSideFrance,    .victoryValue = 3, .stock = 1500},
    {.city = Vienna,       .owner = kSideCoalition, .victoryValue = 6, .stock = 3000},
    {.city = Wagram,       .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Wimperk,      .owner = kSideCoalition, .victoryValue = 0, .stock =   50},
    {.city = Wolkersdorf,  .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Znaim,        .owner = kSideCoalition, .victoryValue = 0, .stock =  100},
    {.city = Zwettel,      .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
};
// clang-format on

// The main Austrian army gathers in Bohemia for a blow into the French flank; only two corps hold
// the Inn.
constexpr auto kCorps = WithChanges(oob1809::kCorps, [](auto& corps) {
    Numbered(corps, CorpsAustrianII).city = Pilsen;
    Numbered(corps, CorpsAustrianIII).city = Klattau;
    Numbered(corps, CorpsAustrianIV).city = Budweis;
    Numbered(corps, CorpsAustrianV).city = Schaerding;
    Numbered(corps, CorpsFirstReserve).city = Budweis;
    Numbered(corps, CorpsSecondReserve).city = Tabor;
});

constexpr auto kDivisions = WithChanges(oob1809::kDivisions, [](auto& divisions) {
    Named(divisions, "Bohemian Landwehr").city = Wimperk;
});

constexpr auto kArmies = WithChanges(oob1809::kArmies, [](auto& armies) {
    ArmyData& coalition = Numbered(armies, kSideCoalition);
    coalition.hqCity = Pilsen;
    coalition.commCentre = Budweis;
    coalition.hospitalCity = Budweis;
});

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

const ScenarioData& Scenario1809B() {
    return kScenario;
}

}  // namespace corvel

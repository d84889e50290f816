// Scenario 4, "1809": the eve of war, 1 April to 10 May 1809.
#include "engine/scenarios/city_list.h"
#include "engine/scenarios/order_of_battle_1809.h"
#include "engine/scenarios/scenario_data.h"
#include "engine/scenarios/scenario_tables.h"

namespace corvel {

namespace {
using namespace city;
using namespace counter;
using namespace oob1809;

// clang-format off
// Before the war: Bavaria is French, the Inn and everything east of it Austrian.
constexpr CitySetting kCities[] = {
    {.city = Amberg,       .owner = kSideFrance,    .victoryValue = 0, .stock =  100},
    {.city = Augsburg,     .owner = kSideFrance,    .victoryValue = 1, .stock =  400},
    {.city = Braunau,      .owner = kSideCoalition, .victoryValue = 1, .stock =  400},
    {.city = Brunn,        .owner = kSideCoalition, .victoryValue = 0, .stock =  500},
    {.city = Brusau,       .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Budweis,      .owner = kSideCoalition, .victoryValue = 1, .stock =  500},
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
    {.city = Klattau,      .owner = kSideFrance,    .victoryValue = 0, .stock =  100},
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
    {.city = Pilsen,       .owner = kSideCoalition, .victoryValue = 1, .stock =  400},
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

constexpr ScenarioData kScenario = {
    .code = "1809",
    .number = 4,
    .start = {1809, 4, 1},
    .end = {1809, 5, 10},
    .atWar = 0,
    .thresholds = {10, -5, 25, -20, 40, -35},
    .cities = kCities,
    .commanders = kCommanders,
    .armies = kArmies,
    .corps = kCorps,
    .divisions = kDivisions,
    .text =
        {
            .description1 =
                "In this scenario the two sides are not yet at war.  The French forces are spread "
                "out from the edge of the map into Bavaria.  The Austrian is deployed mainly "
                "along the Inn with two corps north of the Corvel.",
            .description2 =
                "The Austrian player is free to choose where and when to attack by not declaring "
                "war until his forces are ready.",
            .situation1 =
                "In the spring of 1809 Austria prepares to take revenge for 1805. The two sides "
                "are not yet at war: the French forces are spread out from the western edge of "
                "the map into Bavaria, and the Austrians stand along the Inn with two corps in "
                "Bohemia, north of the Corvel.",
            .situation2 =
                "The Austrian player chooses where and when to strike: war begins when either "
                "side first takes a city. Napoleon is still in Paris and his army must gather "
                "before it can fight.",
        },
};
}  // namespace

const ScenarioData& Scenario1809() {
    return kScenario;
}

}  // namespace corvel

// Scenario 5, "1809E": the invasion of Bavaria, 9 April to 10 May 1809.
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
// The Austrians have crossed the Inn at Braunau and hold Klattau on the Bohemian border.
constexpr CitySetting kCities[] = {
    {.city = Amberg,       .owner = kSideFrance,    .victoryValue = 0, .stock =  100},
    {.city = Augsburg,     .owner = kSideFrance,    .victoryValue = 1, .stock =  400},
    {.city = Braunau,      .owner = kSideCoalition, .victoryValue = 2, .stock =  400},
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
    {.city = Klattau,      .owner = kSideCoalition, .victoryValue = 1, .stock =  100},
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

// Archduke Charles crosses the Inn with five corps while Bellegarde and Kolowrat come out of
// Bohemia; the French corps are still scattered.
constexpr auto kCorps = WithChanges(oob1809::kCorps, [](auto& corps) {
    Numbered(corps, CorpsIII).city = Neumarkt;
    Numbered(corps, CorpsCavalry).arrivalDay = 0;
    Numbered(corps, CorpsGuard).arrivalDay = 20;
    Numbered(corps, CorpsAustrianII).city = Klattau;
    Numbered(corps, CorpsAustrianV).city = Braunau;
    Numbered(corps, CorpsAustrianVI).city = Braunau;
    Numbered(corps, CorpsFirstReserve).city = Schaerding;
    Numbered(corps, CorpsSecondReserve).city = Linz;
});

constexpr auto kArmies = WithChanges(oob1809::kArmies, [](auto& armies) {
    // Archduke Charles has followed his corps over the Inn.
    Numbered(armies, kSideCoalition).hqCity = Schaerding;
});

constexpr ScenarioData kScenario = {
    .code = "1809E",
    .number = 5,
    .start = {1809, 4, 9},
    .end = {1809, 5, 10},
    .atWar = 1,
    .thresholds = {5, -10, 20, -20, 35, -35},
    .cities = kCities,
    .commanders = kCommanders,
    .armies = kArmies,
    .corps = kCorps,
    .divisions = kDivisions,
    .text =
        {
            .description1 =
                "In this scenario the two sides are deployed as they were when the Austrians "
                "crossed into Bavaria.  The French forces are spread out from the western edge of "
                "the map into Bavaria.  The Austrian forces are deployed mainly",
            .description2 =
                "along the Inn with two corps north of the Corvel.  The war has already begun so "
                "the Austrian forces should advance quickly if possible and try to defeat the "
                "French piecemeal.",
            .situation1 =
                "On 10 April 1809 the Austrians crossed the Inn into Bavaria without a "
                "declaration of war. The French forces are spread out from the western edge of "
                "the map into Bavaria; the Austrians advance from the Inn with two corps north of "
                "the Corvel.",
            .situation2 =
                "The war has begun. The Austrians should advance quickly and try to defeat the "
                "French piecemeal before Napoleon can gather his army between the Corvel and the "
                "Isar.",
        },
};
}  // namespace

const ScenarioData& Scenario1809E() {
    return kScenario;
}

}  // namespace corvel

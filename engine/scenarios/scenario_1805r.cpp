// Scenario 2, "1805R": the early arrival of the Russians, 9 to 24 October 1805.
#include "engine/scenarios/city_list.h"
#include "engine/scenarios/order_of_battle_1805.h"
#include "engine/scenarios/scenario_data.h"
#include "engine/scenarios/scenario_tables.h"
#include "engine/scenarios/table_edits.h"

namespace corvel {

namespace {
using namespace city;
using namespace counter;
using namespace oob1805;

// clang-format off
// The French have crossed the Corvel at Donauworth and Ingolstadt and cut Mack off from Munich; the
// Austrians still hold Ulm and Gunzburg.
constexpr CitySetting kCities[] = {
    {.city = Amberg,       .owner = kSideFrance,    .victoryValue = 2, .stock =  100},
    {.city = Augsburg,     .owner = kSideFrance,    .victoryValue = 1, .stock =  100},
    {.city = Braunau,      .owner = kSideCoalition, .victoryValue = 2, .stock =  800},
    {.city = Brunn,        .owner = kSideCoalition, .victoryValue = 0, .stock =  400},
    {.city = Brusau,       .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Budweis,      .owner = kSideCoalition, .victoryValue = 0, .stock =  150},
    {.city = Cham,         .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Deggendorf,   .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Donauworth,   .owner = kSideFrance,    .victoryValue = 2, .stock =   50},
    {.city = Eckmuhl,      .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Ellwangen,    .owner = kSideFrance,    .victoryValue = 2, .stock =  400},
    {.city = Enns,         .owner = kSideCoalition, .victoryValue = 0, .stock =  100},
    {.city = Freising,     .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Giengen,      .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Goding,       .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Gunzburg,     .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Gunzerhausen, .owner = kSideFrance,    .victoryValue = 1, .stock =    0},
    {.city = Iglau,        .owner = kSideCoalition, .victoryValue = 0, .stock =   50},
    {.city = Ingolstadt,   .owner = kSideFrance,    .victoryValue = 2, .stock =  100},
    {.city = Klattau,      .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Kraisherm,    .owner = kSideFrance,    .victoryValue = 2, .stock =  200},
    {.city = Krems,        .owner = kSideCoalition, .victoryValue = 0, .stock =  200},
    {.city = Lambach,      .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Landau,       .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Landshut,     .owner = kSideCoalition, .victoryValue = 0, .stock =  100},
    {.city = Linz,         .owner = kSideCoalition, .victoryValue = 0, .stock =  600},
    {.city = Munich,       .owner = kSideCoalition, .victoryValue = 3, .stock =  500},
    {.city = Neubourg,     .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Neumarkt,     .owner = kSideFrance,    .victoryValue = 1, .stock =   50},
    {.city = Nikolsburg,   .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Nurnburg,     .owner = kSideFrance,    .victoryValue = 2, .stock =  300},
    {.city = Olmutz,       .owner = kSideCoalition, .victoryValue = 0, .stock =  500},
    {.city = Pappenheim,   .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Passau,       .owner = kSideCoalition, .victoryValue = 0, .stock =  150},
    {.city = Pilsen,       .owner = kSideCoalition, .victoryValue = 0, .stock =  100},
    {.city = Possnitz,     .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Prerau,       .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Pressburg,    .owner = kSideCoalition, .victoryValue = 0, .stock =  200},
    {.city = Regensberg,   .owner = kSideCoalition, .victoryValue = 3, .stock =  150},
    {.city = Rothenberg,   .owner = kSideFrance,    .victoryValue = 3, .stock = 1500},
    {.city = Schaerding,   .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Schwandorf,   .owner = kSideFrance,    .victoryValue = 1, .stock =   50},
    {.city = Straubing,    .owner = kSideCoalition, .victoryValue = 0, .stock =   50},
    {.city = StPolten,     .owner = kSideCoalition, .victoryValue = 0, .stock =  200},
    {.city = Tabor,        .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Ulm,          .owner = kSideCoalition, .victoryValue = 3, .stock =  400},
    {.city = Vienna,       .owner = kSideCoalition, .victoryValue = 5, .stock = 2500},
    {.city = Wagram,       .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Wimperk,      .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Wolkersdorf,  .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Znaim,        .owner = kSideCoalition, .victoryValue = 0, .stock =  100},
    {.city = Zwettel,      .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
};

// The French stand between Mack and Vienna; the Russians are already on the Inn and the Corvel.
constexpr CorpsData kCorps[] = {
    {.name = "I",    .side = kSideFrance,    .leader = Bernadotte,       .city = Ingolstadt,  .nation = kFrance},
    {.name = "II",   .side = kSideFrance,    .leader = Marmont,          .city = Augsburg,    .nation = kFrance},
    {.name = "III",  .side = kSideFrance,    .leader = Davout,           .city = Ingolstadt,  .nation = kFrance},
    {.name = "IV",   .side = kSideFrance,    .leader = Soult,            .city = Augsburg,    .nation = kFrance},
    {.name = "V",    .side = kSideFrance,    .leader = Lannes,           .city = Donauworth,  .nation = kFrance},
    {.name = "VI",   .side = kSideFrance,    .leader = Ney,              .city = Giengen,     .nation = kFrance},
    {.name = "VII",  .side = kSideFrance,    .leader = Augereau,         .city = Kraisherm,   .nation = kFrance, .arrivalDay = 28},
    {.name = "Gd",   .side = kSideFrance,    .leader = Bessieres,        .city = Donauworth,  .nation = kFrance},
    {.name = "Cav",  .side = kSideFrance,    .leader = Murat,            .city = Donauworth,  .nation = kFrance},
    {.name = "Bav",  .side = kSideFrance,    .leader = Deroy,            .city = Ingolstadt,  .nation = kFrance},
    {.name = "Kien", .side = kSideCoalition, .leader = Kienmayer,        .city = Munich,      .nation = kAustria},
    {.name = "Wern", .side = kSideCoalition, .leader = Werneck,          .city = Gunzburg,    .nation = kAustria},
    {.name = "Ries", .side = kSideCoalition, .leader = Riesch,           .city = Gunzburg,    .nation = kAustria},
    {.name = "Schw", .side = kSideCoalition, .leader = Schwarzenberg,    .city = Ulm,         .nation = kAustria},
    {.name = "Jell", .side = kSideCoalition, .leader = Jellacic,         .city = Ulm,         .nation = kAustria},
    {.name = "Auff", .side = kSideCoalition, .leader = Auffenberg,       .city = Ulm,         .nation = kAustria},
    {.name = "Merv", .side = kSideCoalition, .leader = Merveldt,         .city = Linz,        .nation = kAustria, .arrivalDay = 6},
    {.name = "Bagr", .side = kSideCoalition, .leader = Bagration,        .city = Braunau,     .nation = kRussia},
    {.name = "Kutz", .side = kSideCoalition, .leader = Kutuzov,          .city = Linz,        .nation = kRussia},
    {.name = "Dokh", .side = kSideCoalition, .leader = Dokhturov,        .city = StPolten,    .nation = kRussia, .arrivalDay = 3},
    {.name = "Bux",  .side = kSideCoalition, .leader = Buxhowden,        .city = Olmutz,      .nation = kRussia},
    {.name = "RGd",  .side = kSideCoalition, .leader = Constantine,      .city = Olmutz,      .nation = kRussia, .arrivalDay = 25},
};
// clang-format on

// Auffenberg's grenadiers and cuirassiers were cut up at Wertingen on 8 October.
constexpr auto kDivisions = WithChanges(oob1805::kDivisions, [](auto& divisions) {
    Named(divisions, "Grenadiers").strength = 5;
    Named(divisions, "Albert Cuirassiers").strength = 1;
});

constexpr auto kArmies = WithChanges(oob1805::kArmies, [](auto& armies) {
    ArmyData& france = Numbered(armies, kSideFrance);
    france.hqCity = Donauworth;
    france.commCentre = Donauworth;
});

constexpr ScenarioData kScenario = {
    .code = "1805R",
    .number = 2,
    .start = {1805, 10, 9},
    .end = {1805, 10, 24},
    .atWar = 1,
    .thresholds = {10, -10, 25, -20, 35, -30},
    .cities = kCities,
    .commanders = kCommanders,
    .armies = kArmies,
    .corps = kCorps,
    .divisions = kDivisions,
    .text =
        {
            .description1 =
                "As the regular 1805 scenario, except that the Russian forces arrive earlier.",
            .description2 = "",
            .situation1 =
                "In the autumn of 1805 the Austrian army has advanced across Bavaria almost "
                "unopposed, ahead of its supply, while the French have crossed the Rhine and "
                "stand to its north. The Russians march west along the Corvel to join their ally.",
            .situation2 =
                "In this variant the Russians arrive earlier: Kutuzov's columns already stand on "
                "the Inn and at Linz, and Buxhowden is not far behind. The French have crossed "
                "the Corvel behind Mack.",
        },
};
}  // namespace

const ScenarioData& Scenario1805R() {
    return kScenario;
}

}  // namespace corvel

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
constexpr auto kCities = WithChanges(oob1805::kCities, [](auto& cities) {
    // The lambda edits the table that WithChanges hands it, and because kCities is constexpr these
    // assignments must run as a constant expression. Five cities go to France here. Every French
    // corps without an arrivalDay starts in one of four of them: Augsburg, Donauworth, Giengen or
    // Ingolstadt.
    Numbered(cities, Augsburg).owner = kSideFrance;
    // Victory values are set only for Augsburg, Donauworth and Ingolstadt, to 1, 2 and 2. Giengen
    // and Neubourg keep the value they arrive with.
    Numbered(cities, Augsburg).victoryValue = 1;
    // Augsburg is the only city whose stock this lambda sets; every other stock is left as
    // received.
    Numbered(cities, Augsburg).stock = 100;
    // Donauworth holds V, the Guard and the cavalry, and kArmies below moves the French
    // headquarters and comm centre here. The army's seat therefore sits in a city its own side
    // owns.
    Numbered(cities, Donauworth).owner = kSideFrance;
    Numbered(cities, Donauworth).victoryValue = 2;
    // Giengen and Neubourg change owner only. Ney's VI starts at Giengen, while no corps in this
    // file starts at Neubourg.
    Numbered(cities, Giengen).owner = kSideFrance;
    // Ingolstadt holds I, III and the Bavarians at the start.
    Numbered(cities, Ingolstadt).owner = kSideFrance;
    Numbered(cities, Ingolstadt).victoryValue = 2;
    Numbered(cities, Neubourg).owner = kSideFrance;
});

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
    // Named finds each division by its exact name string, so these edits depend on the base table
    // spelling "Grenadiers" and "Albert Cuirassiers" the same way. Only strength changes.
    Named(divisions, "Grenadiers").strength = 5;
    Named(divisions, "Albert Cuirassiers").strength = 1;
});

// Numbered's result is bound to an ArmyData reference, so both assignments below write into the
// same French entry. The coalition army is left as received.
constexpr auto kArmies = WithChanges(oob1805::kArmies, [](auto& armies) {
    ArmyData& france = Numbered(armies, kSideFrance);
    france.hqCity = Donauworth;
    france.commCentre = Donauworth;
});

// The scenario runs 15 days, from 9 to 24 October. The thresholds alternate positive and negative.
// Each positive one is 5 lower, and each negative one 5 further from zero, than 1805U's {15, -5,
// 30, -15, 40, -25}.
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

// kScenario has static storage and constant initialisation, so the returned reference stays valid
// for the whole program. It is usable even from other translation units' initialisers.
const ScenarioData& Scenario1805R() {
    return kScenario;
}

}  // namespace corvel

// Scenario 1, "1805U": Ulm and the Corvel campaign, 2 to 24 October 1805.
#include "engine/scenarios/city_list.h"
#include "engine/scenarios/order_of_battle_1805.h"
#include "engine/scenarios/scenario_data.h"
#include "engine/scenarios/scenario_tables.h"

namespace corvel {

namespace {
using namespace city;
using namespace counter;
using namespace oob1805;

// clang-format off

// The Grande Armee arrives from the Rhine; Mack's army stands on the Iller and the Corvel;
// Kutuzov's Russians march up the Corvel and Buxhowden's through Moravia.
constexpr CorpsData kCoalitionCorps[] = {
    {.name = "Kien", .side = kSideCoalition, .leader = Kienmayer,        .city = Ingolstadt,  .nation = kAustria},
    {.name = "Wern", .side = kSideCoalition, .leader = Werneck,          .city = Gunzburg,    .nation = kAustria},
    {.name = "Ries", .side = kSideCoalition, .leader = Riesch,           .city = Giengen,     .nation = kAustria},
    {.name = "Schw", .side = kSideCoalition, .leader = Schwarzenberg,    .city = Ulm,         .nation = kAustria},
    {.name = "Jell", .side = kSideCoalition, .leader = Jellacic,         .city = Ulm,         .nation = kAustria},
    {.name = "Auff", .side = kSideCoalition, .leader = Auffenberg,       .city = Augsburg,    .nation = kAustria},
    {.name = "Merv", .side = kSideCoalition, .leader = Merveldt,         .city = Linz,        .nation = kAustria, .arrivalDay = 12},
    {.name = "Bagr", .side = kSideCoalition, .leader = Bagration,        .city = StPolten,    .nation = kRussia, .arrivalDay = 4},
    {.name = "Kutz", .side = kSideCoalition, .leader = Kutuzov,          .city = StPolten,    .nation = kRussia, .arrivalDay = 7},
    {.name = "Dokh", .side = kSideCoalition, .leader = Dokhturov,        .city = StPolten,    .nation = kRussia, .arrivalDay = 10},
    {.name = "Bux",  .side = kSideCoalition, .leader = Buxhowden,        .city = Olmutz,      .nation = kRussia, .arrivalDay = 3},
    {.name = "RGd",  .side = kSideCoalition, .leader = Constantine,      .city = Olmutz,      .nation = kRussia, .arrivalDay = 46},
};
// Joined combines the shared French corps with the coalition list above, French first by argument
// order. Every Russian corps and Merveldt carry an arrivalDay: Buxhowden 3, Bagration 4, Kutuzov
// 7, Dokhturov 10, Merveldt 12 and Constantine's Guard 46. The six corps of Mack's army have none.
// Here Kienmayer stands at Ingolstadt and Auffenberg at Augsburg, cities that 1805R hands to
// France.
constexpr auto kCorps = Joined(oob1805::kFrenchCorps, kCoalitionCorps);
// clang-format on

constexpr ScenarioData kScenario = {
    .code = "1805U",
    .number = 1,
    .start = {1805, 10, 2},
    .end = {1805, 10, 24},
    .atWar = 1,
    .thresholds = {15, -5, 30, -15, 40, -25},
    .cities = kCities,
    .commanders = kCommanders,
    .armies = kArmies,
    .corps = kCorps,
    .divisions = kDivisions,
    .text =
        {
            .description1 =
                "The Austrian army has advanced across Bavaria almost unopposed but has outrun "
                "its supply. The French have crossed the Rhine and stand to the north of it.",
            .description2 =
                "Russian forces under Kutuzov advance west along the Corvel, while another "
                "Russian column under Buxhowden has reached Moravia.",
            .situation1 =
                "In the autumn of 1805 the Austrian army has advanced across Bavaria almost "
                "unopposed, ahead of its supply, while the French have crossed the Rhine and "
                "stand to its north. The Russians march west along the Corvel to join their ally.",
            .situation2 =
                "Kutuzov's army is on its way through Austria and Buxhowden's column has reached "
                "Moravia. The French must deal with Mack's army before the Russians can come to "
                "its help.",
        },
};
}  // namespace

// Only the corps table is built in this file; cities, commanders, armies and divisions come
// unchanged from the names the using-directives bring in. The scenario runs 22 days, from 2 to 24
// October, against 1805R's 15. Its thresholds {15, -5, 30, -15, 40, -25} sit 5 higher at every
// position than 1805R's. kScenario has static storage and constant initialisation, so this
// reference stays valid for the whole program.
const ScenarioData& Scenario1805U() {
    return kScenario;
}

}  // namespace corvel

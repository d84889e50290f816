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

// Every table comes unchanged from the names the using-directives bring in; only the dates, atWar,
// thresholds and text are set here. atWar is 0, unlike the other three scenarios. The run from 1
// April to 10 May spans 39 days, and the thresholds are the same as 1809A's.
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

// Returns a reference to kScenario, which has static storage and constant initialisation, so it
// stays valid for the whole program.
const ScenarioData& Scenario1809() {
    return kScenario;
}

}  // namespace corvel

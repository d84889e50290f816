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

// The Austrians have crossed the Inn at Braunau and hold Klattau on the Bohemian border.
constexpr auto kCities = WithChanges(oob1809::kCities, [](auto& cities) {
    Numbered(cities, Braunau).victoryValue = 2;
    Numbered(cities, Klattau).owner = kSideCoalition;
    Numbered(cities, Klattau).victoryValue = 1;
});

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

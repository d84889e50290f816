#include "daily_housekeeping.h"

#include "engine/supply/depots.h"
#include "engine/supply/supply_phase.h"

namespace corvel {

// The supply steps stand in their places (3, 4, 5 and 8); replacements, hospitals, the wounded,
// resting and the intelligence on depots come with the admin phase.
void DailyHousekeeping(Game& game) {
    SupplyFatigueRecovery(game);
    RelocateCoalitionBase(game);
    DailySupplyColumn(game);
    SupplyStress(game);
}

}  // namespace corvel

// The day's bookkeeping at the start of the movement phase: replacements, the Coalition's busy
// hours, hospitals and the recovery of the wounded, resting corps and intelligence on depots,
// with the supply steps that belong to the same moment.
#pragma once

#include "engine/core/game.h"

namespace corvel {

void DailyHousekeeping(Game& game);

// Replacements: each army with a working line of communication adds R(2), R(3) or R(4) to its
// pool for a replacement rate of 1, 2 or 3.
void GatherReplacements(Game& game);

// Each army refreshes what its side knows of the stock of its own depots when the news is due;
// the next news takes a day per 16 hexes of road from the headquarters, plus one.
void RefreshDepotIntelligence(Game& game);

}  // namespace corvel

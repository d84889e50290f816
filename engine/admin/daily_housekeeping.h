// The day's bookkeeping at the start of the movement phase: replacements, recovery of the
// wounded, hospitals, supply columns and intelligence on depots.
#pragma once

#include "engine/core/game.h"

namespace corvel {

void DailyHousekeeping(Game& game);

}  // namespace corvel

// Rest days: a rest ordered for a corps takes effect for the day.
#pragma once

#include <string_view>

#include "engine/core/game.h"

namespace corvel {

// When the rests ordered so far take effect.
enum class RestConversion {
    // The day's housekeeping: yesterday's rests end, and each corps rests today exactly when a
    // rest was ordered.
    NewDay,
    // Hour 8 of the movement phase: rests ordered since the day began start now; a rest already
    // begun today goes on to the end of the day.
    Hour8,
};

// Each corps in use with a rest ordered rests for the rest of the day; the order is then spent.
// The viewing side hears of its resting corps unless it only learns by reports; `ending` closes
// the notice ("." at hour 8 of the movement phase).
void RestCorps(Game& game, std::string_view ending, RestConversion when = RestConversion::NewDay);

}  // namespace corvel

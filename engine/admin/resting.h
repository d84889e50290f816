// Rest days: a rest ordered for a corps takes effect for the day.
#pragma once

#include <string_view>

#include "engine/core/game.h"

namespace corvel {

// Each corps in use rests today exactly when a rest was ordered; the order is then spent. The
// viewing side hears of its resting corps unless it only learns by reports; `ending` closes the
// notice ("." at hour 8 of the movement phase).
void RestCorps(Game& game, std::string_view ending);

}  // namespace corvel

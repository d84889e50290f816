// Rest days: a rest ordered for a corps takes effect for the day.
#pragma once

#include <string_view>

#include "engine/core/game.h"

namespace corvel {

// The day's housekeeping: a corps whose rest was ordered rests from dawn, and yesterday's rests
// are over. The order itself stays for hour 8, which tells the player and spends it.
void BeginOrderedRests(GameState& gs);

// Each corps in use rests today exactly when a rest was ordered; the order is then spent. The
// viewing side hears of its resting corps unless it only learns by reports; `ending` closes the
// notice ("." at hour 8 of the movement phase).
void RestCorps(Game& game, std::string_view ending);

}  // namespace corvel

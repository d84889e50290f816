// The computer opponent's influence value of a hex, as the route searches read it: negative
// where the enemy's influence prevails.
#pragma once

#include <cstdint>

#include "engine/state/game_state.h"

namespace corvel {

// The influence map is rebuilt by the computer opponent's daily turn; until that turn exists
// every hex is neutral (0).
std::int32_t InfluenceValue(const GameState& gs, int column, int row);

}  // namespace corvel

// What the last marking of the open ground was worked out from (TerritoryAndCaptures, step 2).
// That marking depends only on where each side's divisions stand, on the map and on the map
// window; while all three are as they were, marking the ground again writes nothing, and the
// hourly calls after each division's turn (most of which move nobody) can leave it out.
#pragma once

#include <array>
#include <cstdint>

#include "engine/map/hex_geometry.h"
#include "engine/state/game_state.h"

namespace corvel {

struct GroundMemo {
    bool valid = false;
    GameState::HexTableVersion hexes;
    MapWindow window;
    // For each division: its side (0 when it is not on the map with a side), column and row.
    std::array<std::uint8_t, 3 * kDivisionCount> forces{};
};

}  // namespace corvel

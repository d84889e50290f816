// What the marking of the ground (TerritoryAndCaptures) was last worked out from, and how many
// divisions of each side stand on and within two hexes of every hex then. The open ground a side
// controls depends only on where the divisions stand, on the map and on the map window; while
// the map and the window stay as they were, only the hexes near a division that moved can change
// hands, and those are the only ones marked again.
#pragma once

#include <array>
#include <cstdint>

#include "engine/map/hex_geometry.h"
#include "engine/state/game_state.h"

namespace corvel {

struct GroundMemo {
    static constexpr std::size_t kHexes = kMapColumns * kMapRows;
    bool valid = false;
    GameState::HexTableVersion hexes;
    MapWindow window;
    // For each division: its side (0 when it is not on the map with a side), column and row.
    std::array<std::uint8_t, 3 * kDivisionCount> forces{};
    // For each hex (column by column) and side (France, the Coalition): the divisions standing
    // in it, and those standing within two hexes of it.
    std::array<std::array<std::uint8_t, 2>, kHexes> standing{};
    std::array<std::array<std::uint8_t, 2>, kHexes> reach{};
};

}  // namespace corvel

// Control of the ground and the capture of cities.
#pragma once

#include "engine/core/game.h"

namespace corvel {

// A rectangle of hexes, both corners included.
struct HexRect {
    int minColumn = 1, minRow = 1, maxColumn = kMapColumns, maxRow = kMapRows;
};

// The map window of the header.
HexRect WholeMap(const GameState& gs);

void TerritoryAndCaptures(Game& game, const HexRect& rect);

}  // namespace corvel

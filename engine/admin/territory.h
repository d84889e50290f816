// Control of the ground and the capture of cities.
#pragma once

#include "engine/core/game.h"
#include "engine/map/hex_geometry.h"

namespace corvel {

// Over a rectangle of hexes (both corners included): the whole map window in the admin phase
// and every hour, the hexes a division left and entered after its step.
void TerritoryAndCaptures(Game& game, const MapWindow& rect);

}  // namespace corvel

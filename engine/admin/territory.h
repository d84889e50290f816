// Control of the ground and the capture of cities.
#pragma once

#include "engine/core/game.h"
#include "engine/map/hex_geometry.h"

namespace corvel {

// Over a rectangle of hexes (both corners included): the whole map window in the admin phase
// and every hour, the hexes a division left and entered after its step.
//  1. A hex in the rectangle where only one side's divisions stand becomes that side's ground.
//  2. Over the whole window, a hex other than a town with only one side's divisions within two
//     hexes becomes that side's ground (towns change hands only by being entered).
//  3. A city whose ground has gone to the other side is captured (CaptureCity).
//  4. Under "reports only", each side's armies hear of the cities it holds unknowingly.
// Territory is written through the record's occupancy access, so the route engine keeps the map
// it has read. While the hex table and the window stay as they were, step 2 marks again only the
// ground within two hexes of the divisions that moved since the last call (game.ground keeps the
// counts); territory written by anything else without a new hex table version must reset
// game.ground.valid.
void TerritoryAndCaptures(Game& game, const MapWindow& rect);

// TerritoryAndCaptures after `division`'s turn, for a caller that called it (or this) after
// every change since: since that call only this division may have moved, and no city changed
// hands. It then reads neither every division's place nor every city again. Anything else, like
// a new hex table, falls back to TerritoryAndCaptures.
void TerritoryAfterTurn(Game& game, int division, const MapWindow& rect);

}  // namespace corvel

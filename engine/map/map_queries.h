// Questions about the map in a game: the active window, road hexes, the shared walker, the
// nearest city and the texts the window shows for the hex under the mouse.
#pragma once

#include <string>

#include "engine/core/game.h"
#include "engine/map/hex_geometry.h"
#include "engine/state/game_state.h"

namespace corvel {

// The header's map window, narrowed to the hexes the record holds; a record whose window is
// unset (all zero) gives an empty window, so every loop over it does nothing.
MapWindow MapWindowOf(const GameState& gs);

// True for a hex inside the window with at least one road side of value 1 or 4; a side that
// carries a broken bridge (5) does not count.
bool IsRoadHex(const GameState& gs, int column, int row);
bool IsRoadHex(const GameState& gs, const MapWindow& window, int column, int row);

// Moves the game's walker one hex in `direction` when the walker stands on a road hex inside
// the window; otherwise the walker stays where it is.
void StepHex(Game& game, int direction);

// The river class on side `side` (1..6) of the hex. The record keeps sides 1..3 in the hex
// itself; sides 4..6 are the neighbour's opposite side (none beyond the map's edge).
inline int RiverClassOfSide(const GameState& gs, int column, int row, int side) {
    if (side <= 3) return gs.Hex(column, row).RiverClass[static_cast<std::size_t>(side)];
    const HexPos across = NeighbourOf(column, row, side);
    if (!GameState::OnMap(across.column, across.row)) return 0;
    return gs.Hex(across.column, across.row).RiverClass[static_cast<std::size_t>(Opposite(side))];
}

struct NearestCityResult {
    bool found = false;
    int city = 0;
    int distance = 200;
};

// The closest city in use to the hex; ties go to the lower city index.
NearestCityResult NearestCity(const GameState& gs, int column, int row);

// The read-out of the hex under the mouse. Every text describes this hex, so that nothing of a
// hex read out before stays on screen: off the map only the location, on a hex without a road
// its terrain and "No road" (no force can stand there), on a road hex its terrain and stack.
struct HexReadout {
    std::string location;  // "12,7"
    std::string terrain;   // "Clear"; empty off the map
    std::string stacking;  // "Stack 3", "No road"; empty off the map
};

std::string LocationText(int column, int row);
HexReadout ReadOutHex(const GameState& gs, int column, int row);

}  // namespace corvel

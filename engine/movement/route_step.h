// One step of a route search: whether a force may cross a side of a hex, and what it costs.
#pragma once

#include "engine/map/hex_geometry.h"
#include "engine/state/game_state.h"

namespace corvel {

// Cost of entering a hex of the given terrain off the road: Clear 9, Woods 11, Broken 13,
// Marsh 15, Rough 17, any other terrain 1.
constexpr int TerrainStepCost(int terrain) {
    switch (terrain) {
        case 1:
            return 9;  // Clear
        case 3:
            return 11;  // Woods
        case 2:
            return 13;  // Broken
        case 4:
            return 15;  // Marsh
        case 5:
            return 17;  // Rough
        default:
            return 1;
    }
}

// Whether a search may step from (column, row) across side `direction`: the hex beyond must be
// a road hex inside the window, a river side needs an intact bridge, a class-2 river side also
// needs its road, and in roads-only mode every side crossed needs a road.
bool CanStep(const GameState& gs, const MapWindow& window, int column, int row, int direction,
             bool roadsOnly);
bool CanStep(const GameState& gs, int column, int row, int direction, bool roadsOnly = false);

// Cost of the step from (column, row) across side `direction`: 1 along a road, else the
// terrain cost of the hex entered; a river side without a bridge adds 100, and a damaged bridge
// gives 0, which the search reads as "this hex is closed".
int StepCost(const GameState& gs, int column, int row, int direction);

// Cost of the hex a search starts from: 1 on a road hex, else its terrain cost.
int StartCost(const GameState& gs, int column, int row);

}  // namespace corvel

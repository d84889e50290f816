// The one-hex advance of any mover along the first direction of the route buffer, with the road,
// bridge and stacking tests every kind of mover shares.
#pragma once

#include "engine/core/game.h"

namespace corvel {

enum class MoverKind : int { Messenger = 1, Wagon = 2, Division = 3, Headquarters = 4 };

// Stacking points a hex of the terrain can hold; 0 for terrain that sets no limit.
int StackingLimit(int terrain);

// Steps the mover (a division index for kind Division, else 0) standing on `game.walker` one hex
// along `game.routes.buffer`'s first direction. `ordered` is true for a march or advance made by
// choice and false for a withdrawal or retreat. A division (kind Division with an index) is moved
// by the call; for every other mover the call only tests, and on success leaves the hex entered in
// `game.walker` for the caller to apply. On failure the walker may have moved and must not be read.
bool AdvanceStep(Game& game, int division, MoverKind kind, bool ordered);

}  // namespace corvel

// A division's turn in an hour of the movement phase: it chooses what to do and does it, a hex of
// march or of advance on the enemy, an hour of rest, or an hour of work on a bridge.
#pragma once

#include "engine/core/game.h"

namespace corvel {

// The division's turn in the current hour (game.hour). A division stands still when its hex is
// neither a road hex nor an end of the bridge it was sent to work on.
void DivisionHour(Game& game, int division);

// The hours of rough going a marching or advancing division adds to its busy counter when it
// leaves the road, by the terrain entered: Broken 1 + R(2), Woods 1, Marsh 2 + R(2), Rough
// 2 + R(2), with a further 1 + R(2) for cavalry in woods and marsh.
int MarchOffRoadHours(Game& game, int terrain, bool cavalry);

// The straggling figure of a march step, against which two dice are rolled.
int MarchStraggling(const GameState& gs, int division);

}  // namespace corvel

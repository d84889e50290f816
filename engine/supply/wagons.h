// Supply wagon trains on the roads and rivers.
#pragma once

#include "engine/core/game.h"

namespace corvel {

// Every wagon takes one tick of its journey.
void WagonTick(Game& game);
// The division takes enemy wagons in its hex.
void CaptureWagons(Game& game, int division);

}  // namespace corvel

// The hourly check of guns left alone with the enemy: with no friendly foot or horse in the hex,
// they lose men, try to fall back on their headquarters and, with nobody left, surrender.
#pragma once

#include "engine/core/game.h"

namespace corvel {

void ArtilleryOverrun(Game& game);

}  // namespace corvel

// The traces the replay of the day follows, and artillery left alone with the enemy. A division's
// turn is in division_hour.h, the march to the guns in march_to_the_guns.h.
#pragma once

#include "engine/core/game.h"

namespace corvel {

// Artillery left alone with the enemy falls back or is overrun.
void ArtilleryOverrun(Game& game);
// Clears every trace of the forces in use and the divisions' visibility log, before hour 1.
void ClearTraces(GameState& gs);

}  // namespace corvel

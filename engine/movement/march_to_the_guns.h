// Divisions of a corps ordered to march to the sound of the guns turn on their own towards
// fighting nearby, as far as the weather lets them hear it.
#pragma once

#include "engine/core/game.h"

namespace corvel {

// How far the guns are heard: 3 hexes in clear weather, 2 in snow, 1 in rain.
int GunsHeardWithin(int weather);

// Re-targets every division of a corps marching to the guns: a division in use, out of contact,
// of morale 6 or more, goes for the hex of a friendly division in contact within reach (the
// weather's radius for its own corps, about half of it for other corps), at urgency 9. Every
// other division's DivisionMoved is cleared.
void MarchToTheGuns(Game& game);

}  // namespace corvel

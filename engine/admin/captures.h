// The capture of a city: the declaration of war, requisitions, the capturing corps, the cut
// line of communication, the fallen hospital with its wounded, and the news of it.
#pragma once

#include "engine/core/game.h"

namespace corvel {

// Requisitions a city yields to a captor: Size² at the start of a scenario.
inline constexpr int kMostRequisitions = 25;

// The city passes to `captor`. The first capture of a scenario opened at peace declares the war.
// The captor requisitions the city once for this capture, with fewer rolls each time it changes
// hands; its stock grows by what was raised (never past 65,000), and Requisitioned keeps what
// this capture raised. A capturing corps (one roll per division of the captor in the city, the
// highest wins) cuts the enemy's line of communication through the city and takes its hospital
// and the enemy's wounded within four hexes.
void CaptureCity(Game& game, int city, int captor);

// The divisions of `captor` in the city's hex roll two dice plus one each; the corps of the
// strictly highest (the first on a tie) captured the city. 0 when none stands there or the
// winner is independent.
int CapturingCorps(Game& game, int city, int captor);

}  // namespace corvel

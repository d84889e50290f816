// The hourly march of divisions and the traces the replay of the day follows.
#pragma once

#include "engine/core/game.h"

namespace corvel {

// The division's turn in the current hour.
void DivisionHour(Game& game, int division);
// Re-targets the divisions of corps that march to the sound of the guns.
void MarchToTheGuns(Game& game);
// Clears every trace of the forces in use and the divisions' visibility log, before hour 1.
void ClearTraces(GameState& gs);

}  // namespace corvel

// The computer opponent's day: its plans and the orders it sends, at the start of movement.
#pragma once

#include "engine/core/game.h"

namespace corvel {

void ComputerTurn(Game& game);

}  // namespace corvel

// Reinforcements counting down to their arrival and entering the map.
#pragma once

#include "engine/core/game.h"

namespace corvel {

void ArriveReinforcements(Game& game);

}  // namespace corvel

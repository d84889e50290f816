// The corps stress check: a corps under too much stress breaks and falls back.
#pragma once

#include "engine/core/game.h"

namespace corvel {

void CorpsBreakCheck(Game& game);

}  // namespace corvel

// Preparation of the computer opponent's history buffer for a new scenario.
#pragma once

#include "engine/core/game.h"

namespace corvel {

// Builds the history buffer from the default plans at the end of every scenario set-up.
// The computer opponent and its buffer are not part of the program yet, so there is nothing to
// build: the set-up already calls this at its place.
void BuildDefaultHistory(Game& game);

}  // namespace corvel

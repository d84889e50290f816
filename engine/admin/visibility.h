// Who sees whom: contact, spotting, the enemy estimates near cities and the replay's log of
// what was visible each hour.
#pragma once

#include "engine/core/game.h"

namespace corvel {

void UpdateVisibility(Game& game);

}  // namespace corvel

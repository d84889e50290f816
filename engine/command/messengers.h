// Messengers carrying orders along the roads.
#pragma once

#include "engine/core/game.h"

namespace corvel {

// One hour of travel and delivery for every order messenger.
void StepMessengers(Game& game);

}  // namespace corvel

// Messengers carrying orders along the roads.
#pragma once

#include "engine/core/game.h"

namespace corvel {

// The first free messenger record in index order, cleared; 0 when all are in use.
int AllocateMessenger(GameState& gs);
// Clears messenger i, which makes it free again.
void FreeMessenger(GameState& gs, int i);

// One hour of travel and delivery for every order messenger.
void StepMessengers(Game& game);

}  // namespace corvel

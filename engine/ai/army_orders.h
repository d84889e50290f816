// The computer opponent's army housekeeping after its supply steps: independent divisions join
// corps, replacements fill divisions near the operations centre, engineers are sent to bridges.
#pragma once

#include "engine/core/game.h"

namespace corvel {

void AttachDivisions(Game& game, int side);
void GiveReplacements(Game& game, int side);
void DirectEngineers(Game& game, int side);

}  // namespace corvel

// The withdrawal of a broken corps: every division of it falls back one hex towards safety.
#pragma once

#include "engine/core/game.h"

namespace corvel {

// One hex of withdrawal for every division in use of the corps, towards the corps' retreat city
// or else its army's operations centre, along a route that avoids the enemy.
void WithdrawStep(Game& game, int corps);

// The hours a step off the road costs beyond the march itself, by the terrain entered, when
// withdrawing: Broken 2, Woods 1 (cavalry 3), Marsh 2 (cavalry 3), Rough 2.
int WithdrawalOffRoadHours(int terrain, bool cavalry);

}  // namespace corvel

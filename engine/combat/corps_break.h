// The corps stress check: a corps under too much stress breaks and falls back.
#pragma once

#include "engine/core/game.h"

namespace corvel {

// Every corps in use and not already shattered whose Stress has reached its StressLimit (at
// least 1) breaks: its confidence falls, its stress limit is drawn anew from its divisions (at
// least 1), its divisions lose morale and owe four retreat steps, and it withdraws a hex.
void CorpsBreakCheck(Game& game);

}  // namespace corvel

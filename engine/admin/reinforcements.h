// Reinforcements counting down to their arrival and entering the map.
#pragma once

#include "engine/core/game.h"

namespace corvel {

// The first value of an arrival delay that waits for the Munich condition (201..210).
inline constexpr int kFirstConditionalDelay = 201;
inline constexpr int kLastConditionalDelay = 210;
// The last plain countdown (1..149).
inline constexpr int kLastPlainDelay = 149;

// Once a day, before the computer's orders: independent divisions count down and enter (at
// their army's supply base when they have no place yet); corps count down, those waiting on
// Munich only while no French corps holds the city, and a corps at 0 enters with its divisions
// and tells its side it has arrived.
void ArriveReinforcements(Game& game);

}  // namespace corvel

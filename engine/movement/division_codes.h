// The codes of a division's activity history in the record; its stances are those orders carry
// (engine/command/order_codes.h).
#pragma once

#include "engine/command/order_codes.h"

namespace corvel {

// What a division did in one of its hourly turns (Activity[1..3], latest first).
inline constexpr int kNoActivity = 0;
inline constexpr int kMarchActivity = 1;
inline constexpr int kEngageActivity = 2;
inline constexpr int kRestActivity = 3;
inline constexpr int kBridgeWorkActivity = 4;

// The urgency of a division marching to the sound of the guns.
inline constexpr int kForcedMarchUrgency = 9;

}  // namespace corvel

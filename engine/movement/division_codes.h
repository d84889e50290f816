// The codes a division's stance and activity history hold in the record.
#pragma once

namespace corvel {

// Division stances; a corps uses 0..3 of them.
inline constexpr int kRoutStance = 0;  // a corps' stance 0 is "Shattered"
inline constexpr int kFallbackStance = 1;
inline constexpr int kDefendStance = 2;
inline constexpr int kEngageStance = 3;
inline constexpr int kScreenStance = 4;
inline constexpr int kBuildBridgeStance = 5;
inline constexpr int kDemolishBridgeStance = 6;

// What a division did in one of its hourly turns (Activity[1..3], latest first).
inline constexpr int kNoActivity = 0;
inline constexpr int kMarchActivity = 1;
inline constexpr int kEngageActivity = 2;
inline constexpr int kRestActivity = 3;
inline constexpr int kBridgeWorkActivity = 4;

// The urgency of a division marching to the sound of the guns.
inline constexpr int kForcedMarchUrgency = 9;

}  // namespace corvel

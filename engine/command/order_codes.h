// The codes that orders are composed of and that messengers carry.
#pragma once

namespace corvel {

// Corps stances: what a corps does when it meets the enemy.
inline constexpr int kCorpsShattered = 0;
inline constexpr int kCorpsWithdraw = 1;
inline constexpr int kCorpsDefend = 2;
inline constexpr int kCorpsEngage = 3;

// Division stances.
inline constexpr int kStanceRout = 0;
inline constexpr int kStanceFallback = 1;
inline constexpr int kStanceDefend = 2;
inline constexpr int kStanceEngage = 3;
inline constexpr int kStanceScreen = 4;
inline constexpr int kStanceBuildBridge = 5;
inline constexpr int kStanceDemolishBridge = 6;

// Corps urgencies: 1 Cautious, 3 Regular, 5 Forced.
inline constexpr int kCorpsCautious = 1;
inline constexpr int kCorpsRegular = 3;
inline constexpr int kCorpsForced = 5;

// Division urgencies as orders give them: 1 Cautious, 2 Slow, 4 Regular, 6 Quick, 8 Forced.
inline constexpr int kDivisionCautious = 1;
inline constexpr int kDivisionSlow = 2;
inline constexpr int kDivisionRegular = 4;
inline constexpr int kDivisionQuick = 6;
inline constexpr int kDivisionForced = 8;

// What a messenger to a city orders there (`MsgCityOrder`).
inline constexpr int kCityOrderCommCentre = 0;
inline constexpr int kCityOrderHospital = 1;
inline constexpr int kCityOrderBurnDepot = 4;

// The most divisions a corps may hold; transfers never take a corps beyond it.
inline constexpr int kMaxCorpsDivisions = 12;

}  // namespace corvel

// One hex of the map, and a bridge record.
#pragma once

#include <cstddef>

#include "field_types.h"

namespace corvel {

inline constexpr int kStackCapacity = 24;

// Values of a Road entry.
inline constexpr int kRoadNone = 0;
inline constexpr int kRoad = 1;
inline constexpr int kRoadOnBridge = 4;
inline constexpr int kRoadOnBrokenBridge = 5;

// Kinds of a stack entry.
inline constexpr int kStackArmy = 1;
inline constexpr int kStackCorps = 2;
inline constexpr int kStackDivision = 3;
inline constexpr int kStackWagon = 4;
inline constexpr int kStackDepot = 6;
inline constexpr int kStackHospital = 7;

struct HexCell {
    U8 OnRoadNet;
    U8 EastZone;
    I16 Terrain;
    I16 Territory;  // home side of the ground
    I16 StackCount;
    I16 CityIndex;
    I16 HasRiver;
    OneBased<I16, 3> RiverClass;   // sides 1..3 (N, NE, SE)
    OneBased<I16, 6> BridgeIndex;  // sides 1..6
    I16 HasRoad;
    OneBased<I16, 6> Road;  // sides 1..6
    OneBased<I16, kStackCapacity> StackKind;
    OneBased<I16, kStackCapacity> StackIndex;
    OneBased<I16, 2> SideStrength;
};
static_assert(sizeof(HexCell) == 144);
static_assert(offsetof(HexCell, RiverClass) == 12 && offsetof(HexCell, BridgeIndex) == 18);
static_assert(offsetof(HexCell, HasRoad) == 30 && offsetof(HexCell, Road) == 32);
static_assert(offsetof(HexCell, StackKind) == 44 && offsetof(HexCell, StackIndex) == 92);
static_assert(offsetof(HexCell, SideStrength) == 140);

struct Bridge {
    U8 ColumnA;
    U8 RowA;
    U8 ColumnB;
    U8 RowB;
    I16 TerritoryA;
    I16 TerritoryB;
    I16 Direction;   // 1..3 from A to B
    I16 BridgeType;  // 1 pontoon, 2 regular
    I16 MaxDamage;
    I16 Damage;  // above 0: unusable
    I16 AIThreat1;
    I16 AIThreat2;
    I16 Spare[5];
};
static_assert(sizeof(Bridge) == 30);
static_assert(offsetof(Bridge, Direction) == 8 && offsetof(Bridge, Damage) == 14);

}  // namespace corvel

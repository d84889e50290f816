// A town or city: owner, victory value, depot stock and hospital.
#pragma once

#include <cstddef>

#include "field_types.h"

namespace corvel {

inline constexpr int kMaxCityStock = 65000;

struct City {
    PStr<17> Name;
    U8 InUse;
    U8 Reserved19;
    U8 Column;
    U8 Row;
    I16 ScreenX;  // display cache
    I16 ScreenY;
    I16 MapSlot;
    U8 Owner;  // side holding the city
    U8 Size;   // 1..5
    U8 VictoryValue;
    OneBased<I16, 2> KnownOwner;     // by side
    OneBased<I16, 2> KnownStock;     // by side
    OneBased<I16, 2> EnemyEstimate;  // by side
    U16 Stock;                       // a city with supplies is a depot
    I16 RequisitionLeft;
    I16 IntelDelay;
    I16 Requisitioned;
    I16 HospitalLevel;
    I16 Reserved53;
    // The computer opponent's working values, recomputed each computer turn for its side.
    I16 ThreatSeen;      // spotted enemy strength within 2 hexes (1: enemies there, none spotted)
    I16 EnemyNear;       // all enemy strength within 2 hexes
    I16 Spare59[3];      // always 0
    I16 EnemyEdge;       // how far the enemy outnumbers the computer side here
    I16 Spare67;         // always 0
    I16 OwnNear;         // the computer side's strength within 2 hexes
    I16 Spare71;         // always 0
    I16 OwnEdge;         // how far the computer side outnumbers the enemy here
    I16 NearestAiCorps;  // the computer corps nearest to the city
    U8 AiHeld;           // held by the computer side
    U8 EnemyHeld;        // held by the other side
    U8 Exposed;          // not secure
    U8 EnemySeenAt;      // an enemy city with enemies seen near it; not read
    I16 Threatened;      // held by the computer side with enemies seen near it
    I16 Spare83;         // always 0
    I16 FrontValue;      // value as the army's front or rear anchor
    I16 HoldValue;       // value of holding the city
    I16 DefendValue;     // value of defending the city
    I16 AttackValue;     // value of taking the enemy city
    I16 SupplyScratch;
};
static_assert(sizeof(City) == 95);
static_assert(offsetof(City, Column) == 20 && offsetof(City, Owner) == 28);
static_assert(offsetof(City, KnownOwner) == 31 && offsetof(City, EnemyEstimate) == 39);
static_assert(offsetof(City, Stock) == 43 && offsetof(City, HospitalLevel) == 51);
static_assert(offsetof(City, ThreatSeen) == 55 && offsetof(City, EnemyEdge) == 65);
static_assert(offsetof(City, OwnNear) == 69 && offsetof(City, NearestAiCorps) == 75);
static_assert(offsetof(City, AiHeld) == 77 && offsetof(City, Threatened) == 81);
static_assert(offsetof(City, FrontValue) == 85 && offsetof(City, AttackValue) == 91);
static_assert(offsetof(City, SupplyScratch) == 93);

}  // namespace corvel

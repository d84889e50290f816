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
    U8 OpponentWork[38];  // the computer opponent's working values, 55..92
    I16 SupplyScratch;
};
static_assert(sizeof(City) == 95);
static_assert(offsetof(City, Column) == 20 && offsetof(City, Owner) == 28);
static_assert(offsetof(City, KnownOwner) == 31 && offsetof(City, EnemyEstimate) == 39);
static_assert(offsetof(City, Stock) == 43 && offsetof(City, HospitalLevel) == 51);
static_assert(offsetof(City, OpponentWork) == 55 && offsetof(City, SupplyScratch) == 93);

}  // namespace corvel

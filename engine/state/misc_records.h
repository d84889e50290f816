// The small records of the game: victory ledger, loss counters, map slots, notices, messengers.
#pragma once

#include <cstddef>

#include "field_types.h"

namespace corvel {

struct VictoryLedger {
    I32 VictoryPoints;  // positive in France's favour
    I32 MarginalFrance;
    I32 MarginalCoalition;
    I32 WinFrance;
    I32 WinCoalition;
    I32 DecisiveFrance;
    I32 DecisiveCoalition;
};
static_assert(sizeof(VictoryLedger) == 28);

struct LossCounters {
    OneBased<U16, 2> SurrenderedCount;  // by side
    OneBased<U16, 2> ShatteredCount;
    U8 Reserved[4];
};
static_assert(sizeof(LossCounters) == 12);

// Kinds of a map slot: what an on-map picture shows.
inline constexpr int kSlotFree = 0;
inline constexpr int kSlotDivision = 1;
inline constexpr int kSlotCorps = 2;
inline constexpr int kSlotArmy = 3;
inline constexpr int kSlotWagon = 4;
inline constexpr int kSlotCity = 5;

struct MapSlot {
    I16 SlotKind;
    I16 SlotIndex;
};
static_assert(sizeof(MapSlot) == 4);

// A short notice waiting to be shown to a side.
struct Notice {
    U8 ReportInUse;
    I16 ReportHour;
    I16 ReportSide;
    PStr<48> ReportText;
};
static_assert(sizeof(Notice) == 54);

// A messenger carrying orders to a corps, a division or a city.
struct Messenger {
    U8 MsgInUse;
    U8 MsgAdditional;
    U8 MsgRestDay;
    U8 MsgToTheGuns;
    U8 MsgSide;
    U8 MsgColumn;
    U8 MsgRow;
    U8 MsgObjectiveColumn;
    U8 MsgObjectiveRow;
    U8 MsgFromArmy;
    U8 MsgFromCorps;
    U8 MsgToDivision;
    U8 MsgToCorps;
    U8 MsgToCity;
    I16 MsgCityOrder;
    U8 MsgUrgency;
    I16 MsgRetreatCity;
    I16 MsgBridge;
    I16 MsgStance;
    I16 MsgAge;
    I16 MsgSupplySource;
    OneBased<I16, 12> MsgDivisions;
    OneBased<U8, 5> MsgPath;
};
static_assert(sizeof(Messenger) == 56);
static_assert(offsetof(Messenger, MsgCityOrder) == 14 && offsetof(Messenger, MsgUrgency) == 16);
static_assert(offsetof(Messenger, MsgAge) == 23 && offsetof(Messenger, MsgDivisions) == 27);
static_assert(offsetof(Messenger, MsgPath) == 51);

}  // namespace corvel

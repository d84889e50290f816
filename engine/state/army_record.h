// The army headquarters of a side (index = side).
#pragma once

#include <cstddef>

#include "field_types.h"
#include "trace_entry.h"

namespace corvel {

struct Army {
    PStr<17> ArmyName;
    U8 LocOperating;  // the line of communication operated this turn
    U8 Reserved19;
    U8 ArmyInUse;
    U8 LocCut;  // operations centre captured or cut
    U8 ArmyWithheld;
    U8 ArmyRatingA;
    U8 ArmyRatingBattle;
    U8 ArmyRatingAdmin;
    U8 HqColumn;
    U8 HqRow;
    U8 Reserved28[2];
    U8 ArmyObjectiveColumn;
    U8 ArmyObjectiveRow;
    U8 HqReportedColumn;
    U8 HqReportedRow;
    U8 HqShownColumn;
    U8 HqShownRow;
    Trace ArmyTrace;
    I16 ArmyScreenXY[2];
    I16 ArmyScreenTargetXY[2];
    U8 BaseColumn;  // map-edge hex where the daily supply column starts
    U8 BaseRow;
    U8 ArmyLeader;
    U8 ArmyNation;      // 1 France, 2 Coalition, 0 not used
    U8 ArmyCounterSet;  // 2 France, 3 Austria, 5 Russia
    U8 CommCentre;      // city of the operations centre
    U8 HospitalCity;
    I16 ReplacementRate;
    I16 Replacements;
    I16 Reserved341[2];
    I16 ArmyDivisionCount;
    I16 ArmyCorpsCount;
    U8 Reserved349[4];
    I16 AttachedCorps;
    I16 ReportsWaiting;
    I16 ArmyPicture;
    U8 OpponentWork[20];  // the computer opponent's working values
};
static_assert(sizeof(Army) == 379);
static_assert(offsetof(Army, HqColumn) == 26 && offsetof(Army, ArmyTrace) == 36);
static_assert(offsetof(Army, ArmyScreenXY) == 322 && offsetof(Army, BaseColumn) == 330);
static_assert(offsetof(Army, ReplacementRate) == 337 && offsetof(Army, ArmyDivisionCount) == 345);
static_assert(offsetof(Army, AttachedCorps) == 353 && offsetof(Army, ArmyPicture) == 357);

}  // namespace corvel

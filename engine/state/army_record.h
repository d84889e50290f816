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
    // The computer opponent's working values, recomputed each computer turn.
    U8 AiArmy;     // the computer side's army
    U8 EnemyArmy;  // the other army
    U8 Reserved361[3];  // not read
    U8 RetreatMode;           // the army falls back
    U8 OpsCentreUnreachable;  // no route joins the HQ or the supply base to the operations centre
    U8 LineThreatened;        // the route from the HQ to the operations centre meets the enemy
    U8 Reserved367[2];
    I16 ClosestCity;   // the city nearest to the HQ
    I16 DefendTarget;  // the city the army will defend
    I16 RearCity;      // the city of the highest front value
    U8 ThreatColumn;   // where the route first meets the enemy's influence
    U8 ThreatRow;
    I16 OpsCentreThreat;  // strength of enemy corps near a threatened operations centre
};
static_assert(sizeof(Army) == 379);
static_assert(offsetof(Army, HqColumn) == 26 && offsetof(Army, ArmyTrace) == 36);
static_assert(offsetof(Army, ArmyScreenXY) == 322 && offsetof(Army, BaseColumn) == 330);
static_assert(offsetof(Army, ReplacementRate) == 337 && offsetof(Army, ArmyDivisionCount) == 345);
static_assert(offsetof(Army, AttachedCorps) == 353 && offsetof(Army, ArmyPicture) == 357);
static_assert(offsetof(Army, AiArmy) == 359 && offsetof(Army, RetreatMode) == 364);
static_assert(offsetof(Army, LineThreatened) == 366 && offsetof(Army, ClosestCity) == 369);
static_assert(offsetof(Army, ThreatColumn) == 375 && offsetof(Army, OpsCentreThreat) == 377);

}  // namespace corvel

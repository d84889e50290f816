// A division or independent brigade.
#pragma once

#include <cstddef>

#include "field_types.h"
#include "trace_entry.h"

namespace corvel {

// Fields follow the saved-game file byte for byte: all are U8 or little-endian types of alignment
// 1, so the struct is 534 bytes with no padding.
struct Division {
    PStr<20> DivisionName;
    U8 DivisionInUse;
    U8 InContact;
    U8 Spotted;
    U8 ShownThisTurn;
    U8 Reserved25;
    // RecordDivisionStep copies the flag for hour 1..24 into the trace entry's Valid and into
    // ShownThisTurn. An index outside 1..25 reads zero.
    OneBased<U8, 25> StepSeen;
    U8 Detached;
    U8 DivisionMoved;    // marching to the guns
    U8 DivisionBlocked;  // the last step crossed a river side
    U8 DivisionColumn;
    U8 DivisionRow;
    U8 DivObjectiveColumn;
    U8 DivObjectiveRow;
    U8 DivNewObjectiveColumn;
    U8 DivNewObjectiveRow;
    U8 OwnShownColumn;
    U8 OwnShownRow;
    U8 DivReportedColumn;
    U8 DivReportedRow;
    U8 EnemyShownColumn;
    U8 EnemyShownRow;
    // RecordDivisionStep writes the entry for each hour of the day, 1..24.
    Trace DivisionTrace;
    I16 DivScreenXY[2];
    I16 DivScreenTargetXY[2];
    U16 LastReportTime;
    U8 DivisionSide;
    I16 DivisionNation;
    U8 DivisionArmy;
    // DivisionsOfCorps and CorpsDivisions match a corps on this field. UpdateTotals counts a 0
    // here among its army's own divisions.
    U8 DivisionCorps;  // 0 = independent
    U8 InitialCorps;
    OneBased<I16, 3> Activity;  // latest first
    I16 FullStrength;
    I16 Strength;
    // UpdateTotals adds Strength to the infantry, cavalry or artillery total by this type; other
    // types add none.
    U8 UnitType;
    I16 DaysUnsupplied;
    U8 MarchUrgency;
    U8 Morale;
    U8 WorkDone;
    // 0 means in play. kLeftTheGame marks a division that has left, and only a 0 keeps its corps
    // from dissolving.
    U8 ReinforcementDay;
    I16 Fatigue;
    U8 Quality;
    U8 Stance;
    I16 BattleLosses;
    I32 BattleWork;
    I16 Wounded;
    I16 Stragglers;
    I16 NewStance;
    I16 NewMarchUrgency;
    I16 NewTask;
    I16 DivReportedMorale;
    I16 DivReportedStance;
    I16 DivReportedFatigue;
    I16 DivReportedStrength;
    I16 DivReportedStragglers;
    I16 DivReportedWounded;
    I16 DivReportedUnsupplied;
    I16 Reserved419[2];
    I16 TargetBridge;
    I16 CounterKind;  // 1..18; its high byte is the byte documented as reserved
    // The route steps are addressed 1..100; any other index reads zero and writes nowhere.
    OneBased<U8, 100> DivRoute;
    U8 Reserved527[2];
    I16 DivisionPicture;
    U8 InBattle;
    I16 BattleSlot;
};
// These checks pin the file layout: a field that changes size or moves breaks the build.
static_assert(sizeof(Division) == 534);
static_assert(offsetof(Division, DivisionInUse) == 21 && offsetof(Division, StepSeen) == 26);
static_assert(offsetof(Division, Detached) == 51 && offsetof(Division, DivisionColumn) == 54);
static_assert(offsetof(Division, DivisionTrace) == 66 && offsetof(Division, DivScreenXY) == 352);
static_assert(offsetof(Division, LastReportTime) == 360 && offsetof(Division, DivisionSide) == 362);
static_assert(offsetof(Division, DivisionCorps) == 366 && offsetof(Division, Activity) == 368);
static_assert(offsetof(Division, Strength) == 376 && offsetof(Division, UnitType) == 378);
static_assert(offsetof(Division, Morale) == 382 && offsetof(Division, Fatigue) == 385);
static_assert(offsetof(Division, BattleWork) == 391 && offsetof(Division, NewStance) == 399);
static_assert(offsetof(Division, DivReportedUnsupplied) == 417 &&
              offsetof(Division, TargetBridge) == 423);
static_assert(offsetof(Division, CounterKind) == 425 && offsetof(Division, DivRoute) == 427);
static_assert(offsetof(Division, DivisionPicture) == 529 && offsetof(Division, BattleSlot) == 532);

}  // namespace corvel

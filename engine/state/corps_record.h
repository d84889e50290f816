// A corps: its headquarters, orders in force and being composed, and totals of its divisions.
#pragma once

#include <cstddef>

#include "field_types.h"
#include "trace_entry.h"

namespace corvel {

// Fields of an order being composed hold this while no new order has been given.
inline constexpr int kNoNewOrder = 255;
// The stored values of a supply source (`SupplySource`) and of one ordered or carried
// (`OrderedSupplySource`, `MsgSupplySource`): 255 names the army's line of communication, 0 is
// no depot in force or no change ordered, 1..52 a depot. engine/supply/supply_source.h reads them.
inline constexpr int kArmySupplySystem = 255;
inline constexpr int kNoSupplyChange = 0;
// ArrivalDay of a dissolved corps; ReinforcementDay of a division that has left the game.
inline constexpr int kLeftTheGame = 254;

struct Corps {
    PStr<4> CorpsName;
    U8 CorpsInUse;
    U8 OrdersReceived;
    U8 CorpsDissolved;  // dissolved; on a corps in use: commanded by the computer opponent
    U8 RestingToday;
    U8 RestOrdered;
    U8 ToTheGuns;
    U8 ToTheGunsReported;
    U8 CorpsColumn;
    U8 CorpsRow;
    U8 NewObjectiveColumn;
    U8 NewObjectiveRow;
    U8 ObjectiveColumn;
    U8 ObjectiveRow;
    U8 Objective2Column;
    U8 Objective2Row;
    U8 Objective3Column;
    U8 Objective3Row;
    U8 CorpsShownColumn;
    U8 CorpsShownRow;
    U8 CorpsReportedColumn;
    U8 CorpsReportedRow;
    Trace CorpsTrace;
    I16 CorpsScreenXY[2];
    I16 CorpsScreenTargetXY[2];
    U8 CorpsLeader;
    U8 CorpsSide;
    U8 CorpsArmy;
    U8 CorpsRatingA;
    U8 CorpsRatingBattle;
    U8 CorpsRatingAdmin;
    I16 CorpsMarchUrgency;
    U8 CorpsStance;
    I16 NewMarchUrgency;
    I16 NewStance;
    I16 OrderedSupplySource;
    U8 RestDayOrdered;
    U8 ToTheGunsOrdered;
    I16 SupplyCity;
    I16 SupplySource;
    U8 ArrivalDay;  // 0 on the map, else the countdown to its arrival
    I16 CorpsNation;
    U16 SupplyStock;
    I16 StressLimit;
    I16 Stress;
    I8 CorpsConfidence;
    U8 CorpsMorale;
    I16 CorpsFatigue;
    I16 InfantryStrength;
    I16 CavalryStrength;
    I16 ArtilleryStrength;
    I16 CorpsStragglers;
    I16 CorpsWounded;
    I16 Reserved364[3];
    I16 CorpsDivisionCount;
    I16 RetreatCity;
    I16 NewRetreatCity;
    I16 ReportedMorale;
    I16 ReportedStatus;
    I16 ReportedSupplyStock;
    I16 ReportedSupplyCity;
    I16 ReportedStress;
    I16 ReportedInfantry;
    I16 ReportedCavalry;
    I16 ReportedArtillery;
    I16 ReportedFatigue;
    Date OrdersDate;
    U8 CorpsRoute[100];
    I16 CorpsPicture;
    // The computer opponent's working values.
    U8 AiCorps;         // a corps of the computer side
    U8 EnemyCorps;      // a corps of the other side
    U8 Free;            // not yet given a task this turn
    U8 NearSupplyCity;  // the HQ is within 3 hexes of its supply city
    U8 Engaged;         // one of its divisions is in contact
    U8 Reserved505;
    U8 SupplyCut;        // no route joins it to its supply city
    I16 CavalryCount;    // its cavalry divisions
    I16 ClosestCity;     // the city nearest to its HQ
    I16 Objective;       // the city it is sent to
    I16 Task;            // what it is sent to do there
    I16 PrevObjective;   // Objective of the previous computer turn
    I16 PrevTask;        // Task of the previous computer turn
    I16 Supports;        // the corps it supports
    I16 StrengthNeeded;  // strength still missing at its objective
};
static_assert(sizeof(Corps) == 523);
static_assert(offsetof(Corps, CorpsColumn) == 12 && offsetof(Corps, CorpsTrace) == 26);
static_assert(offsetof(Corps, CorpsScreenXY) == 312 && offsetof(Corps, CorpsLeader) == 320);
static_assert(offsetof(Corps, CorpsMarchUrgency) == 326 && offsetof(Corps, NewStance) == 331);
static_assert(offsetof(Corps, SupplyCity) == 337 && offsetof(Corps, ArrivalDay) == 341);
static_assert(offsetof(Corps, SupplyStock) == 344 && offsetof(Corps, CorpsConfidence) == 350);
static_assert(offsetof(Corps, CorpsDivisionCount) == 370 &&
              offsetof(Corps, ReportedFatigue) == 392);
static_assert(offsetof(Corps, OrdersDate) == 394 && offsetof(Corps, CorpsRoute) == 398);
static_assert(offsetof(Corps, CorpsPicture) == 498 && offsetof(Corps, AiCorps) == 500);
static_assert(offsetof(Corps, Engaged) == 504 && offsetof(Corps, SupplyCut) == 506);
static_assert(offsetof(Corps, CavalryCount) == 507 && offsetof(Corps, Objective) == 511);
static_assert(offsetof(Corps, Task) == 513 && offsetof(Corps, PrevTask) == 517);
static_assert(offsetof(Corps, Supports) == 519 && offsetof(Corps, StrengthNeeded) == 521);

}  // namespace corvel

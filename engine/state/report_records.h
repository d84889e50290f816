// Reports riding to an army headquarters under the "reports only" fog of war, as the report
// reader reads them: news of captured cities and of fights.
#pragma once

#include <cstddef>

#include "field_types.h"

namespace corvel {

// A city captured or found in other hands.
struct EventReport {
    U8 InUse;
    U8 Unread;   // set on arrival, cleared when the report is shown
    U8 Arrived;  // at the army headquarters
    Date EventDate;
    I16 DestinationArmy;
    U8 Owner;  // the side that holds the city now
    U8 MsgColumn;
    U8 MsgRow;
    U8 Reserved12[2];
    I16 ReportingCorps;  // 0 none
    I16 City;            // 0 empty
    U16 Captured;        // supplies captured
    U16 Requisitioned;
    OneBased<U8, 5> Path;
};
static_assert(sizeof(EventReport) == 27);
static_assert(offsetof(EventReport, DestinationArmy) == 7 &&
              offsetof(EventReport, ReportingCorps) == 14);
static_assert(offsetof(EventReport, City) == 16 && offsetof(EventReport, Path) == 22);

// Arms in the order the combat report lists them.
inline constexpr int kReportInfantry = 0, kReportCavalry = 1, kReportArtillery = 2;

// A corps' account of a skirmish or a battle.
struct CombatReport {
    U8 InUse;
    U8 Unread;
    U8 Arrived;
    U8 FellBack;       // my men were forced to fall back
    U8 EnemyWithdrew;  // my men forced the enemy to withdraw
    U8 CavalryAction;
    U8 Skirmish;
    U8 Supported;  // other corps of the side took part
    Date ReportDate;
    I16 DestinationArmy;
    U8 Side;
    U8 BattleColumn;
    U8 BattleRow;
    U8 HqColumn;
    U8 HqRow;
    I16 Corps;  // 0 empty
    U8 StartColumn;
    U8 StartRow;
    I16 OwnStrength[3];  // infantry, cavalry, artillery
    I16 OwnHits[3];
    I16 EnemyStrength[3];
    I16 EnemyHits[3];
    I16 Rounds;
    OneBased<I16, 2> Plan;  // France's, the Coalition's
    OneBased<U8, 5> Path;
};
static_assert(sizeof(CombatReport) == 58);
static_assert(offsetof(CombatReport, ReportDate) == 8 && offsetof(CombatReport, Corps) == 19);
static_assert(offsetof(CombatReport, OwnStrength) == 23 && offsetof(CombatReport, EnemyHits) == 41);
static_assert(offsetof(CombatReport, Rounds) == 47 && offsetof(CombatReport, Plan) == 49);
static_assert(offsetof(CombatReport, Path) == 53);

// A hex as two bytes, column then row.
struct HexBytes {
    U8 Column;
    U8 Row;
};
static_assert(sizeof(HexBytes) == 2);

// A corps' situation, or the news of single divisions, riding to its army headquarters under the
// "reports only" fog of war. Division entries k = 1..12 are parallel arrays.
struct CorpsReport {
    U8 InUse;
    U8 Reserved1[2];
    Date ReportDate;
    U8 ReportHour;
    I16 DestinationArmy;
    U8 Side;
    U8 MsgColumn;
    U8 MsgRow;
    U8 HqColumn;  // the army headquarters when the report set out
    U8 HqRow;
    I16 Corps;  // 0: a report of single divisions only
    I16 Infantry;
    I16 Cavalry;
    I16 Artillery;
    I16 Morale;
    I16 Status;  // the corps' stance when it reported; 0 shattered
    I16 Stress;
    U8 CorpsColumn;
    U8 CorpsRow;
    I16 SupplyCity;
    I16 SupplyStock;
    Date OrdersDate;
    U8 OnObjective;
    U8 ToTheGuns;
    OneBased<I16, 12> Division;  // 0 = empty entry
    OneBased<HexBytes, 12> DivisionHex;
    OneBased<I16, 12> DivisionMorale;
    OneBased<I16, 12> DivisionFatigue;
    OneBased<I16, 12> DivisionStance;
    OneBased<I16, 12> DivisionStrength;
    OneBased<I16, 12> DivisionStragglers;
    OneBased<I16, 12> DivisionWounded;
    OneBased<I16, 12> DivisionUnsupplied;
    OneBased<U8, 5> Path;
};
static_assert(sizeof(CorpsReport) == 262);
static_assert(offsetof(CorpsReport, ReportDate) == 3 &&
              offsetof(CorpsReport, DestinationArmy) == 8);
static_assert(offsetof(CorpsReport, HqColumn) == 13 && offsetof(CorpsReport, Corps) == 15);
static_assert(offsetof(CorpsReport, Stress) == 27 && offsetof(CorpsReport, SupplyCity) == 31);
static_assert(offsetof(CorpsReport, OrdersDate) == 35 && offsetof(CorpsReport, Division) == 41);
static_assert(offsetof(CorpsReport, DivisionHex) == 65 &&
              offsetof(CorpsReport, DivisionMorale) == 89);
static_assert(offsetof(CorpsReport, DivisionUnsupplied) == 233 &&
              offsetof(CorpsReport, Path) == 257);

// A sighting of an enemy division riding to the other side's army headquarters.
struct UnitReport {
    U8 InUse;
    U8 Reserved1[2];
    Date ReportDate;
    U8 ReportHour;
    I16 DestinationArmy;
    U8 Side;
    U8 MsgColumn;
    U8 MsgRow;
    U8 HqColumn;  // the army headquarters when the report set out
    U8 HqRow;
    U8 Reserved15[4];
    I16 Division;  // the division sighted
    U8 SightedColumn;
    U8 SightedRow;
    I16 EstimatedStrength;
    U8 Reserved25[2];
    OneBased<U8, 5> Path;
};
static_assert(sizeof(UnitReport) == 32);
static_assert(offsetof(UnitReport, DestinationArmy) == 8 && offsetof(UnitReport, Division) == 19);
static_assert(offsetof(UnitReport, EstimatedStrength) == 23 && offsetof(UnitReport, Path) == 27);

}  // namespace corvel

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

}  // namespace corvel

/*
 * Moves the reports that ride from the field to an army headquarters, and fills and sends corps
 * situation and sighting reports. StepReportMessengers steps four pools in turn: corps, combat,
 * event and unit reports. In each pool, every report in use makes one Ride attempt towards its
 * destination army's headquarters. On arrival a report updates the army's picture (reported corps
 * and division fields, replay traces, or the computer's known city owners and stock), or it stays
 * marked unread for the player. Ride rewrites the shared game.routes.buffer and game.walker, so
 * anything those held before the call is lost.
 */
#include "report_messages.h"

#include <algorithm>

#include "engine/map/hex_geometry.h"
#include "engine/movement/advance_step.h"
#include "engine/movement/route_operations.h"
#include "engine/movement/step_reports.h"

namespace corvel {

namespace {

constexpr int kRideChance = 68;  // in 100, each hour, that a report's rider sets off
// A report time counts hours as month × 744 + day × 24 + hour. Example: month 4, day 17, hour 9
// gives 2976 + 408 + 9 = 3393. With days 1 to 31, a later hour always gives a larger number.
constexpr int kReportHoursPerMonth = 744;
constexpr int kReportHoursPerDay = 24;
constexpr int kMaxReportedDivisions = 12;

using Path = OneBased<U8, 5>;

// The army headquarters a report rides to; (0, 0) for an army not in play.
HexPos HeadquartersOf(const GameState& gs, int army) {
    if (army < 1 || army > kArmyCount || !gs.Army(army).ArmyInUse) return {};
    return {gs.Army(army).HqColumn, gs.Army(army).HqRow};
}

bool IsSide(int side) {
    return side >= 1 && side <= kSideCount;
}

void KeepPath(Path& path, const RouteBuffer& route) {
    // Only the first five steps of the searched route are kept; anything beyond is searched again
    // once the path runs out.
    for (int k = 1; k <= 5; ++k)
        path[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(route.Step(k));
}

// One try to ride a hex towards the headquarters. Most reports search their route afresh every
// hour; one that keeps its path searches only when the path is empty or its next step is
// refused. Returns whether the report now stands on the headquarters' hex.
bool Ride(Game& game, U8& column, U8& row, Path& path, int side, HexPos destination,
          bool keepsPath) {
    const HexPos at{column, row};
    if (at == destination) return true;
    // The search runs before the chance roll, so a report that does not move this hour still has
    // its path refreshed.
    if (!keepsPath || path[1] == 0) {
        TerrainRoute(game.routes, game.state, at, destination, side);
        KeepPath(path, game.routes.buffer);
    }
    // With no route, or a roll of 68 or more out of 100, the report stays put this hour.
    if (path[1] == 0 || game.random.R(100) >= kRideChance) return false;
    RouteBuffer& buffer = game.routes.buffer;
    // A one-step route from the walker's hex makes AdvanceStep move the rider at most one hex.
    buffer.Clear();
    buffer.steps[0] = path[1];
    buffer.length = 1;
    game.walker = at;
    // On success the walker holds the new hex. The path shifts down one place so path[1] is the
    // next step, and the last place is emptied.
    if (AdvanceStep(game, 0, MoverKind::Messenger, true)) {
        column = static_cast<std::uint8_t>(game.walker.column);
        row = static_cast<std::uint8_t>(game.walker.row);
        for (std::size_t k = 1; k < 5; ++k)
            path[k] = path[k + 1];
        path[5] = 0;
    } else if (keepsPath) {
        TerrainRoute(game.routes, game.state, at, destination, side);
        KeepPath(path, game.routes.buffer);
    }
    // Arrival is tested after the move, so a report that reaches the headquarters' hex arrives in
    // the same hour.
    return HexPos{column, row} == destination;
}

TraceEntry* TraceOfHour(Trace& trace, int hour) {
    // Hours outside 1..kTraceSteps leave the trace untouched.
    if (hour < 1 || hour > kTraceSteps) return nullptr;
    return &trace[static_cast<std::size_t>(hour)];
}

void MarkPosition(Trace& trace, int hour, int column, int row) {
    TraceEntry* entry = TraceOfHour(trace, hour);
    if (!entry) return;
    entry->ToColumn = static_cast<std::int16_t>(column);
    entry->ToRow = static_cast<std::int16_t>(row);
    entry->Valid = 1;
}

// The army learns the corps' state, and of each listed division unless it has heard later news.
void ArriveCorpsReport(Game& game, const CorpsReport& report) {
    GameState& gs = game.state;
    const int corps = report.Corps;
    // The corps fields are written only for a corps in use, but the listed divisions below are
    // processed either way.
    if (corps >= 1 && corps <= kCorpsCount && gs.Corps(corps).CorpsInUse) {
        Corps& c = gs.Corps(corps);
        c.ReportedMorale = report.Morale;
        c.ReportedStatus = report.Status;
        c.ReportedSupplyStock = report.SupplyStock;
        c.ReportedSupplyCity = report.SupplyCity;
        c.ReportedStress = report.Stress;
        c.ReportedInfantry = report.Infantry;
        c.ReportedCavalry = report.Cavalry;
        c.ReportedArtillery = report.Artillery;
        c.ToTheGunsReported = report.ToTheGuns;
        MarkPosition(c.CorpsTrace, game.hour, report.CorpsColumn, report.CorpsRow);
    }
    const int time = report.ReportDate.Month * kReportHoursPerMonth +
                     report.ReportDate.Day * kReportHoursPerDay + report.ReportHour;
    for (int k = 1; k <= kMaxReportedDivisions; ++k) {
        const auto entry = static_cast<std::size_t>(k);
        const int i = report.Division[entry];
        if (i < 1 || i > kDivisionCount || !gs.Division(i).DivisionInUse) continue;
        Division& d = gs.Division(i);
        // Older or equal news is skipped. Example: a division last reported at 3393 ignores a
        // report stamped 3390 or 3393.
        if (d.LastReportTime >= time) continue;
        MarkPosition(d.DivisionTrace, game.hour, report.DivisionHex[entry].Column,
                     report.DivisionHex[entry].Row);
        d.LastReportTime = static_cast<std::uint16_t>(time);
        d.DivReportedMorale = report.DivisionMorale[entry];
        d.DivReportedStance = report.DivisionStance[entry];
        d.DivReportedFatigue = report.DivisionFatigue[entry];
        d.DivReportedStrength = report.DivisionStrength[entry];
        d.DivReportedStragglers = report.DivisionStragglers[entry];
        d.DivReportedWounded = report.DivisionWounded[entry];
        d.DivReportedUnsupplied = report.DivisionUnsupplied[entry];
    }
}

// The sighted division shows where it was seen, from this hour of the replay on.
void ArriveUnitReport(Game& game, const UnitReport& report) {
    GameState& gs = game.state;
    const int i = report.Division;
    if (i < 1 || i > kDivisionCount || !gs.Division(i).DivisionInUse) return;
    Division& d = gs.Division(i);
    MarkPosition(d.DivisionTrace, game.hour, report.SightedColumn, report.SightedRow);
    // The division is marked seen from the current hour (at least 1) to the end of the replay.
    for (int h = std::max(game.hour, 1); h <= kTraceSteps; ++h)
        d.StepSeen[static_cast<std::size_t>(h)] = 1;
}

void StepCorpsReports(Game& game) {
    GameState& gs = game.state;
    for (int i = 1; i <= kCorpsReportCount; ++i) {
        CorpsReport& r = gs.CorpsReport(i);
        if (!r.InUse) continue;
        const HexPos hq = HeadquartersOf(gs, r.DestinationArmy);
        if (!GameState::OnMap(hq.column, hq.row)) {
            r = CorpsReport{};  // addressed to no army in play: it never travels
            continue;
        }
        // A report that has not arrived keeps its slot and rides again next hour.
        if (!Ride(game, r.MsgColumn, r.MsgRow, r.Path, r.Side, hq, false)) continue;
        ArriveCorpsReport(game, r);
        r = CorpsReport{};
    }
}

void StepCombatReports(Game& game) {
    GameState& gs = game.state;
    for (int i = 1; i <= kCombatReportCount; ++i) {
        CombatReport& r = gs.CombatReport(i);
        if (!r.InUse) continue;
        const HexPos hq = HeadquartersOf(gs, r.DestinationArmy);
        // A report the reader has emptied (no corps left) travels no more: it would arrive
        // again and hold its record for ever.
        if (r.Arrived || r.Corps == 0 || !GameState::OnMap(hq.column, hq.row)) {
            // A report that has arrived, or cannot travel, keeps its slot while Unread is set. Its
            // slot is freed on the first step after the reader clears Unread.
            if (!r.Unread) r = CombatReport{};
            continue;
        }
        if (!Ride(game, r.StartColumn, r.StartRow, r.Path, r.Side, hq, false)) continue;
        // Nothing is applied on arrival; the report is only flagged for the reader.
        r.Unread = 1;
        r.Arrived = 1;
    }
}

void StepEventReports(Game& game) {
    GameState& gs = game.state;
    for (int i = 1; i <= kEventReportCount; ++i) {
        EventReport& r = gs.EventReport(i);
        if (!r.InUse) continue;
        const int army = r.DestinationArmy;
        const HexPos hq = HeadquartersOf(gs, army);
        if (r.Arrived || r.City < 1 || r.City > kCityCount ||
            !GameState::OnMap(hq.column, hq.row)) {
            if (!r.Unread) r = EventReport{};
            continue;
        }
        // The riding side comes from the destination army's nation, not from the report.
        const int side = gs.Army(army).ArmyNation;
        // Event reports are the only ones that keep their path between hours.
        if (!Ride(game, r.MsgColumn, r.MsgRow, r.Path, side, hq, true)) continue;
        r.Unread = 1;
        r.Arrived = 1;
        // The computer reads its news at once.
        if (IsSide(side) && !gs.Side(side).HumanPlayed) {
            City& city = gs.City(r.City);
            city.KnownOwner[static_cast<std::size_t>(side)] = r.Owner;
            city.KnownStock[static_cast<std::size_t>(side)] = static_cast<std::int16_t>(r.Captured);
            r = EventReport{};
        }
    }
}

void StepUnitReports(Game& game) {
    GameState& gs = game.state;
    for (int i = 1; i <= kUnitReportCount; ++i) {
        UnitReport& r = gs.UnitReport(i);
        if (!r.InUse) continue;
        const HexPos hq = HeadquartersOf(gs, r.DestinationArmy);
        if (!GameState::OnMap(hq.column, hq.row)) {
            r = UnitReport{};
            continue;
        }
        if (!Ride(game, r.MsgColumn, r.MsgRow, r.Path, r.Side, hq, false)) continue;
        ArriveUnitReport(game, r);
        r = UnitReport{};
    }
}

}  // namespace

// When divisions is false, only the corps fields are written. When true, up to 12 divisions in
// play under the corps, detached ones included, are listed in index order; any more are left out.
void FillCorpsSummary(const GameState& gs, CorpsReport& report, int corps, bool divisions) {
    const Corps& c = gs.Corps(corps);
    report.Corps = static_cast<std::int16_t>(corps);
    report.Infantry = c.InfantryStrength;
    report.Cavalry = c.CavalryStrength;
    report.Artillery = c.ArtilleryStrength;
    report.Morale = c.CorpsMorale;
    report.Status = c.CorpsStance;
    report.Stress = c.Stress;
    report.CorpsColumn = c.CorpsColumn;
    report.CorpsRow = c.CorpsRow;
    report.SupplyCity = c.SupplyCity;
    report.SupplyStock = static_cast<std::int16_t>(c.SupplyStock.Get());
    report.OrdersDate = c.OrdersDate;
    // This is 1 only when the corps stands on its first objective hex.
    report.OnObjective = c.CorpsColumn == c.ObjectiveColumn && c.CorpsRow == c.ObjectiveRow ? 1 : 0;
    report.ToTheGuns = c.ToTheGuns;
    if (!divisions) return;
    int k = 0;
    for (int i = 1; i <= kDivisionCount && k < kMaxReportedDivisions; ++i) {
        const Division& d = gs.Division(i);
        if (!d.DivisionInUse || d.DivisionCorps != corps) continue;
        const auto entry = static_cast<std::size_t>(++k);
        report.Division[entry] = static_cast<std::int16_t>(i);
        report.DivisionHex[entry] = HexBytes{d.DivisionColumn, d.DivisionRow};
        report.DivisionMorale[entry] = d.Morale;
        report.DivisionFatigue[entry] = d.Fatigue;
        report.DivisionStrength[entry] = d.Strength;
        report.DivisionStance[entry] = d.Stance;
        report.DivisionStragglers[entry] = d.Stragglers;
        report.DivisionWounded[entry] = d.Wounded;
        report.DivisionUnsupplied[entry] = d.DaysUnsupplied;
    }
}

int SendCorpsSituationReport(Game& game, int corps) {
    GameState& gs = game.state;
    // This answers 0 and sends nothing when the corps is out of range or not yet arrived, its side
    // is computer-played, its army is not in play, or no slot is free. Otherwise it answers the
    // slot number.
    if (corps < 1 || corps > kCorpsCount) return 0;
    const Corps& c = gs.Corps(corps);
    if (!c.CorpsInUse || c.ArrivalDay != 0) return 0;
    const int side = c.CorpsSide;
    const int army = c.CorpsArmy;
    if (!IsSide(side) || !gs.Side(side).HumanPlayed) return 0;
    if (army < 1 || army > kArmyCount || !gs.Army(army).ArmyInUse) return 0;
    const int slot = AllocateCorpsReport(gs);
    if (slot == 0) return 0;
    CorpsReport& report = gs.CorpsReport(slot);
    // The report sets off from the corps' own hex.
    StampReport(game, report, army, side, c.CorpsColumn, c.CorpsRow);
    FillCorpsSummary(gs, report, corps, true);
    return slot;
}

void SendCorpsSituationReports(Game& game) {
    // Every corps is tried, and a corps that cannot report is passed over without notice.
    for (int c = 1; c <= kCorpsCount; ++c)
        SendCorpsSituationReport(game, c);
}

void SendUnitReport(Game& game, int observer, int sighted) {
    GameState& gs = game.state;
    if (observer < 1 || observer > kDivisionCount || sighted < 1 || sighted > kDivisionCount)
        return;
    const Division& watcher = gs.Division(observer);
    const Division& seen = gs.Division(sighted);
    const int side = watcher.DivisionSide;
    const int army = watcher.DivisionArmy;
    // Only human sides receive sightings, and the rider starts at the sighted division's hex
    // rather than the observer's.
    if (!IsSide(side) || !gs.Side(side).HumanPlayed) return;
    if (army < 1 || army > kArmyCount || !gs.Army(army).ArmyInUse) return;
    const int slot = AllocateUnitReport(gs);
    if (slot == 0) return;
    UnitReport& report = gs.UnitReport(slot);
    StampReport(game, report, army, side, seen.DivisionColumn, seen.DivisionRow);
    report.Division = static_cast<std::int16_t>(sighted);
    report.SightedColumn = seen.DivisionColumn;
    report.SightedRow = seen.DivisionRow;
    // The estimate is the true strength plus 0 to 5.
    report.EstimatedStrength = static_cast<std::int16_t>(seen.Strength + game.random.R(6));
}

void StepReportMessengers(Game& game) {
    // Each call gives every report in use one ride attempt, pool by pool in this order.
    StepCorpsReports(game);
    StepCombatReports(game);
    StepEventReports(game);
    StepUnitReports(game);
}

}  // namespace corvel

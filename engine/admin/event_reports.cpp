/*
 * Fills event reports, the riders that carry news of a city changing hands to an army
 * headquarters. SendEventReport claims the first free slot in the state's event report table and
 * copies the city's stock and this capture's requisition into it. ReportChangedOwners looks, for
 * each side, at every city the side holds while its knowledge still names another owner, and sends
 * one report to each of that side's armies. NewsUnderWay keeps repeated days from sending the same
 * news twice.
 */
#include "event_reports.h"

#include <algorithm>

namespace corvel {

namespace {

// True when a report in use to this army already carries this city and owner; a report for the
// same city under a different owner does not count, so a city that changes hands again gets fresh
// news.
bool NewsUnderWay(const GameState& gs, int army, int city, int owner) {
    for (int i = 1; i <= kEventReportCount; ++i) {
        const EventReport& report = gs.EventReport(i);
        if (report.InUse && report.DestinationArmy == army && report.City == city &&
            report.Owner == owner)
            return true;
    }
    return false;
}

// The side's corps on the map nearest to the city; the later one wins a tie. 0 when the side has
// none.
int NearestCorps(const GameState& gs, int side, const City& city) {
    int nearest = 0;
    int best = 0;
    for (int c = 1; c <= kCorpsCount; ++c) {
        const Corps& corps = gs.Corps(c);
        // ArrivalDay != 0 leaves out corps still counting down to their arrival, which have no
        // place on the map.
        if (!corps.CorpsInUse || corps.CorpsSide != side || corps.ArrivalDay != 0) continue;
        const int distance = HexDistance(corps.CorpsColumn, corps.CorpsRow, city.Column, city.Row);
        // `nearest == 0` takes the first candidate whatever its distance; `<=` then lets a later
        // corps at an equal distance replace an earlier one.
        if (nearest == 0 || distance <= best) {
            nearest = c;
            best = distance;
        }
    }
    return nearest;
}

}  // namespace

int SendEventReport(Game& game, const EventNews& news) {
    GameState& gs = game.state;
    // Out-of-range army or city indices send nothing and return 0, the same answer as a full
    // table.
    if (news.army < 1 || news.army > kArmyCount || news.city < 1 || news.city > kCityCount)
        return 0;
    for (int i = 1; i <= kEventReportCount; ++i) {
        EventReport& report = gs.EventReport(i);
        if (report.InUse) continue;
        const City& city = gs.City(news.city);
        // The whole slot is reset first, so no field from the report it last held survives into
        // the new one.
        report = EventReport{};
        report.InUse = 1;
        report.EventDate = gs.Header().CurrentDate;
        report.DestinationArmy = static_cast<std::int16_t>(news.army);
        report.Owner = static_cast<std::uint8_t>(news.owner);
        report.MsgColumn = static_cast<std::uint8_t>(news.from.column);
        report.MsgRow = static_cast<std::uint8_t>(news.from.row);
        report.ReportingCorps = static_cast<std::int16_t>(news.corps);
        report.City = static_cast<std::int16_t>(news.city);
        // The figures are taken at sending time; the reader later shows these, not the city's
        // stock when the rider arrives.
        report.Captured = city.Stock;
        report.Requisitioned = static_cast<std::uint16_t>(std::max<int>(0, city.Requisitioned));
        return i;
    }
    return 0;
}

void ReportChangedOwners(Game& game) {
    GameState& gs = game.state;
    for (int side = 1; side <= kSideCount; ++side) {
        const auto s = static_cast<std::size_t>(side);
        for (int c = 1; c <= kCityCount; ++c) {
            const City& city = gs.City(c);
            // Reading the news sets KnownOwner for the viewing side, and the city then drops out
            // of this scan for that side.
            if (!city.InUse || city.Owner != side || city.KnownOwner[s] == side) continue;
            for (int a = 1; a <= kArmyCount; ++a) {
                const Army& army = gs.Army(a);
                if (!army.ArmyInUse || army.ArmyNation != side || NewsUnderWay(gs, a, c, side))
                    continue;
                const int corps = NearestCorps(gs, side, city);
                // Without a corps of the side on the map, the rider sets out from the city itself.
                const HexPos from =
                    corps != 0 ? HexPos{gs.Corps(corps).CorpsColumn, gs.Corps(corps).CorpsRow}
                               : HexPos{city.Column, city.Row};
                SendEventReport(
                    game, {.army = a, .corps = corps, .city = c, .owner = side, .from = from});
            }
        }
    }
}

}  // namespace corvel

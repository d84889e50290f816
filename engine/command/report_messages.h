// Reports that ride to an army headquarters under the "reports only" fog of war: corps
// situation reports, sightings of enemy divisions, news of fights and captures, and their hourly
// travel. Only what arrives is known to the player.
#pragma once

#include "engine/core/game.h"

namespace corvel {

// The travel fields of a report setting out now, from the hex to the army's headquarters, for the
// side; the army must be in range.
template <typename Report>
void StampReport(const Game& game, Report& report, int army, int side, int column, int row) {
    const GameState& gs = game.state;
    report.InUse = 1;
    report.ReportDate = gs.Header().CurrentDate;
    report.ReportHour = static_cast<std::uint8_t>(game.hour);
    report.DestinationArmy = static_cast<std::int16_t>(army);
    report.Side = static_cast<std::uint8_t>(side);
    report.MsgColumn = static_cast<std::uint8_t>(column);
    report.MsgRow = static_cast<std::uint8_t>(row);
    report.HqColumn = gs.Army(army).HqColumn;
    report.HqRow = gs.Army(army).HqRow;
}

// What a corps report says of the corps: its strengths, morale, stance, stress, hex, supply, last
// orders, whether it stands on its objective and marches to the guns; with `divisions`, also the
// state of its divisions in use, in index order, up to 12.
void FillCorpsSummary(const GameState& gs, CorpsReport& report, int corps, bool divisions);

// The corps' situation report to its army headquarters: its strengths, morale, stress, supply,
// position and those of up to 12 of its divisions. Sent only for a corps in use and on the map
// whose side a person plays (the computer needs no reports), whichever side the window shows.
// Returns the report's record, 0 when none was sent (also when all 600 are on the road).
int SendCorpsSituationReport(Game& game, int corps);
// Every corps in use and on the map sends its situation report.
void SendCorpsSituationReports(Game& game);

// The observer has sighted an enemy division away from where it was last reported: a report
// rides from the sighted division's hex to the observer's army headquarters, when a person
// plays the observer's side.
void SendUnitReport(Game& game, int observer, int sighted);

// One hour of travel for the four report arrays, in the order corps reports, combat reports,
// event reports, unit reports; what arrives is applied (reported values, replay traces) or
// made readable in the report reader.
void StepReportMessengers(Game& game);

}  // namespace corvel

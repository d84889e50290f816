// Reports that ride to an army headquarters under the "reports only" fog of war: corps
// situation reports, sightings of enemy divisions, news of fights and captures, and their hourly
// travel. Only what arrives is known to the player.
#pragma once

#include "engine/core/game.h"

namespace corvel {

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

// Reports that ride to an army headquarters under the "reports only" fog of war: corps
// situation reports, sightings of enemy divisions, and their hourly travel.
#pragma once

#include "engine/core/game.h"

namespace corvel {

// Every corps in use and on the map sends its situation report to its army headquarters.
void SendCorpsSituationReports(Game& game);
// An enemy division sighted away from where it was last reported: a report to the observer's HQ.
void SendUnitReport(Game& game, int observer, int sighted);
// One hour of travel for the four report arrays.
void StepReportMessengers(Game& game);

}  // namespace corvel

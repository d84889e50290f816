// The texts of the report reader, the situation report and the intelligence report.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/admin/reports.h"
#include "engine/core/game.h"

namespace corvel {

// "a hasty attack" and the like, for plans 1..9; "" for any other number.
std::string_view PlanPhrase(int plan);

// The lines of a report in the reader. Showing it marks it read, and an event report tells the
// viewing side who holds the city now (its stock there is unknown until scouted again).
std::vector<std::string> ShowReport(Game& game, const ReportListEntry& entry);

// Leaving the reader: the reports that were read are emptied; unread ones wait for next time.
void LeaveReportReader(Game& game);

// The situation report: the scenario's two paragraphs and the viewing side's coming corps.
std::vector<std::string> SituationReportLines(const Game& game, std::string_view firstParagraph,
                                              std::string_view secondParagraph);

// The intelligence report: enemy strength reported near the cities the viewing side does not hold.
std::vector<std::string> IntelligenceReportLines(const Game& game);

}  // namespace corvel

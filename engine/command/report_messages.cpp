#include "report_messages.h"

namespace corvel {

// The report messengers ride with the messenger rules, which are not in the game yet: until then
// no report is sent and none travels.
void SendCorpsSituationReports(Game& /*game*/) {}
void SendUnitReport(Game& /*game*/, int /*observer*/, int /*sighted*/) {}
void StepReportMessengers(Game& /*game*/) {}

}  // namespace corvel

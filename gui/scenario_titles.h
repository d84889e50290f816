// The seven scenarios as the player meets them: the number the files and `--new` use, the name,
// and the days the game really runs, for the set-up dialog's buttons and the program's help.
#pragma once

#include <QString>

namespace corvel {

// "1809 : Crisis on the Corvel"; empty for a number outside 1..7.
QString ScenarioName(int scenario);
// The days a scenario runs without the campaign option: "October 2-24" or "May 17 - July 7".
QString ScenarioDays(int scenario);
// The caption of the scenario's button in the set-up dialog: its name and days.
QString ScenarioButtonCaption(int scenario);
// The last day of the scenario with the campaign option: "December 5, 1805".
QString CampaignEndText(int scenario);
// One line per scenario, in number order: "  7  1809 : Crisis on the Corvel, May 17 - July 7,
// 1809".
QString ScenarioListing();

}  // namespace corvel

// Builds one of the seven scenarios into a game record, and the campaign option that lengthens it.
#pragma once

#include "engine/core/game.h"

namespace corvel {

// Builds the scenario of a set-up dialog selection (1..7) into the game's record, which it
// clears first. Returns false, leaving the record untouched, for any other selection.
bool BuildScenario(Game& game, int selection);

// With `campaign` set: the end date moves to the campaign's end (5 December 1805 or 14 July
// 1809) and every victory threshold is doubled. Without it nothing changes.
void ApplyCampaignOption(GameState& gs, bool campaign);

// The end date the campaign option gives a scenario 1..7: 5 December 1805 for the 1805
// scenarios (1..3), 14 July 1809 for the others.
Date CampaignEndDate(int scenario);

}  // namespace corvel

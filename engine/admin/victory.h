// Victory points, the end of a scenario and of a campaign, and the verdict.
#pragma once

#include <string_view>

#include "engine/core/game.h"

namespace corvel {

// The balance from the record: cities held, the difference in casualties, the corps that have
// lost heart and the formations that surrendered; positive in France's favour.
int VictoryPointsOf(const GameState& gs);
// VictoryPoints := VictoryPointsOf (the admin phase, after captures).
void ComputeVictoryPoints(Game& game);

// A game played with the campaign option: its end date is the campaign's (5 December 1805 or
// 14 July 1809).
bool IsCampaignGame(const GameState& gs);

// Whether the scenario has ended: on or after its end date, when an army's supply base is lost
// together with the key cities, or at twice a side's decisive mark (in a campaign game only
// while Vienna is held as the campaign asks). Writes GameOver; an ended game shows everything
// (FogLevel 1).
bool TestGameEnd(Game& game);

// The end of the game in the window: forces shown, names off, the victory screen opened; the
// game stays in the orders display without "End orders".
void EndGame(Game& game);

// "France has won a decisive victory!" .. "The campaign is inconclusive", from the balance and
// the scenario's thresholds.
std::string_view Verdict(const GameState& gs);

}  // namespace corvel

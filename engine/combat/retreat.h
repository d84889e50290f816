// Retreats: divisions that owe retreat steps fall back towards a retreat city; a division cut
// off loses men and, with nobody left, surrenders. Also the removal of a division from play.
#pragma once

#include "engine/core/game.h"

namespace corvel {

// Spends the division's owed steps (BattleWork) falling back along a safe route towards its
// retreat city, or the nearest own city within 10 hexes. Cut off, it loses men where it stands
// and surrenders when none are left. Always ends with BattleWork 0. Answers the hits the
// division suffered cut off (0 when it could retreat).
int RetreatDivision(Game& game, int division);

// At most one owed step towards the division's corps headquarters (its army's for an
// independent division); BattleWork ends at 0.
void RetreatToHeadquarters(Game& game, int division);

// After a pitched battle: divisions with no strength left are destroyed or owe steps for their
// wounded and stragglers, owed steps are capped, and the divisions that owe any retreat.
void BattleAftermath(Game& game);

// The morale lost to the hits of BattleLosses suffered while cut off.
void RetreatMoraleLoss(Game& game, int division);

// Takes a division out of play. Engineers are not lost: they go back to their army's supply base
// (or its headquarters when the base is not on their side's ground).
void RemoveDivision(Game& game, int division);

}  // namespace corvel

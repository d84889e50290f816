// A pitched battle made ready for its rounds: the commanders, who is present from the start and
// who arrives later, the number of rounds, the ground, and the lists of fighting divisions.
// Each works on the battle CurrentBattle names and does nothing when it names none.
#pragma once

#include "engine/core/game.h"

namespace corvel {

// The commander and command rating of each side that has none yet: an army commander within two
// hexes, else the commander of the side's largest corps in the hex, else the army commander.
void SelectCommanders(Game& game);

// Counts, arrival hours, StartStep, RoundCount and the Arriving and Engaged lists. A side with
// no division in the hex drops the battle.
void PrepareBattle(Game& game);

// TownDefence, BlockedMajority and the cavalry superiority.
void SetBattleConditions(Game& game);

// Every listed division whose countdown is 0 starts fighting.
void MarkEngaged(Game& game);

// Rebuilds both Engaged lists from the fighting divisions in the hex, at most 50 a side.
void RefreshEngaged(Game& game);

// The rounds of a battle that starts at the given hour of the day.
int RoundsFromStartStep(int startStep);

}  // namespace corvel

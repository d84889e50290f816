// What the computer opponent writes into its history as the game goes: the cities of each day and
// the battle plans the human player chose.
#pragma once

#include "engine/core/game.h"

namespace corvel {

// The last step of a computer side's turn: every city's Owner, EnemyNear and OwnNear (as the turn
// computed them for that side) go into the day record of today. DaysElapsed 0 is day 1, so day
// d = DaysElapsed + 1; a second turn on the same day overwrites that day; days after the 100th are
// not recorded. Nothing happens without a history.
void RecordHistoryDay(Game& game);

// When a battle's result is settled, once for each computer-played side a: the battle plan of the
// other side goes into the first free battle entry (a random one, 1..500, when all are used) and
// the battle's outcome into OutcomeMatrix[plan of the side first counted][plan of the other]. A
// battle whose plans are not both 1..10, or whose attacker is no side, records nothing.
void RecordBattle(Game& game, int computerSide);

// RecordBattle for every computer-played side, as each resolution does after EndBattle.
void RecordBattleForComputerSides(Game& game);

}  // namespace corvel

// The combat set-up at the end of the movement phase: every hex where both sides stand becomes a
// battle record; skirmishes with a favoured side and dislodgements are settled at once, pitched
// battles are made ready (and fought at once under the "reports only" fog of war) and counted.
#pragma once

#include "engine/core/game.h"

namespace corvel {

// The whole combat set-up; leaves CurrentBattle 0 and counts PendingBattles.
void TestForBattle(Game& game);

// Clears all 15 records whole and builds one for each hex with divisions in contact, listing
// the corps of each side there (at most 20 a side). True when any record was built.
bool BuildBattleRecords(Game& game);

// Drops the records with one side only and sets the kind of the others. True when a record
// remains.
bool ClassifyContacts(Game& game);

// Recounts DivisionsInBattle and the infantry, cavalry and artillery totals of battle b.
void SumBattleStrengths(GameState& gs, int battle);

// The kind of battle b from the strength totals: a pitched battle, a cavalry skirmish (won
// beforehand by a screening side), or one side dislodged. Cavalry alone against a much weaker
// enemy overruns him on the way: his divisions in the hex surrender.
int ContactKind(Game& game, int battle);

// Pitched battles in use with divisions of both sides in their hex.
int CountPitchedBattles(const GameState& gs);

}  // namespace corvel

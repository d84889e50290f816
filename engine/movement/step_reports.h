// What a division's step tells the armies when the fog of war is "reports only": its own army
// learns where it went, and the enemy learns of it when it was spotted.
#pragma once

#include "engine/core/game.h"

namespace corvel {

// Raises the reports of the division's step just made; nothing under the other fog levels, for
// a division without a side, or when the report arrays are full.
void ReportDivisionStep(Game& game, int division);

// The division's own army hears where it stands and how it fares: a corps report with the
// division as its one entry rides from the division's hex to its army headquarters. Nothing is
// sent for a division without an army in use, or when every report slot is taken.
void SendDivisionSituationReport(Game& game, int division);

// The first free corps report or unit report record, cleared; 0 when all are in use.
int AllocateCorpsReport(GameState& gs);
int AllocateUnitReport(GameState& gs);

}  // namespace corvel

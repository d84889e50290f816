// The replay's record of a division's movement: one trace entry per hour of the day.
#pragma once

#include "engine/map/hex_geometry.h"
#include "engine/state/game_state.h"

namespace corvel {

// The division stood on `from` and now stands elsewhere: trace entry `hour` takes the hex left, the
// side of the step and the hex reached, valid := the division's StepSeen of that hour, and
// ShownThisTurn follows it. Whoever moved it (its own turn, or a withdrawal or an overrun in
// another's), the replay shows the step in the hour it was made. A division moved twice in one
// hour keeps one entry, from the hex it left first to where it stands
// (none when that is where it began). Nothing is written outside
// the day's hours 1..24, under the "reports only" fog (reports fill the traces then), or when the
// division did not change hex.
void RecordDivisionStep(GameState& gs, int division, HexPos from, int hour);

}  // namespace corvel

// The hourly decisions a corps commander takes on his own: a retreat city, the next objective of
// his chain, orders down to his divisions by messenger, a rest day when the corps is stressed and
// out of danger, relief of stress, and the rally of a shattered corps.
#pragma once

#include <span>

#include "engine/core/game.h"
#include "engine/map/hex_geometry.h"

namespace corvel {

// The hourly decisions of every corps in use, corps 1..22 in order.
void CorpsCommand(Game& game);

// How far the corps' divisions stand from its headquarters: their distances, each capped at 10,
// averaged and rounded up; 1 for a corps without divisions, 0 when all stand on its hex.
int CorpsSpread(const GameState& gs, int corps);
// The same over the corps' divisions in use already gathered (DivisionsOfCorps, CorpsDivisions).
int CorpsSpread(const GameState& gs, int corps, std::span<const int> divisions);

// What the corps wants of one of its divisions.
struct DivisionOrder {
    int stance = 0;
    HexPos objective;
};

// The stance and objective the corps orders the division to, given the corps' spread.
DivisionOrder CorpsOrderFor(const GameState& gs, int corps, int division, int spread);

// Sends the order from the corps' headquarters to the division by messenger. Returns the
// messenger, or 0 when every messenger record is in use (the order then goes in a later hour).
int SendCorpsOrder(Game& game, int corps, int division, const DivisionOrder& order);

}  // namespace corvel

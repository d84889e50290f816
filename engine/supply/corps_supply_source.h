// The lines of the corps panel's "Set supply depot " list: the army's line of communication and
// the depots the corps may be ordered to draw from. The choices themselves, their test and the
// order are the orders' own (SupplySourceChoices, CanSetSupplySource, SetSupplySource); the choice
// travels with the corps's next orders.
#pragma once

#include <string>
#include <vector>

#include "engine/core/game.h"

namespace corvel {

struct SupplySourceLine {
    int value = 0;  // the value the choice stores: 255 for the army's line, else the city
    std::string text;
};

// "Army : Ulm" first (or "Army : ---" for a corps without an army, a line that cannot be
// chosen), then each depot of SupplySourceChoices as "Augsburg 200 spls 4 hexes" with the stock
// the viewing side knows of (without the distance under "reports only").
std::vector<SupplySourceLine> SupplySourceLines(const Game& game, int corps);

}  // namespace corvel

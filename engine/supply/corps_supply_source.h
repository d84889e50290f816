// The corps panel's "Set supply depot " choice: stay with the army's line of communication or
// draw from a depot of the player's choosing. The choice travels with the corps's next orders.
#pragma once

#include <string>
#include <vector>

#include "engine/core/game.h"

namespace corvel {

struct SupplySourceLine {
    int value = 0;  // the value the choice stores: 255 for the army's line, else the city
    std::string text;
};

// "Army : Ulm" (or "Army : ---" for a corps without an army), then each depot of the viewing
// side as "Augsburg 200 spls 4 hexes" (without the distance under "reports only").
std::vector<SupplySourceLine> SupplySourceLines(const Game& game, int corps);

// Whether the value can be chosen for the corps now; empty when it can.
std::string CanSetCorpsSupplySource(const Game& game, int corps, int value);
// Puts the choice into the corps's orders being composed (`OrderedSupplySource`).
void SetCorpsSupplySource(Game& game, int corps, int value);

}  // namespace corvel

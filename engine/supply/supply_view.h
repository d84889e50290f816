// What the viewing side knows of its towns and may do with its army: under "reports only" the
// owners and stocks of its last reports, otherwise the truth.
#pragma once

#include <string>

#include "engine/core/game.h"

namespace corvel {

int BelievedOwner(const Game& game, int city);
int BelievedStock(const Game& game, int city);

// Empty when the viewing side may give the army orders now, else why not.
std::string CanCommandArmy(const Game& game, int army);

}  // namespace corvel

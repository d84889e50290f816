// The day's supply: divisions draw, corps trains refill, the computer manages a side's supply.
#pragma once

#include "engine/core/game.h"

namespace corvel {

void DivisionSupply(Game& game);
void CorpsSupply(Game& game);
// The computer's supply management for one side.
void ComputerSupply(Game& game, int side);
// A cavalry division's look for enemy supplies within its reach, before it moves.
void CaptureEnemySupplies(Game& game, int division);

}  // namespace corvel

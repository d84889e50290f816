// Army and corps headquarters on the move, and the corps' hourly command of their divisions.
#pragma once

#include "engine/core/game.h"

namespace corvel {

// The hourly decisions of every corps in use, corps 1..22 in order.
void CorpsCommand(Game& game);
// One hour of movement for both army headquarters.
void ArmyHQMove(Game& game);
// One hour of movement for every corps headquarters.
void CorpsHQMove(Game& game);

}  // namespace corvel

// Under "reports only" an army hears of its independent divisions only through the situation
// reports they send after the day's supply.
#pragma once

#include "engine/core/game.h"

namespace corvel {

// Each independent division in use sends a situation report to its army headquarters: a corps
// report message with the division as its one entry. Nothing is sent while every report slot is
// taken.
void SendIndependentDivisionReports(Game& game);

}  // namespace corvel

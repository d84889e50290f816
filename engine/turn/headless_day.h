// A whole day without a window, through the same calls the window makes: for corvel-cli and the
// tests.
#pragma once

#include <array>

#include "engine/core/game.h"
#include "engine/supply/supply_ledger.h"

namespace corvel {

struct DaySummary {
    Date date;              // the day that was played
    int weather = 0;        // 1 clear, 2 raining, 3 snowing, drawn at the end of the day
    int battles = 0;        // pitched battles found by the combat set-up
    int victoryPoints = 0;  // the balance after the day, positive in France's favour
    bool gameOver = false;
    std::array<SupplyHoldings, 3> supply{};  // by side, after the day's supply phase
};

// Ends the orders phase with the orders already given, processes the day, runs its replay and
// closes it, so that the next orders phase has begun (or the game has ended).
DaySummary PlayDay(Game& game);

}  // namespace corvel

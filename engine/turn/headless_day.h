// A whole day without a window, through the same calls the window makes: for corvel-cli and the
// tests.
#pragma once

#include <array>
#include <vector>

#include "engine/combat/battle_phase.h"
#include "engine/core/game.h"
#include "engine/supply/supply_ledger.h"

namespace corvel {

struct DaySummary {
    Date date;        // the day that was played
    int weather = 0;  // 1 clear, 2 raining, 3 snowing, drawn at the end of the day
    int battles = 0;  // pitched battles and skirmishes the combat set-up left pending
    std::vector<BattleOutcome> actions;  // every battle, skirmish and dislodgement of the day
    int victoryPoints = 0;               // the balance after the day, positive in France's favour
    int ordersDelivered = 0;             // orders that messengers delivered during the day
    int ordersLost = 0;  // messengers lost on the way (too old, or their recipient gone)
    bool gameOver = false;
    std::array<SupplyHoldings, 3> supply{};  // by side, after the day's supply phase
};

// Ends the orders phase with the orders already given, processes the day, runs its replay,
// fights the day's battles with the computer's plan for both sides and closes the day, so that
// the next orders phase has begun (or the game has ended).
DaySummary PlayDay(Game& game);

}  // namespace corvel

// A whole day without a window, through the same calls the window makes: for corvel-cli and the
// tests.
#pragma once

#include <array>
#include <vector>

#include "engine/combat/battle_phase.h"
#include "engine/core/game.h"
#include "engine/shell/exchange_states.h"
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
// the next orders phase has begun (or the game has ended). For solitaire games: a two-player
// game is played half-turn by half-turn (PlayHalfTurn).
DaySummary PlayDay(Game& game);

// What a half-turn of a two-player game ran.
struct HalfTurnSummary {
    int side = 0;                // the side that played it
    bool watchedReplay = false;  // the replay of the day
    int battlesPlanned = 0;      // battles the side planned (by the computer's choice)
    int battlesResolved = 0;     // battles resolved at the end of the Coalition's plans
    int battlesWatched = 0;      // battles shown in the battles' replay
    bool dayClosed = false;      // the end-of-scenario test and the admin and supply phases
    bool gaveOrders = false;     // the side's orders phase, ended with the orders given
    bool dayMoved = false;       // the movement phase and the combat set-up
    HalfTurnStep end = HalfTurnStep::HandOver;  // HandOver, GameEnded, GameOver, OffGameResults
};

// A two-player half-turn without a window, once the side's password has been checked: the
// same calls the window makes, with the computer's plan for the side's battles and no orders but
// those already in the record, up to the hand-over (or the end of the game).
HalfTurnSummary PlayHalfTurn(Game& game);

}  // namespace corvel

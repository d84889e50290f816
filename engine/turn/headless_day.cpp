/*
 * Runs a day or a two-player half-turn to its end without a window, using the same calls a front
 * end makes. PlayDay ends the orders phase, then keeps asking PlaybackTick for the next hour until
 * the replay closes, and fights any pending battles automatically. PlayHalfTurn is a state machine
 * over HalfTurnStep, starting from BeginHalfTurn. Both fill their summaries from the header and
 * the order tally as they go.
 */
#include "headless_day.h"

#include "engine/turn/replay.h"
#include "engine/turn/turn_cycle.h"

namespace corvel {

DaySummary PlayDay(Game& game) {
    DaySummary summary;
    // The tally is cleared here and read at the end, so the order counts cover only this day's
    // messengers.
    game.orders = OrderTally{};
    EndOrders(game);
    // These are read after EndOrders but before the replay, because CloseReplay recounts
    // PendingBattles.
    summary.date = game.state.Header().CurrentDate;
    summary.battles = game.state.Header().PendingBattles;

    StartPlayback(game);
    ReplayTick tick = ReplayTick::Still;
    // Hour ticks return Still or Moving; after hour 24, CloseReplay returns BattlesPending or
    // DayOver, which ends the loop.
    while (tick == ReplayTick::Still || tick == ReplayTick::Moving)
        tick = PlaybackTick(game);
    // Nobody sits at a battle screen: both sides fight with the computer's plans, then the
    // battle phase closes the day as the replay does.
    if (tick == ReplayTick::BattlesPending) {
        FightBattlesAutomatically(game);
        FinishTurn(game);
    }
    // The records keep the day's actions until the next combat set-up.
    summary.actions = DayBattles(game.state);

    // The header is read after FinishTurn, so weather and game-over describe the closed day.
    const Header& h = game.state.Header();
    summary.weather = h.Weather;
    summary.victoryPoints = game.state.Ledger().VictoryPoints;
    summary.gameOver = h.GameOver != 0;
    summary.ordersDelivered = game.orders.delivered;
    summary.ordersLost = game.orders.lost;
    // The array is indexed by side from 1, so slot 0 keeps its default.
    for (int side = 1; side <= kSideCount; ++side)
        summary.supply[static_cast<std::size_t>(side)] = HoldingsOf(game.state, side);
    return summary;
}

HalfTurnSummary PlayHalfTurn(Game& game) {
    HalfTurnSummary summary;
    // h is a reference, so the later reads of TurnNumber and GameOver see what each step changed.
    const Header& h = game.state.Header();
    const int turn = h.TurnNumber;
    // Captured before BeginHalfTurn changes it, because dayClosed depends on the state the
    // half-turn started from.
    const ExchangeState start = ExchangeStateOf(game.state);
    HalfTurnStep step = BeginHalfTurn(game);
    summary.side = game.viewingSide;
    // France's half-turn closes the day after the battles' replay, or after the day's replay
    // when there were no battles to plan.
    summary.dayClosed = start == ExchangeState::FranceBattleReplay;
    // Each case does its step's work and takes the next step from the call it makes; only the
    // terminal steps return.
    while (true) {
        switch (step) {
            case HalfTurnStep::Replay: {
                StartPlayback(game);
                ReplayTick tick = ReplayTick::Still;
                while (tick == ReplayTick::Still || tick == ReplayTick::Moving)
                    tick = PlaybackTick(game);
                summary.watchedReplay = true;
                if (tick == ReplayTick::BattlesPending) {
                    step = HalfTurnStep::BattlePlans;
                    break;
                }
                summary.dayClosed = start == ExchangeState::FranceReplay;
                step = h.GameOver ? HalfTurnStep::GameEnded : HalfTurnStep::Orders;
                break;
            }
            case HalfTurnStep::BattlePlans:
                summary.battlesPlanned = static_cast<int>(BattlesToPlan(game.state).size());
                PlanBattlesByComputer(game);
                if (game.viewingSide == kSideCoalition)
                    summary.battlesResolved = summary.battlesPlanned;
                step = BattlePlansChosen(game);
                break;
            case HalfTurnStep::BattleReplay:
                summary.battlesWatched = static_cast<int>(BattlesToReplay(game.state).size());
                step = BattleReplayDone(game);
                break;
            case HalfTurnStep::Orders:
                summary.gaveOrders = true;
                EndOrders(game);
                // EndOrders has moved the day only if the turn number has changed.
                summary.dayMoved = h.TurnNumber != turn;
                step = HalfTurnStep::HandOver;
                break;
            case HalfTurnStep::HandOver:
            case HalfTurnStep::GameEnded:
            case HalfTurnStep::GameOver:
            case HalfTurnStep::OffGameResults:
                summary.end = step;
                return summary;
        }
    }
}

}  // namespace corvel

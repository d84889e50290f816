#include "headless_day.h"

#include "engine/turn/replay.h"
#include "engine/turn/turn_cycle.h"

namespace corvel {

DaySummary PlayDay(Game& game) {
    DaySummary summary;
    game.orders = OrderTally{};
    EndOrders(game);
    summary.date = game.state.Header().CurrentDate;
    summary.battles = game.state.Header().PendingBattles;

    StartPlayback(game);
    ReplayTick tick = ReplayTick::Still;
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

    const Header& h = game.state.Header();
    summary.weather = h.Weather;
    summary.victoryPoints = game.state.Ledger().VictoryPoints;
    summary.gameOver = h.GameOver != 0;
    summary.ordersDelivered = game.orders.delivered;
    summary.ordersLost = game.orders.lost;
    for (int side = 1; side <= kSideCount; ++side)
        summary.supply[static_cast<std::size_t>(side)] = HoldingsOf(game.state, side);
    return summary;
}

}  // namespace corvel

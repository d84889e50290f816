#include "headless_day.h"

#include "engine/turn/replay.h"
#include "engine/turn/turn_cycle.h"

namespace corvel {

DaySummary PlayDay(Game& game) {
    DaySummary summary;
    EndOrders(game);
    summary.date = game.state.Header().CurrentDate;
    summary.battles = game.state.Header().PendingBattles;

    StartPlayback(game);
    ReplayTick tick = ReplayTick::Still;
    while (tick == ReplayTick::Still || tick == ReplayTick::Moving)
        tick = PlaybackTick(game);
    // Pitched battles are fought in the battle phase, which closes the day as the replay does.
    if (tick == ReplayTick::BattlesPending) FinishTurn(game);

    const Header& h = game.state.Header();
    summary.weather = h.Weather;
    summary.victoryPoints = game.state.Ledger().VictoryPoints;
    summary.gameOver = h.GameOver != 0;
    for (int side = 1; side <= kSideCount; ++side)
        summary.supply[static_cast<std::size_t>(side)] = HoldingsOf(game.state, side);
    return summary;
}

}  // namespace corvel

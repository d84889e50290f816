#include "game_start.h"

#include "engine/admin/calendar.h"
#include "engine/admin/reports.h"
#include "engine/admin/territory.h"
#include "engine/admin/visibility.h"
#include "engine/ai/computer_turn.h"
#include "engine/ai/history_files.h"
#include "engine/map/map_queries.h"
#include "engine/map/stacks.h"
#include "engine/shell/exchange_states.h"
#include "engine/state/forces.h"
#include "engine/turn/turn_cycle.h"

namespace corvel {

void StartGame(Game& game, GameOrigin origin) {
    GameState& gs = game.state;
    // Whatever a previous game left in the run's own values, this one starts before its day's
    // movement, so that a notice made now is stamped as the command line would stamp it.
    game.hour = 0;
    PrepareComputerOpponent(game);
    if (gs.Header().TwoPlayer) {
        // A new game goes straight to France, who has just chosen her password; a loaded one
        // waits, the map hidden, for the password of the side whose turn it is.
        if (origin == GameOrigin::NewScenario) {
            BeginHalfTurn(game);
        } else {
            game.viewingSide = 0;
            game.ui().SetDateText(DateTexts(gs));
            game.ui().Redraw();
        }
        return;
    }
    if (origin == GameOrigin::Loaded) {
        game.viewingSide = ChooseViewingSide(gs);
        InitReportedPositions(game, false);
        // A solitaire game continued without a history yet takes up the one in the files; a game
        // loaded during play keeps the history in use.
        if (gs.Header().TwoPlayer == 0 && !game.history) {
            const std::string refused = LoadHistory(game);
            if (!refused.empty())
                game.ui().ShowMessage("The computer opponent starts from its default plans: " +
                                      refused);
        }
    }
    // The totals clear the corps' composed orders (they do not survive an admin phase), so they
    // are recomputed before the orders phase opens and marks every composed order "none".
    UpdateTotals(gs);
    if (!gs.Header().OffGameResultsPending) {
        // A continued game shows the notices of the day not yet shown; those stamped before and
        // after the day (arrivals, the combat set-up, the weather) open and close the next
        // replay, where they belong.
        for (int hour = 1; hour <= kHoursPerDay; ++hour)
            ShowNoticesOfHour(game, hour);
        StartOrders(game);
        DrawOrdersBtns(game);
    }

    if (gs.Header().DaysElapsed == 0) UpdateVisibility(game);
    TerritoryAndCaptures(game, MapWindowOf(gs));
    RebuildStacks(game);
    game.ui().SetDateText(DateTexts(gs));
    game.ui().Redraw();
}

}  // namespace corvel

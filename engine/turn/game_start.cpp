#include "game_start.h"

#include "engine/admin/calendar.h"
#include "engine/admin/reports.h"
#include "engine/admin/territory.h"
#include "engine/admin/visibility.h"
#include "engine/ai/computer_turn.h"
#include "engine/map/map_queries.h"
#include "engine/map/stacks.h"
#include "engine/state/forces.h"
#include "engine/turn/turn_cycle.h"

namespace corvel {

namespace {

// Notices are stamped with the hour they were made: 0 before the day's movement, 1..24 during
// it, 25 for the combat set-up and the admin phase after it.
constexpr int kLastNoticeHour = kHoursPerDay + 1;

}  // namespace

void StartGame(Game& game, GameOrigin origin) {
    GameState& gs = game.state;
    // Whatever a previous game left in the run's own values, this one starts before its day's
    // movement, so that a notice made now is stamped as the command line would stamp it.
    game.hour = 0;
    PrepareComputerOpponent(game, origin == GameOrigin::NewScenario);
    if (origin == GameOrigin::Loaded) {
        game.viewingSide = ChooseViewingSide(gs);
        InitReportedPositions(game, false);
    }
    if (!gs.Header().OffGameResultsPending) {
        // A continued game keeps the notices not yet shown.
        for (int hour = 0; hour <= kLastNoticeHour; ++hour)
            ShowNoticesOfHour(game, hour);
        StartOrders(game);
        DrawOrdersBtns(game);
    }

    if (gs.Header().DaysElapsed == 0) UpdateVisibility(game);
    UpdateTotals(gs);
    TerritoryAndCaptures(game, MapWindowOf(gs));
    RebuildStacks(game);
    game.ui().SetDateText(DateTexts(gs));
    game.ui().Redraw();
}

}  // namespace corvel

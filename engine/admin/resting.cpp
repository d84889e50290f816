/*
 * Turns corps rest orders into the daily RestingToday flag. BeginOrderedRests sets the flag and
 * leaves the order standing. RestCorps sets the flag, sends the notice and then clears the order.
 */
#include "resting.h"

#include "engine/admin/reports.h"
#include "engine/state/forces.h"

namespace corvel {

void BeginOrderedRests(GameState& gs) {
    for (int i = 1; i <= kCorpsCount; ++i) {
        Corps& corps = gs.Corps(i);
        if (corps.CorpsInUse) corps.RestingToday = corps.RestOrdered ? 1 : 0;
    }
}

void RestCorps(Game& game, std::string_view ending) {
    GameState& gs = game.state;
    const bool told = gs.Header().FogLevel != kFogReportsOnly;
    for (int i = 1; i <= kCorpsCount; ++i) {
        Corps& corps = gs.Corps(i);
        if (!corps.CorpsInUse) continue;
        if (corps.RestOrdered) {
            corps.RestingToday = 1;
            if (told && corps.CorpsSide == game.viewingSide)
                AddReport(game, game.viewingSide,
                          CorpsTitle(game, i) + " is resting" + std::string(ending));
        } else {
            corps.RestingToday = 0;
        }
        // Because the order is cleared here, a second call on the same day finds no order and sets
        // RestingToday to 0.
        corps.RestOrdered = 0;
    }
}

}  // namespace corvel

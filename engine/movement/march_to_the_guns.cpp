/*
 * Steady divisions of corps ordered to the guns head on their own for friendly fighting within
 * earshot. The weather sets the hearing radius and the divisions in contact are gathered once.
 * Each division is then reset and, if it qualifies, sent for the hex of the last fight in reach at
 * forced-march urgency.
 */
#include "march_to_the_guns.h"

#include <vector>

#include "engine/admin/weather.h"
#include "engine/movement/division_codes.h"
#include "engine/movement/force_lookups.h"

namespace corvel {

namespace {
// Divisions below this morale do not turn towards the guns on their own.
constexpr int kSteadyMorale = 6;
}  // namespace

int GunsHeardWithin(int weather) {
    switch (weather) {
        case kWeatherRain:
            return 1;
        case kWeatherSnow:
            return 2;
        default:
            return 3;
    }
}

void MarchToTheGuns(Game& game) {
    GameState& gs = game.state;
    const int radius = GunsHeardWithin(gs.Header().Weather);
    // The fighting, gathered once: the divisions in contact, in index order.
    std::vector<int> fighting;
    for (int e = 1; e <= kDivisionCount; ++e) {
        const Division& d = gs.Division(e);
        if (d.DivisionInUse && d.InContact) fighting.push_back(e);
    }
    for (int i = 1; i <= kDivisionCount; ++i) {
        Division& d = gs.Division(i);
        // This is cleared before the checks, so only divisions re-targeted this hour end with 1.
        d.DivisionMoved = 0;
        if (!d.DivisionInUse || d.InContact || d.Morale < kSteadyMorale) continue;
        const int corps = DivisionsCorps(gs, d);
        if (corps == 0 || gs.Corps(corps).ToTheGuns != 1) continue;
        for (const int e : fighting) {
            const Division& other = gs.Division(e);
            if (other.DivisionSide != d.DivisionSide) continue;
            const int g = Distance(DivisionHex(d), DivisionHex(other));
            // For another corps the reach is half the radius plus one, capped at the radius: clear
            // 3 gives 3/2+1 = 2, snow 2 gives 2, rain 1 gives 1.
            const bool reach = other.DivisionCorps == d.DivisionCorps
                                   ? g <= radius
                                   : g <= radius / 2 + 1 && g <= radius;
            if (!reach) continue;
            // The last fight in reach decides where the division goes.
            d.DivObjectiveColumn = other.DivisionColumn;
            d.DivObjectiveRow = other.DivisionRow;
            d.MarchUrgency = kForcedMarchUrgency;
            d.DivisionMoved = 1;
        }
    }
}

}  // namespace corvel

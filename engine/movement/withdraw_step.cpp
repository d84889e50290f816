/*
 * Moves each division of a corps one hex back along an enemy-avoiding road route towards the city
 * FallbackCity picks, then charges the step in fatigue, hours of work and straggling. WithdrawStep
 * walks the corps' divisions in index order. WithdrawDivision plans the route into the division's
 * DivRoute, copies it into the shared route buffer, sets game.walker to the starting hex and calls
 * AdvanceStep. Once the step succeeds it writes the remaining directions back into DivRoute, one
 * place earlier.
 */
#include "withdraw_step.h"

#include "engine/map/map_queries.h"
#include "engine/movement/advance_step.h"
#include "engine/movement/force_lookups.h"
#include "engine/movement/march_losses.h"
#include "engine/movement/route_operations.h"
#include "engine/state/forces.h"

namespace corvel {

namespace {

// Straggling on a withdrawal: like the march, but fatigue counts once and quality not at all.
int WithdrawalStraggling(const GameState& gs, int division) {
    const Division& d = gs.Division(division);
    // Example: fatigue 4 and 2 days unsupplied give 8; morale 2 raises it to 12; cavalry halves it
    // to 6; a commander confidence of 2 leaves 4. A negative result is clamped to 0.
    int s = d.Fatigue + 2 * d.DaysUnsupplied;
    if (d.Morale == 0)
        s *= 3;
    else if (d.Morale <= 3)
        s = s * 3 / 2;
    if (d.UnitType == kCavalry) s /= 2;
    s -= CommanderConfidence(gs, division);
    return s < 0 ? 0 : s;
}

void WithdrawDivision(Game& game, int division) {
    GameState& gs = game.state;
    Division& d = gs.Division(division);
    if (!IsRoadHex(gs, d.DivisionColumn, d.DivisionRow)) return;

    // A division with nowhere to fall back to stays: it never steps along another mover's route.
    const int city = FallbackCity(gs, d);
    if (city == 0) return;
    // DivRoute is emptied first because DivisionSafeRoute leaves it untouched when either hex is
    // not a road hex; the empty route then gives direction 0 below and the division stays.
    std::fill(std::begin(d.DivRoute.Items), std::end(d.DivRoute.Items), U8{0});
    game.routes.buffer.Clear();
    DivisionSafeRoute(game.routes, gs, division, {gs.City(city).Column, gs.City(city).Row});
    // DivRoute is indexed from 1 and the buffer's steps from 0, so DivRoute[k] lands in
    // steps[k-1].
    for (int k = 1; k <= kRouteMaxSteps; ++k)
        game.routes.buffer.steps[static_cast<std::size_t>(k - 1)] =
            d.DivRoute[static_cast<std::size_t>(k)];

    const int direction = game.routes.buffer.Step(1);
    if (direction == 0) return;
    const HexPos from{d.DivisionColumn, d.DivisionRow};
    game.walker = from;
    // If AdvanceStep refuses the step, fatigue and work stay as they were, although DivRoute
    // already holds the new route.
    if (!AdvanceStep(game, division, MoverKind::Division, false)) return;

    d.InContact = 0;
    d.Fatigue += 2;
    d.WorkDone = 3;
    // The road is read on the side of the hex left, while the terrain is read from the division's
    // current hex, which after the step is the hex entered. Example: cavalry stepping off road
    // into Woods ends with 3 + 3 = 6 hours of work.
    if (gs.Hex(from.column, from.row).Road[static_cast<std::size_t>(direction)] == kRoadNone) {
        const int terrain = gs.Hex(d.DivisionColumn, d.DivisionRow).Terrain;
        d.WorkDone =
            static_cast<U8>(d.WorkDone + WithdrawalOffRoadHours(terrain, d.UnitType == kCavalry));
    }
    if (d.DivisionMoved == 1) d.WorkDone = 0;
    // Shifts the route down by one so the step just taken is dropped. Example: directions 2, 2, 3
    // become 2, 3, 0, and the last place is zeroed.
    for (int k = 1; k < kRouteMaxSteps; ++k)
        d.DivRoute[static_cast<std::size_t>(k)] = static_cast<U8>(game.routes.buffer.Step(k + 1));
    d.DivRoute[kRouteMaxSteps] = 0;

    // Straggling is computed after the 2 fatigue just added, so the withdrawal's own fatigue
    // counts.
    StraggleRoll(game, division, WithdrawalStraggling(gs, division));
}

}  // namespace

// Clear ground and any terrain not listed add no hours.
int WithdrawalOffRoadHours(int terrain, bool cavalry) {
    switch (terrain) {
        case 2:
            return 2;  // Broken
        case 3:
            return cavalry ? 3 : 1;  // Woods
        case 4:
            return cavalry ? 3 : 2;  // Marsh
        case 5:
            return 2;  // Rough
        default:
            return 0;
    }
}

void WithdrawStep(Game& game, int corps) {
    // A corps number outside 1..kCorpsCount does nothing; divisions then move one at a time,
    // lowest index first.
    if (corps < 1 || corps > kCorpsCount) return;
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = game.state.Division(i);
        if (d.DivisionInUse && d.DivisionCorps == corps) WithdrawDivision(game, i);
    }
}

}  // namespace corvel

/*
 * Runs one division's hourly turn. DivisionHour skips divisions out of use or off the road
 * network, lets ChooseActivity put the chosen activity in Activity[1], then dispatches to March,
 * Engage, Rest or BridgeWork. March and Engage plan into the shared game.routes.buffer and set
 * game.walker before AdvanceStep moves the division. DivRoute is indexed from 1 while the buffer's
 * steps start at 0. Each activity ends by setting WorkDone, the division's busy counter.
 */
#include "division_hour.h"

#include <algorithm>

#include "engine/map/map_queries.h"
#include "engine/movement/advance_step.h"
#include "engine/movement/bridge_work.h"
#include "engine/movement/choose_activity.h"
#include "engine/movement/division_codes.h"
#include "engine/movement/force_lookups.h"
#include "engine/movement/march_losses.h"
#include "engine/movement/route_operations.h"
#include "engine/movement/route_step.h"
#include "engine/state/forces.h"

namespace corvel {

namespace {

// Terrain codes that MarchOffRoadHours charges extra hours for; any other terrain costs nothing
// off the road.
constexpr int kBroken = 2, kWoods = 3, kMarsh = 4, kRough = 5;
// Quality codes read by MarchStraggling: a veteran halves straggling and an elite division has
// none.
constexpr int kVeteran = 3, kElite = 4;

// Divisions without supply wear on their corps: one point of stress now and then, while the
// corps' stress is below its limit.
void SupplyStress(Game& game, const Division& d, int daysWithout, int chance) {
    // A division without a corps adds no stress.
    const int c = DivisionsCorps(game.state, d);
    if (c == 0) return;
    Corps& corps = game.state.Corps(c);
    // Stress is added only while below the limit and only after more than daysWithout days
    // unsupplied. It then rises by one when R(100) comes out below chance, so March (4, 6) adds it
    // far less often than Engage (3, 25).
    if (corps.Stress >= corps.StressLimit || d.DaysUnsupplied <= daysWithout) return;
    if (game.random.R(100) < chance) corps.Stress += 1;
}

void CopyRouteToBuffer(const Division& d, RouteBuffer& buffer) {
    buffer.Clear();
    for (int k = 1; k <= kRouteMaxSteps; ++k)
        buffer.steps[static_cast<std::size_t>(k - 1)] = d.DivRoute[static_cast<std::size_t>(k)];
}

void CopyBufferToRoute(const RouteBuffer& buffer, Division& d) {
    for (int k = 1; k <= kRouteMaxSteps; ++k)
        d.DivRoute[static_cast<std::size_t>(k)] = static_cast<U8>(buffer.Step(k));
}

// The route moves on by the step just taken.
void AdvanceRoute(const RouteBuffer& buffer, Division& d) {
    // Shifts the route down by one step, reading from the buffer as it was before the step. For
    // example, steps 3,5,2 become 5,2,0.
    for (int k = 1; k < kRouteMaxSteps; ++k)
        d.DivRoute[static_cast<std::size_t>(k)] = static_cast<U8>(buffer.Step(k + 1));
    d.DivRoute[kRouteMaxSteps] = 0;
}

// The extra hours of a step that left the road, added to the division's busy counter.
void AddOffRoadHours(Game& game, Division& d, HexPos from, int direction) {
    const GameState& gs = game.state;
    // Only the side crossed from the hex just left decides: a road of any kind there costs no
    // extra hours.
    if (gs.Hex(from.column, from.row).Road[static_cast<std::size_t>(direction)] != kRoadNone)
        return;
    // Terrain is read at the division's new hex, since AdvanceStep has already moved it.
    const int terrain = gs.Hex(d.DivisionColumn, d.DivisionRow).Terrain;
    d.WorkDone =
        static_cast<U8>(d.WorkDone + MarchOffRoadHours(game, terrain, d.UnitType == kCavalry));
}

void March(Game& game, int division) {
    GameState& gs = game.state;
    const GameState& view = gs;
    Division& d = gs.Division(division);
    SupplyStress(game, d, 4, 6);

    const HexPos from = DivisionHex(d);
    RouteBuffer& buffer = game.routes.buffer;
    // When routing, or falling back with an enemy in its own hex, the old route is wiped. Without
    // a fallback city the route stays empty, so step 1 is 0 and the division rests.
    if (d.Stance == kStanceRout ||
        (d.Stance == kStanceFallback && EnemyDivisionIn(view, d.DivisionSide, from))) {
        // Away from the enemy along a safe road; a division with nowhere to go stays.
        std::fill(std::begin(d.DivRoute.Items), std::end(d.DivRoute.Items), U8{0});
        if (const auto city = CityHex(view, FallbackCity(view, d)))
            DivisionSafeRoute(game.routes, gs, division, *city);
        CopyRouteToBuffer(d, buffer);
    } else if (d.DivRoute[1] == 0 && IsHex(DivisionObjective(d))) {
        TerrainRouteGeneral(game.routes, view, from, DivisionObjective(d), d.DivisionSide);
        if (buffer.Step(1) != 0) CopyBufferToRoute(buffer, d);
    } else {
        CopyRouteToBuffer(d, buffer);
    }

    // k is the direction of the first step, later used for the road test.
    const int k = buffer.Step(1);
    game.walker = from;
    if (k == 0 || !AdvanceStep(game, division, MoverKind::Division, true)) {
        // DivisionHour has already dispatched, so only the history records rest: Rest's recovery
        // does not run this hour.
        d.Activity[1] = kRestActivity;
        return;
    }
    d.InContact = 0;
    d.Fatigue += 1;
    // The busy counter is 2+R(3) plus any off-road hours. When DivisionMoved is 1 it is cleared,
    // off-road hours included.
    d.WorkDone = static_cast<U8>(2 + game.random.R(3));
    AddOffRoadHours(game, d, from, k);
    if (d.DivisionMoved == 1) d.WorkDone = 0;
    AdvanceRoute(buffer, d);
    StraggleRoll(game, division, MarchStraggling(view, division));
}

// The strongest enemy next door, across a side the division can step over; 0 for none.
int EnemyNextDoor(const GameState& gs, const Division& d) {
    int best = 0;
    int bestStrength = 0;
    // The strength of every enemy division is summed per neighbouring hex. Because the comparison
    // is strict, a tie keeps the lower direction.
    for (int direction = 1; direction <= 6; ++direction) {
        if (!CanStep(gs, d.DivisionColumn, d.DivisionRow, direction)) continue;
        const HexPos next = NeighbourOf(d.DivisionColumn, d.DivisionRow, direction);
        int strength = 0;
        for (int i = 1; i <= kDivisionCount; ++i) {
            const Division& e = gs.Division(i);
            if (IsEnemyDivision(e, d.DivisionSide) && DivisionHex(e) == next)
                strength += e.Strength;
        }
        if (strength > bestStrength) {
            bestStrength = strength;
            best = direction;
        }
    }
    return best;
}

void Engage(Game& game, int division) {
    GameState& gs = game.state;
    const GameState& view = gs;
    Division& d = gs.Division(division);
    SupplyStress(game, d, 3, 25);

    const HexPos from = DivisionHex(d);
    // Only an engaging division steps, and not while an enemy already shares its hex.
    if (d.Stance != kStanceEngage || EnemyDivisionIn(view, d.DivisionSide, from)) return;
    const int direction = EnemyNextDoor(view, d);
    if (direction == 0) return;
    RouteBuffer& buffer = game.routes.buffer;
    TerrainRouteGeneral(game.routes, view, from, NeighbourOf(from.column, from.row, direction),
                        d.DivisionSide);
    CopyBufferToRoute(buffer, d);
    const int k = buffer.Step(1);
    game.walker = from;
    if (k == 0 || !AdvanceStep(game, division, MoverKind::Division, true)) return;
    d.Fatigue += 2;
    // Austrian divisions stay busy 4+R(4) hours and others 2+R(3); cavalry and artillery need one
    // hour less.
    int busy = d.DivisionNation == kAustria ? 4 + game.random.R(4) : 2 + game.random.R(3);
    if (d.UnitType == kCavalry || d.UnitType == kArtillery) busy -= 1;
    d.WorkDone = static_cast<U8>(busy);
    AddOffRoadHours(game, d, from, k);
    AdvanceRoute(buffer, d);
}

void Rest(Game& game, int division) {
    GameState& gs = game.state;
    Division& d = gs.Division(division);
    const bool inContact = d.InContact != 0;
    const bool restedBefore = d.Activity[2] == kRestActivity;
    const bool restedTwoAgo = d.Activity[3] == kRestActivity;
    // Rally in corps command waits until every division of a shattered corps has worked BattleWork
    // down to 0.
    if (d.BattleWork > 0) d.BattleWork -= 1;

    if (!inContact) {
        // Activity[2] is the previous hour, since ChooseActivity has shifted the history. A
        // division that rested then with Fatigue 1 matches neither branch and keeps its point.
        if (restedBefore && d.Fatigue > 1)
            d.Fatigue -= 2;
        else if (!restedBefore && d.Fatigue > 0)
            d.Fatigue -= 1;
    }

    // Stragglers come back sooner to a division that has been resting a while.
    int t = 9;
    // A rest two hours back sets 7 whatever the last hour was, and each unsupplied day adds 2. For
    // example, one unsupplied day gives 7+2=9. The Coalition gets three tries and others two.
    if (restedBefore) t = 8;
    if (restedTwoAgo) t = 7;
    t += 2 * d.DaysUnsupplied;
    const int tries = d.DivisionSide == kSideCoalition ? 3 : 2;
    for (int k = 0; k < tries; ++k) {
        if (d.Stragglers <= 0) break;
        if ((game.random.R(6) + 1) + (game.random.R(6) + 1) >= t) {
            d.Stragglers -= 1;
            d.Strength += 1;
        }
    }

    if (!inContact) {
        const int corps = DivisionsCorps(gs, d);
        // The morale target averages the two corps ratings rounded up: ratings 4 and 5 give 5.
        // Recent rests raise it, unsupplied days lower it, it never falls below 0, a shattered
        // corps zeroes it, and a corps-less division starts at 6. Morale stops at 12.
        int m = 6;
        if (corps != 0)
            m = (gs.Corps(corps).CorpsRatingA + gs.Corps(corps).CorpsRatingAdmin + 1) / 2;
        if (restedBefore) m += 1;
        if (restedTwoAgo) m += 2;
        m = std::max(0, m - d.DaysUnsupplied);
        if (corps != 0 && gs.Corps(corps).CorpsStance == kCorpsShattered) m = 0;
        if (game.random.R(6) + game.random.R(6) + 2 <= m && d.Morale < 12) d.Morale += 1;
    }
    d.WorkDone = static_cast<U8>(1 + game.random.R(2));
}

void BridgeWork(Game& game, int division) {
    // Only the build and demolish stances do work; any other stance lets the hour pass.
    switch (game.state.Division(division).Stance) {
        case kStanceBuildBridge:
            RepairBridgeHour(game, division);
            break;
        case kStanceDemolishBridge:
            DemolishBridgeHour(game, division);
            break;
        default:
            break;
    }
}

}  // namespace

int MarchOffRoadHours(Game& game, int terrain, bool cavalry) {
    int hours = 0;
    switch (terrain) {
        case kBroken:
            hours = 1 + game.random.R(2);
            break;
        case kWoods:
            hours = 1;
            // Cavalry pay extra only in woods and marsh.
            if (cavalry) hours += 1 + game.random.R(2);
            break;
        case kMarsh:
            hours = 2 + game.random.R(2);
            if (cavalry) hours += 1 + game.random.R(2);
            break;
        case kRough:
            hours = 2 + game.random.R(2);
            break;
        default:
            break;
    }
    return hours;
}

int MarchStraggling(const GameState& gs, int division) {
    const Division& d = gs.Division(division);
    // The order matters. Fatigue 5 with 2 days unsupplied gives 14, morale 3 makes it 21, cavalry
    // halves it to 10, and the commander's confidence is then subtracted, with a floor of 0.
    // Veteran halving and elite zeroing come last.
    int s = 2 * d.Fatigue + 2 * d.DaysUnsupplied;
    if (d.Morale == 0)
        s *= 3;
    else if (d.Morale <= 3)
        s = s * 3 / 2;
    if (d.UnitType == kCavalry) s /= 2;
    s = std::max(0, s - CommanderConfidence(gs, division));
    if (d.Quality == kVeteran) s /= 2;
    if (d.Quality == kElite) s = 0;
    return s;
}

void DivisionHour(Game& game, int division) {
    if (division < 1 || division > kDivisionCount) return;
    const GameState& view = game.state;
    const Division& d = view.Division(division);
    if (!d.DivisionInUse) return;
    // Engineers sent to a bridge whose only road is the broken bridge itself still work there.
    if (!IsRoadHex(view, d.DivisionColumn, d.DivisionRow) && !StandsAtTargetBridge(view, d)) return;

    ChooseActivity(game, division);
    // Activity[1] is read after ChooseActivity has written it; 0 (no activity) does nothing.
    switch (view.Division(division).Activity[1]) {
        case kMarchActivity:
            March(game, division);
            break;
        case kEngageActivity:
            Engage(game, division);
            break;
        case kRestActivity:
            Rest(game, division);
            break;
        case kBridgeWorkActivity:
            BridgeWork(game, division);
            break;
        default:
            break;
    }
}

}  // namespace corvel

/*
 * Decides what a division does next: march, engage, rest or bridge work. ChooseActivity first lets
 * the busy counter WorkDone run down on dice rolled against BusyRollTarget, then shifts the
 * three-entry activity history. A division still busy stops there and keeps no activity. Otherwise
 * it scores the four activities from enemy distance, contact, morale, fatigue, stragglers and
 * distance to headquarters, and picks the highest. For a march it plans the route through
 * PlanMarch or PlanRetreat, which write the objective, stance and DivRoute.
 */
#include "choose_activity.h"

#include <algorithm>

#include "engine/map/map_queries.h"
#include "engine/movement/bridge_work.h"
#include "engine/movement/division_codes.h"
#include "engine/movement/force_lookups.h"
#include "engine/movement/route_operations.h"
#include "engine/state/forces.h"

namespace corvel {

namespace {

// Cavalry of quality below this counts as light.
constexpr int kVeteran = 3;

struct Scores {
    int march = 0;
    int engage = 0;
    int rest = 0;
    int work = 0;
};

bool IsLightCavalry(const Division& d) {
    return d.UnitType == kCavalry && d.Quality < kVeteran;
}

// The headquarters the division answers to: its corps', else its army's.
HexPos CommanderHq(const GameState& gs, const Division& d) {
    // DivisionsCorps and ArmyInUse give 0 for none, so each if-initialiser falls through to the
    // next choice. A division with neither uses its own hex, giving a distance of 0.
    if (const int c = DivisionsCorps(gs, d)) return CorpsHex(gs.Corps(c));
    if (const int a = ArmyInUse(gs, d.DivisionArmy)) return ArmyHqHex(gs.Army(a));
    return DivisionHex(d);
}

bool IdleOrResting(int activity) {
    return activity == kNoActivity || activity == kRestActivity;
}

void ShiftHistory(Division& d) {
    // Activity is newest first; the shift drops the oldest and leaves slot 1 empty for this hour's
    // choice.
    d.Activity[3] = d.Activity[2];
    d.Activity[2] = d.Activity[1];
    d.Activity[1] = kNoActivity;
}

// Strength of the divisions in use of `side` (or of the other side) in or around a hex.
int StrengthNear(const GameState& gs, int side, bool enemies, HexPos at, int radius) {
    int sum = 0;
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& e = gs.Division(i);
        if (!e.DivisionInUse || e.DivisionSide == 0) continue;
        // With enemies false this keeps same-side divisions, with true the others. Radius 0 counts
        // only the hex itself, the caller's division included.
        if ((e.DivisionSide != side) != enemies) continue;
        if (Distance(at, DivisionHex(e)) <= radius) sum += e.Strength;
    }
    return sum;
}

// How fit the division's side is to fight in its hex: the average of morale plus quality less
// fatigue, plus 1; 0 when the sum is negative.
int ConditionInHex(const GameState& gs, const Division& d) {
    int sum = 0;
    int count = 0;
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& e = gs.Division(i);
        if (!e.DivisionInUse || e.DivisionSide != d.DivisionSide) continue;
        if (e.DivisionColumn != d.DivisionColumn || e.DivisionRow != d.DivisionRow) continue;
        sum += e.Morale + e.Quality - e.Fatigue;
        ++count;
    }
    // Example: two divisions with morale 5, quality 3 and fatigue 2 sum to 12, giving 12 / 2 + 1 =
    // 7. The +1 keeps any sum of 0 or more above 0, so a result of 0 means a negative sum or no
    // division.
    if (sum < 0 || count == 0) return 0;
    return sum / count + 1;
}

// Artillery waits for its escort: it keeps its place while a non-artillery division of its corps
// stands with it and none has yet gone ahead to the next hex of its route.
bool ArtilleryWaitsForEscort(const GameState& gs, int division) {
    const Division& d = gs.Division(division);
    const HexPos at = DivisionHex(d);
    if (EnemyDivisionIn(gs, d.DivisionSide, at)) return false;
    const HexPos next = NeighbourOf(at.column, at.row, d.DivRoute[1]);
    bool escorted = false;
    for (int i = 1; i <= kDivisionCount; ++i) {
        if (i == division) continue;
        const Division& e = gs.Division(i);
        if (!e.DivisionInUse || e.DivisionSide != d.DivisionSide) continue;
        if (e.DivisionCorps != d.DivisionCorps) continue;
        const HexPos there = DivisionHex(e);
        // A corps-mate already at the next hex releases the artillery at once, even while an
        // escort remains beside it.
        if (there == next) return false;
        if (there == at && e.UnitType != kArtillery) escorted = true;
    }
    return escorted;
}

void ClearRoute(Division& d) {
    std::fill(std::begin(d.DivRoute.Items), std::end(d.DivRoute.Items), U8{0});
}

// The march chosen freely: plan the road route to the objective; without one the division rests.
void PlanMarch(Game& game, int division) {
    GameState& gs = game.state;
    Division& d = gs.Division(division);
    // Rest is the default; only a route with a first step turns it into a march.
    d.Activity[1] = kRestActivity;
    ClearRoute(d);
    const HexPos objective = DivisionObjective(d);
    const int corps = DivisionsCorps(gs, d);
    // Without a valid objective a route is still sought when the computer commands the corps.
    if (IsHex(objective) || (corps != 0 && ComputerCommands(gs.Corps(corps))))
        DivisionRoadRoute(game.routes, gs, division, objective);
    if (d.DivRoute[1] != 0) d.Activity[1] = kMarchActivity;
}

// The march away from danger: towards the retreat city for a shattered division, towards its
// corps' headquarters for the others, and to the army's operations centre when no safe route
// leads there.
void PlanRetreat(Game& game, int division) {
    GameState& gs = game.state;
    Division& d = gs.Division(division);
    d.Activity[1] = kMarchActivity;
    ClearRoute(d);
    const int corps = DivisionsCorps(gs, d);
    // A division with morale 0 heads for its corps' retreat city, any other for the corps'
    // position; with no corps the current objective stands.
    if (d.Morale == 0 && corps != 0) {
        if (const auto city = CityHex(gs, gs.Corps(corps).RetreatCity)) {
            d.DivObjectiveColumn = static_cast<U8>(city->column);
            d.DivObjectiveRow = static_cast<U8>(city->row);
        }
    } else if (d.Morale > 0 && corps != 0) {
        d.DivObjectiveColumn = gs.Corps(corps).CorpsColumn;
        d.DivObjectiveRow = gs.Corps(corps).CorpsRow;
    }
    d.Stance = kStanceFallback;
    DivisionSafeRoute(game.routes, gs, division, DivisionObjective(d));
    // Only when no safe route is found does it try the army's CommCentre, and the route may still
    // come back empty.
    if (d.DivRoute[1] != 0) return;
    const int army = ArmyInUse(gs, d.DivisionArmy);
    if (army == 0) return;
    if (const auto centre = CityHex(gs, gs.Army(army).CommCentre)) {
        d.DivObjectiveColumn = static_cast<U8>(centre->column);
        d.DivObjectiveRow = static_cast<U8>(centre->row);
        d.Stance = kStanceFallback;
        DivisionSafeRoute(game.routes, gs, division, *centre);
    }
}

}  // namespace

// A higher target makes the dice in ChooseActivity succeed more often. It is read before
// ShiftHistory, so Activity[1] is last hour's. Example: corps admin 5 and urgency 3 give 4;
// cavalry adds 2, being two or more hexes from headquarters adds 4, and resting last hour adds 2,
// for 12.
int BusyRollTarget(const Game& game, const Division& d, int distanceToHq) {
    const GameState& gs = game.state;
    int r = 0;
    if (const int c = DivisionsCorps(gs, d)) {
        r = (gs.Corps(c).CorpsRatingAdmin + gs.Corps(c).CorpsMarchUrgency) / 2;
    } else if (const int a = ArmyInUse(gs, d.DivisionArmy)) {
        r = gs.Army(a).ArmyRatingAdmin / 2;
    }
    if (d.UnitType == kCavalry || d.UnitType == kArtillery) r += 2;
    if (distanceToHq >= 2) r += 4;
    if (d.DivisionMoved == 1) r += 4;
    // The Austrian army was slow to stir in the morning, more so in 1805 than in 1809.
    if (d.DivisionNation == kAustria) {
        const int year = gs.Header().CurrentDate.Year;
        // The cut stops at 0: r 5 in 1805 at hour 8 or earlier becomes 0, and r 9 becomes 3.
        if (year == 1805 && game.hour <= 8) r = r <= 6 ? 0 : r - 6;
        if (year == 1809 && game.hour <= 4) r = r <= 4 ? 0 : r - 4;
    }
    if (IdleOrResting(d.Activity[1])) r += 2;
    if (IdleOrResting(d.Activity[2])) r += 1;
    if (IdleOrResting(d.Activity[3])) r += 1;
    return r;
}

int NearestEnemyForActivity(Game& game, int division) {
    const GameState& gs = game.state;
    const Division& d = gs.Division(division);
    const HexPos at = DivisionHex(d);
    int nearest = kNoEnemyInSight;
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& e = gs.Division(i);
        // Enemies with morale 0 or strength 0 never count as nearest.
        if (!IsEnemyDivision(e, d.DivisionSide) || e.Morale == 0 || e.Strength == 0) continue;
        const HexPos there = DivisionHex(e);
        int distance = Distance(at, there);
        if (distance == 1) {
            // Beside the enemy, what counts is how the ground lets the division reach him.
            distance = TerrainRouteGeneral(game.routes, gs, at, there, d.DivisionSide);
            const int toward = DirectionToward(at.column, at.row, there.column, there.row);
            if (distance == 1 && toward >= 1 && toward <= 6 &&
                gs.Hex(at.column, at.row).Road[static_cast<std::size_t>(toward)] == kRoadNone)
                distance = 2;
        }
        nearest = std::min(nearest, distance);
    }
    return nearest;
}

void ChooseActivity(Game& game, int division) {
    if (division < 1 || division > kDivisionCount) return;
    GameState& gs = game.state;
    const GameState& view = gs;
    Division& d = gs.Division(division);
    const HexPos at = DivisionHex(d);
    const int corps = DivisionsCorps(view, d);
    const int hq = Distance(at, CommanderHq(view, d));

    // The busy counter runs down on good staff work; a division marching to the guns hurries.
    const int rolls = d.DivisionMoved == 1 ? 2 : 1;
    for (int k = 0; k < rolls; ++k) {
        // Rolling stops once the counter reaches 0, so it never goes below zero.
        if (d.WorkDone == 0) break;
        const int r = BusyRollTarget(game, d, hq);
        if (game.random.R(6) + game.random.R(6) + 2 <= r)
            d.WorkDone = static_cast<U8>(d.WorkDone - 1);
    }
    // The shift happens even for a busy division, so busy hours enter the history as kNoActivity.
    ShiftHistory(d);
    if (d.WorkDone > 0) return;

    Scores s;
    bool retreat = false;
    const bool inContact = d.InContact != 0;
    // A shattered corps forces fallback on every division not already routing.
    if (corps != 0 && view.Corps(corps).CorpsStance == kCorpsShattered && d.Stance != kStanceRout)
        d.Stance = kStanceFallback;
    // Work starts as a flag of 1; it becomes a real score near the end or is cleared by a retreat.
    if ((d.Stance == kStanceBuildBridge || d.Stance == kStanceDemolishBridge) &&
        StandsAtTargetBridge(view, d))
        s.work = 1;

    const int n = NearestEnemyForActivity(game, division);
    const int threshold = IsLightCavalry(d) ? 2 : 1;
    if (inContact || n <= threshold) {
        // Light cavalry never gains an engage score; it either retreats or keeps the scores below.
        // Example: own strength 4 in the hex against 13 enemy within one hex gives 12 < 13, so it
        // retreats.
        if (IsLightCavalry(d)) {
            // Light horse does not stand against odds: it slips away from three to one.
            if (n < 2 && 3 * StrengthNear(view, d.DivisionSide, false, at, 0) <
                             StrengthNear(view, d.DivisionSide, true, at, 1))
                retreat = true;
        } else {
            s.engage += 30 + game.random.R(10);
            // Any one of these forces a retreat: no strength, a stance below defend, wounded and
            // stragglers above twice the strength, or fatigue over 11 out of contact.
            retreat = d.Strength == 0 || d.Stance < kStanceDefend ||
                      2 * d.Strength < d.Wounded + d.Stragglers || (!inContact && d.Fatigue > 11);
            if (!inContact && !retreat) {
                if (ConditionInHex(view, d) == 0)
                    retreat = true;
                else
                    s.engage += game.random.R(6) + game.random.R(6);
            }
        }
    }
    // A retreat clears engage and work and makes march the base. Without one, march starts at 0
    // and grows only from the terms below.
    if (retreat) {
        s.engage = 0;
        s.march += 30 + game.random.R(10);
        s.work = 0;
    } else {
        s.march = 0;
    }

    const HexPos objective = DivisionObjective(d);
    if (IsHex(objective) && objective != at && !inContact) s.march += 5 + game.random.R(6);

    if (!inContact) {
        if (d.Morale == 0) {
            int fallbackCity = 0;
            if (corps != 0) {
                fallbackCity = view.Corps(corps).RetreatCity;
            } else if (const int army = ArmyInUse(view, d.DivisionArmy)) {
                fallbackCity = view.Army(army).CommCentre;
            }
            const auto city = CityHex(view, fallbackCity);
            const int g = city ? Distance(at, *city) : 0;
            // A city lookup that fails gives g = 0, so such a division rests rather than marching.
            if (g < 4) {
                s.rest += 10 + game.random.R(10);
            } else {
                d.Stance = kStanceFallback;
                s.march += 10 + game.random.R(10);
            }
        } else if (d.Morale <= 3) {
            s.rest += 5 + game.random.R(10);
        } else if (d.Morale <= 6) {
            s.rest += 2 + game.random.R(5);
        } else {
            s.rest += game.random.R(5);
        }
        // This addition is larger than any single term above, so a resting corps keeps its
        // divisions at rest unless work or contact intervenes.
        if (corps != 0 && view.Corps(corps).RestingToday) s.rest += 100;
    }
    // Fatigue comes off only when it is smaller than the march score, so this step never brings
    // march to zero.
    if (d.Fatigue < s.march) s.march -= d.Fatigue;
    if (!inContact && (corps == 0 || view.Corps(corps).CorpsMarchUrgency < 7))
        s.rest += 2 * d.Fatigue;
    if (d.Stance == kStanceRout && inContact) s.rest = 0;
    // Out of contact, with the nearest enemy 3 or 4 hexes off, the march is divided by n + 1: a
    // march of 35 with n = 4 becomes 7.
    if (retreat && (inContact || n < 5)) {
        if (d.Stance == kStanceRout) {
            s.march += 10 + game.random.R(12) + game.random.R(12);
        } else if (!inContact) {
            if (n < 3) {
                s.march += 4 + game.random.R(12);
            } else {
                s.rest += 10 + game.random.R(10);
                s.march /= n + 1;
            }
        }
    }
    if (d.Stragglers > 0) {
        // A hurried division leaves its stragglers behind; a slow one waits for them.
        if (game.random.R(10) < d.MarchUrgency) {
            if (!inContact) s.march += game.random.R(10);
        } else if (!inContact && d.Fatigue > 0) {
            s.rest += game.random.R(d.Fatigue);
        }
    }
    if (d.Stance == kStanceRout) s.engage = 0;
    // Artillery with a route keeps its place while ArtilleryWaitsForEscort holds, whatever it
    // scored.
    if (d.UnitType == kArtillery && s.march > 0 && d.DivRoute[1] != 0 &&
        ArtilleryWaitsForEscort(view, division))
        s.march = 0;
    // Detached divisions and those without a corps never close up; out of contact the march score
    // doubles.
    if (!d.Detached && corps != 0 && hq > 4) {
        // Too far from headquarters: the division closes up on it first.
        d.DivObjectiveColumn = view.Corps(corps).CorpsColumn;
        d.DivObjectiveRow = view.Corps(corps).CorpsRow;
        if (!inContact) s.march *= 2;
    }
    // With the other scores at 0 or more, 1 plus their sum beats each of them, so possible bridge
    // work wins.
    if (s.work != 0) s.work += s.engage + s.march + s.rest;

    int chosen = kNoActivity;
    int best = 0;
    const int scores[] = {s.march, s.engage, s.rest, s.work};
    const int activities[] = {kMarchActivity, kEngageActivity, kRestActivity, kBridgeWorkActivity};
    // Strict greater-than keeps the earlier activity on a tie, in the order march, engage, rest,
    // work. With every score at 0 or below nothing is chosen, and Activity[1] stays kNoActivity.
    for (std::size_t k = 0; k < 4; ++k) {
        if (scores[k] > best) {
            best = scores[k];
            chosen = activities[k];
        }
    }

    switch (chosen) {
        case kMarchActivity:
            // A march chosen freely can still end as rest when PlanMarch finds no route.
            if (retreat)
                PlanRetreat(game, division);
            else
                PlanMarch(game, division);
            break;
        case kEngageActivity:
        case kRestActivity:
        case kBridgeWorkActivity:
            d.Activity[1] = static_cast<std::int16_t>(chosen);
            break;
        default:
            break;
    }
}

}  // namespace corvel

/*
 * Works out, for one computer side, the facts its planning reads about cities, corps and armies.
 * ComputeBaseFacts clears that side's working fields and then runs the steps in a fixed order,
 * because later steps read what earlier ones wrote. CitySecurity needs the held flags and
 * ThreatSeen, and RetreatModes needs the line and centre results of SupplyLineFacts. Route answers
 * pass through game.routes.buffer, which each route call overwrites. City fields are rebuilt for
 * both sides, while corps and army fields are kept per side.
 */
#include "engine/ai/base_facts.h"

#include <cstring>

#include "engine/ai/city_links.h"
#include "engine/ai/influence.h"
#include "engine/ai/opponent_common.h"
#include "engine/movement/route_operations.h"
#include "engine/state/forces.h"
#include "engine/supply/supply_source.h"

namespace corvel {

using namespace opponent;

namespace {

constexpr int kNearRadius = 2;         // strength near a city is counted within 2 hexes
constexpr int kNearSupplyRadius = 3;   // a corps this near its supply city is "near"
constexpr int kSafeEnemyDistance = 5;  // an enemy corps farther than this leaves a city secure
constexpr int kOpsCentreThreatRadius = 2;
// No real distance reaches this value, so it stands for "none found" in the searches below.
constexpr int kFarAway = 1000;

// The city in use nearest to the hex; on equal distance the later city.
int ClosestCityTo(const GameState& gs, HexPos at) {
    int best = 0;
    int bestDistance = kFarAway;
    for (int c = 1; c <= kCityCount; ++c) {
        const City& city = gs.City(c);
        if (!city.InUse) continue;
        const int d = Distance(at, CityPos(city));
        if (d <= bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    // This is 0 when no city is in use.
    return best;
}

// The nearest corps in use of `side` with a non-zero morale, as (distance, found).
int NearestCorpsWithMorale(const GameState& gs, int side, HexPos at) {
    // With no qualifying corps, kFarAway is returned, so a side without one counts as farther than
    // any real distance.
    int best = kFarAway;
    for (int k = 1; k <= kCorpsCount; ++k) {
        const Corps& c = gs.Corps(k);
        if (!c.CorpsInUse || c.CorpsSide != side || c.CorpsMorale == 0) continue;
        best = std::min(best, Distance(at, CorpsHex(c)));
    }
    return best;
}

// Follows the route in the buffer from `start`: the first hex entered that lies on the road
// network under the enemy's influence, or nothing.
std::optional<HexPos> FirstHostileHex(const Game& game, int side, HexPos start) {
    // This reads the route left by the most recent route call, so it must follow the
    // RoadRouteOwnGround call in CheckLine directly. Steps count from 1, and a direction of 0 ends
    // the route.
    const RouteBuffer& route = game.routes.buffer;
    HexPos at = start;
    for (int k = 1; k < kRouteMaxSteps; ++k) {
        const int direction = route.Step(k);
        if (direction == 0) break;
        at = NeighbourOf(at.column, at.row, direction);
        if (InfluenceMarked(game.opponent.influence, at.column, at.row) &&
            InfluenceValue(game.opponent.influence, side, at.column, at.row) < 0)
            return at;
    }
    return std::nullopt;
}

// The line from `start` to the operations centre: unreachable, or threatened where it first
// meets the enemy's influence (and then the strength of enemy corps near the centre counts, when
// the supply base still reaches the centre round the enemy).
void CheckLine(Game& game, Army& army, int side, HexPos start, HexPos centre) {
    GameState& gs = game.state;
    // The first route uses the side's own ground; if it fails, the centre is marked unreachable
    // and nothing else is checked.
    RoadRouteOwnGround(game.routes, gs, start, centre, side);
    if (!game.routes.buffer.success) {
        army.OpsCentreUnreachable = 1;
        return;
    }
    const std::optional<HexPos> hostile = FirstHostileHex(game, side, start);
    if (!hostile) return;
    army.LineThreatened = 1;
    // The threat near the centre counts only when a friendly route from the supply base still
    // reaches the centre.
    RoadRouteFriendly(game.routes, gs, {army.BaseColumn, army.BaseRow}, centre, side);
    if (!game.routes.buffer.success) return;
    // The threat adds to the army's existing value, so the second CheckLine, from the base, adds
    // to the first's total. The later call's hostile hex overwrites ThreatColumn and ThreatRow.
    int threat = army.OpsCentreThreat;
    for (int k = 1; k <= kCorpsCount; ++k) {
        const Corps& c = gs.Corps(k);
        if (!c.CorpsInUse || c.CorpsSide == side || c.CorpsSide == 0) continue;
        if (Distance(CorpsHex(c), centre) <= kOpsCentreThreatRadius)
            threat += c.InfantryStrength + c.CavalryStrength;
    }
    army.OpsCentreThreat = I16Of(threat);
    army.ThreatColumn = static_cast<U8>(hostile->column);
    army.ThreatRow = static_cast<U8>(hostile->row);
}

}  // namespace

// This sums the Strength of every division in use attached to the corps, whatever its side, and
// gives 0 for a corps with none.
int opponent::CorpsDivisionStrength(const GameState& gs, int corps) {
    int total = 0;
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        if (d.DivisionInUse && d.DivisionCorps == corps) total += d.Strength;
    }
    return total;
}

// The city values are shared by both computer sides and rebuilt by each; the corps and army
// values of the other side are left alone, so that a computer playing it keeps its own.
void ClearWorkingFields(GameState& gs, int side) {
    // Each memset clears the run of fields from the first member up to, but not including, the
    // second, relying on their declared order in the struct. Every city is cleared, but only this
    // side's corps and armies.
    for (int c = 1; c <= kCityCount; ++c) {
        City& city = gs.City(c);
        std::memset(&city.ThreatSeen, 0,
                    offsetof(City, SupplyScratch) - offsetof(City, ThreatSeen));
    }
    for (int k = 1; k <= kCorpsCount; ++k) {
        Corps& c = gs.Corps(k);
        if (c.CorpsSide != side) continue;
        std::memset(&c.AiCorps, 0, offsetof(Corps, Objective) - offsetof(Corps, AiCorps));
        c.StrengthNeeded = 0;
    }
    for (int a = 1; a <= kArmyCount; ++a) {
        Army& army = gs.Army(a);
        if (army.ArmyNation != side) continue;
        std::memset(&army.AiArmy, 0, offsetof(Army, RearCity) - offsetof(Army, AiArmy));
    }
}

void OwnershipFlags(GameState& gs, int side) {
    for (int c = 1; c <= kCityCount; ++c) {
        City& city = gs.City(c);
        // A city owned by neither side gets both flags 0, and so do corps and armies of neither
        // side.
        city.AiHeld = city.Owner == side ? 1 : 0;
        city.EnemyHeld = city.Owner == OtherSide(side) ? 1 : 0;
    }
    for (int k = 1; k <= kCorpsCount; ++k) {
        Corps& c = gs.Corps(k);
        c.AiCorps = c.CorpsSide == side ? 1 : 0;
        c.EnemyCorps = c.CorpsSide == OtherSide(side) ? 1 : 0;
    }
    for (int a = 1; a <= kArmyCount; ++a) {
        Army& army = gs.Army(a);
        army.AiArmy = army.ArmyNation == side ? 1 : 0;
        army.EnemyArmy = army.ArmyNation == OtherSide(side) ? 1 : 0;
    }
}

void StrengthFacts(GameState& gs, int side) {
    for (int c = 1; c <= kCityCount; ++c) {
        City& city = gs.City(c);
        if (!city.InUse) continue;
        int own = 0;
        int enemy = 0;
        int seen = 0;
        bool enemyThere = false;
        for (int i = 1; i <= kDivisionCount; ++i) {
            const Division& d = gs.Division(i);
            // Strength counts for any division of a non-zero side within two hexes; every side
            // other than `side` counts as enemy.
            if (!d.DivisionInUse || d.DivisionSide == 0) continue;
            if (Distance(DivisionHex(d), CityPos(city)) > kNearRadius) continue;
            if (d.DivisionSide == side) {
                own += d.Strength;
            } else {
                enemy += d.Strength;
                enemyThere = true;
                if (d.Spotted) seen += d.Strength;
            }
        }
        city.OwnNear = I16Of(own);
        city.EnemyNear = I16Of(enemy);
        // A non-zero value marks any enemy presence: unspotted enemies of 5000 leave ThreatSeen at
        // 1, while spotted ones give their strength.
        city.ThreatSeen = I16Of(seen != 0 ? seen : enemyThere ? 1 : 0);
        const int ownNear = city.OwnNear;
        const int enemyNear = city.EnemyNear;
        // An edge is recorded only when one side has over 1.5 times the other's strength and leads
        // by more than 2. Enemy 10 against own 6 gives 4, because 20 > 18 and 10 > 8; enemy 9
        // against own 6 gives 0, because 18 is not greater than 18.
        city.EnemyEdge =
            I16Of(2 * enemyNear > 3 * ownNear && enemyNear > ownNear + 2 ? enemyNear - ownNear : 0);
        city.OwnEdge =
            I16Of(2 * ownNear > 3 * enemyNear && ownNear > enemyNear + 2 ? ownNear - enemyNear : 0);
    }
}

void CorpsFacts(GameState& gs, int side) {
    for (int k = 1; k <= kCorpsCount; ++k) {
        Corps& c = gs.Corps(k);
        if (c.CorpsSide != side) continue;
        // Free starts from CorpsInUse; ShatteredNotFree later clears it for corps with stance 0.
        c.Free = c.CorpsInUse ? 1 : 0;
        int cavalry = 0;
        bool engaged = false;
        for (int i = 1; i <= kDivisionCount; ++i) {
            const Division& d = gs.Division(i);
            if (!d.DivisionInUse || d.DivisionCorps != k) continue;
            engaged = engaged || d.InContact != 0;
            if (d.UnitType == kCavalry) ++cavalry;
        }
        c.Engaged = engaged ? 1 : 0;
        c.CavalryCount = I16Of(cavalry);
    }
}

void NearestFacts(GameState& gs, int side) {
    for (int c = 1; c <= kCityCount; ++c) {
        City& city = gs.City(c);
        if (!city.InUse) continue;
        int best = 0;
        int bestDistance = kFarAway;
        for (int k = 1; k <= kCorpsCount; ++k) {
            if (!OwnCorps(gs, k, side)) continue;
            int nearest = kFarAway;
            for (int i = 1; i <= kDivisionCount; ++i) {
                const Division& d = gs.Division(i);
                // Artillery is left out, so a corps that has only artillery never becomes a city's
                // nearest corps.
                if (!d.DivisionInUse || d.DivisionCorps != k || d.UnitType == kArtillery) continue;
                nearest = std::min(nearest, Distance(DivisionHex(d), CityPos(city)));
            }
            // On equal distance the later corps wins; NearestAiCorps stays 0 when no own corps
            // qualifies.
            if (nearest < kFarAway && nearest <= bestDistance) {
                bestDistance = nearest;
                best = k;
            }
        }
        city.NearestAiCorps = I16Of(best);
    }
    for (int k = 1; k <= kCorpsCount; ++k) {
        Corps& c = gs.Corps(k);
        if (!OwnCorps(gs, k, side)) continue;
        c.ClosestCity = I16Of(ClosestCityTo(gs, CorpsHex(c)));
        const int supplyCity = CityInUse(gs, c.SupplyCity);
        // This is 1 only when the supply city is in use and the corps stands within 3 hexes of it.
        c.NearSupplyCity = supplyCity != 0 && Distance(CorpsHex(c), CityPos(gs.City(supplyCity))) <=
                                                  kNearSupplyRadius
                               ? 1
                               : 0;
    }
    for (int a = 1; a <= kArmyCount; ++a) {
        Army& army = gs.Army(a);
        if (army.ArmyInUse && army.ArmyNation == side)
            army.ClosestCity = I16Of(ClosestCityTo(gs, ArmyHqHex(army)));
    }
}

void FogAndPreviousTasks(GameState& gs, int side) {
    // Under reports only, every city's ThreatSeen is zeroed, so CitySecurity judges cities only by
    // the nearest corps.
    if (gs.Header().FogLevel == kFogReportsOnly)
        for (int c = 1; c <= kCityCount; ++c)
            gs.City(c).ThreatSeen = 0;
    for (int k = 1; k <= kCorpsCount; ++k) {
        Corps& c = gs.Corps(k);
        if (!OwnCorps(gs, k, side)) continue;
        // The current task and objective are saved before this turn's planning can overwrite them.
        c.PrevTask = c.Task;
        c.PrevObjective = c.Objective;
    }
}

void CitySecurity(Game& game, int side) {
    GameState& gs = game.state;
    for (int c = 1; c <= kCityCount; ++c) {
        City& city = gs.City(c);
        if (!city.InUse) continue;
        city.EnemySeenAt = city.EnemyHeld && city.ThreatSeen != 0 ? 1 : 0;
        if (!city.AiHeld) continue;
        // A held city is secure only if no threat is seen there and no linked enemy-held city
        // shows one. Also, when the nearest enemy corps with morale is nearer than the side's own
        // nearest, it must be over 5 hexes away. Enemy at 4 against own at 7 leaves the city
        // exposed; enemy at 6 against own at 7 leaves it secure; equal distances leave it secure.
        bool secure = city.ThreatSeen == 0;
        for (int e = 1; e <= kCityCount && secure; ++e) {
            const City& other = gs.City(e);
            if (other.InUse && other.EnemyHeld && other.ThreatSeen != 0 && Linked(game, c, e))
                secure = false;
        }
        if (secure) {
            const int enemy = NearestCorpsWithMorale(gs, OtherSide(side), CityPos(city));
            const int own = NearestCorpsWithMorale(gs, side, CityPos(city));
            if (enemy < own) secure = enemy > kSafeEnemyDistance;
        }
        city.Exposed = secure ? 0 : 1;
        city.Threatened = city.ThreatSeen != 0 ? 1 : 0;
    }
}

void SupplyLineFacts(Game& game, int side) {
    GameState& gs = game.state;
    // The influence map must be built first, because FirstHostileHex reads it while the lines are
    // checked.
    BuildInfluenceMap(game, side);
    for (int a = 1; a <= kArmyCount; ++a) {
        Army& army = gs.Army(a);
        if (!army.ArmyInUse || army.ArmyNation != side) continue;
        const int centreCity = CityInUse(gs, army.CommCentre);
        if (centreCity == 0) continue;
        const HexPos centre = CityPos(gs.City(centreCity));
        // These are reset for each army because CheckLine only sets or adds to them.
        army.LineThreatened = 0;
        army.OpsCentreUnreachable = 0;
        army.OpsCentreThreat = 0;
        army.ThreatColumn = 0;
        army.ThreatRow = 0;
        CheckLine(game, army, side, ArmyHqHex(army), centre);
        // The base's line is checked only when the headquarters reached the centre.
        if (!army.OpsCentreUnreachable)
            CheckLine(game, army, side, {army.BaseColumn, army.BaseRow}, centre);
        for (int k = 1; k <= kCorpsCount; ++k) {
            Corps& c = gs.Corps(k);
            if (!OwnCorps(gs, k, side) || c.CorpsArmy != a) continue;
            // A depot the enemy has taken is given up; the army's line (0 or 255) is no city.
            int supplyCity = SupplySourceDepot(c);
            if (supplyCity != 0 && gs.City(supplyCity).Owner != side) {
                c.SupplySource = 0;
                supplyCity = 0;
            }
            // A corps with no usable depot draws on the army's operations centre.
            if (supplyCity == 0) supplyCity = centreCity;
            const HexPos to = CityPos(gs.City(supplyCity));
            // Supply is cut if either route fails; the friendly route is tried only when the
            // own-ground route succeeded.
            RoadRouteOwnGround(game.routes, gs, CorpsHex(c), to, side);
            bool cut = !game.routes.buffer.success;
            if (!cut) {
                RoadRouteFriendly(game.routes, gs, CorpsHex(c), to, side);
                cut = !game.routes.buffer.success;
            }
            c.SupplyCut = cut ? 1 : 0;
        }
    }
}

void ShatteredNotFree(GameState& gs, int side) {
    for (int k = 1; k <= kCorpsCount; ++k) {
        Corps& c = gs.Corps(k);
        // A corps with stance 0 is counted as shattered here and in RetreatModes.
        if (OwnCorps(gs, k, side) && c.CorpsStance == 0) c.Free = 0;
    }
}

void RetreatModes(GameState& gs, int side) {
    for (int a = 1; a <= kArmyCount; ++a) {
        Army& army = gs.Army(a);
        if (!army.ArmyInUse || army.ArmyNation != side) continue;
        int n = 0;
        int shattered = 0;
        for (int k = 1; k <= kCorpsCount; ++k) {
            const Corps& c = gs.Corps(k);
            if (!OwnCorps(gs, k, side) || c.CorpsArmy != a) continue;
            ++n;
            if (c.CorpsStance == 0) ++shattered;
        }
        // An army without corps has nobody to fall back.
        const bool f = army.OpsCentreUnreachable ? true : n > 0 && 2 * shattered >= n;
        // With the line threatened, a threat at the centre also orders retreat; otherwise the
        // shattered count or an unreachable centre decides alone.
        army.RetreatMode = (army.LineThreatened ? (army.OpsCentreThreat != 0 || f) : f) ? 1 : 0;
    }
}

void ComputeBaseFacts(Game& game, int side) {
    GameState& gs = game.state;
    ClearWorkingFields(gs, side);
    OwnershipFlags(gs, side);
    StrengthFacts(gs, side);
    CorpsFacts(gs, side);
    NearestFacts(gs, side);
    FogAndPreviousTasks(gs, side);
    CitySecurity(game, side);
    SupplyLineFacts(game, side);
    ShatteredNotFree(gs, side);
    RetreatModes(gs, side);
}

}  // namespace corvel

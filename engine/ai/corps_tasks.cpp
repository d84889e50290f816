/*
 * Gives the computer side's corps their tasks and turns those tasks into orders. The steps share
 * the Free, Task, Objective and Supports fields on Corps and the four value fields on City.
 * ResetTasks clears the tasks, then army-level steps choose defend targets, rear cities and
 * fallbacks. NearestFreeCorps and AssignTasks hand out cities from the highest value down, and
 * ComputeStrengthNeeded and AssignSupport add supporting corps where strength falls short.
 * IssueOrders composes each task into a corps order and sends it the way a player's order is sent.
 */
#include "engine/ai/corps_tasks.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/ai/opponent_common.h"
#include "engine/command/compose_orders.h"
#include "engine/command/order_codes.h"
#include "engine/command/send_orders.h"
#include "engine/movement/route_operations.h"
#include "engine/state/forces.h"

namespace corvel {

using namespace opponent;

namespace {

constexpr int kDefendReach = 10;  // an army defends only a city one of its corps stands near
// DefendArmyTarget widens its search ring by ring, from radius 2 up to this radius.
constexpr int kLastDefendRadius = 6;
// A candidate is picked only when its route or distance is below this value, so anything 100 or
// farther never gets a task this way.
constexpr int kNoShorterThan = 100;
// In IssueOrders an idle corps supports only a corps fewer than 100 hexes away.
constexpr int kSupportReach = 100;

bool IsFree(const Corps& c) {
    return c.Free == 1;
}

// Gives 0 when the corps's army is not in use.
int ArmyOf(const GameState& gs, const Corps& c) {
    return ArmyInUse(gs, c.CorpsArmy);
}

bool InRetreat(const GameState& gs, const Corps& c) {
    const int army = ArmyOf(gs, c);
    return army != 0 && gs.Army(army).RetreatMode != 0;
}

// Index 0 is hold, 1 front, 2 defend, and any other index attack.
int Value(const City& city, int which) {
    switch (which) {
        case 0:
            return city.HoldValue;
        case 1:
            return city.FrontValue;
        case 2:
            return city.DefendValue;
        default:
            return city.AttackValue;
    }
}

bool AnyValueIs(const City& city, int v) {
    for (int which = 0; which < 4; ++which)
        if (Value(city, which) == v) return true;
    return false;
}

}  // namespace

// Picks a plan at random when none is set. Each own corps loses its task, objective and supported
// corps, but keeps the Free flag computed by the base facts.
void ResetTasks(Game& game, int side) {
    GameState& gs = game.state;
    if (gs.Side(side).OpponentPlan == 0) gs.Side(side).OpponentPlan = I16Of(game.random.R(3) + 1);
    for (int k = 1; k <= kCorpsCount; ++k) {
        Corps& c = gs.Corps(k);
        if (!OwnCorps(gs, k, side)) continue;
        c.Task = kTaskNone;
        c.Objective = 0;
        c.Supports = 0;
        const int army = ArmyOf(gs, c);
        // A supply-cut corps is taken out of the free pool and sent back to its army's comm
        // centre; with no comm centre in use it just stays without a task.
        if (c.SupplyCut && army != 0 && CityInUse(gs, gs.Army(army).CommCentre) != 0) {
            c.Free = 0;
            c.Task = kTaskFallBack;
            c.Objective = gs.Army(army).CommCentre;
        }
    }
}

// For each own army, DefendTarget becomes the city in use with the highest ThreatSeen that is
// valued for defence or attack, stands within reach of one of the army's corps, and whose threat
// is smaller than the strength of all the army's free corps. If no city qualifies, the old target
// is left as it was.
void ChooseDefendTarget(Game& game, int side) {
    GameState& gs = game.state;
    for (int a = 1; a <= kArmyCount; ++a) {
        Army& army = gs.Army(a);
        if (!army.ArmyInUse || army.ArmyNation != side) continue;
        int best = 0;
        for (int c = 1; c <= kCityCount; ++c) {
            const City& city = gs.City(c);
            // Only a strictly larger threat can replace the current choice, so cities with no
            // threat are never taken and the earlier of two equal threats wins.
            if (!city.InUse || city.ThreatSeen <= best) continue;
            if (city.DefendValue == 0 && city.AttackValue == 0) continue;
            bool near = false;
            for (int k = 1; k <= kCorpsCount && !near; ++k) {
                const Corps& corps = gs.Corps(k);
                near = corps.CorpsInUse && corps.CorpsArmy == a &&
                       Distance(CityPos(city), CorpsHex(corps)) < kDefendReach;
            }
            if (!near) continue;
            // The strength counts every free corps of the army wherever it stands. For example,
            // with cities threatened at 8 and then 12 and a free strength of 10, the city at 8 is
            // kept.
            int strength = 0;
            for (int k = 1; k <= kCorpsCount; ++k) {
                const Corps& corps = gs.Corps(k);
                if (corps.CorpsInUse && corps.CorpsArmy == a && IsFree(corps))
                    strength += CorpsDivisionStrength(gs, k);
            }
            if (city.ThreatSeen < strength) {
                army.DefendTarget = I16Of(c);
                best = city.ThreatSeen;
            }
        }
    }
}

// Rescales each city's FrontValue for each own army and sets the army's RearCity to the city with
// the highest result. For example, front 20 with the base 15 hexes away gives 20 + 7 = 27, and
// with the HQ 10 away gives (27 + 2) / 3 = 9. When the army is retreating, its defend target
// becomes that rear city and each own corps of the side is sent back to it.
void AnchorValues(Game& game, int side) {
    GameState& gs = game.state;
    for (int a = 1; a <= kArmyCount; ++a) {
        Army& army = gs.Army(a);
        if (!army.ArmyInUse || army.ArmyNation != side) continue;
        int best = 0;
        int rear = 0;
        for (int c = 1; c <= kCityCount; ++c) {
            City& city = gs.City(c);
            if (city.FrontValue == 0) continue;
            int value = city.FrontValue;
            const int d1 = Distance(CityPos(city), {army.BaseColumn, army.BaseRow});
            // The base bonus applies only while the base is under 50 hexes away, and is worth 10
            // less one for every 5 hexes.
            if (d1 / 5 < 10) value += 10 - d1 / 5;
            const int d2 = Distance(CityPos(city), ArmyHqHex(army));
            // The rescaled value replaces FrontValue; AssignTasks and RetreatCityFor later read
            // this new value.
            city.FrontValue = I16Of((value + d2 / 5) / 3);
            if (city.FrontValue > best) {
                best = city.FrontValue;
                rear = c;
            }
        }
        army.RearCity = I16Of(rear);
        // An army not in retreat keeps the DefendTarget that ChooseDefendTarget gave it.
        if (!army.RetreatMode) continue;
        army.DefendTarget = army.RearCity;
        if (rear == 0) continue;
        for (int k = 1; k <= kCorpsCount; ++k) {
            Corps& corps = gs.Corps(k);
            if (!OwnCorps(gs, k, side)) continue;
            corps.Objective = I16Of(rear);
            corps.Task = kTaskFallBack;
        }
    }
}

void DefendArmyTarget(Game& game, int side) {
    GameState& gs = game.state;
    for (int a = 1; a <= kArmyCount; ++a) {
        const Army& army = gs.Army(a);
        if (!army.ArmyInUse || army.ArmyNation != side) continue;
        const int target = CityInUse(gs, army.DefendTarget);
        if (target == 0) continue;
        const HexPos at = CityPos(gs.City(target));
        // The army aims for a quarter more than the threat; for example, a threat of 8 gives 10
        // and a threat of 3 gives 3.
        int need = gs.City(target).ThreatSeen * 5 / 4;
        // Rings grow from radius 2 to 6 and stop as soon as the need is met. Engaged, supply-cut
        // and stance-0 corps are never drawn.
        for (int r = 2; r <= kLastDefendRadius && need != 0; ++r)
            for (int k = 1; k <= kCorpsCount && need != 0; ++k) {
                Corps& c = gs.Corps(k);
                if (!OwnCorps(gs, k, side) || c.CorpsArmy != a || c.Engaged || c.SupplyCut ||
                    c.CorpsStance == 0 || Distance(CorpsHex(c), at) > r)
                    continue;
                c.Free = 0;
                c.Objective = I16Of(target);
                c.Task = kTaskDefendArmyTarget;
                need = std::max(0, need - CorpsDivisionStrength(gs, k));
            }
        // When even radius 6 cannot meet the need, each of the army's corps aimed at the target is
        // released, so no under-strength defence is attempted.
        if (need == 0) continue;
        for (int k = 1; k <= kCorpsCount; ++k) {
            Corps& c = gs.Corps(k);
            if (!OwnCorps(gs, k, side) || c.CorpsArmy != a || c.Objective != target) continue;
            c.Free = 1;
            c.Objective = 0;
            c.Task = kTaskNone;
        }
    }
}

// For each city in use, NearestAiCorps becomes the corps of the closest non-artillery division
// belonging to a free own corps, with ties going to the higher corps number. If there is none, it
// falls back to the highest-numbered free own corps whose previous objective was this city, and
// otherwise to 0.
void NearestFreeCorps(Game& game, int side) {
    GameState& gs = game.state;
    for (int c = 1; c <= kCityCount; ++c) {
        City& city = gs.City(c);
        if (!city.InUse) continue;
        int best = 0;
        int bestDistance = 0;
        for (int i = 1; i <= kDivisionCount; ++i) {
            const Division& d = gs.Division(i);
            if (!d.DivisionInUse || d.UnitType == kArtillery) continue;
            const int k = d.DivisionCorps;
            if (k == 0 || !OwnCorps(gs, k, side) || !IsFree(gs.Corps(k))) continue;
            const int distance = Distance(DivisionHex(d), CityPos(city));
            // On equal distance the later corps.
            if (best == 0 || distance < bestDistance || (distance == bestDistance && k > best)) {
                best = k;
                bestDistance = distance;
            }
        }
        if (best == 0)
            for (int k = kCorpsCount; k >= 1 && best == 0; --k) {
                const Corps& corps = gs.Corps(k);
                if (OwnCorps(gs, k, side) && IsFree(corps) && corps.PrevObjective == c) best = k;
            }
        city.NearestAiCorps = I16Of(best);
    }
}

namespace {

// The task rules for corps x taking city c at value v; `need` is what is still missing there.
void ApplyTaskRules(GameState& gs, int x, int c, int v, int& need, bool clearing) {
    City& city = gs.City(c);
    Corps& corps = gs.Corps(x);
    if (city.HoldValue == v) {
        corps.Task = kTaskHold;
        need = 0;
        if (clearing) city.HoldValue = city.DefendValue = city.FrontValue = 0;
    } else if (city.FrontValue == v) {
        if (corps.CorpsStance < 2) corps.Task = kTaskFallBack;
        need = 0;
        if (clearing) city.FrontValue = 0;
    } else if (city.DefendValue == v) {
        corps.Task = kTaskDefend;
        need = std::max(0, need - CorpsDivisionStrength(gs, x));
        if (clearing && need == 0) city.HoldValue = city.DefendValue = city.FrontValue = 0;
    } else if (city.AttackValue == v) {
        corps.Task = kTaskAttack;
        need = std::max(0, need - CorpsDivisionStrength(gs, x));
    }
}

}  // namespace

// Walks the distinct positive values from highest to lowest, and for each city carrying that value
// first offers the city to its nearest free corps. It then keeps adding the own free, unassigned
// corps with the shortest road until the need is met or no candidate is left. A taken corps gets
// an objective, so it drops out of later searches and each search ends.
void AssignTasks(Game& game, int side) {
    GameState& gs = game.state;
    // Values are only ever cleared while tasks are handed out, so the values present now are
    // every value the descent from the largest to 1 can meet.
    std::vector<int> values;
    for (int c = 1; c <= kCityCount; ++c)
        for (int which = 0; which < 4; ++which) {
            const int v = Value(gs.City(c), which);
            if (v > 0) values.push_back(v);
        }
    std::sort(values.begin(), values.end(), std::greater<>());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    // Road lengths from each corps HQ to each city, asked at most once this turn (0: not yet).
    std::array<std::array<int, kCityCount + 1>, kCorpsCount + 1> lengths{};
    auto routeLength = [&](int k, int c) {
        int& length = lengths[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)];
        if (length == 0) {
            TerrainRouteGeneral(game.routes, gs, CorpsHex(gs.Corps(k)), CityPos(gs.City(c)), side);
            // A failed search puts the corps out of the running.
            length = game.routes.buffer.success ? game.routes.buffer.length : -1;
        }
        return length;
    };
    for (const int v : values)
        for (int c = 1; c <= kCityCount; ++c) {
            City& city = gs.City(c);
            if (!city.InUse || !AnyValueIs(city, v)) continue;
            // Need is at least 1, so a city with no threat still draws one corps. For example, a
            // defend task with strength 5 against need 1 leaves 0.
            int need = std::max<int>(1, city.ThreatSeen);
            const int k = CorpsInUse(gs, city.NearestAiCorps);
            if (k != 0) {
                Corps& corps = gs.Corps(k);
                // The AiCorps flag is checked only for this nearest corps, not for the corps found
                // in the search below.
                if (IsFree(corps) && corps.AiCorps && corps.Task == kTaskNone &&
                    (corps.Objective == 0 || corps.Objective == c)) {
                    corps.Free = 0;
                    corps.Objective = I16Of(c);
                    ApplyTaskRules(gs, k, c, v, need, true);
                }
            }
            while (need != 0) {
                int best = kNoShorterThan;
                int taken = 0;
                for (int j = 1; j <= kCorpsCount; ++j) {
                    const Corps& corps = gs.Corps(j);
                    if (!OwnCorps(gs, j, side) || !IsFree(corps) || corps.Objective != 0 ||
                        corps.Task != kTaskNone)
                        continue;
                    // Corps of a retreating army go only to front values, while other corps never
                    // do. Any corps at half its stress limit or more is kept from attacks.
                    if (InRetreat(gs, corps)) {
                        if (city.FrontValue != v) continue;
                    } else {
                        if (city.FrontValue == v) continue;
                        if (city.AttackValue == v && corps.Stress >= corps.StressLimit / 2)
                            continue;
                    }
                    const int length = routeLength(j, c);
                    if (length < 0) continue;
                    if (length < best) {
                        best = length;
                        taken = j;
                    }
                }
                if (taken == 0) break;
                Corps& corps = gs.Corps(taken);
                corps.Free = 0;
                corps.Objective = I16Of(c);
                ApplyTaskRules(gs, taken, c, v, need, false);
            }
        }
}

// StrengthNeeded is the objective's threat less the summed arms of all own corps aimed at it, this
// corps included, and never goes below 0. For example, a threat of 30 with corps of 12 and 10
// gives 8, the same value for each of them. A corps without an objective, or whose objective has
// no threat, gets 0.
void ComputeStrengthNeeded(Game& game, int side) {
    GameState& gs = game.state;
    for (int i = 1; i <= kCorpsCount; ++i) {
        Corps& c = gs.Corps(i);
        if (!OwnCorps(gs, i, side)) continue;
        c.StrengthNeeded = 0;
        const int objective = CityInUse(gs, c.Objective);
        if (objective == 0) continue;
        int needed = gs.City(objective).ThreatSeen;
        if (needed == 0) continue;
        for (int j = 1; j <= kCorpsCount; ++j) {
            const Corps& other = gs.Corps(j);
            if (!OwnCorps(gs, j, side) || other.Objective != objective) continue;
            const int sum =
                other.InfantryStrength + other.CavalryStrength + other.ArtilleryStrength;
            needed = sum > needed ? 0 : needed - sum;
        }
        c.StrengthNeeded = I16Of(needed);
    }
}

// Each own committed corps with a stance that is short of StrengthNeeded, or engaged, draws
// supporters. Each supporter is the nearest fit free corps that is closer to this corps than to
// any enemy division. Because the loop tests only after taking one, an engaged corps already
// strong enough still gets one supporter. The loop repeats while the strength stays at or below
// the need.
void AssignSupport(Game& game, int side) {
    GameState& gs = game.state;
    for (int i = 1; i <= kCorpsCount; ++i) {
        Corps& c = gs.Corps(i);
        if (!OwnCorps(gs, i, side) || c.Task == kTaskSupport || c.CorpsStance == 0 || IsFree(c))
            continue;
        int strength = CorpsDivisionStrength(gs, i);
        if (strength >= c.StrengthNeeded && !c.Engaged) continue;
        do {
            int best = kNoShorterThan;
            int taken = 0;
            for (int j = 1; j <= kCorpsCount; ++j) {
                const Corps& other = gs.Corps(j);
                if (j == i || !OwnCorps(gs, j, side) || !IsFree(other) || other.CorpsStance == 0 ||
                    other.Stress >= other.StressLimit / 2 || other.SupplyStock <= 5 ||
                    other.Engaged)
                    continue;
                const int g = Distance(CorpsHex(other), CorpsHex(c));
                if (g >= NearestEnemyDivision(gs, side, CorpsHex(other))) continue;
                if (g < best) {
                    best = g;
                    taken = j;
                }
            }
            if (taken == 0) break;
            Corps& supporter = gs.Corps(taken);
            // Marking the supporter not free keeps it from being chosen again.
            supporter.Free = 0;
            supporter.Task = kTaskSupport;
            supporter.Supports = I16Of(i);
            supporter.Objective = c.Objective;
            strength += CorpsDivisionStrength(gs, taken);
        } while (strength <= c.StrengthNeeded);
    }
}

namespace {

// The city that the corps's divisions fall back on: the safest, best stocked anchor in reach.
int RetreatCityFor(const GameState& gs, const Corps& corps) {
    int best = 0;
    int retreat = 0;
    for (int c = 1; c <= kCityCount; ++c) {
        const City& city = gs.City(c);
        if (!city.InUse || city.Owner != corps.CorpsSide || city.ThreatSeen != 0 ||
            city.FrontValue == 0)
            continue;
        const int d = Distance(CorpsHex(corps), CityPos(city));
        const int e = d / 2 >= 12 ? d / 4 : d / 2;
        const int score = city.Stock / 5 + city.FrontValue + e + (city.HospitalLevel != 0 ? 25 : 0);
        if (score > best) {
            best = score;
            retreat = c;
        }
    }
    return retreat;
}

struct TaskOrder {
    int stance = 0;
    int urgency = 0;
    int toTheGuns = 0;
    HexPos objective{};
    int retreatCity = 0;
};

std::optional<HexPos> CityHexOf(const GameState& gs, int city) {
    return CityHex(gs, city);
}

// The order a task gives, with its random urgency; nothing for a task without an order or an
// objective that names no place (a march to nowhere would erase the corps's objective).
std::optional<TaskOrder> OrderFor(Game& game, int corps, int r) {
    GameState& gs = game.state;
    const Corps& c = gs.Corps(corps);
    const int army = ArmyOf(gs, c);
    TaskOrder order;
    order.retreatCity = r;
    order.toTheGuns = 1;
    std::optional<HexPos> hex;
    switch (c.Task) {
        case kTaskFallBack: {
            const int rear = army != 0 ? gs.Army(army).RearCity.Get() : 0;
            hex = CityHexOf(gs, rear);
            if (!hex) return std::nullopt;
            order.stance = kCorpsEngage;
            order.urgency = game.random.R(6) + 3;
            order.toTheGuns = 0;
            order.retreatCity = rear;
            break;
        }
        case kTaskHold:
            hex = CityHexOf(gs, c.Objective);
            if (!hex) return std::nullopt;
            order.stance = kCorpsDefend;
            order.urgency = game.random.R(3) + 1;
            break;
        case kTaskDefend:
            hex = CityHexOf(gs, c.Objective);
            if (!hex) return std::nullopt;
            order.stance = kCorpsDefend;
            order.urgency = game.random.R(3) + 2;
            break;
        case kTaskDefendArmyTarget:
        case kTaskAttack:
            hex = CityHexOf(gs, c.Objective);
            if (!hex) return std::nullopt;
            order.stance = kCorpsEngage;
            order.urgency = game.random.R(3) + 2;
            break;
        case kTaskSupport: {
            const int supported = CorpsInUse(gs, c.Supports);
            if (supported == 0) return std::nullopt;
            hex = CorpsHex(gs.Corps(supported));
            if (!IsHex(*hex)) return std::nullopt;
            order.stance = kCorpsEngage;
            order.urgency = game.random.R(4) + 4;
            break;
        }
        default:
            return std::nullopt;
    }
    order.objective = *hex;
    return order;
}

}  // namespace

// For each own corps, works out rest and a retreat city, and attaches an idle free corps to
// support the nearest corps of its army that has a defend or attack task. It then composes the
// task's order and sends it. The random draws happen for every own corps, even those that end up
// with no order.
void IssueOrders(Game& game, int side) {
    GameState& gs = game.state;
    for (int i = 1; i <= kCorpsCount; ++i) {
        Corps& c = gs.Corps(i);
        if (!OwnCorps(gs, i, side)) continue;
        const int first = game.random.R(6);
        // A rest day is ordered when 10 plus two draws falls below the sum of a third of stress,
        // fatigue and stragglers. For example, stress 30, fatigue 8 and stragglers 5 give 23, and
        // draws of 3 and 4 give 17, so the corps rests.
        const bool rest =
            first + game.random.R(6) + 10 < c.Stress / 3 + c.CorpsFatigue + c.CorpsStragglers;
        const int r = RetreatCityFor(gs, c);
        if (IsFree(c) && c.Task == kTaskNone) {
            int best = kSupportReach;
            int supported = 0;
            for (int j = 1; j <= kCorpsCount; ++j) {
                const Corps& other = gs.Corps(j);
                if (j == i || !OwnCorps(gs, j, side) || other.CorpsArmy != c.CorpsArmy) continue;
                if (other.Task != kTaskDefend && other.Task != kTaskAttack) continue;
                const int d = Distance(CorpsHex(c), CorpsHex(other));
                if (d < best) {
                    best = d;
                    supported = j;
                }
            }
            if (supported != 0) {
                c.Free = 0;
                c.Task = kTaskSupport;
                c.Supports = I16Of(supported);
                // A supporter's objective becomes the supported corps's closest city.
                c.Objective = gs.Corps(supported).ClosestCity;
            }
        }
        if (ArmyOf(gs, c) == 0) continue;
        const std::optional<TaskOrder> order = OrderFor(game, i, r);
        if (!order) continue;
        // Composed as a player composes a corps order, and sent the same way.
        ClearComposedCorpsOrder(game, i);
        c.NewStance = I16Of(order->stance);
        c.NewMarchUrgency = I16Of(order->urgency);
        c.NewObjectiveColumn = static_cast<U8>(order->objective.column);
        c.NewObjectiveRow = static_cast<U8>(order->objective.row);
        c.RestDayOrdered = rest ? 1 : 0;
        c.ToTheGunsOrdered = static_cast<U8>(order->toTheGuns);
        c.NewRetreatCity = I16Of(order->retreatCity);
        const int messenger = SendCorpsOrders(game, i, false);
        // Clearing again after sending leaves no composed fields behind for the next corps or for
        // a player.
        ClearComposedCorpsOrder(game, i);
        if (messenger == 0) continue;  // every messenger is on the road: no order this turn
        // Only an order actually sent sets CorpsDissolved on the corps.
        c.CorpsDissolved = 1;
    }
}

}  // namespace corvel

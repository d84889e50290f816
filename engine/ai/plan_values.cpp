/*
 * Fills the per-city values the computer side acts on and keeps its plan choice up to date.
 * MarkPlanEntries refreshes which plan entries the side holds. UpdatePlan picks or switches the
 * plan in OpponentPlan, sets OpponentPosture and credits the plan that led to a gain. The value
 * functions reset and refill HoldValue, FrontValue, AttackValue and DefendValue from the plan in
 * force, and ApplyPosture scales what they wrote. Every value is stored as its low 16 bits, and
 * all draws share game.random, so their order shapes the result.
 */
#include "engine/ai/plan_values.h"

#include <cstdlib>

#include "engine/ai/city_links.h"
#include "engine/ai/opponent_common.h"
#include "engine/ai/plan_entries.h"
#include "engine/movement/route_operations.h"
#include "engine/state/forces.h"
#include "engine/supply/supply_source.h"

namespace corvel {

using namespace opponent;

namespace {

constexpr int kHoldAvoidThreat = 20;
constexpr int kAttackAvoidThreat = 60;
constexpr int kFrenchDefendHalveThreat = 250;
constexpr int kCoalitionDefendAvoidThreat = 50;
constexpr int kLeastAttackValue = 5;
constexpr int kVienna = 47;
constexpr int kNearestEnemyCap = 50;
constexpr int kNoEnemyDistance = 100;
constexpr int kRaidReach = 100;
constexpr int kRaidNoRoute = 101;

int PlanInForce(const GameState& gs, int side) {
    return gs.Side(side).OpponentPlan;
}

// The distance from the hex to the nearest enemy division in use, as "not of `side`".
int NearestEnemy(const GameState& gs, int side, HexPos at, int none) {
    // Starts at `none`, so with no enemy division in use the result is `none`, and no distance
    // above `none` is ever returned.
    int best = none;
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        if (!d.DivisionInUse || d.DivisionSide == side) continue;
        best = std::min(best, Distance(DivisionHex(d), at));
    }
    return best;
}

// The values are 16-bit: each sum is stored as its low 16 bits.
void Set(I16& field, int value) {
    field = I16Of(value);
}

}  // namespace

void MarkPlanEntries(Game& game, int side) {
    const GameState& gs = game.state;
    for (int p = 1; p <= kPlanCount; ++p) {
        PlanRecord plan = ReadPlan(game, side, p);
        for (PlanEntry& entry : plan.Entries) {
            if (entry.EntryCity == 0) continue;
            entry.EntryHeld = gs.City(entry.EntryCity).Owner == side ? 1 : 0;
        }
        WritePlan(game, side, p, plan);
    }
}

void UpdatePlan(Game& game, int side) {
    GameState& gs = game.state;
    SideRecord& record = gs.Side(side);
    const int vp = gs.Ledger().VictoryPoints;
    // Each plan allowed in the current scenario scores R(20) + PlanScore + 1, and the highest
    // wins; a tie keeps the earlier plan. If no score beats 0, OpponentPlan stays 0. For example,
    // PlanScore 3 with a draw of 5 scores 9.
    if (record.OpponentPlan == 0) {
        int best = 0;
        int chosen = 0;
        for (int p = 1; p <= kPlanCount; ++p) {
            const PlanRecord plan = ReadPlan(game, side, p);
            if (!plan.Allowed(gs.Header().ScenarioNumber)) continue;
            const int score = game.random.R(20) + plan.PlanScore + 1;
            if (score > best) {
                best = score;
                chosen = p;
            }
        }
        if (chosen != 0) {
            record.OpponentPlan = I16Of(chosen);
            PlanRecord plan = ReadPlan(game, side, chosen);
            plan.PlanDays = 0;
            plan.VpAtStart = vp;
            WritePlan(game, side, chosen, plan);
        }
    }
    const int p = record.OpponentPlan;
    PlanRecord plan = ReadPlan(game, side, p);
    // The last entry that counts sets the posture: an unheld city to take makes it offensive, and
    // a held city to hold makes it defensive.
    record.OpponentPosture = kPostureNeutral;
    plan.SwitchDue = 0;
    bool counted = false;
    for (const PlanEntry& entry : plan.Entries) {
        if (entry.EntryCity == 0) continue;
        if (entry.EntryTarget == 1 && entry.EntryHeld == 0) {
            record.OpponentPosture = kPostureOffensive;
            counted = true;
        } else if (entry.EntryTarget == 0 && entry.EntryHeld == 1) {
            record.OpponentPosture = kPostureDefensive;
            counted = true;
        }
    }
    // A switch is due when no entry counted or the side's Confidence is at or below the plan's
    // ConfidenceFloor.
    if (!counted || plan.ConfidenceFloor >= record.Confidence) plan.SwitchDue = 1;
    // With every line of its own cut, the side attacks or stands by the plan's temper.
    bool allCut = false;
    // allCut ends true only if the side has at least one army in use and each has
    // OpsCentreUnreachable set; the first reachable army stops the loop.
    for (int a = 1; a <= kArmyCount; ++a) {
        const Army& army = gs.Army(a);
        if (!army.ArmyInUse || army.ArmyNation != side) continue;
        allCut = army.OpsCentreUnreachable != 0;
        if (!allCut) break;
    }
    if (allCut)
        record.OpponentPosture =
            plan.DefendBonus < plan.LinkBonus ? kPostureOffensive : kPostureNeutral;
    WritePlan(game, side, p, plan);

    // With no plan in force, the empty plan counts no entry, so SwitchDue is 1; the p == 0 test
    // stops that from switching.
    if (p == 0 || !plan.SwitchDue) return;
    int best = 0;
    int taken = -1;
    // Each filled slot scores SlotBase plus R(ItemValue) for each item whose ItemHeld matches
    // current ownership. The best score above 0 wins, and a tie goes to the earlier slot. For
    // example, base 2 with draws of 3 and 4 scores 9.
    for (int k = 0; k < kPlanSlots; ++k) {
        const SwitchSlot& slot = plan.Slots[static_cast<std::size_t>(k)];
        if (slot.NextPlan == 0) continue;
        int score = slot.SlotBase;
        for (const SlotItem& item : slot.Items) {
            if (item.ItemCity == 0) continue;
            const bool held = gs.City(item.ItemCity).Owner == side;
            if ((item.ItemHeld == 1) == held) score += game.random.R(item.ItemValue);
        }
        if (score > best) {
            best = score;
            taken = k;
        }
    }
    if (taken < 0) return;
    const int next = plan.Slots[static_cast<std::size_t>(taken)].NextPlan;
    if (next < 1 || next > kPlanCount) return;
    plan.VpAtSwitch = vp;
    // Side 1 gains when victory points rose during the plan, and side 2 when they fell.
    const bool gained =
        side == 1 ? plan.VpAtSwitch > plan.VpAtStart : plan.VpAtSwitch < plan.VpAtStart;
    const int q = plan.PreviousPlan;
    // Written before q and next are read, so that if either is plan p, the read sees VpAtSwitch
    // and SwitchDue instead of overwriting them.
    WritePlan(game, side, p, plan);
    // Each slot of the previous plan pointing to p gains R(swing). For example, VpAtStart 10 and
    // VpAtSwitch 16 give a swing of 6.
    if (gained && q != 0) {
        PlanRecord previous = ReadPlan(game, side, q);
        const int swing = std::abs(plan.VpAtSwitch - plan.VpAtStart);
        for (SwitchSlot& slot : previous.Slots)
            if (slot.NextPlan == p) slot.SlotWeight += game.random.R(swing);
        WritePlan(game, side, q, previous);
    }
    record.OpponentPlan = I16Of(next);
    PlanRecord taken_plan = ReadPlan(game, side, next);
    taken_plan.PlanDays = 0;
    taken_plan.VpAtStart = vp;
    taken_plan.PreviousPlan = I16Of(p);
    WritePlan(game, side, next, taken_plan);
}

void HoldValues(Game& game, int side) {
    GameState& gs = game.state;
    const PlanRecord plan = ReadPlan(game, side, PlanInForce(gs, side));
    const int posture = gs.Side(side).OpponentPosture;
    for (int c = 1; c <= kCityCount; ++c) {
        City& city = gs.City(c);
        city.HoldValue = 0;
        if (!city.InUse || !city.AiHeld) continue;
        const int victory = city.VictoryValue;
        // A city with a victory value gets R(HoldBonus + 5 × victory + HospitalLevel) when the
        // posture is no greater than defensive, or when the posture is offensive and the city is
        // exposed.
        if ((posture <= kPostureDefensive && victory != 0) ||
            (posture == kPostureOffensive && victory != 0 && city.Exposed))
            Set(city.HoldValue, game.random.R(plan.HoldBonus + 5 * victory + city.HospitalLevel));
        // An exposed city then takes R(Stock/5 + HoldBonus + 5 × victory) instead, unless that
        // draw is 0. For example, Stock 50, HoldBonus 3 and victory 2 draw from R(23).
        if (city.Exposed) {
            const int x = game.random.R(city.Stock / 5 + plan.HoldBonus + 5 * victory);
            if (x != 0) Set(city.HoldValue, x);
        }
    }
    for (const PlanEntry& entry : plan.Entries) {
        if (entry.EntryCity == 0 || entry.EntryHeld != 1) continue;
        City& city = gs.City(entry.EntryCity);
        if (city.AiHeld) Set(city.HoldValue, city.HoldValue + game.random.R(plan.HoldBonus));
    }
    // AvoidThreatened zeroes cities with ThreatSeen above 20. Side 1 then halves every value, and
    // side 2 zeroes all of them unless KeepHoldValues is set.
    for (int c = 1; c <= kCityCount; ++c) {
        City& city = gs.City(c);
        if (plan.AvoidThreatened && city.ThreatSeen > kHoldAvoidThreat) city.HoldValue = 0;
        if (side == 1)
            Set(city.HoldValue, city.HoldValue / 2);
        else if (!plan.KeepHoldValues)
            city.HoldValue = 0;
    }
}

void FrontValues(Game& game, int side) {
    GameState& gs = game.state;
    for (int c = 1; c <= kCityCount; ++c) {
        City& city = gs.City(c);
        city.FrontValue = 0;
        if (!city.InUse || !city.AiHeld || city.Exposed) continue;
        const int a = NearestEnemy(gs, side, CityPos(city), kNoEnemyDistance);
        // b is the distance in tens, rounded up from a units digit of 4: 13 gives 1, and 27 gives
        // 3 and a value of VictoryValue + 7. A distance below 4, or of 94 or more, gives 0.
        const int b = a % 10 != 0 ? (a + 6) / 10 : a / 10;
        Set(city.FrontValue, b >= 1 && b <= 9 ? city.VictoryValue + 10 - b : 0);
    }
}

void AttackValues(Game& game, int side) {
    GameState& gs = game.state;
    const PlanRecord plan = ReadPlan(game, side, PlanInForce(gs, side));
    for (int c = 1; c <= kCityCount; ++c) {
        City& city = gs.City(c);
        city.AttackValue = 0;
        if (!city.InUse || !city.EnemyHeld) continue;
        bool linked = false;
        for (int o = 1; o <= kCityCount && !linked; ++o)
            linked = gs.City(o).InUse && gs.City(o).AiHeld && Linked(game, o, c);
        bool entry = false;
        int value = 0;
        for (const PlanEntry& e : plan.Entries) {
            if (e.EntryCity != c || e.EntryTarget != 1 || city.Owner == side) continue;
            // Side 1 sums the values of several target entries for the same city, while side 2
            // keeps the last one's.
            value = side == 1 ? value + e.EntryValue : e.EntryValue;
            entry = true;
        }
        if (!linked && !entry) continue;
        const int threat = city.ThreatSeen;
        if (linked) value += plan.LinkBonus + city.VictoryValue + city.HospitalLevel + threat / 2;
        if (entry) {
            value += plan.LinkBonus + city.VictoryValue;
            if (side == 1 || plan.ThreatAttackBonus) value += threat / 3;
        }
        value = I16Of(value);
        // Without FullAttack, a threatened city keeps a quarter of its 16-bit value read as
        // unsigned; for example, 40 becomes 10.
        if (!plan.FullAttack && threat > 0) value = static_cast<std::uint16_t>(value) / 4;
        Set(city.AttackValue, value);
    }
    for (int c = 1; c <= kCityCount; ++c) {
        City& city = gs.City(c);
        if (side == 2) {
            if (plan.RandomAttackBonus && city.Owner != side && city.ThreatSeen == 0 &&
                city.AttackValue != 0)
                Set(city.AttackValue, city.AttackValue + game.random.R(plan.LinkBonus));
            if (plan.AvoidThreatened && city.ThreatSeen > kAttackAvoidThreat) city.AttackValue = 0;
        }
        // For both sides, own cities and values under 5 (read as unsigned 16-bit) are cleared.
        if (city.Owner == side ||
            static_cast<std::uint16_t>(city.AttackValue.Get()) < kLeastAttackValue)
            city.AttackValue = 0;
    }
}

// Four stages run in a different order per side. Side 1 scales by losses before the plan entries
// apply, so entry values escape that scaling. Side 2 scales last, after its threat and Vienna
// filters.
void DefendValues(Game& game, int side) {
    GameState& gs = game.state;
    const PlanRecord plan = ReadPlan(game, side, PlanInForce(gs, side));
    auto base = [&] {
        for (int c = 1; c <= kCityCount; ++c) {
            City& city = gs.City(c);
            city.DefendValue = 0;
            if (!city.InUse || !city.AiHeld) continue;
            const int d =
                std::min(kNearestEnemyCap, NearestEnemy(gs, side, CityPos(city), kNearestEnemyCap));
            // d is capped at 50, so r runs from 1 to 51 and grows as the enemy nears; for example,
            // d = 11 gives r = 40.
            const int r = 51 - d;
            const int common = city.ThreatSeen / 5 + plan.DefendBonus + 5 * city.VictoryValue;
            if (city.Threatened) {
                // Each draw is taken in its own statement, so the draws happen in a fixed order
                // that argument evaluation would not guarantee.
                const int first = game.random.R(r);
                Set(city.DefendValue, common + first + game.random.R(r));
            }
            // Only when the threatened branch left 0 does an exposed city with stock over 50, a
            // victory value over 1 or a hospital get a value, with HospitalLevel added.
            if (city.DefendValue == 0 && city.Exposed &&
                (city.Stock > 50 || city.VictoryValue > 1 || city.HospitalLevel != 0)) {
                const int first = game.random.R(r);
                Set(city.DefendValue, common + city.HospitalLevel + first + game.random.R(r));
            }
        }
    };
    auto entries = [&] {
        for (const PlanEntry& entry : plan.Entries) {
            if (entry.EntryCity == 0) continue;
            City& city = gs.City(entry.EntryCity);
            const int d =
                std::min(kNearestEnemyCap, NearestEnemy(gs, side, CityPos(city), kNearestEnemyCap));
            // A held city to hold within distance 10 of an enemy is overwritten with
            // R(DefendBonus) plus two draws of R(10 - d).
            if (d < 10 && entry.EntryTarget == 0 && entry.EntryHeld == 1 && city.AiHeld) {
                const int a = game.random.R(plan.DefendBonus);
                const int b = game.random.R(10 - d);
                Set(city.DefendValue, a + b + game.random.R(10 - d));
            }
        }
    };
    auto doubling = [&] {
        if (!plan.DoubleThreat) return;
        for (int c = 1; c <= kCityCount; ++c) {
            City& city = gs.City(c);
            // This doubles ThreatSeen, not the defend value, so the threat filters after it see
            // the doubled figure.
            if (city.InUse && city.DefendValue != 0) Set(city.ThreatSeen, 2 * city.ThreatSeen);
        }
    };
    auto losses = [&] {
        const int f = gs.Losses().ShatteredCount[1];
        const int co = gs.Losses().ShatteredCount[2];
        // The divisor is 3, plus 1 when ShatteredCount[2] exceeds ShatteredCount[1] and 1 more
        // when it exceeds twice that. For example, counts of 2 and 5 give 5, so 100 becomes 60.
        const int divisor = 3 + (co > f ? 1 : 0) + (co > 2 * f ? 1 : 0);
        for (int c = 1; c <= kCityCount; ++c) {
            City& city = gs.City(c);
            if (city.DefendValue != 0) Set(city.DefendValue, city.DefendValue * 3 / divisor);
        }
    };
    if (side == 1) {
        base();
        losses();
        entries();
        doubling();
        if (plan.AvoidThreatened)
            for (int c = 1; c <= kCityCount; ++c) {
                City& city = gs.City(c);
                if (city.ThreatSeen > kFrenchDefendHalveThreat)
                    Set(city.DefendValue, city.DefendValue / 2);
            }
        return;
    }
    base();
    entries();
    doubling();
    if (plan.AvoidThreatened)
        for (int c = 1; c <= kCityCount; ++c) {
            City& city = gs.City(c);
            if (city.ThreatSeen > kCoalitionDefendAvoidThreat) city.DefendValue = 0;
        }
    // The Coalition defends only what can still reach Vienna over its own ground.
    const int vienna = CityInUse(gs, kVienna);
    for (int c = 1; c <= kCityCount; ++c) {
        City& city = gs.City(c);
        if (city.DefendValue == 0) continue;
        bool reaches = false;
        if (vienna != 0) {
            RoadRouteOwnGround(game.routes, gs, CityPos(city), CityPos(gs.City(vienna)), side);
            reaches = game.routes.buffer.success;
        }
        if (!reaches) city.DefendValue = 0;
    }
    losses();
}

void SupplyRaids(Game& game, int side) {
    GameState& gs = game.state;
    const PlanRecord plan = ReadPlan(game, side, PlanInForce(gs, side));
    if (!plan.RaidSupply) return;
    // A target city is raided when an own corps with supply and with stress below half its limit
    // has a friendly road route to it shorter than 100. A failed route counts as 101.
    auto raid = [&](int target) {
        const int city = CityInUse(gs, target);
        if (city == 0) return;
        int best = kRaidNoRoute;
        for (int k = 1; k <= kCorpsCount; ++k) {
            const Corps& c = gs.Corps(k);
            if (!OwnCorps(gs, k, side) || c.SupplyStock == 0 || c.Stress >= c.StressLimit / 2)
                continue;
            RoadRouteFriendly(game.routes, gs, CorpsHex(c), CityPos(gs.City(city)), side);
            const int length =
                game.routes.buffer.success ? game.routes.buffer.length : kRaidNoRoute;
            best = std::min(best, length);
        }
        if (best < kRaidReach) {
            City& c = gs.City(city);
            const int first = game.random.R(20);
            Set(c.AttackValue, c.AttackValue + first + game.random.R(20));
        }
    };
    // The targets are the comm centres of enemy armies whose LocCut is 0, then the supply depots
    // of enemy corps.
    for (int a = 1; a <= kArmyCount; ++a) {
        const Army& army = gs.Army(a);
        if (army.ArmyInUse && army.ArmyNation == OtherSide(side) && army.LocCut == 0 &&
            army.CommCentre != 0)
            raid(army.CommCentre);
    }
    for (int k = 1; k <= kCorpsCount; ++k) {
        const Corps& c = gs.Corps(k);
        if (c.CorpsInUse && c.CorpsSide == OtherSide(side) && SupplySourceDepot(c) != 0)
            raid(SupplySourceDepot(c));
    }
}

void ApplyPosture(Game& game, int side) {
    GameState& gs = game.state;
    // Out of war, every city the side does not own loses all four values, while own cities keep
    // theirs unscaled.
    if (!gs.Header().AtWar) {
        for (int c = 1; c <= kCityCount; ++c) {
            City& city = gs.City(c);
            if (city.Owner == side) continue;
            city.HoldValue = 0;
            city.FrontValue = 0;
            city.DefendValue = 0;
            city.AttackValue = 0;
        }
        return;
    }
    const int posture = gs.Side(side).OpponentPosture;
    for (int c = 1; c <= kCityCount; ++c) {
        City& city = gs.City(c);
        switch (posture) {
            case kPostureNeutral:
                Set(city.HoldValue, city.HoldValue / 2);
                // Neutral discards the defend and attack values: both become twice the halved
                // hold. So hold 10 gives hold 5 with defend and attack 10, and front 3 becomes 8.
                Set(city.FrontValue, (city.FrontValue + 1) * 2);
                Set(city.DefendValue, 2 * city.HoldValue);
                Set(city.AttackValue, 2 * city.HoldValue);
                break;
            case kPostureDefensive:
                Set(city.DefendValue, city.DefendValue * 2);
                Set(city.AttackValue, city.AttackValue / 3);
                break;
            case kPostureOffensive:
                Set(city.HoldValue, city.HoldValue / 3);
                Set(city.FrontValue, city.FrontValue / 2);
                Set(city.DefendValue, city.DefendValue / 2);
                Set(city.AttackValue, city.AttackValue * 2);
                break;
            default:
                break;
        }
    }
}

}  // namespace corvel

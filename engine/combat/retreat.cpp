/*
 * Moves divisions out of a battle and takes beaten ones out of play. BattleAftermath picks the
 * divisions in the battle hex, caps the steps each owes in BattleWork, and hands them to
 * RetreatDivision. RetreatDivision routes a division towards a retreat city or a nearby own city
 * and spends the owed steps through RetreatStep. A division with no route takes losses in
 * CutOffLosses, which charges morale through RetreatMoraleLoss. Surrender and destruction both end
 * in RemoveDivision.
 */
#include "retreat.h"

#include <algorithm>

#include "engine/admin/reports.h"
#include "engine/combat/battle_losses.h"
#include "engine/combat/battle_records.h"
#include "engine/map/hex_geometry.h"
#include "engine/map/map_queries.h"
#include "engine/movement/advance_step.h"
#include "engine/movement/route_operations.h"
#include "engine/movement/withdraw_step.h"
#include "engine/state/forces.h"

namespace corvel {

namespace {

// Stance given to a retreating division before it is routed.
constexpr int kFallbackStance = 1;
// Own cities count only at a distance below this; a city exactly 10 hexes away is passed over.
constexpr int kOwnCityRadius = 10;
// Owed steps that count towards the losses of a division cut off; more can only come from a
// damaged file.
constexpr int kMostOwedSteps = 1000;

// Corps and army numbers start at 1; 0 or any number out of range means the division has none.
bool HasCorps(const Division& d) {
    return d.DivisionCorps >= 1 && d.DivisionCorps <= kCorpsCount;
}
bool HasArmy(const Division& d) {
    return d.DivisionArmy >= 1 && d.DivisionArmy <= kArmyCount;
}
// Answers the city number when it names a city in this game, otherwise 0, so callers can chain
// fallbacks on 0.
int CityOrNone(const GameState& gs, int city) {
    return city >= 1 && city <= kCityCount && gs.City(city).InUse ? city : 0;
}

// Every route slot is zeroed; callers read DivRoute[1] == 0 as "no route".
void ClearRoute(Division& d) {
    std::fill(std::begin(d.DivRoute.Items), std::end(d.DivRoute.Items), U8{0});
}

// The city the division falls back on: its corps' retreat city, else its army's hospital city,
// else its army's operations centre; the operations centre when it already stands on the city.
int RetreatCityOf(const GameState& gs, const Division& d) {
    int city = HasCorps(d) ? CityOrNone(gs, gs.Corps(d.DivisionCorps).RetreatCity) : 0;
    // The operations centre is looked up first because it is used twice: as the last fallback, and
    // in place of a city the division already stands on. Example: a corps retreat city in the
    // division's own hex gives the army's centre instead.
    const int centre = HasArmy(d) ? CityOrNone(gs, gs.Army(d.DivisionArmy).CommCentre) : 0;
    if (city == 0 && HasArmy(d)) city = CityOrNone(gs, gs.Army(d.DivisionArmy).HospitalCity);
    if (city == 0) city = centre;
    if (city != 0 && gs.City(city).Column == d.DivisionColumn && gs.City(city).Row == d.DivisionRow)
        city = centre;
    return city;
}

// The objective is set to the target before the safe route is built; callers then check
// DivRoute[1] to tell whether a route was found.
void RouteTo(Game& game, int division, HexPos target) {
    Division& d = game.state.Division(division);
    d.DivObjectiveColumn = static_cast<U8>(target.column);
    d.DivObjectiveRow = static_cast<U8>(target.row);
    DivisionSafeRoute(game.routes, game.state, division, target);
}

// One owed step along the division's route. A refused step still uses the step up.
void RetreatStep(Game& game, int division) {
    GameState& gs = game.state;
    const GameState& map = gs;
    Division& d = gs.Division(division);
    // Taken before any check, so the while loop in RetreatDivision, which stops at BattleWork 0,
    // always ends.
    d.BattleWork -= 1;
    game.routes.buffer.Clear();
    // The route buffer is 0-based while DivRoute is 1-based, so slot k goes to buffer index k - 1.
    for (int k = 1; k <= kRouteMaxSteps; ++k)
        game.routes.buffer.steps[static_cast<std::size_t>(k - 1)] = d.DivRoute[k];
    const HexPos from{d.DivisionColumn, d.DivisionRow};
    game.walker = from;
    // k is the first step's hex side, used below to index the road table; 0 means the buffer holds
    // no step.
    const int k = game.routes.buffer.Step(1);
    if (k == 0 || !AdvanceStep(game, division, MoverKind::Division, false)) return;

    // Fatigue rises by 2 only while it is below 12, and never for a division with stance 0.
    if (d.Fatigue < 12 && d.Stance != 0) d.Fatigue += 2;
    d.WorkDone = 1;
    const int road = map.Hex(from.column, from.row).Road[static_cast<std::size_t>(k)];
    // Because WorkDone was just set to 1, any road brings it to 0, since the subtraction is
    // floored at 0. Off road, the terrain's withdrawal hours are added to the 1, with cavalry
    // reading its own figure.
    if (road != kRoadNone) {
        d.WorkDone = d.WorkDone >= 2 ? static_cast<U8>(d.WorkDone - 2) : U8{0};
        if (road == kRoad || road == kRoadOnBridge)
            d.WorkDone = d.WorkDone > 1 ? static_cast<U8>(d.WorkDone - 2) : U8{0};
    } else {
        const int terrain = map.Hex(from.column, from.row).Terrain;
        d.WorkDone =
            static_cast<U8>(d.WorkDone + WithdrawalOffRoadHours(terrain, d.UnitType == kCavalry));
    }
    // Only a real hex side shifts the route. Slot 2 moves into slot 1 and so on, so DivRoute[1]
    // names the next step; the last slot keeps its value.
    if (k >= 1 && k <= 6) {
        for (int s = 1; s < kRouteMaxSteps; ++s)
            d.DivRoute[static_cast<std::size_t>(s)] = d.DivRoute[static_cast<std::size_t>(s + 1)];
    }
}

// A nation without a tag gives an empty text, so the report simply starts with the name.
std::string NationTag(int nation) {
    switch (nation) {
        case kFrance:
            return "(French) ";
        case kAustria:
            return "(Austrian) ";
        case kRussia:
            return "(Russian) ";
        default:
            return "";
    }
}

void Surrender(Game& game, int division) {
    GameState& gs = game.state;
    const Division& d = gs.Division(division);
    const int side = d.DivisionSide;
    // Only a division on a real side counts in the surrender tally, the report and the victory
    // points; any division is removed.
    if (IsSide(side)) {
        gs.Losses().SurrenderedCount[side] += 1;
        // Divisions of every nation are named; a nation without a tag has the text without one.
        AddReport(game, side,
                  NationTag(d.DivisionNation) + Cut(d.DivisionName.View(), 15) + " at " +
                      LocationText(d.DivisionColumn, d.DivisionRow) + " has surrendered!");
        // A French surrender costs France a point; a Coalition surrender gains France one.
        gs.Ledger().VictoryPoints += side == kSideFrance ? -1 : 1;
    }
    RemoveDivision(game, division);
}

// Losses where the division stands, for want of a way out.
int CutOffLosses(Game& game, int division, bool withRetreatCity) {
    GameState& gs = game.state;
    Division& d = gs.Division(division);
    // Clamped to 0..kMostOwedSteps, so a negative or huge count cannot drive the loss sums.
    const int owed = std::clamp<int>(d.BattleWork, 0, kMostOwedSteps);
    int hits = 0;
    if (withRetreatCity) {
        // With a retreat city, hits are the draw plus owed steps less Quality, never below 1. Draw
        // 2, owed 5, Quality 3 gives 4; draw 1, owed 1, Quality 4 gives 1.
        hits = game.random.R(3) + owed;
        hits = hits > d.Quality ? hits - d.Quality : 1;
    } else {
        // Without a retreat city: the draw plus owed steps less Quality plus 5, floored at 0. Draw
        // 1, owed 2, Quality 4 gives 4.
        hits = std::max(game.random.R(5) + owed - d.Quality + 5, 0);
    }
    // BattleLosses holds the hits only while RetreatMoraleLoss reads them, and is zeroed
    // afterwards.
    d.BattleLosses = static_cast<std::int16_t>(hits);
    RetreatMoraleLoss(game, division);
    AddCasualties(gs, division, hits);
    // One two-dice roll per hit. Under 10 and above Quality + 1, a man straggles; under 10
    // otherwise, he is wounded; 10 or more, he is lost outright, taken from the stragglers once no
    // strength remains. With Quality 4: 7 straggles, 5 is wounded, 11 is lost.
    for (int k = 0; k < hits; ++k) {
        const int x = game.random.TwoDice();
        if (x < 10 && d.Quality + 1 < x) {
            if (d.Strength > 0) {
                d.Strength -= 1;
                d.Stragglers += 1;
                BattleStragglerStress(game, division);
            }
        } else if (x < 10) {
            if (d.Strength > 0) {
                d.Wounded += 1;
                d.Strength -= 1;
            }
        } else if (d.Strength > 0) {
            d.Strength -= 1;
        } else if (d.Stragglers > 0) {
            d.Stragglers -= 1;
        }
    }
    d.BattleLosses = 0;
    // A division with no strength has no morale either; RetreatDivision then surrenders it.
    if (d.Strength == 0) d.Morale = 0;
    return hits;
}

}  // namespace

int RetreatDivision(Game& game, int division) {
    GameState& gs = game.state;
    // Unknown or out-of-play divisions suffer nothing and answer 0 hits.
    if (division < 1 || division > kDivisionCount || !gs.Division(division).DivisionInUse) return 0;
    Division& d = gs.Division(division);
    // Cleared first, so a route left from earlier cannot pass for a new one in the checks below.
    ClearRoute(d);

    const int city = RetreatCityOf(gs, d);
    if (city != 0) {
        d.Stance = kFallbackStance;
        RouteTo(game, division, {gs.City(city).Column, gs.City(city).Row});
    }
    // Tried only while no route exists. The loop stops at the first own city, in index order, that
    // yields a route, not at the nearest one.
    for (int c = 1; c <= kCityCount && d.DivRoute[1] == 0; ++c) {
        const City& own = gs.City(c);
        if (!own.InUse || own.Owner != d.DivisionSide) continue;
        if (HexDistance(own.Column, own.Row, d.DivisionColumn, d.DivisionRow) >= kOwnCityRadius)
            continue;
        RouteTo(game, division, {own.Column, own.Row});
    }

    // Still no route means the division is cut off and loses men where it stands; a known retreat
    // city selects the lighter loss formula.
    if (d.DivRoute[1] == 0) {
        const int hits = CutOffLosses(game, division, city != 0);
        if (d.Strength == 0) {
            Surrender(game, division);
        } else {
            d.BattleWork = 0;
        }
        return hits;
    }
    // Each RetreatStep uses up one owed step, so this loop ends even when steps are refused.
    while (d.BattleWork > 0 && d.DivRoute[1] != 0)
        RetreatStep(game, division);
    d.BattleWork = 0;
    return 0;
}

void RetreatToHeadquarters(Game& game, int division) {
    GameState& gs = game.state;
    if (division < 1 || division > kDivisionCount) return;
    Division& d = gs.Division(division);
    ClearRoute(d);
    HexPos target;
    if (HasCorps(d)) {
        target = {gs.Corps(d.DivisionCorps).CorpsColumn, gs.Corps(d.DivisionCorps).CorpsRow};
    } else if (HasArmy(d)) {
        target = {gs.Army(d.DivisionArmy).HqColumn, gs.Army(d.DivisionArmy).HqRow};
    }
    d.Stance = kFallbackStance;
    RouteTo(game, division, target);
    // At most one step is taken whatever BattleWork was; the rest is written off below.
    if (d.BattleWork > 0 && d.DivRoute[1] != 0) RetreatStep(game, division);
    d.BattleWork = 0;
}

void RetreatMoraleLoss(Game& game, int division) {
    GameState& gs = game.state;
    Division& d = gs.Division(division);
    if (d.FullStrength <= 0) return;
    // One draw per full 5% of full strength lost: 3 hits on a full strength of 12 is 25%, so 5
    // draws. The FullStrength check above keeps this from dividing by zero.
    const int n = std::max(d.BattleLosses * 100 / d.FullStrength / 5, 0);
    int f = 0;
    for (int k = 0; k < n; ++k) {
        // Each draw of 91 or more costs 3 morale, 61 to 90 costs 2, 20 to 60 costs 1, and below 20
        // costs nothing.
        const int x = game.random.R(100);
        if (x >= 91)
            f += 3;
        else if (x >= 61)
            f += 2;
        else if (x >= 20)
            f += 1;
    }
    if (f > 0) {
        if (f < d.Morale) {
            d.Morale = static_cast<U8>(d.Morale - f);
        } else {
            d.Morale = 0;
            d.BattleWork += 2;
            f += 2;
        }
    }
    // Called even when f is 0.
    if (HasCorps(d)) CorpsStress(game, d.DivisionCorps, f);
}

void BattleAftermath(Game& game) {
    GameState& gs = game.state;
    const BattleRecord* battle = CurrentBattleRecord(gs);
    if (battle == nullptr) return;
    for (int i = 1; i <= kDivisionCount; ++i) {
        Division& d = gs.Division(i);
        // Only divisions StandsInBattleHex accepts for the current battle are handled.
        if (!StandsInBattleHex(d, *battle)) continue;
        if (d.Strength == 0) {
            // A division with no strength owes one step for each wounded man and straggler; with
            // neither, it is removed at once.
            d.BattleWork += d.Wounded + d.Stragglers;
            d.Morale = 0;
            if (d.Wounded == 0 && d.Stragglers == 0) {
                RemoveDivision(game, i);
                continue;
            }
        }
        // Owed steps are capped at 2 while strength remains and at 3 without it. Strength 0 with 2
        // wounded and 3 stragglers owes 5, cut to 3.
        const int cap = d.Strength > 0 ? 2 : 3;
        if (d.BattleWork > cap) d.BattleWork = cap;
        if (d.BattleWork > 0) RetreatDivision(game, i);
    }
}

void RemoveDivision(Game& game, int division) {
    GameState& gs = game.state;
    if (division < 1 || division > kDivisionCount) return;
    Division& d = gs.Division(division);
    // Engineers are not cleared and stay in play. They move to their army's base when it is on the
    // map and on their side's territory, otherwise to the army's headquarters. Engineers with no
    // army are left as they are.
    if (d.UnitType == kEngineers) {
        if (!HasArmy(d)) return;
        const Army& army = gs.Army(d.DivisionArmy);
        const GameState& map = gs;
        const bool baseOnOwnGround =
            GameState::OnMap(army.BaseColumn, army.BaseRow) &&
            map.Hex(army.BaseColumn, army.BaseRow).Territory == d.DivisionSide;
        d.DivisionColumn = baseOnOwnGround ? army.BaseColumn : army.HqColumn;
        d.DivisionRow = baseOnOwnGround ? army.BaseRow : army.HqRow;
        return;
    }
    // Every field that lists, counts or searches may read is reset, the route included.
    d.DivisionName.Clear();
    d.DivisionInUse = 0;
    d.InContact = 0;
    d.Spotted = 0;
    d.ShownThisTurn = 0;
    for (std::size_t k = 1; k <= 3; ++k)
        d.Activity[k] = 0;
    d.DivisionColumn = 0;
    d.DivisionRow = 0;
    d.DivObjectiveColumn = 0;
    d.DivObjectiveRow = 0;
    d.DivisionSide = 0;
    d.DivisionNation = 0;
    d.DivisionArmy = 0;
    d.DivisionCorps = 0;
    d.Strength = 0;
    d.UnitType = 0;
    d.Morale = 0;
    d.WorkDone = 0;
    d.Quality = 0;
    d.Stance = 0;
    d.BattleWork = 0;
    ClearRoute(d);
    d.LastReportTime = 0;
    d.ReinforcementDay = 254;
    // A division out of play is in no battle: no list or count may take it for a fighter.
    d.InBattle = 0;
    d.BattleSlot = 0;
}

}  // namespace corvel

#include "supply_phase.h"

#include <algorithm>

#include "engine/admin/reports.h"
#include "engine/movement/route_operations.h"
#include "engine/state/forces.h"
#include "engine/state/places.h"
#include "engine/supply/depots.h"
#include "engine/supply/division_reports.h"
#include "engine/supply/supply_ledger.h"
#include "engine/supply/supply_needs.h"
#include "engine/supply/supply_source.h"
#include "engine/supply/wagons.h"

namespace corvel {

namespace {

constexpr int kDrawReach = 3;       // hexes a division reaches its corps train or a depot over
constexpr int kMaxRequest = 100;    // supplies one request can send for
constexpr int kDaysOfRecovery = 3;  // days without supply that still allow some rest

HexPos HexOf(const Division& d) {
    return {d.DivisionColumn, d.DivisionRow};
}

int Distance(HexPos a, HexPos b) {
    return HexDistance(a.column, a.row, b.column, b.row);
}

// Whether `SupplyRoute` joins the two hexes for the side within `reach` steps.
bool Reachable(Game& game, HexPos from, HexPos to, int side, int reach) {
    const int length = SupplyRoute(game.routes, game.state, from, to, side);
    return game.routes.buffer.success && length <= reach;
}

void Eat(Game& game, Division& d, U16& stock, int need) {
    stock -= static_cast<std::uint16_t>(need);
    d.DaysUnsupplied = 0;
    NoteSupplyFlow(game, SupplyFlow::Eaten, d.DivisionSide, need);
}

// A depot of the division's side within `reach` that holds the whole ration.
bool DrawFromCity(Game& game, Division& d, int need, int reach, bool byRoute) {
    GameState& gs = game.state;
    const int side = d.DivisionSide;
    for (int c = 1; c <= kCityCount; ++c) {
        City* city = OwnCity(gs, c, side);
        if (!city || city->Stock == 0 || city->Stock < need) continue;
        const HexPos at{city->Column, city->Row};
        if (Distance(HexOf(d), at) > reach) continue;
        if (byRoute && !Reachable(game, HexOf(d), at, side, reach)) continue;
        Eat(game, d, city->Stock, need);
        return true;
    }
    return false;
}

// A wagon of the division's side in or next to its hex that holds the whole ration.
bool DrawFromWagon(Game& game, Division& d, int need) {
    GameState& gs = game.state;
    for (int w = 1; w <= kWagonCount; ++w) {
        Wagon& wagon = gs.Wagon(w);
        if (!wagon.InUse || wagon.Nation != d.DivisionSide || wagon.Load < need) continue;
        if (Distance(HexOf(d), {wagon.Column, wagon.Row}) > 1) continue;
        Eat(game, d, wagon.Load, need);
        if (wagon.Load == 0) RemoveWagon(gs, w);
        return true;
    }
    return false;
}

bool DrawFromCorpsTrain(Game& game, Division& d, int need) {
    Corps& corps = game.state.Corps(d.DivisionCorps);
    if (!corps.CorpsInUse || corps.SupplyStock == 0 || corps.SupplyStock < need) return false;
    const HexPos hq{corps.CorpsColumn, corps.CorpsRow};
    if (Distance(HexOf(d), hq) > kDrawReach) return false;
    if (!Reachable(game, HexOf(d), hq, d.DivisionSide, kDrawReach)) return false;
    Eat(game, d, corps.SupplyStock, need);
    return true;
}

// A division a day or more without supply loses a straggler; in a corps, a good administrator
// keeps most of them for a while.
void Straggle(Game& game, Division& d) {
    if (d.DaysUnsupplied <= 1 || d.Stragglers == 0) return;
    if (d.DivisionCorps == 0) {
        d.Stragglers -= 1;
        return;
    }
    const int rating = game.state.Corps(d.DivisionCorps).CorpsRatingAdmin;
    const int g = d.DaysUnsupplied < 2 * rating ? 2 * rating - d.DaysUnsupplied : 0;
    if (g < game.random.R(20)) d.Stragglers -= 1;
}

struct CorpsContext {
    int corps;
    int side;
    HexPos hq;
};

// Sends for a wagon from the city: the shortfall and a twentieth more for each hex of the road,
// at most 100 and what the city holds. Only a city the side holds is asked; under "reports only"
// a city the corps's side does not know to be its own is not asked, and the corps then counts
// as supplied for the day.
void Request(Game& game, const CorpsContext& ctx, int cityIndex, int& shortfall) {
    GameState& gs = game.state;
    City* city = OwnCity(gs, cityIndex, ctx.side);
    if (!city) return;
    const bool reportsOnly = gs.Header().FogLevel == kFogReportsOnly;
    const auto known = static_cast<std::size_t>(ctx.side);
    if (reportsOnly && city->KnownOwner[known] != ctx.side) {
        shortfall = 0;
        return;
    }
    const int distance = Distance(ctx.hq, {city->Column, city->Row});
    const int amount = std::min(
        {shortfall + shortfall * distance / 20, kMaxRequest, static_cast<int>(city->Stock.Get())});
    if (amount <= 0) return;
    const Corps& corps = gs.Corps(ctx.corps);
    const int army =
        corps.CorpsArmy >= 1 && corps.CorpsArmy <= kArmyCount ? corps.CorpsArmy : ctx.side;
    const int nation = gs.Army(army).ArmyNation != 0 ? gs.Army(army).ArmyNation : ctx.side;
    WagonLaunch launch;
    launch.army = army;
    launch.nation = nation;
    launch.at = {city->Column, city->Row};
    launch.destKind = static_cast<int>(WagonDestination::Corps);
    launch.destIndex = ctx.corps;
    launch.load = amount;
    if (LaunchWagon(gs, launch) == 0) return;
    city->Stock -= static_cast<std::uint16_t>(amount);
    if (reportsOnly)
        city->KnownStock[known] = static_cast<std::int16_t>(
            std::max(0, static_cast<int>(city->KnownStock[known].Get()) - amount));
}

// One corps's refill; returns the shortfall left.
int RefillCorps(Game& game, int c) {
    GameState& gs = game.state;
    Corps& corps = gs.Corps(c);
    const CorpsContext ctx{c, corps.CorpsSide, {corps.CorpsColumn, corps.CorpsRow}};
    const int multiplier = ctx.side == kSideFrance ? 6 : 3;
    const int target = CorpsClassSum(gs, c, NeedBand::CorpsRefill) * multiplier;
    int shortfall = corps.SupplyStock < target ? target - corps.SupplyStock : 0;

    // One pass over the depots within reach: a depot that cannot give is not asked again.
    const bool tellsOwner = gs.Side(ctx.side).HumanPlayed && gs.Header().FogLevel <= 2;
    for (int j = 1; j <= kCityCount && shortfall > 0; ++j) {
        City* city = OwnCity(gs, j, ctx.side);
        if (!city || city->Stock == 0) continue;
        const HexPos at{city->Column, city->Row};
        if (Distance(ctx.hq, at) > kDrawReach) continue;
        SupplyRoute(game.routes, gs, ctx.hq, at, ctx.side);
        if (!game.routes.buffer.success) continue;
        if (corps.SupplyStock == 0 && tellsOwner) {
            const int leader = LeaderOfCorps(gs, c);
            AddReport(game, ctx.side,
                      (leader != 0 ? gs.Leader(leader).LeaderName.Str() : std::string()) + " (" +
                          corps.CorpsName.Str() + ") being supplied from " + city->Name.Str());
        }
        const int given = std::min(shortfall, static_cast<int>(city->Stock.Get()));
        city->Stock -= static_cast<std::uint16_t>(given);
        corps.SupplyStock += static_cast<std::uint16_t>(given);
        shortfall -= given;
        corps.SupplyCity = static_cast<std::int16_t>(j);
    }

    // Wagons standing with the corps hand over what it lacks, and carry that much less.
    for (int w = 1; w <= kWagonCount && shortfall > 0; ++w) {
        Wagon& wagon = gs.Wagon(w);
        if (!wagon.InUse || wagon.Nation != ctx.side ||
            wagon.DestKind != static_cast<int>(WagonDestination::Corps) || wagon.DestIndex != c)
            continue;
        if (Distance(ctx.hq, {wagon.Column, wagon.Row}) > 1) continue;
        const int given = std::min(shortfall, static_cast<int>(wagon.Load.Get()));
        wagon.Load -= static_cast<std::uint16_t>(given);
        corps.SupplyStock += static_cast<std::uint16_t>(given);
        shortfall -= given;
        if (wagon.Load == 0) RemoveWagon(gs, w);
    }

    // The wagons sent for do not lower the shortfall: they are still on the road.
    if (shortfall > 0 && corps.SupplyCity >= 1 && corps.SupplyCity <= kCityCount)
        Request(game, ctx, corps.SupplyCity, shortfall);
    const int depot = SupplySourceDepot(corps);
    if (shortfall > 0 && depot != 0) Request(game, ctx, depot, shortfall);
    return shortfall;
}

std::string OutOfSupplyText(const Game& game, int count) {
    const GameState& gs = game.state;
    const bool columns = game.viewingSide == kSideCoalition && gs.Header().CurrentDate.Year == 1805;
    std::string text = std::to_string(count);
    if (columns)
        return text + (count == 1 ? " column is out of supply" : " columns are out of supply");
    return text + (count == 1 ? " corps is out of supply" : " corps are out of supply");
}

}  // namespace

void DivisionSupply(Game& game) {
    GameState& gs = game.state;
    for (int i = 1; i <= kDivisionCount; ++i) {
        Division& d = gs.Division(i);
        if (!d.DivisionInUse || d.DivisionSide < 1 || d.DivisionSide > kSideCount) continue;
        const int need = DailyRation(d);
        bool supplied = false;
        if (d.DivisionCorps != 0) {
            supplied = DrawFromCorpsTrain(game, d, need) || DrawFromCity(game, d, need, 1, false);
        } else {
            supplied = DrawFromCity(game, d, need, kDrawReach, true);
        }
        if (!supplied) supplied = DrawFromWagon(game, d, need);
        if (!supplied) d.DaysUnsupplied += 1;
        Straggle(game, d);
    }
}

void CorpsSupply(Game& game) {
    GameState& gs = game.state;
    for (int side = 1; side <= kSideCount; ++side) {
        int outOfSupply = 0;
        for (int c = 1; c <= kCorpsCount; ++c) {
            const Corps& corps = gs.Corps(c);
            if (!corps.CorpsInUse || corps.CorpsSide != side) continue;
            if (RefillCorps(game, c) > 0 && side == game.viewingSide) ++outOfSupply;
        }
        if (outOfSupply > 0) AddReport(game, side, OutOfSupplyText(game, outOfSupply));
    }
    if (gs.Header().FogLevel == kFogReportsOnly) SendIndependentDivisionReports(game);
}

void SupplyFatigueRecovery(Game& game) {
    GameState& gs = game.state;
    for (int i = 1; i <= kDivisionCount; ++i) {
        Division& d = gs.Division(i);
        if (!d.DivisionInUse) continue;
        const int fatigue = d.Fatigue;
        if (d.DaysUnsupplied == 0) {
            if (d.InContact == 0)
                d.Fatigue = static_cast<std::int16_t>(fatigue < 5 ? 0 : fatigue - 3);
            else
                d.Fatigue = static_cast<std::int16_t>(fatigue < 2 ? 0 : fatigue - 1);
        } else if (d.DaysUnsupplied >= 1 && d.DaysUnsupplied <= kDaysOfRecovery) {
            if (d.InContact == 0)
                d.Fatigue = static_cast<std::int16_t>(fatigue < 3 ? 0 : fatigue - 1);
            else if (game.random.R(100) < 50)
                d.Fatigue = static_cast<std::int16_t>(fatigue < 2 ? 0 : fatigue - 1);
        }
    }
}

void SupplyStress(Game& game) {
    GameState& gs = game.state;
    for (int c = 1; c <= kCorpsCount; ++c) {
        Corps& corps = gs.Corps(c);
        if (!corps.CorpsInUse) continue;
        int unsupplied = 0;
        for (int i = 1; i <= kDivisionCount; ++i) {
            const Division& d = gs.Division(i);
            if (d.DivisionInUse && d.DivisionSide == corps.CorpsSide && d.DivisionCorps == c)
                unsupplied += d.DaysUnsupplied;
        }
        const bool human = gs.Side(corps.CorpsSide).HumanPlayed != 0;
        for (int k = 0; k < 3; ++k) {
            if (unsupplied != 0) {
                const int x = human ? game.random.R(50) : game.random.R(100) + 20;
                if (x < unsupplied) corps.Stress += 1;
            }
            unsupplied /= 2;
        }
    }
}

void SupplyRecovery(Game& game) {
    SupplyFatigueRecovery(game);
    SupplyStress(game);
}

void CaptureEnemySupplies(Game& game, int division) {
    CaptureWagons(game, division);
}

}  // namespace corvel

#include "computer_supply.h"

#include <algorithm>
#include <array>

#include "engine/command/send_orders.h"
#include "engine/map/map_queries.h"
#include "engine/movement/route_operations.h"
#include "engine/supply/depots.h"
#include "engine/supply/supply_needs.h"
#include "engine/supply/supply_source.h"
#include "engine/supply/wagons.h"

namespace corvel {

namespace {

constexpr int kFarFromCentre = 20;    // hexes beyond which a computer army gives up its centre
constexpr int kEnemyNearCentre = 6;   // an enemy corps this close rules a city out as centre
constexpr int kReserveReach = 6;      // a corps this close to its depot wants a reserve there
constexpr int kEnemyNearReserve = 4;  // an enemy division this close makes a reserve pointless
constexpr int kThreatened = 7;        // an enemy division this close threatens a depot
constexpr int kSafeRefuge = 15;       // a refuge lies further than this from every enemy
constexpr int kMaxEvacuation = 25;    // hexes of road an evacuation may take
constexpr int kNoEnemy = 100;         // the distance counted when no enemy division is in use
constexpr int kPushAtLeast = 100;     // the smallest push the computer sends to a corps

bool OpsCentreUnreachable(const Army& army) {
    return army.OpsCentreUnreachable != 0;
}
bool LineThreatened(const Army& army) {
    return army.LineThreatened != 0;
}
int CorpsObjective(const Corps& corps) {
    return corps.Objective;
}

HexPos HexOf(const City& city) {
    return {city.Column, city.Row};
}
HexPos HexOf(const Corps& corps) {
    return {corps.CorpsColumn, corps.CorpsRow};
}
int Distance(HexPos a, HexPos b) {
    return HexDistance(a.column, a.row, b.column, b.row);
}

bool ComputerPlayed(const GameState& gs, int side) {
    return gs.Side(side).HumanPlayed == 0;
}

// The distance from each city to the nearest enemy division in use (100 when there is none).
std::array<int, kCityCount + 1> NearestEnemy(const GameState& gs, int side) {
    std::array<int, kCityCount + 1> nearest{};
    nearest.fill(kNoEnemy);
    for (int c = 1; c <= kCityCount; ++c) {
        const City& city = gs.City(c);
        if (!city.InUse) continue;
        for (int i = 1; i <= kDivisionCount; ++i) {
            const Division& d = gs.Division(i);
            if (!d.DivisionInUse || d.DivisionSide == 0 || d.DivisionSide == side) continue;
            nearest[static_cast<std::size_t>(c)] =
                std::min(nearest[static_cast<std::size_t>(c)],
                         Distance(HexOf(city), {d.DivisionColumn, d.DivisionRow}));
        }
    }
    return nearest;
}

bool IsCentreOfAnyArmy(const GameState& gs, int city) {
    for (int a = 1; a <= kArmyCount; ++a)
        if (gs.Army(a).ArmyInUse && gs.Army(a).CommCentre == city) return true;
    return false;
}

bool EnemyCorpsWithin(const GameState& gs, HexPos at, int side, int reach) {
    for (int c = 1; c <= kCorpsCount; ++c) {
        const Corps& corps = gs.Corps(c);
        if (corps.CorpsInUse && corps.CorpsSide != 0 && corps.CorpsSide != side &&
            Distance(at, HexOf(corps)) <= reach)
            return true;
    }
    return false;
}

// The best city for a new operations centre, or 0: well stocked, reachable from the base, clear
// of the enemy and close to the corps that draw on the army's line.
int ChooseCentre(Game& game, const Army& army, int side) {
    GameState& gs = game.state;
    const HexPos base{army.BaseColumn, army.BaseRow};
    int winner = 0;
    int best = 10000;
    for (int j = 1; j <= kCityCount; ++j) {
        const City* city = OwnCity(gs, j, side);
        if (!city || city->Size <= 1 || IsCentreOfAnyArmy(gs, j)) continue;
        if (EnemyCorpsWithin(gs, HexOf(*city), side, kEnemyNearCentre)) continue;
        const int l = city->Stock / 100;
        int m = l < 100 ? 100 - l : 100;
        for (int c = 1; c <= kCorpsCount; ++c) {
            const Corps& corps = gs.Corps(c);
            if (corps.CorpsInUse && corps.CorpsSide == side && SupplySourceDepot(corps) == 0)
                m += Distance(HexOf(corps), HexOf(*city));
        }
        // A city that could not win even if reachable is not searched for: the route is the
        // dearest part of the choice.
        if (m >= best) continue;
        SupplyRoute(game.routes, gs, base, HexOf(*city), side);
        if (!game.routes.buffer.success) continue;
        winner = j;
        best = m + l;
    }
    return winner;
}

// Takes `amount` from the city into a new wagon; nothing moves when no slot is free.
void SendFromCity(GameState& gs, int from, int army, int side, int destKind, int destIndex,
                  int amount) {
    City& city = gs.City(from);
    if (amount <= 0) return;
    WagonLaunch launch;
    launch.army = army;
    launch.nation = side;
    launch.at = HexOf(city);
    launch.destKind = destKind;
    launch.destIndex = destIndex;
    launch.load = amount;
    if (LaunchWagon(gs, launch) != 0) city.Stock -= static_cast<std::uint16_t>(amount);
}

constexpr int kToCentre = static_cast<int>(WagonDestination::OperationsCentre);
constexpr int kToCity = static_cast<int>(WagonDestination::City);
constexpr int kToCorps = static_cast<int>(WagonDestination::Corps);

// Corps whose train and wagons on the way fall short get a wagon from the nearest depot that can
// fill the need, else from the centre.
void PushToCorps(GameState& gs, int side, int centre) {
    for (int c = 1; c <= kCorpsCount; ++c) {
        const Corps& corps = gs.Corps(c);
        if (!corps.CorpsInUse || corps.CorpsSide != side) continue;
        int onTheWay = corps.SupplyStock;
        for (int w = 1; w <= kWagonCount; ++w) {
            const Wagon& wagon = gs.Wagon(w);
            if (wagon.InUse && wagon.Nation == side && wagon.DestKind == kToCorps &&
                wagon.DestIndex == c)
                onTheWay += wagon.Load;
        }
        int need = CorpsClassSum(gs, c, NeedBand::ComputerPlan);
        if (corps.SupplyStock < 8 * need) need = 8 * need - corps.SupplyStock;
        need = std::max(need, kPushAtLeast);
        if (onTheWay >= need) continue;
        int source = 0;
        int best = 100;
        for (int j = 1; j <= kCityCount; ++j) {
            const City* city = OwnCity(gs, j, side);
            if (!city || city->Stock < need || city->SupplyScratch != 0) continue;
            const int distance = Distance(HexOf(corps), HexOf(*city));
            if (distance < best) {
                best = distance;
                source = j;
            }
        }
        if (source == 0) source = centre;
        const int army =
            corps.CorpsArmy >= 1 && corps.CorpsArmy <= kArmyCount ? corps.CorpsArmy : side;
        SendFromCity(gs, source, army, side, kToCorps, c,
                     std::min(need, static_cast<int>(gs.City(source).Stock.Get())));
    }
}

// Each depot the army's corps draw on keeps a reserve, sent from the centre, unless the enemy
// stands close to it.
void StockReserves(GameState& gs, int side, int army, int centre,
                   const std::array<int, kCityCount + 1>& nearestEnemy) {
    for (int j = 1; j <= kCityCount; ++j) {
        City* city = OwnCity(gs, j, side);
        if (!city) continue;
        int reserve = 0;
        for (int c = 1; c <= kCorpsCount; ++c) {
            const Corps& corps = gs.Corps(c);
            if (!corps.CorpsInUse || corps.CorpsSide != side || corps.CorpsArmy != army ||
                SupplySourceDepot(corps) != j)
                continue;
            if (CorpsObjective(corps) == j || Distance(HexOf(*city), HexOf(corps)) < kReserveReach)
                reserve += 8 * corps.CorpsDivisionCount;
        }
        reserve *= 2;
        if (nearestEnemy[static_cast<std::size_t>(j)] <= kEnemyNearReserve) reserve = 0;
        city->SupplyScratch = static_cast<std::int16_t>(reserve);
        // The centre's own reserve needs no wagon: it is already there.
        if (j == centre || city->Stock >= reserve) continue;
        SendFromCity(
            gs, centre, army, side, kToCity, j,
            std::min(reserve - city->Stock, static_cast<int>(gs.City(centre).Stock.Get())));
    }
}

// A computer-played side gathers the stock of every depot without a reserve at the centre.
void GatherAtCentre(GameState& gs, int side, int army, int centre) {
    for (int j = 1; j <= kCityCount; ++j) {
        const City* city = OwnCity(gs, j, side);
        if (!city || j == centre || city->Stock == 0 || city->SupplyScratch != 0) continue;
        SendFromCity(gs, j, army, side, kToCentre, centre, city->Stock);
    }
}

// Depots the enemy approaches send their stock to the nearest safe city within 25 hexes of road,
// or are burnt by order.
void EvacuateDepots(Game& game, int side, int army, int centre,
                    const std::array<int, kCityCount + 1>& nearestEnemy) {
    GameState& gs = game.state;
    for (int j = 1; j <= kCityCount; ++j) {
        const City* city = OwnCity(gs, j, side);
        if (!city || j == centre || city->Stock == 0) continue;
        if (nearestEnemy[static_cast<std::size_t>(j)] > kThreatened) continue;
        int refuge = 0;
        int best = 0;
        for (int k = 1; k <= kCityCount; ++k) {
            const City* haven = OwnCity(gs, k, side);
            if (!haven) continue;
            int safety = nearestEnemy[static_cast<std::size_t>(k)];
            if (k == centre) safety *= 2;
            if (safety <= kSafeRefuge) continue;
            int distance = Distance(HexOf(*haven), HexOf(*city));
            if (k == centre) distance /= 2;
            if (refuge == 0 || distance <= best) {
                refuge = k;
                best = distance;
            }
        }
        if (refuge != 0) {
            const int length =
                RoadRoute(game.routes, gs, HexOf(*city), HexOf(gs.City(refuge)), side);
            if (game.routes.buffer.success && length <= kMaxEvacuation) {
                SendFromCity(gs, j, army, side, kToCity, refuge, city->Stock);
                continue;
            }
        }
        if (!SupplyOrderUnderWay(gs, army, kCityOrderBurnDepot, j))
            SendCityOrder(game, army, j, kCityOrderBurnDepot);
    }
}

}  // namespace

bool SupplyOrderUnderWay(const GameState& gs, int army, int kind, int city) {
    for (int i = 1; i <= kMessengerCount; ++i) {
        const Messenger& m = gs.Messenger(i);
        if (m.MsgInUse && m.MsgFromArmy == army && m.MsgToCity == city && m.MsgCityOrder == kind)
            return true;
    }
    return false;
}

void ComputerOpsCentre(Game& game, int side) {
    GameState& gs = game.state;
    for (int a = 1; a <= kArmyCount; ++a) {
        Army& army = gs.Army(a);
        if (!army.ArmyInUse || army.ArmyNation != side) continue;
        const int entry = army.CommCentre;
        const HexPos hq{army.HqColumn, army.HqRow};
        if (ComputerPlayed(gs, side) && entry >= 1 && entry <= kCityCount &&
            Distance(hq, HexOf(gs.City(entry))) > kFarFromCentre)
            army.CommCentre = 0;
        if (army.CommCentre != 0 && (OpsCentreUnreachable(army) || LineThreatened(army)))
            army.CommCentre = 0;
        if (army.CommCentre >= 1 && army.CommCentre <= kCityCount) {
            const City& centre = gs.City(army.CommCentre);
            if (centre.Owner != side) {
                army.CommCentre = 0;
            } else if (IsRoadHex(gs, hq.column, hq.row)) {
                RoadRouteFriendly(game.routes, gs, hq, HexOf(centre), side);
                if (game.routes.buffer.success)
                    army.LocOperating = 1;
                else
                    army.CommCentre = 0;
            }
        } else {
            army.CommCentre = 0;
        }
        // A centre given up, or never had, is replaced by order; the old one stays in force
        // until the messenger arrives.
        if (army.CommCentre == 0) {
            const int winner = ChooseCentre(game, army, side);
            if (winner != 0) {
                army.CommCentre = static_cast<U8>(entry);
                if (winner == entry) {
                    army.LocOperating = 1;
                } else {
                    army.LocOperating = 0;
                    if (!SupplyOrderUnderWay(gs, a, kCityOrderCommCentre, winner))
                        SendCityOrder(game, a, winner, kCityOrderCommCentre);
                }
            }
        }
        if (army.CommCentre == 0) army.LocOperating = 0;
    }
}

void ComputerHospital(Game& game, int side) {
    GameState& gs = game.state;
    for (int a = 1; a <= kArmyCount; ++a) {
        Army& army = gs.Army(a);
        if (!army.ArmyInUse || army.ArmyNation != side) continue;
        const int centre = army.CommCentre;
        if (centre < 1 || centre > kCityCount) continue;
        City& city = gs.City(centre);
        if (city.HospitalLevel != 0) continue;
        city.HospitalLevel = 1;
        army.HospitalCity = static_cast<U8>(centre);
    }
}

void ComputerSupply(Game& game, int side) {
    GameState& gs = game.state;
    for (int a = 1; a <= kArmyCount; ++a) {
        const Army& army = gs.Army(a);
        if (!army.ArmyInUse || army.ArmyNation != side) continue;
        const int centre = army.CommCentre;
        // A centre the enemy holds has nothing to send.
        if (!OwnCity(gs, centre, side)) continue;
        if (gs.City(centre).Stock != 0) {
            for (int j = 1; j <= kCityCount; ++j)
                if (gs.City(j).Owner == side) gs.City(j).SupplyScratch = 0;
        }
        PushToCorps(gs, side, centre);
        const std::array<int, kCityCount + 1> nearestEnemy = NearestEnemy(gs, side);
        if (gs.City(centre).Stock != 0) StockReserves(gs, side, a, centre, nearestEnemy);
        if (ComputerPlayed(gs, side)) GatherAtCentre(gs, side, a, centre);
        if (ComputerPlayed(gs, side) || gs.Side(side).SupplyByComputer)
            EvacuateDepots(game, side, a, centre, nearestEnemy);
    }
}

}  // namespace corvel

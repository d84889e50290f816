#include "wagons.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/admin/reports.h"
#include "engine/movement/advance_step.h"
#include "engine/movement/route_operations.h"
#include "engine/state/forces.h"
#include "engine/state/places.h"
#include "engine/supply/depots.h"
#include "engine/supply/supply_ledger.h"
#include "engine/supply/supply_needs.h"

namespace corvel {

namespace {

constexpr int kRoad = static_cast<int>(WagonMode::Road);
constexpr int kRiver = static_cast<int>(WagonMode::River);
constexpr int kToCentre = static_cast<int>(WagonDestination::OperationsCentre);
constexpr int kToCity = static_cast<int>(WagonDestination::City);
constexpr int kToCorps = static_cast<int>(WagonDestination::Corps);

// A road wagon loses a unit with chance 1 in 3 for each of these its load stands above.
constexpr std::array<int, 5> kSpoilThresholds = {120, 90, 60, 30, 0};

HexPos HexOf(const Wagon& w) {
    return {w.Column, w.Row};
}
HexPos HexOf(const Corps& c) {
    return {c.CorpsColumn, c.CorpsRow};
}

bool ValidArmy(int army) {
    return army >= 1 && army <= kArmyCount;
}

const Corps* OwnCorps(const GameState& gs, int corps, int side) {
    if (corps < 1 || corps > kCorpsCount) return nullptr;
    const Corps& c = gs.Corps(corps);
    return c.CorpsInUse && c.CorpsSide == side ? &c : nullptr;
}

// The city standing on the hex, if any.
int CityAt(const GameState& gs, HexPos hex) {
    if (!GameState::OnMap(hex.column, hex.row)) return 0;
    const int city = gs.Hex(hex.column, hex.row).CityIndex;
    return city >= 1 && city <= kCityCount ? city : 0;
}

void Remove(Game& game, int w, SupplyFlow flowOfLoad) {
    Wagon& wagon = game.state.Wagon(w);
    NoteSupplyFlow(game, flowOfLoad, wagon.Nation, wagon.Load);
    RemoveWagon(game.state, w);
}

// Works out where the wagon goes now and records it in DestColumn/DestRow. A city or corps that
// changed sides sends it to its army's operations centre; without a centre its side holds, it
// heads for the supply base and the city there.
HexPos Retarget(GameState& gs, Wagon& w) {
    const int nation = w.Nation;
    HexPos dest = HexOf(w);
    if (w.DestKind == kToCity) {
        if (const City* city = OwnCity(gs, w.DestIndex, nation)) {
            dest = {city->Column, city->Row};
            const int port = RiverPortAt(gs, w.Column, w.Row);
            if (IsRiverPort(w.DestIndex) && RiverOpen(gs, port, w.DestIndex, nation))
                w.Mode = kRiver;
        } else {
            w.DestKind = kToCentre;
        }
    }
    if (w.DestKind == kToCorps) {
        if (const Corps* corps = OwnCorps(gs, w.DestIndex, nation))
            dest = {corps->CorpsColumn, corps->CorpsRow};
        else
            w.DestKind = kToCentre;
    }
    if (w.DestKind == kToCentre && ValidArmy(w.Army)) {
        const Army& army = gs.Army(w.Army);
        if (const City* centre = OwnCity(gs, army.CommCentre, nation)) {
            dest = {centre->Column, centre->Row};
            w.DestIndex = army.CommCentre;
        } else {
            dest = {army.BaseColumn, army.BaseRow};
            w.DestIndex = static_cast<std::int16_t>(CityAt(gs, dest));
        }
    }
    w.DestColumn = static_cast<U8>(dest.column);
    w.DestRow = static_cast<U8>(dest.row);
    return dest;
}

bool HasRiverSide(const GameState& gs, HexPos hex) {
    const HexCell& cell = gs.Hex(hex.column, hex.row);
    for (std::size_t side = 1; side <= 3; ++side)
        if (cell.RiverClass[side] != 0) return true;
    return false;
}

// One step towards the destination, by river while a river route is open, else by road.
void StepTowards(Game& game, int w, HexPos dest) {
    GameState& gs = game.state;
    Wagon& wagon = gs.Wagon(w);
    const HexPos here = HexOf(wagon);
    if (wagon.Mode == kRiver && !HasRiverSide(gs, here)) wagon.Mode = kRoad;
    if (wagon.Mode == kRiver) {
        RiverRoute(game.routes, gs, here, dest, wagon.Nation);
        if (!game.routes.buffer.success) wagon.Mode = kRoad;
    }
    if (wagon.Mode == kRiver) {
        game.walker = here;
        if (!AdvanceStep(game, 0, MoverKind::Wagon, false)) return;
        wagon.Column = static_cast<U8>(game.walker.column);
        wagon.Row = static_cast<U8>(game.walker.row);
        wagon.Delay = static_cast<std::int16_t>(game.random.R(3) + 1);
        return;
    }
    wagon.Mode = kRoad;
    SupplyRoute(game.routes, gs, here, dest, wagon.Nation);
    if (!game.routes.buffer.success) return;
    game.walker = here;
    if (!AdvanceStep(game, 0, MoverKind::Wagon, false)) return;
    wagon.Column = static_cast<U8>(game.walker.column);
    wagon.Row = static_cast<U8>(game.walker.row);
    for (const int threshold : kSpoilThresholds) {
        if (wagon.Load > threshold && game.random.R(6) < 2) {
            wagon.Load -= 1;
            NoteSupplyFlow(game, SupplyFlow::Spoiled, wagon.Nation, 1);
        }
    }
    wagon.Delay = static_cast<std::int16_t>(game.random.R(5) + 3);
}

// Moves supplies into a depot or corps train and books what its cap turned away.
void Pour(Game& game, U16& stock, int amount, int side) {
    NoteSupplyFlow(game, SupplyFlow::OverCap, side, AddToStock(stock, amount));
}

// The wagon stands on its destination. A city takes the whole load; a corps train takes what it
// lacks (at least its class sum), the rest staying on the wagon for the next tick. A destination
// that is not the side's to take waits.
void Deliver(Game& game, int w) {
    GameState& gs = game.state;
    Wagon& wagon = gs.Wagon(w);
    const int nation = wagon.Nation;
    if (wagon.DestKind == kToCentre || wagon.DestKind == kToCity) {
        City* city = OwnCity(gs, wagon.DestIndex, nation);
        if (!city || city->Column != wagon.Column || city->Row != wagon.Row) return;
        Pour(game, city->Stock, wagon.Load, nation);
        if (ValidArmy(wagon.Army) && gs.Army(wagon.Army).CommCentre == wagon.DestIndex)
            gs.Army(wagon.Army).LocCut = 0;
        RemoveWagon(gs, w);
        return;
    }
    if (wagon.DestKind != kToCorps || !OwnCorps(gs, wagon.DestIndex, nation)) return;
    Corps& corps = gs.Corps(wagon.DestIndex);
    if (corps.CorpsColumn != wagon.Column || corps.CorpsRow != wagon.Row) return;
    int t = CorpsClassSum(gs, wagon.DestIndex, NeedBand::WagonDelivery);
    const int target = (corps.CorpsSide == kSideFrance ? 4 : 2) * t;
    if (corps.SupplyStock < target) t = target - corps.SupplyStock;
    if (t == 0) return;
    const int load = wagon.Load;
    const int moved = corps.SupplyStock + t < kMaxCityStock && t < load ? t : load;
    wagon.Load -= static_cast<std::uint16_t>(moved);
    Pour(game, corps.SupplyStock, moved, nation);
}

}  // namespace

int LaunchWagon(GameState& gs, const WagonLaunch& launch) {
    const int w = AddWagon(gs);
    if (w == 0) return 0;
    Wagon& wagon = gs.Wagon(w);
    wagon.InUse = 1;
    wagon.Army = static_cast<std::int16_t>(launch.army);
    wagon.Nation = static_cast<U8>(launch.nation);
    wagon.Column = static_cast<U8>(launch.at.column);
    wagon.Row = static_cast<U8>(launch.at.row);
    // Where it heads first; every tick works this out again.
    HexPos dest;
    if (launch.destKind == kToCorps && launch.destIndex >= 1 && launch.destIndex <= kCorpsCount)
        dest = HexOf(gs.Corps(launch.destIndex));
    else if (launch.destIndex >= 1 && launch.destIndex <= kCityCount)
        dest = {gs.City(launch.destIndex).Column, gs.City(launch.destIndex).Row};
    wagon.DestColumn = static_cast<U8>(dest.column);
    wagon.DestRow = static_cast<U8>(dest.row);
    wagon.Mode = static_cast<std::int16_t>(launch.mode);
    wagon.Delay = 0;
    wagon.Load = static_cast<std::uint16_t>(launch.load);
    wagon.DestKind = static_cast<std::int16_t>(launch.destKind);
    wagon.DestIndex = static_cast<std::int16_t>(launch.destIndex);
    for (std::size_t k = 1; k <= wagon.Path.size(); ++k)
        wagon.Path[k] = 0;
    return w;
}

void WagonTick(Game& game) {
    GameState& gs = game.state;
    for (int w = 1; w <= kWagonCount; ++w) {
        Wagon& wagon = gs.Wagon(w);
        if (!wagon.InUse) {
            // A slot left blocked by an older save: its wagon is gone, free it.
            if (wagon.Nation != 0) RemoveWagon(gs, w);
            continue;
        }
        // A wagon with nothing left, or without an army to send it anywhere, leaves play.
        if (wagon.Load == 0 || !ValidArmy(wagon.Army) || wagon.Nation < 1 ||
            wagon.Nation > kSideCount) {
            Remove(game, w, SupplyFlow::Lost);
            continue;
        }
        if (wagon.Delay > 0) wagon.Delay -= 1;
        if (wagon.Delay > 0) continue;
        wagon.Delay = 0;

        const HexPos dest = Retarget(gs, wagon);
        if (HexOf(wagon) != dest) StepTowards(game, w, dest);
        if (HexOf(wagon) == dest) Deliver(game, w);
        if (wagon.InUse && wagon.Load == 0) RemoveWagon(gs, w);
    }
}

WagonHexes::WagonHexes(const GameState& gs) {
    for (int w = 1; w <= kWagonCount; ++w) {
        const Wagon& wagon = gs.Wagon(w);
        if (wagon.InUse && GameState::OnMap(wagon.Column, wagon.Row))
            hexes_.set(HexSlot(wagon.Column, wagon.Row));
    }
}

bool WagonHexes::Any(HexPos at) const {
    // Off the map nothing is gathered: the caller looks for itself.
    return !GameState::OnMap(at.column, at.row) || hexes_.test(HexSlot(at.column, at.row));
}

void CaptureWagons(Game& game, int division, const WagonHexes* wagonHexes) {
    GameState& gs = game.state;
    if (division < 1 || division > kDivisionCount) return;
    const Division& d = gs.Division(division);
    const int side = d.DivisionSide;
    if (!d.DivisionInUse || side < 1 || side > kSideCount) return;
    const HexPos hex{d.DivisionColumn, d.DivisionRow};
    // Most divisions end their turn with no enemy wagon on their hex: look for one before
    // looking for enemies sharing the hex, comparing the place first, which rules out nearly
    // every wagon on one read.
    auto enemyWagonHere = [&] {
        for (int w = 1; w <= kWagonCount; ++w) {
            const Wagon& wagon = std::as_const(gs).Wagon(w);
            if (wagon.Column == hex.column && wagon.Row == hex.row && wagon.InUse &&
                wagon.Nation != 0 && wagon.Nation != side)
                return true;
        }
        return false;
    };
    if (wagonHexes != nullptr && !wagonHexes->Any(hex)) {
        assert(!enemyWagonHere() && "no wagon moved or was formed since the hour's turns began");
        return;
    }
    if (!enemyWagonHere()) return;
    for (int e = 1; e <= kDivisionCount; ++e) {
        const Division& other = gs.Division(e);
        if (other.DivisionInUse && other.DivisionSide != 0 && other.DivisionSide != side &&
            other.DivisionColumn == hex.column && other.DivisionRow == hex.row)
            return;
    }
    const int army = ValidArmy(d.DivisionArmy) ? d.DivisionArmy : side;
    for (int w = 1; w <= kWagonCount; ++w) {
        Wagon& wagon = gs.Wagon(w);
        if (!wagon.InUse || wagon.Nation == 0 || wagon.Nation == side || HexOf(wagon) != hex)
            continue;
        if (side == game.viewingSide && gs.Header().FogLevel != kFogReportsOnly) {
            std::string text = d.DivisionName.Str();
            if (d.DivisionCorps != 0) {
                const int leader = LeaderOfCorps(gs, d.DivisionCorps);
                if (leader != 0) text += " under " + gs.Leader(leader).LeaderName.Str();
            }
            text += " has captured " + std::to_string(wagon.Load.Get()) + " supplies.";
            AddReport(game, side, text);
        }
        NoteSupplyFlow(game, SupplyFlow::CapturedOut, wagon.Nation, wagon.Load);
        NoteSupplyFlow(game, SupplyFlow::CapturedIn, side, wagon.Load);
        // The captors take it to their nearest city, or to their operations centre when they
        // hold no city at all.
        int nearest = 0;
        int best = 0;
        for (int c = 1; c <= kCityCount; ++c) {
            const City& city = gs.City(c);
            if (!city.InUse || city.Owner != side) continue;
            const int distance = HexDistance(hex.column, hex.row, city.Column, city.Row);
            if (nearest == 0 || distance < best) {
                nearest = c;
                best = distance;
            }
        }
        wagon.Army = static_cast<std::int16_t>(army);
        wagon.Nation = static_cast<U8>(side);
        wagon.DestKind = static_cast<std::int16_t>(nearest != 0 ? kToCity : kToCentre);
        wagon.DestIndex = static_cast<std::int16_t>(nearest != 0 ? nearest : 0);
        wagon.DestColumn = nearest != 0 ? gs.City(nearest).Column : U8{0};
        wagon.DestRow = nearest != 0 ? gs.City(nearest).Row : U8{0};
        for (std::size_t k = 1; k <= wagon.Path.size(); ++k)
            wagon.Path[k] = 0;
    }
}

WagonReadout ReadOutWagon(const GameState& gs, int wagon) {
    WagonReadout readout;
    if (wagon < 1 || wagon > kWagonCount) return readout;
    const Wagon& w = gs.Wagon(wagon);
    if (!w.InUse) return readout;
    std::string destination;
    if (w.DestKind == kToCentre || w.DestKind == kToCity) {
        if (w.DestIndex >= 1 && w.DestIndex <= kCityCount)
            destination = gs.City(w.DestIndex).Name.Str();
    } else if (w.DestKind == kToCorps && w.DestIndex >= 1 && w.DestIndex <= kCorpsCount) {
        const int leader = LeaderOfCorps(gs, w.DestIndex);
        if (leader != 0) destination = gs.Leader(leader).LeaderName.Str();
        destination += " (" + gs.Corps(w.DestIndex).CorpsName.Str() + ")";
    }
    readout.goingTo = "Going to " + destination;
    readout.supplies = "Supplies " + std::to_string(w.Load.Get());
    return readout;
}

}  // namespace corvel

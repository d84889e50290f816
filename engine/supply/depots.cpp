#include "depots.h"

#include <utility>

#include "engine/admin/reports.h"
#include "engine/state/places.h"
#include "engine/supply/supply_ledger.h"
#include "engine/supply/wagons.h"

namespace corvel {

namespace {

constexpr int kCoalitionGround = 2;

// The day's column load, by side and by whether the year is 1805.
int ColumnLoad(Game& game, int side, bool year1805) {
    if (side == kSideFrance) return year1805 ? game.random.R(200) + 200 : game.random.R(100) + 50;
    return year1805 ? game.random.R(100) + 50 : game.random.R(150) + 50;
}

// The army that sent the messenger, when it is in use and of the messenger's side.
Army* SendingArmy(GameState& gs, const Messenger& m) {
    const int army = m.MsgFromArmy;
    if (army < 1 || army > kArmyCount) return nullptr;
    Army& a = gs.Army(army);
    return a.ArmyInUse && a.ArmyNation == m.MsgSide ? &a : nullptr;
}

}  // namespace

int AddToStock(U16& stock, int amount) {
    const std::int32_t sum = static_cast<std::int32_t>(stock.Get()) + amount;
    if (sum >= kMaxCityStock) {
        stock = static_cast<std::uint16_t>(kMaxCityStock);
        return sum - kMaxCityStock;
    }
    stock = static_cast<std::uint16_t>(sum < 0 ? 0 : sum);
    return 0;
}

const City* OwnCity(const GameState& gs, int city, int side) {
    if (city < 1 || city > kCityCount) return nullptr;
    const City& c = gs.City(city);
    return c.InUse && c.Owner == side ? &c : nullptr;
}

City* OwnCity(GameState& gs, int city, int side) {
    return const_cast<City*>(OwnCity(std::as_const(gs), city, side));
}

void RelocateCoalitionBase(Game& game) {
    GameState& gs = game.state;
    const int refuge = gs.Header().StartDate.Year == 1805 ? kCityOlmutz : kCityBrunn;
    for (int a = 1; a <= kArmyCount; ++a) {
        Army& army = gs.Army(a);
        if (!army.ArmyInUse || army.ArmyNation != kSideCoalition) continue;
        const bool onMap = GameState::OnMap(army.BaseColumn, army.BaseRow);
        if (onMap &&
            std::as_const(gs).Hex(army.BaseColumn, army.BaseRow).Territory == kCoalitionGround)
            continue;
        army.BaseColumn = gs.City(refuge).Column;
        army.BaseRow = gs.City(refuge).Row;
    }
}

void DailySupplyColumn(Game& game) {
    GameState& gs = game.state;
    const bool year1805 = gs.Header().CurrentDate.Year == 1805;
    for (int a = 1; a <= kArmyCount; ++a) {
        const Army& army = gs.Army(a);
        const int side = army.ArmyNation;
        if (!army.ArmyInUse || side < 1 || side > kSideCount) continue;
        // Without an operations centre its side holds, the line does not run: no column leaves,
        // rather than one that would be lost on the road.
        const int centre = army.CommCentre;
        if (!OwnCity(gs, centre, side)) continue;
        if (!GameState::OnMap(army.BaseColumn, army.BaseRow) || AddWagon(gs) == 0) continue;
        WagonLaunch column;
        column.army = a;
        column.nation = side;
        column.at = {army.BaseColumn, army.BaseRow};
        column.destKind = static_cast<int>(WagonDestination::OperationsCentre);
        column.destIndex = centre;
        column.load = ColumnLoad(game, side, year1805);
        if (side == kSideFrance && IsRiverPort(centre) && RiverOpen(gs, kCityUlm, centre, 1) &&
            gs.Hex(army.BaseColumn, army.BaseRow).HasRiver != 0)
            column.mode = static_cast<int>(WagonMode::River);
        if (LaunchWagon(gs, column) != 0)
            NoteSupplyFlow(game, SupplyFlow::Column, side, column.load);
    }
}

bool ApplySupplyOrder(Game& game, int city, int messenger) {
    GameState& gs = game.state;
    if (messenger < 1 || messenger > kMessengerCount) return false;
    const Messenger& m = gs.Messenger(messenger);
    const int side = m.MsgSide;
    // An order whose city changed hands on the way is dropped.
    City* target = OwnCity(gs, city, side);
    if (!target) return false;
    const std::string name = target->Name.Str();
    switch (m.MsgCityOrder) {
        case kCityOrderCommCentre: {
            Army* army = SendingArmy(gs, m);
            if (!army) return false;
            army->CommCentre = static_cast<U8>(city);
            army->LocCut = 0;
            AddReport(game, side, "New communication centre setting up at " + name);
            return true;
        }
        case kCityOrderHospital: {
            Army* army = SendingArmy(gs, m);
            if (!army) return false;
            for (int c = 1; c <= kCityCount; ++c) {
                City& other = gs.City(c);
                if (other.Owner == side && other.HospitalLevel != 0) other.HospitalLevel = 0;
            }
            // The former hospital closes before the new one opens, so a hospital ordered to the
            // town it already stands in opens again rather than closing; an army without one
            // (`HospitalCity` 0) has none to close.
            if (army->HospitalCity >= 1 && army->HospitalCity <= kCityCount)
                gs.City(army->HospitalCity).HospitalLevel = 0;
            target->HospitalLevel = 1;
            army->HospitalCity = static_cast<U8>(city);
            AddReport(game, side, "New hospital setting up at " + name);
            return true;
        }
        case kCityOrderBurnDepot:
            NoteSupplyFlow(game, SupplyFlow::Burnt, side, target->Stock);
            target->Stock = 0;
            target->KnownStock[static_cast<std::size_t>(side)] = 0;
            AddReport(game, side, name + " (depot) burnt.)");
            return true;
        default:
            return false;
    }
}

}  // namespace corvel

#include "daily_housekeeping.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "engine/admin/hospitals.h"
#include "engine/admin/resting.h"
#include "engine/movement/route_operations.h"
#include "engine/supply/depots.h"
#include "engine/supply/supply_phase.h"

namespace corvel {

namespace {

// The Coalition's divisions take one busy hour more each day, up to this many.
constexpr int kMostCoalitionWork = 20;
// Battle slot of a division listed but not fighting.
constexpr int kNotFighting = 3;
// Hexes of road that news of a depot covers in a day.
constexpr int kNewsHexesPerDay = 16;

void CoalitionBusyHours(GameState& gs) {
    for (int i = 1; i <= kDivisionCount; ++i) {
        Division& d = gs.Division(i);
        if (!d.DivisionInUse || d.DivisionSide != kSideCoalition) continue;
        if (d.WorkDone < kMostCoalitionWork) ++d.WorkDone;
        d.BattleSlot = kNotFighting;
    }
}

}  // namespace

void GatherReplacements(Game& game) {
    GameState& gs = game.state;
    for (int a = 1; a <= kArmyCount; ++a) {
        Army& army = gs.Army(a);
        if (!army.ArmyInUse || army.LocOperating != 1 || army.LocCut != 0) continue;
        const int rate = army.ReplacementRate;
        if (rate >= 1 && rate <= 3)
            army.Replacements += static_cast<std::int16_t>(game.random.R(rate + 1));
    }
}

void RefreshDepotIntelligence(Game& game) {
    GameState& gs = game.state;
    for (int a = 1; a <= kArmyCount; ++a) {
        const Army& army = gs.Army(a);
        const int side = army.ArmyNation;
        if (!army.ArmyInUse || (side != kSideFrance && side != kSideCoalition)) continue;
        const auto s = static_cast<std::size_t>(side);
        // The cities whose news is renewed today, then the roads to all of them from the
        // headquarters in one search (the routes read only the map, which this leaves alone).
        std::array<int, kCityCount> renewed{};
        std::array<HexPos, kCityCount> towns{};
        std::size_t count = 0;
        for (int c = 1; c <= kCityCount; ++c) {
            City& city = gs.City(c);
            if (!city.InUse || city.KnownOwner[s] != side) continue;
            if (city.IntelDelay > 0) --city.IntelDelay;
            if (city.IntelDelay != 0) continue;
            city.KnownStock[s] = static_cast<std::int16_t>(std::min<int>(city.Stock, INT16_MAX));
            renewed[count] = c;
            towns[count] = {city.Column, city.Row};
            ++count;
        }
        std::array<int, kCityCount> roads{};
        RoadRoutesFrom(game.routes, gs, {army.HqColumn, army.HqRow},
                       std::span<const HexPos>(towns).first(count), side, roads);
        for (std::size_t k = 0; k < count; ++k)
            gs.City(renewed[k]).IntelDelay =
                static_cast<std::int16_t>(roads[k] / kNewsHexesPerDay + 1);
    }
}

void DailyHousekeeping(Game& game) {
    GameState& gs = game.state;
    GatherReplacements(game);
    CoalitionBusyHours(gs);
    SupplyFatigueRecovery(game);
    RelocateCoalitionBase(game);
    DailySupplyColumn(game);
    GrowHospitals(gs);
    RecoverWounded(game);
    SupplyStress(game);
    BeginOrderedRests(gs);
    RefreshDepotIntelligence(game);
}

}  // namespace corvel

// A randomly made campaign for route tests and benchmarks, the same for the same seed on every
// machine: winding roads, rivers of all three classes, bridges built by the map writer, cities
// on the roads, and divisions of both sides with recent tracks.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/map/campaign_map.h"
#include "engine/map/hex_geometry.h"
#include "engine/map/map_writer.h"
#include "engine/state/game_state.h"

namespace corvel::test {

// A small generator with a fixed algorithm (splitmix64), so fixtures do not depend on the
// standard library's distributions.
class TestRng {
  public:
    explicit TestRng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int Below(int n) {
        return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(n));
    }
    bool Chance(int percent) { return Below(100) < percent; }
    HexPos AnyHex() { return {1 + Below(kMapColumns), 1 + Below(kMapRows)}; }

  private:
    std::uint64_t state_;
};

inline bool OnSyntheticMap(HexPos at) {
    return GameState::OnMap(at.column, at.row);
}

inline void SetRoad(CampaignMapData& map, HexPos at, int d) {
    const HexPos n = NeighbourOf(at.column, at.row, d);
    if (!OnSyntheticMap(at) || !OnSyntheticMap(n)) return;
    map.road[at.column - 1][at.row - 1][d - 1] = 1;
    map.road[n.column - 1][n.row - 1][Opposite(d) - 1] = 1;
}

inline CampaignMapData SyntheticMap(std::uint64_t seed) {
    TestRng rng(seed);
    CampaignMapData map;
    for (int c = 1; c <= kMapColumns; ++c) {
        for (int r = 1; r <= kMapRows; ++r) {
            const int roll = rng.Below(100);
            Terrain t = Terrain::Clear;
            if (roll >= 50) t = Terrain::Woods;
            if (roll >= 75) t = Terrain::Broken;
            if (roll >= 83) t = Terrain::Rough;
            if (roll >= 89) t = Terrain::Marsh;
            if (roll >= 95) t = Terrain::Town;
            if (roll >= 98) t = Terrain::Sea;
            if (roll >= 99) t = Terrain::Impassable;
            map.terrain[c - 1][r - 1] = t;
        }
    }
    // Roads: winding walks that mostly keep their heading.
    for (int walk = 0; walk < 70; ++walk) {
        HexPos at = rng.AnyHex();
        int heading = 1 + rng.Below(6);
        const int steps = 5 + rng.Below(35);
        for (int k = 0; k < steps; ++k) {
            if (!rng.Chance(65)) heading = 1 + (heading + (rng.Chance(50) ? 0 : 4)) % 6;
            const HexPos next = NeighbourOf(at.column, at.row, heading);
            if (!OnSyntheticMap(next)) break;
            SetRoad(map, at, heading);
            at = next;
        }
    }
    // Rivers: walks that mark one of the hex's northern sides at each hex.
    int bridgeSides = 0;
    for (int river = 0; river < 9; ++river) {
        HexPos at = rng.AnyHex();
        const int flow = 2 + rng.Below(3);  // NE, SE or S
        const int steps = 8 + rng.Below(25);
        for (int k = 0; k < steps && OnSyntheticMap(at); ++k) {
            const int side = 1 + rng.Below(3);
            const int roll = rng.Below(100);
            const int cls = roll < 8 ? 1 : roll < 15 ? 3 : 2;
            const bool road = map.road[at.column - 1][at.row - 1][side - 1] != 0;
            const bool bridged = road && cls != 3;
            if (!bridged || bridgeSides < 85) {
                map.river[at.column - 1][at.row - 1][side - 1] = static_cast<std::uint8_t>(cls);
                if (bridged) ++bridgeSides;
            }
            at = NeighbourOf(at.column, at.row, rng.Chance(70) ? flow : 1 + rng.Below(6));
        }
    }
    return map;
}

// The road hexes of a written map.
inline std::vector<HexPos> RoadHexes(const GameState& gs) {
    std::vector<HexPos> hexes;
    for (int c = 1; c <= kMapColumns; ++c)
        for (int r = 1; r <= kMapRows; ++r)
            if (gs.Hex(c, r).OnRoadNet) hexes.push_back({c, r});
    return hexes;
}

// The header of a running game with its map window.
inline void SetMapWindow(GameState& gs) {
    Header& h = gs.Header();
    h.MapMinColumn = 1;
    h.MapMinRow = 1;
    h.MapMaxColumn = kMapColumns;
    h.MapMaxRow = kMapRows;
}

// Cities on road hexes (a few off the roads and a few not in use), as a scenario places them.
inline void PlaceCities(GameState& gs, TestRng& rng, const std::vector<HexPos>& roads) {
    for (int i = 1; i <= kCityCount; ++i) {
        City& city = gs.City(i);
        const HexPos at =
            roads.empty() || rng.Chance(10)
                ? rng.AnyHex()
                : roads[static_cast<std::size_t>(rng.Below(static_cast<int>(roads.size())))];
        city.InUse = rng.Chance(92) ? 1 : 0;
        city.Column = static_cast<U8>(at.column);
        city.Row = static_cast<U8>(at.row);
        if (city.InUse) {
            gs.Hex(at.column, at.row).Terrain = 6;
            gs.Hex(at.column, at.row).CityIndex = static_cast<std::int16_t>(i);
        }
    }
}

// Divisions of both sides, most on road hexes, each with a few recorded steps around it.
inline void ScatterDivisions(GameState& gs, TestRng& rng, const std::vector<HexPos>& roads) {
    for (int i = 1; i <= kDivisionCount; ++i) {
        Division& d = gs.Division(i);
        d = Division{};
        if (!rng.Chance(50)) continue;
        const HexPos at =
            roads.empty() || rng.Chance(15)
                ? rng.AnyHex()
                : roads[static_cast<std::size_t>(rng.Below(static_cast<int>(roads.size())))];
        d.DivisionInUse = rng.Chance(95) ? 1 : 0;
        d.DivisionSide = static_cast<U8>(1 + rng.Below(2));
        d.DivisionColumn = static_cast<U8>(at.column);
        d.DivisionRow = static_cast<U8>(at.row);
        d.Strength = static_cast<std::int16_t>(1 + rng.Below(12));
        const int entries = rng.Below(9);
        for (int k = 0; k < entries; ++k) {
            TraceEntry& e = d.DivisionTrace[static_cast<std::size_t>(1 + rng.Below(kTraceSteps))];
            const HexPos from = NeighbourOf(at.column, at.row, rng.Below(7));
            const HexPos to = NeighbourOf(at.column, at.row, rng.Below(7));
            e.FromColumn = static_cast<std::int16_t>(from.column);
            e.FromRow = static_cast<std::int16_t>(from.row);
            e.ToColumn = static_cast<std::int16_t>(to.column);
            e.ToRow = static_cast<std::int16_t>(to.row);
            e.Direction = static_cast<std::int16_t>(1 + rng.Below(6));
            e.Valid = rng.Chance(80) ? 1 : 0;
        }
    }
}

// Damages some bridges as demolition does (both road entries become 5); a few keep their road
// value, as a damaged record might.
inline void BreakBridges(GameState& gs, TestRng& rng, int percent) {
    for (int i = 1; i <= kBridgeCount; ++i) {
        Bridge& b = gs.Bridge(i);
        if (b.ColumnA == 0) continue;
        const bool broken = rng.Chance(percent);
        b.Damage = static_cast<std::int16_t>(broken ? 1 + rng.Below(32) : 0);
        if (broken && rng.Chance(10)) continue;
        const std::int16_t road = broken ? 5 : 4;
        gs.Hex(b.ColumnA, b.RowA).Road[static_cast<std::size_t>(b.Direction.Get())] = road;
        gs.Hex(b.ColumnB, b.RowB).Road[static_cast<std::size_t>(Opposite(b.Direction))] = road;
    }
}

// Some ground with no home side.
inline void ClearSomeTerritory(GameState& gs, TestRng& rng, int percent) {
    for (int c = 1; c <= kMapColumns; ++c)
        for (int r = 1; r <= kMapRows; ++r)
            if (rng.Chance(percent)) gs.Hex(c, r).Territory = 0;
}

// A whole synthetic game: map written for the scenario, window set, cities and divisions.
inline void BuildSyntheticGame(GameState& gs, std::uint64_t seed, int scenario) {
    gs.Clear();
    gs.Header().ScenarioNumber = static_cast<std::int16_t>(scenario);
    SetMapWindow(gs);
    WrtMap(gs, SyntheticMap(seed));
    TestRng rng(seed * 7919 + 17);
    const std::vector<HexPos> roads = RoadHexes(gs);
    PlaceCities(gs, rng, roads);
    ScatterDivisions(gs, rng, roads);
    ClearSomeTerritory(gs, rng, 5);
}

}  // namespace corvel::test

/*
 * Fills every hex of the record from the campaign map tables, then derives the values that depend
 * on them. WrtMap runs fixed stages: clear EastZone, copy terrain, roads and rivers, set the zone
 * and territory for the scenario, reset every bridge record, flag river hexes, build bridges, and
 * flag road-net hexes. The order matters. Bridges read Territory and RiverClass written earlier
 * and rewrite Road values, so OnRoadNet is computed only after them. The tables are zero-based
 * while hex fields are one-based, hence the c - 1 and r - 1.
 */
#include "engine/map/map_writer.h"

#include "engine/map/hex_geometry.h"

namespace corvel {
namespace {

constexpr int kEastZoneFirstColumn = 37;
constexpr int kRegularBridge = 2;
constexpr int kBridgeMaxDamage = 32;
// Scenario 7 starts with the bridges north and north-east of Vienna's hex broken.
constexpr HexPos kBrokenBridgeHex{65, 18};
constexpr int kBrokenBridgeScenario = 7;
constexpr int kBrokenBridgeDamage = 12;

template <typename Visit>
void ForEachCell(Visit visit) {
    for (int c = 1; c <= kMapColumns; ++c)
        for (int r = 1; r <= kMapRows; ++r)
            visit(c, r);
}

bool CarriesRoad(int road) {
    return road == kRoad || road == kRoadOnBridge;
}

void WriteMapData(GameState& gs, const CampaignMapData& map) {
    ForEachCell([&](int c, int r) {
        HexCell& hex = gs.Hex(c, r);
        hex.Terrain = static_cast<std::int16_t>(map.terrain[c - 1][r - 1]);
        for (int d = 1; d <= 6; ++d) {
            const int road = map.road[c - 1][r - 1][d - 1];
            // Any nonzero table value other than kRoadOnBridge becomes kRoad, so a hex side holds
            // only kRoadNone, kRoad or kRoadOnBridge after this step.
            hex.Road[d] = static_cast<std::int16_t>(road == 0               ? kRoadNone
                                                    : road == kRoadOnBridge ? kRoadOnBridge
                                                                            : kRoad);
        }
        // Only sides 1..3 are stored per hex; sides 4..6 are read from the neighbour's opposite
        // side, as RiverClassOfSide does.
        for (int d = 1; d <= 3; ++d)
            hex.RiverClass[d] = map.river[c - 1][r - 1][d - 1];
    });
}

void WriteTerritory(GameState& gs) {
    const int scenario = gs.Header().ScenarioNumber;
    ForEachCell([&](int c, int r) {
        HexCell& hex = gs.Hex(c, r);
        // The east zone depends only on the column, whatever the scenario; ScenarioTerritory
        // starts from the same column split.
        hex.EastZone = c >= kEastZoneFirstColumn ? 1 : 0;
        hex.Territory = static_cast<std::int16_t>(ScenarioTerritory(scenario, c, r));
    });
}

// Walks every side that carries a road: marks road hexes and builds a bridge wherever the road
// crosses a river of class 1 or 2.
void BuildBridges(GameState& gs) {
    const bool brokenStart = gs.Header().ScenarioNumber == kBrokenBridgeScenario;
    int bridges = 0;
    ForEachCell([&](int c, int r) {
        HexCell& a = gs.Hex(c, r);
        for (int d = 1; d <= 6; ++d) {
            if (!CarriesRoad(a.Road[d])) continue;
            a.HasRoad = 1;
            // Each shared side is seen from both of its hexes, once as 1..3 and once as 4..6.
            // Building only from sides 1..3, where the river is stored, gives one bridge per
            // crossing. Sides 4..6 still mark HasRoad above.
            if (d > 3) continue;
            const int river = a.RiverClass[d];
            if (river != 1 && river != 2) continue;
            const HexPos nb = NeighbourOf(c, r, d);
            // Bridge numbers are handed out from 1 in visiting order, column by column and then
            // row. A crossing whose neighbour is off the map, or that comes after the last number,
            // gets no record.
            if (!GameState::OnMap(nb.column, nb.row) || bridges == kBridgeCount) continue;
            HexCell& b = gs.Hex(nb.column, nb.row);
            const int number = ++bridges;
            Bridge& bridge = gs.Bridge(number);
            bridge.ColumnA = static_cast<U8>(c);
            bridge.RowA = static_cast<U8>(r);
            bridge.ColumnB = static_cast<U8>(nb.column);
            bridge.RowB = static_cast<U8>(nb.row);
            bridge.TerritoryA = a.Territory.Get();
            bridge.TerritoryB = b.Territory.Get();
            bridge.Direction = static_cast<std::int16_t>(d);
            bridge.BridgeType = kRegularBridge;
            bridge.MaxDamage = kBridgeMaxDamage;
            // Only the class-2 crossing from kBrokenBridgeHex in scenario 7 starts damaged. Its
            // two end sides then carry kRoadOnBrokenBridge, which CarriesRoad rejects.
            const bool broken = brokenStart && river == 2 && HexPos{c, r} == kBrokenBridgeHex;
            bridge.Damage = broken ? kBrokenBridgeDamage : 0;
            // Both ends store the same bridge number, the neighbour under the opposite side, so a
            // lookup from either hex finds the record.
            a.BridgeIndex[d] = static_cast<std::int16_t>(number);
            b.BridgeIndex[Opposite(d)] = static_cast<std::int16_t>(number);
            const std::int16_t road = broken ? kRoadOnBrokenBridge : kRoadOnBridge;
            a.Road[d] = road;
            b.Road[Opposite(d)] = road;
        }
    });
}

}  // namespace

int ScenarioTerritory(int scenario, int column, int row) {
    // The east-zone split (1 west, 2 east) is the default. Scenarios 1 to 3 give more ground to
    // side 2, scenario 7 gives areas back to side 1, and other scenarios keep the split. Example:
    // scenario 1, column 20, row 12: row >= 10 gives side 2.
    int side = column >= kEastZoneFirstColumn ? 2 : 1;
    switch (scenario) {
        case 1:
            if (column >= 27 || row >= 10) side = 2;
            break;
        case 2:
        case 3:
            if (column >= 27 || (column >= 11 && row >= 10)) side = 2;
            break;
        case 7:
            if ((column <= 57 && row >= 16) || (column <= 65 && row >= 18)) side = 1;
            break;
        default:
            break;
    }
    return side;
}

void WrtMap(GameState& gs, const CampaignMapData& map) {
    ForEachCell([&](int c, int r) { gs.Hex(c, r).EastZone = 0; });
    WriteMapData(gs, map);
    WriteTerritory(gs);
    // The records are reset before BuildBridges numbers them from 1, so no bridge from an earlier
    // map survives.
    for (int i = 1; i <= kBridgeCount; ++i)
        gs.Bridge(i) = corvel::Bridge{};
    ForEachCell([&](int c, int r) {
        HexCell& hex = gs.Hex(c, r);
        // Only the hex's own sides 1..3 are read here, so a river stored in a neighbour for sides
        // 4..6 does not set this flag.
        hex.HasRiver =
            (hex.RiverClass[1] != 0 || hex.RiverClass[2] != 0 || hex.RiverClass[3] != 0) ? 1 : 0;
    });
    BuildBridges(gs);
    ForEachCell([&](int c, int r) {
        HexCell& hex = gs.Hex(c, r);
        bool roadHex = false;
        for (int d = 1; d <= 6; ++d)
            roadHex = roadHex || CarriesRoad(hex.Road[d]);
        // HasRoad was set before any bridge was marked broken. OnRoadNet reads the final road
        // values, so a hex whose only road sides cross a broken bridge has HasRoad 1 but OnRoadNet
        // 0.
        hex.OnRoadNet = roadHex ? 1 : 0;
    });
}

void WrtMap(GameState& gs) {
    WrtMap(gs, CampaignMap());
}

}  // namespace corvel

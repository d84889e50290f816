// The computer opponent's influence map of the road network: which side's forces prevail on each
// road hex, spread outward from the divisions. Rebuilt each computer turn; not saved.
#pragma once

#include <array>
#include <cstdint>

#include "engine/map/hex_geometry.h"

namespace corvel {

class Game;

struct InfluenceMap {
    static constexpr int kStride = kMapRows + 1;
    static constexpr int kCells = (kMapColumns + 1) * kStride;
    int side = 0;  // the side whose influence counts positive; 0 before the first build
    std::array<std::int32_t, kCells> values{};
    std::array<std::uint8_t, kCells> marked{};

    static constexpr int Cell(int column, int row) { return column * kStride + row; }
};

// Builds the map for side s: each division in use on a road hex of the network adds 4 when it is
// of s and takes 4 away otherwise; six passes then spread the values to the neighbours.
void BuildInfluenceMap(Game& game, int side);

// The influence of the hex as `side` sees it (positive: its own forces prevail); 0 off the map,
// on a hex not marked, or before any map was built.
std::int32_t InfluenceValue(const InfluenceMap& map, int side, int column, int row);
// Whether the hex is a road hex of the network the map spreads over.
bool InfluenceMarked(const InfluenceMap& map, int column, int row);

}  // namespace corvel

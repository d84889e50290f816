/*
 * Holds the out-of-line parts of the hex grid geometry. These are a rough direction toward a
 * distant hex, and conversion between hexes and top-left pixels of the map bitmap with even
 * columns shifted half a hex down. Terrain names are looked up by code.
 */
#include "engine/map/hex_geometry.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace corvel {
namespace {

// The order follows the Terrain codes 0..7, so a code indexes its name directly.
constexpr std::array<std::string_view, 8> kTerrainNames{"Sea",   "Clear", "Broken", "Woods",
                                                        "Marsh", "Rough", "Town",   "Impassable"};

constexpr bool IsOdd(int value) {
    return (value & 1) != 0;
}

// Division rounding toward minus infinity, so that pixels left of or above the bitmap map to
// hexes outside the window instead of folding onto column or row 1.
constexpr int FloorDiv(int a, int b) {
    // Example: FloorDiv(-1, 64) gives 0 - 1 = -1, where plain division would give 0.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

int DirectionToward(int column1, int row1, int column2, int row2) {
    const int dx = std::abs(column1 - column2);
    const int dy = std::abs(row1 - row2);
    const int horizontal = column2 > column1 ? 1 : (column2 < column1 ? -1 : 0);
    bool north;
    if (row2 != row1) {
        north = row2 < row1;
    } else {
        // On the same row, the target column's parity picks north or south.
        north = IsOdd(column2);
    }
    // Steeper than a diagonal gives straight north or south; dx == dy == 0 falls through to 0.
    if (dx < dy) return north ? kNorth : kSouth;
    if (horizontal > 0) return north ? kNorthEast : kSouthEast;
    if (horizontal < 0) return north ? kNorthWest : kSouthWest;
    return 0;
}

PixelPos HexToPixel(int column, int row) {
    return {kHexPixelWidth * (column - 1),
            kHexPixelHeight * (row - 1) + (IsOdd(column) ? 0 : kHexPixelHeight / 2)};
}

HexPos PixelToHex(int x, int y) {
    const int columnIndex = FloorDiv(x, kHexPixelWidth);
    // An odd columnIndex means an even column, shifted down by 35 pixels. Example: x = 64, y = 35
    // gives columnIndex 1 and FloorDiv(70, 70) = 1, so hex 2,1, matching HexToPixel(2, 1) = (64,
    // 35).
    const int row = IsOdd(columnIndex) ? FloorDiv(y + kHexPixelHeight / 2, kHexPixelHeight)
                                       : FloorDiv(y, kHexPixelHeight) + 1;
    return {columnIndex + 1, row};
}

std::string_view TerrainName(int terrainCode) {
    if (terrainCode < 0 || terrainCode >= static_cast<int>(kTerrainNames.size())) return {};
    return kTerrainNames[static_cast<std::size_t>(terrainCode)];
}

}  // namespace corvel

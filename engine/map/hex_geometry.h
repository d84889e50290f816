// Pure geometry of the campaign's hex grid: columns 1..76 west to east, rows 1..22 north to
// south, even columns half a hex lower than odd ones, directions 1..6 clockwise from north.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/state/record_layout.h"

namespace corvel {

// Size of one hex picture and of the whole map bitmap, in pixels.
inline constexpr int kHexPixelWidth = 64;
inline constexpr int kHexPixelHeight = 70;
inline constexpr int kMapPixelWidth = kHexPixelWidth * kMapColumns;  // 4,864
inline constexpr int kMapPixelHeight = 1584;                         // documented bitmap size

// Direction codes.
inline constexpr int kNorth = 1, kNorthEast = 2, kSouthEast = 3, kSouth = 4, kSouthWest = 5,
                     kNorthWest = 6;

// A hex position; it may lie off the map (column or row 0 or beyond the window, or negative).
struct HexPos {
    int column = 0;
    int row = 0;
    friend constexpr bool operator==(HexPos, HexPos) = default;
};

struct PixelPos {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(PixelPos, PixelPos) = default;
};

// The map window every loop and validity test uses (1..76 by 1..22).
struct MapWindow {
    int minColumn = 1, minRow = 1, maxColumn = kMapColumns, maxRow = kMapRows;
};

// Column and row steps to the neighbour across sides 1..6 (index side - 1), for odd and for even
// columns.
inline constexpr int kNeighbourColumnStep[6] = {0, 1, 1, 0, -1, -1};
inline constexpr int kNeighbourRowStepOdd[6] = {-1, -1, 0, 1, 0, -1};
inline constexpr int kNeighbourRowStepEven[6] = {-1, 0, 1, 1, 1, 0};

// d + 3 for d <= 3, d - 3 for d >= 4.
constexpr int Opposite(int direction) {
    return direction <= 3 ? direction + 3 : direction - 3;
}

// The neighbour of (column, row) across side `direction` (1..6); the hex itself for any other
// direction. The result may lie off the map. Inline, like HexDistance: the route searches and
// the marking of the ground step to neighbours millions of times a day.
constexpr HexPos NeighbourOf(int column, int row, int direction) {
    if (direction < 1 || direction > 6) return {column, row};
    const int rowStep = (column & 1) != 0 ? kNeighbourRowStepOdd[direction - 1]
                                          : kNeighbourRowStepEven[direction - 1];
    return {column + kNeighbourColumnStep[direction - 1], row + rowStep};
}

constexpr bool InMapWindow(int column, int row, const MapWindow& window = {}) {
    return column >= window.minColumn && column <= window.maxColumn && row >= window.minRow &&
           row <= window.maxRow;
}

// The place of a hex of the map (1..76, 1..22) in a table of every hex, column by column from 0,
// as the record's hex table lays them out.
constexpr std::size_t HexSlot(int column, int row) {
    return static_cast<std::size_t>((column - 1) * kMapRows + (row - 1));
}

// Exact number of hex steps between two hexes. Inline: movement, sight and the computer opponent
// ask it hundreds of thousands of times a day.
constexpr int HexDistance(int column1, int row1, int column2, int row2) {
    const int dx = column1 > column2 ? column1 - column2 : column2 - column1;
    const int dy = row1 > row2 ? row1 - row2 : row2 - row1;
    if (dx == 0 || dy == 0) return dx + dy;
    // Each column crossed allows half a row of vertical progress for free; with an odd number of
    // columns the extra half row depends on the starting column's shift and the vertical sense.
    int free = dx / 2;
    const bool oddStart = (column1 & 1) != 0;
    if ((dx & 1) != 0 && ((oddStart && row2 < row1) || (!oddStart && row1 < row2))) ++free;
    return dx + dy - (free < dy ? free : dy);
}

// The direction 1..6 that best points from the first hex to the second, 0 for the same hex.
int DirectionToward(int column1, int row1, int column2, int row2);

// Top-left pixel of the hex picture on the map bitmap.
PixelPos HexToPixel(int column, int row);

// The hex under a map pixel (may lie outside the window).
HexPos PixelToHex(int x, int y);

// "Sea", "Clear", "Broken", "Woods", "Marsh", "Rough", "Town", "Impassable"; "" for other codes.
std::string_view TerrainName(int terrainCode);

}  // namespace corvel

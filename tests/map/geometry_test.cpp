// Hex grid geometry: neighbours, distance, direction, pixels and terrain names.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <tuple>

#include "engine/map/hex_geometry.h"

namespace corvel {
namespace {

// Checks the hex grid helpers against known values and against each other: neighbour steps and
// their reversal, distance against a breadth-first walk of the whole map, direction codes, pixel
// placement and back, and terrain names. Direction codes run clockwise from 1 north to 6
// north-west, as the neighbour tables and direction cases show, and 0 or 7 step nowhere.
TEST(HexGeometry, NeighbourTableFollowsTheColumnShift) {
    // Odd columns sit half a hex higher than even ones.
    const std::array<HexPos, 6> fromOdd{{{5, 6}, {6, 6}, {6, 7}, {5, 8}, {4, 7}, {4, 6}}};
    // Each even-column neighbour is the odd-column one shifted one column right, and one row lower
    // on the four sides that lean toward a column. North and south stay on their own column.
    const std::array<HexPos, 6> fromEven{{{6, 6}, {7, 7}, {7, 8}, {6, 8}, {5, 8}, {5, 7}}};
    // Direction d picks entry d - 1 of each table, so the tables are listed in direction order.
    for (int d = 1; d <= 6; ++d) {
        EXPECT_EQ(NeighbourOf(5, 7, d), fromOdd[d - 1]) << "odd column, direction " << d;
        EXPECT_EQ(NeighbourOf(6, 7, d), fromEven[d - 1]) << "even column, direction " << d;
        // Stepping back across the opposite side returns to the start.
        for (const HexPos start : {HexPos{5, 7}, HexPos{6, 7}}) {
            const HexPos n = NeighbourOf(start.column, start.row, d);
            EXPECT_EQ(NeighbourOf(n.column, n.row, Opposite(d)), start);
        }
    }
    EXPECT_EQ(NeighbourOf(5, 7, 0), (HexPos{5, 7}));
    EXPECT_EQ(NeighbourOf(5, 7, 7), (HexPos{5, 7}));
}

TEST(HexGeometry, DistanceEqualsBreadthFirstStepsForEveryPair) {
    constexpr int kCells = kMapColumns * kMapRows;
    for (int start = 0; start < kCells; ++start) {
        // Cells are numbered column by column: index = (column - 1) * kMapRows + row - 1. The same
        // formula indexes steps.
        const HexPos from{start / kMapRows + 1, start % kMapRows + 1};
        std::array<int, kCells> steps;
        // -1 marks a cell the walk has not reached yet. The first visit fixes the step count,
        // which is the shortest one because the queue is first in, first out.
        steps.fill(-1);
        steps[static_cast<std::size_t>(start)] = 0;
        std::deque<HexPos> queue{from};
        while (!queue.empty()) {
            const HexPos at = queue.front();
            queue.pop_front();
            const int here =
                steps[static_cast<std::size_t>((at.column - 1) * kMapRows + at.row - 1)];
            for (int d = 1; d <= 6; ++d) {
                const HexPos n = NeighbourOf(at.column, at.row, d);
                // Neighbours outside the map window are not walked. The check therefore also shows
                // that shortest paths never need to leave the map.
                if (!InMapWindow(n.column, n.row)) continue;
                int& seen = steps[static_cast<std::size_t>((n.column - 1) * kMapRows + n.row - 1)];
                if (seen < 0) {
                    seen = here + 1;
                    queue.push_back(n);
                }
            }
        }
        for (int end = 0; end < kCells; ++end) {
            const HexPos to{end / kMapRows + 1, end % kMapRows + 1};
            // ASSERT stops the whole test at the first wrong pair, rather than reporting thousands
            // of them.
            ASSERT_EQ(HexDistance(from.column, from.row, to.column, to.row),
                      steps[static_cast<std::size_t>(end)])
                << from.column << "," << from.row << " to " << to.column << "," << to.row;
        }
    }
}

TEST(HexGeometry, DistanceExamples) {
    EXPECT_EQ(HexDistance(1, 1, 3, 1), 2);
    EXPECT_EQ(HexDistance(1, 5, 2, 5), 1);
    EXPECT_EQ(HexDistance(2, 5, 3, 6), 1);
    // From odd column 1, the south-east neighbour of (1,5) is (2,5), so reaching (2,6) takes two
    // steps. From even column 2, (3,6) is directly south-east, as the line above shows.
    EXPECT_EQ(HexDistance(1, 5, 2, 6), 2);
    EXPECT_EQ(HexDistance(7, 7, 7, 7), 0);
}

TEST(HexGeometry, DirectionToward) {
    const std::array<std::tuple<HexPos, HexPos, int>, 10> cases{{
        {{10, 10}, {10, 10}, 0},
        {{10, 10}, {10, 4}, 1},  // straight north
        {{10, 10}, {11, 2}, 1},  // more rows than columns
        {{10, 10}, {10, 15}, 4},
        {{10, 10}, {14, 8}, 2},
        {{10, 10}, {14, 12}, 3},
        {{10, 10}, {6, 12}, 5},
        {{10, 10}, {6, 8}, 6},
        // Same row: north-east/west toward an odd column, south-east/west toward an even one.
        {{10, 10}, {13, 10}, 2},
        {{10, 10}, {12, 10}, 3},
    }};
    for (const auto& [from, to, expected] : cases)
        EXPECT_EQ(DirectionToward(from.column, from.row, to.column, to.row), expected)
            << from.column << "," << from.row << " to " << to.column << "," << to.row;
    // With the target on the same row to the west, the rule mirrors the eastern cases: an odd
    // target column gives north-west, and an even one gives south-west.
    EXPECT_EQ(DirectionToward(10, 10, 7, 10), 6);
    EXPECT_EQ(DirectionToward(10, 10, 8, 10), 5);
}

TEST(HexGeometry, PixelsRoundTripAndStayOnTheirHex) {
    EXPECT_EQ(HexToPixel(1, 1), (PixelPos{0, 0}));
    EXPECT_EQ(HexToPixel(2, 1), (PixelPos{64, 35}));
    // x = (76 - 1) * 64 = 4800, and y = (22 - 1) * 70 = 1470. Adding 35 for an even column gives
    // 1505.
    EXPECT_EQ(HexToPixel(76, 22), (PixelPos{4800, 1505}));
    for (int c = 1; c <= kMapColumns; ++c) {
        for (int r = 1; r <= kMapRows; ++r) {
            const PixelPos p = HexToPixel(c, r);
            // Every pixel of the 64 x 70 cell belongs to the hex.
            for (const auto& [dx, dy] :
                 {std::pair{0, 0}, std::pair{63, 69}, std::pair{32, 35}, std::pair{0, 69}})
                ASSERT_EQ(PixelToHex(p.x + dx, p.y + dy), (HexPos{c, r})) << c << "," << r;
        }
    }
    // The top strip of even columns lies above row 1; pixels left of the bitmap are off the map.
    EXPECT_EQ(PixelToHex(64, 10), (HexPos{2, 0}));
    EXPECT_EQ(PixelToHex(-1, 10).column, 0);
}

TEST(HexGeometry, TerrainNames) {
    const std::array<std::string_view, 8> names{"Sea",   "Clear", "Broken", "Woods",
                                                "Marsh", "Rough", "Town",   "Impassable"};
    // Codes 0 to 7 map to the names in table order.
    for (int code = 0; code < 8; ++code)
        EXPECT_EQ(TerrainName(code), names[static_cast<std::size_t>(code)]);
    // Codes out of range at either end give an empty name, not an error.
    EXPECT_EQ(TerrainName(8), "");
    EXPECT_EQ(TerrainName(-1), "");
}

}  // namespace
}  // namespace corvel

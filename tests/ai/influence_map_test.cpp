// The influence map as the plain spreading works it out, hex by hex and neighbour by neighbour
// in every pass, against the map the computer opponent builds, on real positions.
#include <gtest/gtest.h>

#include <array>

#include "engine/ai/influence.h"
#include "engine/map/hex_geometry.h"
#include "support/scenario_days.h"

namespace corvel {
namespace {

// Map coordinates are 1-based and inclusive at both ends.
bool OnMap(int column, int row) {
    return column >= 1 && column <= kMapColumns && row >= 1 && row <= kMapRows;
}

// A straightforward reference for the map: marks hexes, seeds the divisions, then runs six
// spreading passes, each reading only the values of the pass before.
InfluenceMap ReferenceInfluenceMap(const GameState& gs, int side) {
    InfluenceMap map;
    map.side = side;
    for (int column = 1; column <= kMapColumns; ++column)
        for (int row = 1; row <= kMapRows; ++row) {
            const HexCell& hex = gs.Hex(column, row);
            // Only hexes that are both on the road net and carry a road take part; all others stay
            // 0 and never pass influence on.
            if (hex.OnRoadNet != 0 && hex.HasRoad != 0)
                map.marked[static_cast<std::size_t>(InfluenceMap::Cell(column, row))] = 1;
        }
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        if (!d.DivisionInUse || !OnMap(d.DivisionColumn, d.DivisionRow)) continue;
        const auto cell =
            static_cast<std::size_t>(InfluenceMap::Cell(d.DivisionColumn, d.DivisionRow));
        // A division on an unmarked hex adds nothing; two friendly divisions on one hex give 8,
        // and a friend and a foe on one hex give 0.
        if (map.marked[cell]) map.values[cell] += d.DivisionSide == side ? 4 : -4;
    }
    for (int pass = 0; pass < 6; ++pass) {
        // Writing into a copy makes the result independent of visiting order; a cell with no
        // non-zero marked neighbour keeps its old value.
        std::array<std::int32_t, InfluenceMap::kCells> next = map.values;
        for (int column = 1; column <= kMapColumns; ++column)
            for (int row = 1; row <= kMapRows; ++row) {
                const auto cell = static_cast<std::size_t>(InfluenceMap::Cell(column, row));
                if (!map.marked[cell]) continue;
                std::int32_t positive = 0;
                std::int32_t negative = 0;
                bool anyPositive = false;
                bool anyNegative = false;
                for (int direction = 1; direction <= 6; ++direction) {
                    const HexPos n = NeighbourOf(column, row, direction);
                    if (!OnMap(n.column, n.row)) continue;
                    const auto other =
                        static_cast<std::size_t>(InfluenceMap::Cell(n.column, n.row));
                    if (!map.marked[other]) continue;
                    if (map.values[other] > 0) {
                        // Integer halving truncates toward zero, so a neighbour of 1 adds 0 yet
                        // still counts as positive; two neighbours of 4 give 2 + 2 = 4.
                        positive += map.values[other] / 2;
                        anyPositive = true;
                    } else if (map.values[other] < 0) {
                        negative += map.values[other] / 2;
                        anyNegative = true;
                    }
                }
                // A cell is replaced, not added to: a lone division hex of +4 gives its neighbours
                // 2 each in pass 1, and in pass 2 gets 1 + 1 = 2 back from two such neighbours.
                // Mixed signs give 0.
                if (anyPositive && anyNegative)
                    next[cell] = 0;
                else if (anyPositive)
                    next[cell] = positive;
                else if (anyNegative)
                    next[cell] = negative;
            }
        map.values = next;
    }
    return map;
}

TEST(InfluenceMap, EqualsThePlainSpreadingOnTheDaysOfSeveralScenarios) {
    int influenced = 0;
    test::ForEachScenarioDay(3, [&](Game& game, int scenario, int day) {
        for (const int side : {kSideFrance, kSideCoalition}) {
            BuildInfluenceMap(game, side);
            const InfluenceMap expected = ReferenceInfluenceMap(game.state, side);
            const InfluenceMap& built = game.opponent.influence;
            EXPECT_EQ(built.side, side);
            EXPECT_EQ(built.marked, expected.marked) << "scenario " << scenario << ", day " << day;
            EXPECT_EQ(built.values, expected.values) << "scenario " << scenario << ", day " << day;
            // Counting the non-zero values guards against a pass in which both maps are trivially
            // all zero.
            for (const std::int32_t v : expected.values)
                influenced += v != 0;
        }
    });
    EXPECT_GT(influenced, 0) << "the positions spread some influence";
}

}  // namespace
}  // namespace corvel

#include "engine/ai/influence.h"

#include "engine/core/game.h"

namespace corvel {

namespace {

constexpr std::int32_t kDivisionInfluence = 4;
constexpr int kSpreadPasses = 6;

bool OnMap(int column, int row) {
    return column >= 1 && column <= kMapColumns && row >= 1 && row <= kMapRows;
}

}  // namespace

void BuildInfluenceMap(Game& game, int side) {
    const GameState& gs = game.state;
    InfluenceMap& map = game.opponent.influence;
    map.side = side;
    map.values.fill(0);
    map.marked.fill(0);
    for (int column = 1; column <= kMapColumns; ++column)
        for (int row = 1; row <= kMapRows; ++row) {
            const HexCell& hex = gs.Hex(column, row);
            if (hex.OnRoadNet != 0 && hex.HasRoad != 0)
                map.marked[static_cast<std::size_t>(InfluenceMap::Cell(column, row))] = 1;
        }
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        if (!d.DivisionInUse || !OnMap(d.DivisionColumn, d.DivisionRow)) continue;
        const auto cell =
            static_cast<std::size_t>(InfluenceMap::Cell(d.DivisionColumn, d.DivisionRow));
        if (!map.marked[cell]) continue;
        map.values[cell] += d.DivisionSide == side ? kDivisionInfluence : -kDivisionInfluence;
    }
    std::array<std::int32_t, InfluenceMap::kCells> next{};
    for (int pass = 0; pass < kSpreadPasses; ++pass) {
        next = map.values;
        for (int column = 1; column <= kMapColumns; ++column)
            for (int row = 1; row <= kMapRows; ++row) {
                const auto cell = static_cast<std::size_t>(InfluenceMap::Cell(column, row));
                if (!map.marked[cell]) continue;
                std::int32_t total = 0;
                std::int32_t sum = 0;
                bool positive = false;
                bool negative = false;
                for (int direction = 1; direction <= 6; ++direction) {
                    const HexPos n = NeighbourOf(column, row, direction);
                    if (!OnMap(n.column, n.row)) continue;
                    const auto other =
                        static_cast<std::size_t>(InfluenceMap::Cell(n.column, n.row));
                    if (!map.marked[other]) continue;
                    const std::int32_t value = map.values[other];
                    if (value > 0) {
                        total += value / 2;
                        positive = true;
                    } else if (value < 0) {
                        sum += value / 2;
                        negative = true;
                    }
                }
                // Contested ground belongs to nobody; untouched ground keeps its value.
                if (positive && negative)
                    next[cell] = 0;
                else if (positive)
                    next[cell] = total;
                else if (negative)
                    next[cell] = sum;
            }
        map.values = next;
    }
}

std::int32_t InfluenceValue(const InfluenceMap& map, int side, int column, int row) {
    if (map.side == 0 || !OnMap(column, row)) return 0;
    const auto cell = static_cast<std::size_t>(InfluenceMap::Cell(column, row));
    if (!map.marked[cell]) return 0;
    // The spread is the same for either side with the signs turned, so one map serves both.
    return side == map.side ? map.values[cell] : -map.values[cell];
}

bool InfluenceMarked(const InfluenceMap& map, int column, int row) {
    return OnMap(column, row) &&
           map.marked[static_cast<std::size_t>(InfluenceMap::Cell(column, row))];
}

}  // namespace corvel

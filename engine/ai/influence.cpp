/*
 * Builds a signed influence map over the road-network hexes for one side and answers lookups on
 * it. BuildInfluenceMap marks the network, seeds it from the divisions standing on it and then
 * spreads the values in six passes. The map lives in game.opponent.influence, with map.side naming
 * the side that counts positive. InfluenceValue and InfluenceMarked only read what the last build
 * left, and InfluenceValue turns the signs for the other side.
 */
#include "engine/ai/influence.h"

#include <vector>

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
    // Both arrays are cleared on each build, so nothing from an earlier build or from another side
    // carries over.
    map.values.fill(0);
    map.marked.fill(0);
    for (int column = 1; column <= kMapColumns; ++column)
        for (int row = 1; row <= kMapRows; ++row) {
            const HexCell& hex = gs.Hex(column, row);
            // A hex joins the network only when both flags are set.
            if (hex.OnRoadNet != 0 && hex.HasRoad != 0)
                map.marked[static_cast<std::size_t>(InfluenceMap::Cell(column, row))] = 1;
        }
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        if (!d.DivisionInUse || !OnMap(d.DivisionColumn, d.DivisionRow)) continue;
        const auto cell =
            static_cast<std::size_t>(InfluenceMap::Cell(d.DivisionColumn, d.DivisionRow));
        // A division on a hex off the network adds nothing. Divisions on one hex add up, so two of
        // the side give 8 and one of each side gives 0.
        if (!map.marked[cell]) continue;
        map.values[cell] += d.DivisionSide == side ? kDivisionInfluence : -kDivisionInfluence;
    }
    // The network's cells and, for each, its neighbours on the network, gathered once: the six
    // passes then read only those. Within a pass every cell is worked out from the values the
    // pass began with, so the order of the cells does not matter.
    std::vector<std::uint16_t> cells;
    std::vector<std::uint16_t> firstNeighbour;
    std::vector<std::uint16_t> neighbours;
    cells.reserve(InfluenceMap::kCells);
    firstNeighbour.reserve(InfluenceMap::kCells + 1);
    neighbours.reserve(6 * InfluenceMap::kCells);
    for (int column = 1; column <= kMapColumns; ++column)
        for (int row = 1; row <= kMapRows; ++row) {
            const auto cell = static_cast<std::size_t>(InfluenceMap::Cell(column, row));
            if (!map.marked[cell]) continue;
            cells.push_back(static_cast<std::uint16_t>(cell));
            // firstNeighbour[k] is where the k-th cell's neighbours begin in `neighbours`, and
            // they end where entry k+1 begins; hence the closing entry pushed after the loop.
            firstNeighbour.push_back(static_cast<std::uint16_t>(neighbours.size()));
            for (int direction = 1; direction <= 6; ++direction) {
                const HexPos n = NeighbourOf(column, row, direction);
                if (!OnMap(n.column, n.row)) continue;
                const auto other = static_cast<std::size_t>(InfluenceMap::Cell(n.column, n.row));
                if (map.marked[other]) neighbours.push_back(static_cast<std::uint16_t>(other));
            }
        }
    firstNeighbour.push_back(static_cast<std::uint16_t>(neighbours.size()));

    std::array<std::int32_t, InfluenceMap::kCells> next{};
    for (int pass = 0; pass < kSpreadPasses; ++pass) {
        // Cells with no signed neighbour, and every hex off the network, keep their value because
        // next starts as a copy.
        next = map.values;
        for (std::size_t k = 0; k < cells.size(); ++k) {
            std::int32_t total = 0;
            std::int32_t sum = 0;
            bool positive = false;
            bool negative = false;
            for (std::size_t n = firstNeighbour[k]; n < firstNeighbour[k + 1]; ++n) {
                const std::int32_t value = map.values[neighbours[n]];
                if (value > 0) {
                    // Halving truncates toward zero, so a neighbour of 1 or -1 sets its flag yet
                    // adds 0. A cell whose only neighbours hold 4 and 4 becomes 2+2=4, and its own
                    // value is not counted.
                    total += value / 2;
                    positive = true;
                } else if (value < 0) {
                    sum += value / 2;
                    negative = true;
                }
            }
            // Contested ground belongs to nobody; untouched ground keeps its value.
            const std::size_t cell = cells[k];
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

#include "visibility.h"

#include <vector>

#include "engine/command/report_messages.h"
#include "engine/map/hex_geometry.h"
#include "engine/state/forces.h"

namespace corvel {

namespace {

bool Enemies(const Division& a, const Division& b) {
    return a.DivisionSide != 0 && b.DivisionSide != 0 && a.DivisionSide != b.DivisionSide;
}

// A class-2 river on the side between two neighbouring hexes, with no usable road across it,
// hides each from the other.
bool RiverHides(const GameState& gs, int column, int row, int direction) {
    const HexPos across = NeighbourOf(column, row, direction);
    int river = 0;
    if (direction <= 3) {
        river = gs.Hex(column, row).RiverClass[static_cast<std::size_t>(direction)];
    } else {
        river = gs.Hex(across.column, across.row)
                    .RiverClass[static_cast<std::size_t>(Opposite(direction))];
    }
    const int road = gs.Hex(column, row).Road[static_cast<std::size_t>(direction)];
    return river == 2 && road != kRoad && road != kRoadOnBridge;
}

// Whether `other` stands in the hex of `d` or beside it, not hidden by a river.
bool WithinSight(const GameState& gs, const Division& d, const Division& other) {
    if (other.DivisionColumn == d.DivisionColumn && other.DivisionRow == d.DivisionRow) return true;
    for (int direction = 1; direction <= 6; ++direction) {
        const HexPos next = NeighbourOf(d.DivisionColumn, d.DivisionRow, direction);
        if (next.column == other.DivisionColumn && next.row == other.DivisionRow)
            return !RiverHides(gs, d.DivisionColumn, d.DivisionRow, direction);
    }
    return false;
}

int Distance(const Division& a, const Division& b) {
    return HexDistance(a.DivisionColumn, a.DivisionRow, b.DivisionColumn, b.DivisionRow);
}

void MarkContacts(GameState& gs) {
    // The divisions on the map, gathered once: every pair of them is looked at, 49 times a day.
    struct Placed {
        int index;
        int side;
        int column;
        int row;
    };
    std::vector<Placed> placed;
    placed.reserve(kDivisionCount);
    for (int i = 1; i <= kDivisionCount; ++i) {
        Division& d = gs.Division(i);
        if (!d.DivisionInUse) continue;
        d.InContact = 0;
        d.Spotted = 0;
        placed.push_back({i, d.DivisionSide, d.DivisionColumn, d.DivisionRow});
    }
    for (const Placed& a : placed) {
        Division& d = gs.Division(a.index);
        for (const Placed& b : placed) {
            if (a.side == 0 || b.side == 0 || a.side == b.side) continue;
            if (a.column == b.column && a.row == b.row) d.InContact = 1;
            // Most pairs are far apart: the distance settles them without looking at the sides.
            if (HexDistance(a.column, a.row, b.column, b.row) <= 1 &&
                WithinSight(gs, d, gs.Division(b.index)))
                d.Spotted = 1;
        }
    }
}

void Observe(Game& game) {
    GameState& gs = game.state;
    const int fog = gs.Header().FogLevel;
    for (int i = 1; i <= kDivisionCount; ++i) {
        Division& observer = gs.Division(i);
        if (!observer.DivisionInUse) continue;
        if (fog == kFogNone) {
            observer.Spotted = 1;
            continue;
        }
        const int range = observer.UnitType == kCavalry ? 2 : 1;
        for (int j = 1; j <= kDivisionCount; ++j) {
            Division& seen = gs.Division(j);
            if (!seen.DivisionInUse || seen.Spotted || !Enemies(observer, seen)) continue;
            if (Distance(observer, seen) > range) continue;
            seen.Spotted = 1;
            observer.Spotted = 1;
            if (fog == kFogReportsOnly && (seen.DivisionColumn != seen.DivReportedColumn ||
                                           seen.DivisionRow != seen.DivReportedRow))
                SendUnitReport(game, i, j);
        }
    }
}

void EstimateEnemies(Game& game) {
    GameState& gs = game.state;
    const bool reportsOnly = gs.Header().FogLevel == kFogReportsOnly;
    for (int c = 1; c <= kCityCount; ++c) {
        City& city = gs.City(c);
        if (!city.InUse) continue;
        if (reportsOnly) {
            for (int side = 1; side <= kSideCount; ++side) {
                int sum = 0;
                for (int i = 1; i <= kDivisionCount; ++i) {
                    const Division& d = gs.Division(i);
                    if (d.DivisionInUse && d.DivisionSide != 0 && d.DivisionSide != side &&
                        HexDistance(d.DivisionColumn, d.DivisionRow, city.Column, city.Row) <= 3)
                        sum += d.Strength;
                }
                // Reports are vague: most of the time the figure is a rough guess around it.
                if (sum != 0 && game.random.R(100) > 19) {
                    const int guess = game.random.R(sum) + game.random.R(sum) + game.random.R(sum) +
                                      game.random.R(sum);
                    sum = guess;
                }
                city.EnemyEstimate[static_cast<std::size_t>(side)] = static_cast<std::int16_t>(sum);
            }
            continue;
        }
        const int owner = city.Owner;
        for (int i = 1; i <= kDivisionCount; ++i) {
            Division& d = gs.Division(i);
            if (!d.DivisionInUse || d.DivisionSide == 0 || d.DivisionSide == owner) continue;
            if (HexDistance(d.DivisionColumn, d.DivisionRow, city.Column, city.Row) > 1) continue;
            const int strength = d.Strength;
            city.EnemyEstimate[static_cast<std::size_t>(owner)] +=
                static_cast<std::int16_t>((game.random.R(strength) + game.random.R(strength)) / 2);
            d.Spotted = 1;
        }
    }
}

}  // namespace

void UpdateVisibility(Game& game) {
    GameState& gs = game.state;
    MarkContacts(gs);
    for (int c = 1; c <= kCityCount; ++c)
        for (int side = 1; side <= kSideCount; ++side)
            gs.City(c).EnemyEstimate[static_cast<std::size_t>(side)] = 0;
    Observe(game);
    EstimateEnemies(game);
    if (game.hour >= 1 && game.hour <= kTraceSteps) {
        for (int i = 1; i <= kDivisionCount; ++i) {
            Division& d = gs.Division(i);
            d.StepSeen[static_cast<std::size_t>(game.hour)] = d.Spotted;
        }
    }
}

}  // namespace corvel

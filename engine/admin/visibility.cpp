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

HexPos PositionOf(const Division& d) {
    return {d.DivisionColumn, d.DivisionRow};
}

// Whether an observer at `from` sees `to` within `range` hexes (1 or 2): in the same hex, in a
// neighbour not across a hiding river, or, at range 2, beyond a neighbour reached and left
// without crossing one.
bool InSight(const GameState& gs, HexPos from, HexPos to, int range) {
    if (from == to) return true;
    for (int direction = 1; direction <= 6; ++direction) {
        if (RiverHides(gs, from.column, from.row, direction)) continue;
        const HexPos next = NeighbourOf(from.column, from.row, direction);
        if (next == to) return true;
        if (range < 2) continue;
        for (int beyond = 1; beyond <= 6; ++beyond)
            if (NeighbourOf(next.column, next.row, beyond) == to &&
                !RiverHides(gs, next.column, next.row, beyond))
                return true;
    }
    return false;
}

// Whether `other` stands in the hex of `d` or beside it, not hidden by a river.
bool WithinSight(const GameState& gs, const Division& d, const Division& other) {
    return InSight(gs, PositionOf(d), PositionOf(other), 1);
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
            // A class-2 river hides the far bank from observers as it does from neighbours.
            if (Distance(observer, seen) > range ||
                !InSight(gs, PositionOf(observer), PositionOf(seen), range))
                continue;
            seen.Spotted = 1;
            observer.Spotted = 1;
            if (fog == kFogReportsOnly && (seen.DivisionColumn != seen.DivReportedColumn ||
                                           seen.DivisionRow != seen.DivReportedRow))
                SendUnitReport(game, i, j);
        }
    }
}

// Under "reports only" each side hears, city by city, of the enemy strength within three hexes,
// most of the time only as a rough guess around it.
void EstimateFromReports(Game& game) {
    GameState& gs = game.state;
    for (int side = 1; side <= kSideCount; ++side) {
        for (int c = 1; c <= kCityCount; ++c) {
            City& city = gs.City(c);
            if (!city.InUse) continue;
            int sum = 0;
            for (int i = 1; i <= kDivisionCount; ++i) {
                const Division& d = gs.Division(i);
                if (d.DivisionInUse && d.DivisionSide != 0 && d.DivisionSide != side &&
                    HexDistance(d.DivisionColumn, d.DivisionRow, city.Column, city.Row) <= 3)
                    sum += d.Strength;
            }
            if (sum != 0 && game.random.R(100) > 19) {
                const int guess = game.random.R(sum) + game.random.R(sum) + game.random.R(sum) +
                                  game.random.R(sum);
                sum = guess;
            }
            city.EnemyEstimate[static_cast<std::size_t>(side)] = static_cast<std::int16_t>(sum);
        }
    }
}

// Otherwise news comes only from next to a city: its holder hears of enemies at its gates (who
// are seen), and the other side of the holder's troops beside it, which is what the
// intelligence report lists for the cities it does not hold.
void EstimateAtTheGates(Game& game) {
    GameState& gs = game.state;
    for (int c = 1; c <= kCityCount; ++c) {
        City& city = gs.City(c);
        const int owner = city.Owner;
        if (!city.InUse || (owner != kSideFrance && owner != kSideCoalition)) continue;
        const int other = owner == kSideFrance ? kSideCoalition : kSideFrance;
        for (int i = 1; i <= kDivisionCount; ++i) {
            Division& d = gs.Division(i);
            if (!d.DivisionInUse || d.DivisionSide == 0) continue;
            if (HexDistance(d.DivisionColumn, d.DivisionRow, city.Column, city.Row) > 1) continue;
            const int strength = d.Strength;
            const auto estimate =
                static_cast<std::int16_t>((game.random.R(strength) + game.random.R(strength)) / 2);
            if (d.DivisionSide != owner) {
                city.EnemyEstimate[static_cast<std::size_t>(owner)] += estimate;
                d.Spotted = 1;
            } else {
                city.EnemyEstimate[static_cast<std::size_t>(other)] += estimate;
            }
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
    if (gs.Header().FogLevel == kFogReportsOnly)
        EstimateFromReports(game);
    else
        EstimateAtTheGates(game);
    if (game.hour >= 1 && game.hour <= kTraceSteps) {
        for (int i = 1; i <= kDivisionCount; ++i) {
            Division& d = gs.Division(i);
            d.StepSeen[static_cast<std::size_t>(game.hour)] = d.Spotted;
        }
    }
}

}  // namespace corvel

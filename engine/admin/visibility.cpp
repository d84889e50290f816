#include "visibility.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>
#include <utility>
#include <vector>

#include "engine/command/report_messages.h"
#include "engine/map/hex_geometry.h"
#include "engine/map/map_queries.h"
#include "engine/state/forces.h"

namespace corvel {

namespace {

// A class-2 river on the side between two neighbouring hexes, with no usable road across it,
// hides each from the other.
bool RiverHides(const GameState& gs, int column, int row, int direction) {
    const int river = RiverClassOfSide(gs, column, row, direction);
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
        // Only a neighbour that is `to` or lies beside it can show it: the rivers are read for
        // those alone.
        const HexPos next = NeighbourOf(from.column, from.row, direction);
        const bool reached = next == to;
        if (!reached && (range < 2 || HexDistance(next.column, next.row, to.column, to.row) != 1))
            continue;
        if (RiverHides(gs, from.column, from.row, direction)) continue;
        if (reached) return true;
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

// The divisions in use, gathered once for the hour and sorted by column: no two hexes are nearer
// than their columns are apart, so the divisions within a few hexes of a place are found among a
// narrow band of columns instead of among them all. Sight runs 49 times a day.
class DivisionsByColumn {
  public:
    struct Entry {
        int index;
        int side;
        int column;
        int row;
    };

    explicit DivisionsByColumn(const GameState& gs) {
        std::array<int, kColumns + 1> count{};
        for (int i = 1; i <= kDivisionCount; ++i) {
            const Division& d = gs.Division(i);
            if (d.DivisionInUse) ++count[static_cast<std::size_t>(d.DivisionColumn) + 1];
        }
        for (std::size_t c = 1; c <= kColumns; ++c)
            count[c] += count[c - 1];
        first_ = count;
        entries_.resize(static_cast<std::size_t>(count[kColumns]));
        // Counting sort: within a column the divisions stay in index order.
        for (int i = 1; i <= kDivisionCount; ++i) {
            const Division& d = gs.Division(i);
            if (!d.DivisionInUse) continue;
            entries_[static_cast<std::size_t>(count[d.DivisionColumn]++)] = {
                i, d.DivisionSide, d.DivisionColumn, d.DivisionRow};
        }
    }

    // Every division in use, by column.
    std::span<const Entry> All() const { return entries_; }
    // The divisions whose column lies within `reach` of the column.
    std::span<const Entry> Near(int column, int reach) const {
        const int low = std::clamp(column - reach, 0, kColumns);
        const int high = std::clamp(column + reach + 1, 0, kColumns);
        const auto begin = static_cast<std::size_t>(first_[static_cast<std::size_t>(low)]);
        const auto end = static_cast<std::size_t>(first_[static_cast<std::size_t>(high)]);
        return std::span<const Entry>(entries_).subspan(begin, end - begin);
    }
    // The indices of those of them within `reach` hexes of the hex for which `wanted` holds, in
    // index order, as the rules that draw rolls or send reports for each must visit them.
    template <typename Wanted>
    void InIndexOrder(HexPos at, int reach, Wanted wanted, std::vector<int>& out) const {
        out.clear();
        for (const Entry& e : Near(at.column, reach)) {
            // Nor are two hexes nearer than their rows are apart.
            if (std::abs(e.row - at.row) > reach || !wanted(e)) continue;
            if (HexDistance(at.column, at.row, e.column, e.row) <= reach) out.push_back(e.index);
        }
        std::sort(out.begin(), out.end());
    }

  private:
    static constexpr int kColumns = 256;  // a column is a byte
    std::array<int, kColumns + 1> first_{};
    std::vector<Entry> entries_;
};

void MarkContacts(GameState& gs, const DivisionsByColumn& placed) {
    for (const DivisionsByColumn::Entry& a : placed.All()) {
        Division& d = gs.Division(a.index);
        d.InContact = 0;
        d.Spotted = 0;
    }
    for (const DivisionsByColumn::Entry& a : placed.All()) {
        if (a.side == 0) continue;
        Division& d = gs.Division(a.index);
        for (const DivisionsByColumn::Entry& b : placed.Near(a.column, 1)) {
            if (b.side == 0 || a.side == b.side || std::abs(a.row - b.row) > 1) continue;
            if (a.column == b.column && a.row == b.row) d.InContact = 1;
            if (HexDistance(a.column, a.row, b.column, b.row) <= 1 &&
                WithinSight(gs, d, gs.Division(b.index)))
                d.Spotted = 1;
        }
    }
}

void Observe(Game& game, const DivisionsByColumn& placed) {
    GameState& gs = game.state;
    const int fog = gs.Header().FogLevel;
    std::vector<int> near;
    for (int i = 1; i <= kDivisionCount; ++i) {
        Division& observer = gs.Division(i);
        if (!observer.DivisionInUse) continue;
        if (fog == kFogNone) {
            observer.Spotted = 1;
            continue;
        }
        const int side = observer.DivisionSide;
        if (side == 0) continue;
        const int range = observer.UnitType == kCavalry ? 2 : 1;
        placed.InIndexOrder(
            PositionOf(observer), range,
            [side](const DivisionsByColumn::Entry& e) { return e.side != 0 && e.side != side; },
            near);
        for (const int j : near) {
            Division& seen = gs.Division(j);
            if (seen.Spotted) continue;
            // A class-2 river hides the far bank from observers as it does from neighbours.
            if (!InSight(gs, PositionOf(observer), PositionOf(seen), range)) continue;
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
void EstimateFromReports(Game& game, const DivisionsByColumn& placed) {
    GameState& gs = game.state;
    for (int side = 1; side <= kSideCount; ++side) {
        for (int c = 1; c <= kCityCount; ++c) {
            City& city = gs.City(c);
            if (!city.InUse) continue;
            int sum = 0;
            for (const DivisionsByColumn::Entry& e : placed.Near(city.Column, 3))
                if (e.side != 0 && e.side != side && std::abs(e.row - city.Row) <= 3 &&
                    HexDistance(e.column, e.row, city.Column, city.Row) <= 3)
                    sum += gs.Division(e.index).Strength;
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
void EstimateAtTheGates(Game& game, const DivisionsByColumn& placed) {
    GameState& gs = game.state;
    std::vector<int> near;
    for (int c = 1; c <= kCityCount; ++c) {
        City& city = gs.City(c);
        const int owner = city.Owner;
        if (!city.InUse || (owner != kSideFrance && owner != kSideCoalition)) continue;
        const int other = owner == kSideFrance ? kSideCoalition : kSideFrance;
        placed.InIndexOrder(
            {city.Column, city.Row}, 1,
            [](const DivisionsByColumn::Entry& e) { return e.side != 0; }, near);
        for (const int i : near) {
            Division& d = gs.Division(i);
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

void ClearEstimates(GameState& gs) {
    for (int c = 1; c <= kCityCount; ++c)
        for (int side = 1; side <= kSideCount; ++side)
            gs.City(c).EnemyEstimate[static_cast<std::size_t>(side)] = 0;
}

SightMemo::Inputs SightInputs(const GameState& gs) {
    SightMemo::Inputs inputs{};
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        if (!d.DivisionInUse) continue;
        const std::size_t at = SightMemo::kInputBytes * static_cast<std::size_t>(i - 1);
        inputs[at] = d.DivisionInUse;
        inputs[at + 1] = d.DivisionSide;
        inputs[at + 2] = d.DivisionColumn;
        inputs[at + 3] = d.DivisionRow;
        inputs[at + 4] = d.UnitType;
    }
    return inputs;
}

// Contact and spotting, from the memo when it was worked out from the same forces, fog level
// and hex table, else afresh (and remembered).
void ContactAndSpotting(Game& game, const DivisionsByColumn& placed) {
    GameState& gs = game.state;
    SightMemo& memo = game.sight;
    const int fog = gs.Header().FogLevel;
    const GameState::HexTableVersion hexes = std::as_const(gs).HexVersion();
    const SightMemo::Inputs inputs = SightInputs(gs);
    if (fog != kFogReportsOnly && memo.valid && memo.fogLevel == fog && memo.hexes == hexes &&
        memo.inputs == inputs) {
        for (const DivisionsByColumn::Entry& e : placed.All()) {
            Division& d = gs.Division(e.index);
            const auto k = static_cast<std::size_t>(e.index - 1);
            d.InContact = memo.inContact[k];
            d.Spotted = memo.spotted[k];
        }
        ClearEstimates(gs);
        return;
    }
    MarkContacts(gs, placed);
    ClearEstimates(gs);
    Observe(game, placed);
    memo.valid = fog != kFogReportsOnly;
    memo.fogLevel = fog;
    memo.hexes = hexes;
    memo.inputs = inputs;
    for (const DivisionsByColumn::Entry& e : placed.All()) {
        const Division& d = gs.Division(e.index);
        const auto k = static_cast<std::size_t>(e.index - 1);
        memo.inContact[k] = d.InContact;
        memo.spotted[k] = d.Spotted;
    }
}

}  // namespace

void UpdateVisibility(Game& game) {
    GameState& gs = game.state;
    const DivisionsByColumn placed(gs);
    ContactAndSpotting(game, placed);
    if (gs.Header().FogLevel == kFogReportsOnly)
        EstimateFromReports(game, placed);
    else
        EstimateAtTheGates(game, placed);
    if (game.hour >= 1 && game.hour <= kTraceSteps) {
        for (int i = 1; i <= kDivisionCount; ++i) {
            Division& d = gs.Division(i);
            d.StepSeen[static_cast<std::size_t>(game.hour)] = d.Spotted;
        }
    }
}

}  // namespace corvel

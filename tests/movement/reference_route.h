// The game's route search exactly as the rules define it, written plainly and independently
// of the engine: a fresh work grid for every search, masks applied hex by hex, and a full scan of
// the window for each cost level 1..100. The engine's results must equal these on every input.
// Header-only so that both the tests and the benchmark can use it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/map/hex_geometry.h"
#include "engine/state/game_state.h"

namespace corvel::test {

// One search's result: steps holds directions 1..6 in order from the start, length counts them,
// and cost is the target cell's accumulated cost.
struct ReferenceRoute {
    // Only the first length entries are written; ExtractRoute gives up beyond 100 steps, so the
    // route always fits.
    std::array<int, 100> steps{};
    int length = 0;
    bool success = false;
    int cost = 0;
    // On success this is the step count, not the cost; on failure it is 101 for the two road-route
    // variants limited by ground or influence, and 0 for every other operation.
    int returned = 0;  // what the operation hands its caller
};

class ReferenceRouter {
  public:
    using Influence = std::function<std::int32_t(int column, int row)>;

    // With no influence function, MaskFriendlyInfluence blocks nothing.
    explicit ReferenceRouter(const GameState& gs, Influence influence = nullptr)
        : gs_(gs), influence_(std::move(influence)) {}

    // Operation names as the engine spells them.
    ReferenceRoute Run(std::string_view op, HexPos s, HexPos t, int side) {
        // Cleared first so that nothing from an earlier call carries into this result.
        route_ = {};
        const int failure = (op == "RoadRouteOwnGround" || op == "RoadRouteFriendly") ? 101 : 0;
        if (!InWindow(s.column, s.row) || !InWindow(t.column, t.row)) return Done(failure);
        // Start equal to target counts as success with zero steps and returns 0, whatever the
        // operation.
        if (s == t) {
            route_.success = true;
            return Done(0);
        }
        if (!IsRoadHex(s.column, s.row) || !IsRoadHex(t.column, t.row)) {
            // Only TerrainRoute with a road start marks success here, yet it still returns the
            // failure value with length 0.
            if (op == "TerrainRoute" && IsRoadHex(s.column, s.row)) route_.success = true;
            return Done(failure);
        }
        // The fresh grid has nothing allowed, so each branch first opens hexes (roads, terrain,
        // land, river) and only then closes some; reversing that order would make the closing
        // masks useless.
        NewGrid();
        if (op == "RoadRouteOwnGround") {
            MaskRoads();
            MaskOwnGround(side);
        } else if (op == "RoadRouteFriendly") {
            MaskRoads();
            MaskFriendlyInfluence();
        } else if (op == "RoadRoute") {
            MaskRoads();
        } else if (op == "RoadRouteSafe") {
            MaskRoads();
            MaskEnemyHeld(side);
        } else if (op == "TerrainRoute" || op == "TerrainRouteGeneral") {
            MaskTerrain();
        } else if (op == "RoadRouteRetreat") {
            MaskRoads();
            // The start hex's enemy tracks, then enemy-held hexes, are closed, and finally every
            // neighbour of the start on foreign territory, held or not.
            MaskEnemyTracks(side, s);
            MaskEnemyHeld(side);
            for (int d = 1; d <= 6; ++d) {
                const HexPos n = NeighbourOf(s.column, s.row, d);
                if (InWindow(n.column, n.row) && Foreign(n, side)) CellAt(n).allowed = 0;
            }
        } else if (op == "LandRouteOwnGround") {
            MaskTerrain();
            // MaskLand adds terrain 4 and 5, which MaskTerrain leaves closed, so this operation
            // may cross all land terrain 1..6.
            MaskLand();
            MaskEnemyHeld(side);
            MaskOwnGround(side);
        } else if (op == "RiverRoute") {
            MaskRiver();
            MaskEnemyHeld(side);
        } else if (op == "TerrainRouteOwnGround") {
            MaskTerrain();
            MaskOwnGround(side);
        } else if (op == "TerrainRouteSafe") {
            MaskTerrain();
            MaskEnemyHeld(side);
        } else {
            // An unknown operation name fails without searching.
            return Done(failure);
        }
        SearchRoute(s, t);
        // An unreached target has fromColumn and fromRow at 0, so extraction stops at once on a
        // non-road hex and success stays false.
        ExtractRoute(s, t);
        return Done(route_.success ? route_.length : failure);
    }

    ReferenceRoute CityToCity(int a, int b) {
        route_ = {};
        if (a < 1 || a > 52 || b < 1 || b > 52 || !gs_.City(a).InUse || !gs_.City(b).InUse)
            return Done(0);
        const HexPos s{gs_.City(a).Column, gs_.City(a).Row};
        const HexPos t{gs_.City(b).Column, gs_.City(b).Row};
        if (!InWindow(s.column, s.row) || !InWindow(t.column, t.row)) return Done(0);
        if (s == t) {
            route_.success = true;
            return Done(0);
        }
        if (!IsRoadHex(s.column, s.row) || !IsRoadHex(t.column, t.row)) return Done(0);
        // Ends more than 25 hexes apart in straight-line distance are refused before any search.
        if (HexDistance(s.column, s.row, t.column, t.row) > 25) return Done(0);
        NewGrid();
        MaskRoads();
        // Every other city hex in use is closed, so a route can pass through no city between its
        // two ends.
        for (int i = 1; i <= 52; ++i) {
            const City& city = gs_.City(i);
            const HexPos at{city.Column, city.Row};
            if (city.InUse && InWindow(at.column, at.row) && at != s && at != t)
                CellAt(at).allowed = 0;
        }
        SearchRoute(s, t);
        const int cost = CellAt(t).cost;
        // Only targets reached at a cost of 1..20 are extracted; an unreached target has cost 0
        // and fails here too.
        if (cost >= 1 && cost <= 20) ExtractRoute(s, t);
        return Done(route_.success ? route_.length : 0);
    }

    // A safe road route is taken outright when its steps are at most twice the hex distance. For
    // example, at distance 5 a 10-step road wins. An 11-step road is kept against a 6-step terrain
    // route (12 > 11) but loses to a 5-step one (10 is not > 11).
    ReferenceRoute Supply(HexPos s, HexPos t, int side) {
        const ReferenceRoute road = Run("RoadRouteSafe", s, t, side);
        if (road.success && road.returned <= 2 * HexDistance(s.column, s.row, t.column, t.row))
            return road;
        const ReferenceRoute terrain = Run("TerrainRouteGeneral", s, t, side);
        if (road.success && (!terrain.success || 2 * terrain.returned > road.returned)) return road;
        return terrain;
    }

  private:
    // allowed is set by the masks; the other fields are filled by Relax and read back by
    // ExtractRoute.
    struct Cell {
        std::uint8_t allowed = 0;
        std::uint8_t reached = 0;
        int cost = 0;
        int stepDirection = 0;
        int fromColumn = 0;
        int fromRow = 0;
    };

    // Frees the grid so that every search starts from a fresh one.
    ReferenceRoute Done(int returned) {
        route_.returned = returned;
        grid_.reset();
        return route_;
    }

    int MinColumn() const { return gs_.Header().MapMinColumn; }
    int MinRow() const { return gs_.Header().MapMinRow; }
    int MaxColumn() const { return gs_.Header().MapMaxColumn; }
    int MaxRow() const { return gs_.Header().MapMaxRow; }
    // Also refuses column or row 0 even if the header window starts there.
    bool InWindow(int c, int r) const {
        return c >= MinColumn() && c <= MaxColumn() && r >= MinRow() && r <= MaxRow() && c >= 1 &&
               r >= 1;
    }
    // Only road codes 1 and 4 make a road hex, while MaskRoads opens a hex for any nonzero code.
    // The check bounds only against the map maximum, not the window minimum.
    bool IsRoadHex(int c, int r) const {
        if (c < 1 || r < 1 || c > MaxColumn() || r > MaxRow()) return false;
        const HexCell& hex = gs_.Hex(c, r);
        for (int d = 1; d <= 6; ++d)
            if (hex.Road[d] == 1 || hex.Road[d] == 4) return true;
        return false;
    }
    bool Foreign(HexPos at, int side) const {
        const int territory = gs_.Hex(at.column, at.row).Territory;
        // Territory 0 is neutral and never foreign.
        return territory != 0 && territory != side;
    }

    void NewGrid() {
        // A 77 × 23 array indexed column * 23 + row, so column 76 and row 22 give the last index,
        // 1770.
        grid_ = std::make_unique<std::array<Cell, 77 * 23>>();
        roadsOnly_ = false;
    }
    Cell& CellAt(HexPos at) { return (*grid_)[static_cast<std::size_t>(at.column * 23 + at.row)]; }

    template <typename Visit>
    void ForWindow(Visit visit) {
        // Columns are outer and rows inner. Because Relax keeps the first predecessor on equal
        // costs, this scan order decides which of several equally cheap routes is kept.
        for (int c = MinColumn(); c <= MaxColumn(); ++c)
            for (int r = MinRow(); r <= MaxRow(); ++r)
                visit(HexPos{c, r});
    }

    void MaskRoads() {
        ForWindow([&](HexPos at) {
            const HexCell& hex = gs_.Hex(at.column, at.row);
            for (int d = 1; d <= 6; ++d)
                if (hex.Road[d] != 0) CellAt(at).allowed = 1;
        });
        // Makes CanStep also demand a road on the side being crossed, not just road hexes at both
        // ends.
        roadsOnly_ = true;
    }
    void MaskTerrain() {
        ForWindow([&](HexPos at) {
            const HexCell& hex = gs_.Hex(at.column, at.row);
            const int t = hex.Terrain;
            // Open ground is terrain 1, 2, 3 or 6, or any hex flagged as having a road.
            if (t == 1 || t == 2 || t == 3 || t == 6 || hex.HasRoad != 0) CellAt(at).allowed = 1;
        });
    }
    void MaskLand() {
        ForWindow([&](HexPos at) {
            const int t = gs_.Hex(at.column, at.row).Terrain;
            if (t >= 1 && t <= 6) CellAt(at).allowed = 1;
        });
    }
    void MaskRiver() {
        ForWindow([&](HexPos at) {
            if (gs_.Hex(at.column, at.row).HasRiver != 0) CellAt(at).allowed = 1;
        });
        // The hexes of these listed cities are opened as well, provided they lie in the window.
        for (const int port : {46, 9, 19, 39, 43, 8, 34, 26, 22, 47}) {
            const HexPos at{gs_.City(port).Column, gs_.City(port).Row};
            if (InWindow(at.column, at.row)) CellAt(at).allowed = 1;
        }
    }
    void MaskOwnGround(int side) {
        ForWindow([&](HexPos at) {
            if (Foreign(at, side)) CellAt(at).allowed = 0;
        });
    }
    void MaskFriendlyInfluence() {
        ForWindow([&](HexPos at) {
            if (influence_ && influence_(at.column, at.row) < 0) CellAt(at).allowed = 0;
        });
    }
    // A foreign hex is closed only if some other-side division in use stands on it and none of our
    // own does; side-0 divisions count for neither.
    void MaskEnemyHeld(int side) {
        ForWindow([&](HexPos at) {
            if (!Foreign(at, side)) return;
            bool other = false;
            bool own = false;
            for (int i = 1; i <= 105; ++i) {
                const Division& d = gs_.Division(i);
                if (!d.DivisionInUse || d.DivisionColumn != at.column || d.DivisionRow != at.row)
                    continue;
                if (d.DivisionSide == side)
                    own = true;
                else if (d.DivisionSide != 0)
                    other = true;
            }
            if (other && !own) CellAt(at).allowed = 0;
        });
    }
    // For each enemy division on the start hex, the five most recent valid trace entries (scanning
    // slots 25 down to 1) give both their ends. Any start neighbour matching one is closed; hexes
    // further out are untouched.
    void MaskEnemyTracks(int side, HexPos s) {
        for (int i = 1; i <= 105; ++i) {
            const Division& d = gs_.Division(i);
            if (!d.DivisionInUse || d.DivisionSide == 0 || d.DivisionSide == side) continue;
            if (d.DivisionColumn != s.column || d.DivisionRow != s.row) continue;
            std::vector<HexPos> passed;
            int taken = 0;
            for (int h = 25; h >= 1 && taken < 5; --h) {
                const TraceEntry& e = d.DivisionTrace[static_cast<std::size_t>(h)];
                if (!e.Valid) continue;
                ++taken;
                passed.push_back({e.FromColumn, e.FromRow});
                passed.push_back({e.ToColumn, e.ToRow});
            }
            for (int dir = 1; dir <= 6; ++dir) {
                const HexPos n = NeighbourOf(s.column, s.row, dir);
                if (!InWindow(n.column, n.row)) continue;
                for (const HexPos p : passed)
                    if (p == n) CellAt(n).allowed = 0;
            }
        }
    }

    bool CanStep(HexPos h, int d) {
        if (h.column < MinColumn() || h.row < MinRow()) return false;
        const HexPos n = NeighbourOf(h.column, h.row, d);
        if (!IsRoadHex(n.column, n.row)) return false;
        const HexCell& from = gs_.Hex(h.column, h.row);
        const HexCell& to = gs_.Hex(n.column, n.row);
        // A river on sides 1..3 is stored in this hex and on sides 4..6 in the neighbour at d-3.
        // Crossing one needs a bridge number in 1..94 with no damage.
        const int river = d <= 3 ? from.RiverClass[d] : to.RiverClass[d - 3];
        if (river != 0) {
            const int bridge = d <= 3 ? from.BridgeIndex[d] : to.BridgeIndex[d - 3];
            if (bridge < 1 || bridge > 94 || gs_.Bridge(bridge).Damage != 0) return false;
        }
        // Edge checks depend on column parity so that the neighbour stays within row 1..MaxRow and
        // column 1..MaxColumn.
        const bool odd = (h.column % 2) == 1;
        switch (d) {
            case 1:
                if (h.row <= 1) return false;
                break;
            case 2:
                if ((odd && h.row <= 1) || h.column >= MaxColumn()) return false;
                break;
            case 3:
                if (h.column >= MaxColumn() || (!odd && h.row >= MaxRow())) return false;
                break;
            case 4:
                if (h.row >= MaxRow()) return false;
                break;
            case 5:
                if ((!odd && h.row >= MaxRow()) || h.column <= 1) return false;
                break;
            case 6:
                if (h.column <= 1 || (odd && h.row <= 1)) return false;
                break;
            default:
                return false;
        }
        // A class-2 river side also needs a road on that same side.
        if (river == 2) {
            const int road = d <= 3 ? from.Road[d] : to.Road[d - 3];
            if (road == 0) return false;
        }
        if (roadsOnly_ && from.Road[d] == 0) return false;
        return true;
    }

    // Terrain 3 costs less than 2. Any terrain outside 1..5, including 6, costs 1 like a road.
    int TerrainCost(int terrain) const {
        switch (terrain) {
            case 1:
                return 9;
            case 3:
                return 11;
            case 2:
                return 13;
            case 4:
                return 15;
            case 5:
                return 17;
            default:
                return 1;
        }
    }

    int StepCost(HexPos h, int d) {
        const HexPos n = NeighbourOf(h.column, h.row, d);
        const HexCell& from = gs_.Hex(h.column, h.row);
        const HexCell& to = gs_.Hex(n.column, n.row);
        int cost = TerrainCost(to.Terrain);
        // A road on the crossed side overrides terrain. A river without a bridge then adds 100,
        // and a damaged bridge gives 0, which Relax turns into a closed hex.
        if (from.Road[d] != 0) cost = 1;
        const int river = d <= 3 ? from.RiverClass[d] : to.RiverClass[d - 3];
        if (river != 0) {
            const int bridge = d <= 3 ? from.BridgeIndex[d] : to.BridgeIndex[d - 3];
            if (bridge == 0)
                cost += 100;
            else if (gs_.Bridge(bridge).Damage > 0)
                cost = 0;
        }
        return cost;
    }

    // Offers every neighbour the cost through h. Only a strictly lower cost replaces a reached
    // neighbour, so ties keep the first predecessor found.
    void Relax(HexPos h) {
        for (int d = 1; d <= 6; ++d) {
            if (!CanStep(h, d)) continue;
            const HexPos n = NeighbourOf(h.column, h.row, d);
            if (!IsRoadHex(n.column, n.row)) continue;
            const int c = StepCost(h, d);
            Cell& next = CellAt(n);
            // Closing the neighbour is permanent for this search, so no other route can enter it
            // either.
            if (c == 0) next.allowed = 0;
            if (!next.allowed) continue;
            const int cost = CellAt(h).cost + c;
            if ((next.reached && cost < next.cost) || !next.reached) {
                next.cost = cost;
                next.stepDirection = d;
                next.fromColumn = h.column;
                next.fromRow = h.row;
                next.reached = 1;
            }
        }
    }

    void SearchRoute(HexPos s, HexPos t) {
        if (!InWindow(s.column, s.row) || !InWindow(t.column, t.row)) return;
        const HexCell& start = gs_.Hex(s.column, s.row);
        // The start costs 1 on a road hex, otherwise its terrain cost. It is relaxed once here
        // even if no mask opened it.
        CellAt(s).cost = start.HasRoad != 0 ? 1 : TerrainCost(start.Terrain);
        Relax(s);
        // Level L expands every open, reached hex whose cost is exactly L. Each step costs at
        // least 1, so new costs land in later levels. Hexes costing over 100 are never expanded.
        for (int level = 1; level <= 100; ++level) {
            ForWindow([&](HexPos at) {
                const Cell& cell = CellAt(at);
                if (cell.allowed && cell.reached && cell.cost == level) Relax(at);
            });
            // The search stops after the first level in which the target is reached, so its cost
            // is whatever that level gave it.
            if (CellAt(t).reached) break;
        }
    }

    // Walks predecessors back from t. It abandons with success false after more than 100 steps or
    // on reaching a non-road predecessor, then reverses the directions into start-to-target order.
    int ExtractRoute(HexPos s, HexPos t) {
        std::vector<int> reversed;
        HexPos at = t;
        while (at != s) {
            const Cell& cell = CellAt(at);
            reversed.push_back(cell.stepDirection);
            if (reversed.size() > 100) return 0;
            at = {cell.fromColumn, cell.fromRow};
            if (!IsRoadHex(at.column, at.row)) return 0;
        }
        for (std::size_t k = 0; k < reversed.size(); ++k)
            route_.steps[k] = reversed[reversed.size() - 1 - k];
        route_.length = static_cast<int>(reversed.size());
        route_.success = true;
        route_.cost = CellAt(t).cost;
        return route_.cost;
    }

    // Held by reference: the game state must outlive the router.
    const GameState& gs_;
    Influence influence_;
    std::unique_ptr<std::array<Cell, 77 * 23>> grid_;
    bool roadsOnly_ = false;
    ReferenceRoute route_;
};

}  // namespace corvel::test

// The route search engine: a private work grid, reused from search to search, and the shared
// route buffer that every search fills and every caller copies from.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/map/hex_geometry.h"
#include "engine/state/game_state.h"

namespace corvel {

inline constexpr int kRouteMaxSteps = 100;
// Costs above this are never expanded.
inline constexpr int kRouteMaxLevel = 100;

// The route found by the last search: directions 1..6 from start to target, 0 after the end.
struct RouteBuffer {
    std::array<std::uint8_t, kRouteMaxSteps> steps{};
    int length = 0;
    bool success = false;
    int cost = 0;  // the target's cost when a route was extracted

    void Clear() { *this = RouteBuffer{}; }
    // Step k, 1-based; 0 beyond the route.
    int Step(int k) const {
        return k >= 1 && k <= kRouteMaxSteps ? steps[static_cast<std::size_t>(k - 1)] : 0;
    }
};

// Which hexes a search may enter. The opening masks allow hexes; the closing ones then take
// hexes away again, all for `side`.
struct RouteMasks {
    bool roads = false;      // hexes with a road side of any kind; every step must follow a road
    bool terrain = false;    // Clear, Broken, Woods, Town or any hex with a road
    bool land = false;       // every terrain but Sea and Impassable
    bool river = false;      // hexes on a river, and the river ports
    bool ownGround = false;  // closes ground whose home side is the other side
    bool friendlyInfluence = false;  // closes hexes of negative influence
    bool enemyHeld = false;          // closes foreign ground held by the enemy alone
    bool enemyTracks = false;        // closes the start's neighbours the enemy there came through
    bool foreignNeighbours = false;  // closes the start's neighbours on foreign ground
    bool closeCities = false;        // closes every city hex except the two ends
    int side = 0;
};

// The computer opponent's influence value of a hex.
using InfluenceProvider = std::function<std::int32_t(int column, int row)>;
// The computer opponent's influence value of a hex as a side sees it: negative where the side's
// enemy prevails.
using SideInfluenceProvider = std::function<std::int32_t(int side, int column, int row)>;

// Finds the route the game's level-by-level search finds (cost level by cost level, each
// level scanned column by column, stopping after the first level that reaches the target, costs
// above 100 never expanded), without its hundred scans of the whole map: a best-first search
// guided by the distance to the target settles exactly the hexes that can decide the route, and
// the route is then read back with the level search's own tie rules. The work grid is kept from
// search to search and stamped instead of cleared; the map fields it has read stay with it until
// the record's hex table changes (GameState::HexVersion), so a run of searches on one map reads
// each hex from the record once.
class RouteEngine {
  public:
    RouteEngine();

    // The shared route buffer.
    RouteBuffer buffer;
    // The computer opponent's influence map, read by searches given no provider of their own;
    // unset, every hex is neutral.
    SideInfluenceProvider opponentInfluence;

    // Prepares the grid with the masks, searches from start to target and extracts the route
    // into the buffer (which the caller has cleared). With `targetCostLimit` above 0 the route is
    // extracted only when the target's cost is 1..targetCostLimit. Without an influence
    // provider, the computer opponent's values are read. Returns whether a route was extracted.
    bool Run(const GameState& gs, HexPos start, HexPos target, const RouteMasks& masks,
             const InfluenceProvider* influence = nullptr, int targetCostLimit = 0);

    // One search from `start` answering many targets: after GrowTree, RouteFromTree(target)
    // extracts into the buffer (which the caller has cleared) what Run(gs, start, target, masks)
    // would, for masks that read nothing but the map (no influence, no closed hexes). The level
    // search's tree below the level that first reaches a target does not depend on the target,
    // and the target's own predecessor is worked out from its neighbours as the level search
    // picks it. The record must not change between GrowTree and the last RouteFromTree, and no
    // other search may run in between. The tree grows only until every one of `targets` has
    // been stepped into and the level that did so is complete; RouteFromTree answers those
    // targets (and any other the tree happens to settle). Returns false for masks it cannot
    // answer or a start outside the window.
    bool GrowTree(const GameState& gs, HexPos start, const RouteMasks& masks,
                  std::span<const HexPos> targets);
    bool RouteFromTree(HexPos target);

    // Whether the hex lies in the map window and is a road hex (IsRoadHex), answered from the
    // map fields the grid keeps, read from the record once per hex table. Leaves the search in
    // progress or the tree grown as they are.
    bool IsRoadHexAt(const GameState& gs, HexPos at);

  private:
    static constexpr int kGridRows = kMapRows + 1;  // rows 0..22
    static constexpr int kGridCells = (kMapColumns + 1) * kGridRows;
    static constexpr int kMaxPriority = 255;
    // Cell flags, for the search in progress.
    static constexpr std::uint16_t kKnown = 2;  // the Allowed bit has been worked out
    static constexpr std::uint16_t kAllowed = 4;
    static constexpr std::uint16_t kReached = 8;   // a cost has been assigned
    static constexpr std::uint16_t kSettled = 16;  // the cost is final and the hex expanded
    static constexpr std::uint16_t kClosed = 32;   // closed by a mask that names hexes
    static constexpr std::uint16_t kOwnHere = 64;  // a division of the search's side stands here
    static constexpr std::uint16_t kOtherHere = 128;
    static constexpr std::uint16_t kPort = 256;  // a river port

    // One hex of the work grid: the search's own values, and the hex's map fields that never
    // change during play, read from the record when first needed and kept until the hex table
    // may have changed. Kept to 32 bytes: the search's speed is the number of memory lines it
    // touches.
    struct alignas(32) Cell {
        std::uint32_t stamp;     // the search that last wrote the values below; older read as unset
        std::uint32_t mapStamp;  // the hex table the map fields were read from; 0 for none
        std::uint16_t flags;
        std::int16_t cost;
        // The relaxation that set the cost: the hex it came from, that hex's cost level (-1 for
        // the start, which relaxes first) and the direction of the step.
        std::uint16_t from;
        std::int16_t fromLevel;
        std::int16_t bridge[3];  // bridge indices of sides 1..3
        std::uint8_t direction;
        std::int8_t terrain;    // terrain code 0..7; 8 for any other value
        std::uint8_t stepCost;  // cost of entering the hex off the road
        std::uint8_t river[3];  // sides 1..3: 0 no river, 2 ordinary river, 1 any other class
        std::uint8_t roads;     // bit d - 1: a road of any kind on side d
        std::uint8_t map;       // road and river bits (route_engine.cpp)
        std::uint8_t steps;     // bit d - 1: side d may be crossed as far as the fixed map tells
    };
    static_assert(sizeof(Cell) == 32);

    static int IndexOf(int column, int row) { return column * kGridRows + row; }
    // Whether a relaxation from hex `from` (cost level `level`) replaces the one `cell` keeps:
    // a lower cost, or the same cost from a hex the level search expands earlier.
    static bool Better(const Cell& cell, int total, int level, int from) {
        return (cell.flags & kReached) == 0 || total < cell.cost ||
               (total == cell.cost &&
                (level < cell.fromLevel || (level == cell.fromLevel && from < cell.from)));
    }
    static void Keep(Cell& cell, int total, int level, int from, int direction) {
        cell.cost = static_cast<std::int16_t>(total);
        cell.from = static_cast<std::uint16_t>(from);
        cell.fromLevel = static_cast<std::int16_t>(level);
        cell.direction = static_cast<std::uint8_t>(direction);
        cell.flags |= kReached;
    }
    Cell& Touch(int index);
    Cell& Read(int column, int row);
    Cell& Read(HexPos at) { return Read(at.column, at.row); }
    // The hex's record, which must lie inside the map.
    const std::uint8_t* HexBytes(int column, int row) const;
    // Reads the hex's fixed map fields into the cell.
    void Decode(Cell& cell, const std::uint8_t* hex) const;
    // Whether the decoded hex is a road hex: a road side of value 1, or 4 while its bridge stands
    // (a damaged bridge's road becomes 5, a write to the hex table).
    static bool IsRoadHex(const Cell& cell);
    // Starts a new generation of map fields when the record's hex table or window may have
    // changed.
    void FollowHexTable(const GameState& gs, const MapWindow& window);
    void WorkOutSteps(Cell& cell, int column, int row);
    // The bits of a cell's map fields that open it to the masks' roads, terrain and land.
    static std::uint8_t MapOpening(const RouteMasks& masks);
    // Works out the Allowed bit of a read hex, once per search.
    void WorkOutAllowed(Cell& cell, int column, int row);
    void PrepareDistances(HexPos target);
    // Steps still needed to a neighbour of the target, each costing at least 1: never more than
    // the cost still to pay, and never falling by more than a step's cost, so hexes come out of
    // the queue with their final cost.
    int Heuristic(int column, int row) const {
        const ColumnReach& reach = columnReach_[static_cast<std::size_t>(column)];
        const int beyond = std::max({0, reach.lowRow - row, row - reach.highRow});
        return std::max(0, reach.stepsLessOne + beyond);
    }
    // Marks the hexes the masks name one by one; where divisions stand only with
    // `markDivisions` (else MarkDivisions follows when needed).
    void Prepare(HexPos start, HexPos target, bool markDivisions = true);
    void MarkDivisions(HexPos start);
    void Expand(int column, int row);
    void Settle(std::uint32_t entry);
    bool Search(HexPos start, HexPos target);
    // Whether the masks allow the target itself: a search never steps into a closed target, so
    // without it the search would settle all it reaches only to fail.
    bool TargetOpen(HexPos target);
    // Expands the start and settles the queue, bucket by bucket, until the last level is known.
    void SettleFrom(HexPos start);
    // Whether every target of the tree has been stepped into.
    bool TreeTargetsReached() const;
    // The relaxation of `target` from the settled tree, as Expand keeps it for the target.
    void RelaxTargetFromTree(HexPos target);
    bool Extract(HexPos start, HexPos target, int targetCostLimit);

    std::array<Cell, kGridCells> cells_{};
    // Queued hexes by priority: the cell index in the low 16 bits, the cost it was queued with
    // above them.
    std::array<std::vector<std::uint32_t>, kMaxPriority + 1> buckets_;
    std::uint32_t stamp_ = 0;
    std::uint32_t mapStamp_ = 0;
    GameState::HexTableVersion hexVersion_{};
    MapWindow stepsWindow_;  // the window the cells' steps were worked out in

    // Searches whose masks read nothing but the map (road, terrain and land routes) give the
    // same route for the same ends while the map, the window and the bridges stand as they did:
    // messengers riding to the same recipient from the same hex, hour after hour and one after
    // the other, ask the same question many times a day. Their answers are kept, a few thousand
    // of them (a day of the largest scenario asks some hundreds, and each route found keeps its
    // rest too), and overwritten by later ones. With each route found, the route from its second
    // hex to the same target is kept too (KeepRest): a messenger that rode a hex asks for it
    // next.
    struct KeptRoute {
        std::uint32_t mapStamp = 0;  // 0: nothing kept
        std::uint32_t bridgesStamp = 0;
        std::uint8_t startColumn = 0, startRow = 0, targetColumn = 0, targetRow = 0;
        std::uint8_t maskBits = 0;
        bool extracted = false;
        std::int16_t costLimit = 0;
        std::int16_t cost = 0;
        std::uint8_t length = 0;
        std::array<std::uint8_t, kRouteMaxSteps> steps{};
    };
    static constexpr int kKeptRouteBits = 12;
    static constexpr std::size_t kKeptRoutes = std::size_t{1} << kKeptRouteBits;
    static std::size_t KeptSlot(HexPos start, HexPos target, std::uint8_t maskBits);
    // Whether the slot answers the search from start to target.
    bool Answers(const KeptRoute& kept, HexPos start, HexPos target, std::uint8_t maskBits,
                 int targetCostLimit) const;
    void Keep(KeptRoute& kept, HexPos start, HexPos target, std::uint8_t maskBits,
              int targetCostLimit, bool extracted, int cost, std::span<const std::uint8_t> steps);
    // Keeps the route in the buffer, found from start to target with masks that read only the
    // map and no cost limit, less its first step: the route the search from its second hex to
    // the same target finds. Every hex of the tree that search grows costs at least what it
    // costs here less the second hex's cost here (and that hex's own start cost): along the
    // route the two are equal, so a relaxation that ties on the route there tied here too, and
    // its cost level stands as far below as the route's, which leaves every tie going the way it
    // went here; the level that first reaches the target moves down with the route.
    void KeepRest(HexPos start, HexPos target, std::uint8_t maskBits);
    // Searches that open hexes by the map alone (no river) and close some of them again find
    // the route the map alone gives whenever that route enters no hex they close: closing hexes
    // only takes relaxations away and makes the others no cheaper, so every hex of that route
    // keeps its cost and the relaxation that won it, and the target its level. Such a search
    // asks the search on the map alone (often kept) and checks its route hex by hex.
    static bool OpensByTheMapAlone(const RouteMasks& masks);
    // Whether every hex the route in the buffer enters after the start is allowed by `masks`.
    bool RouteStaysOpen(const GameState& gs, HexPos start, HexPos target, const RouteMasks& masks,
                        const InfluenceProvider* influence);
    // Mask bits of a search that reads only the map; 0 for a search that reads anything else.
    static std::uint8_t MapOnlyMaskBits(const RouteMasks& masks,
                                        const InfluenceProvider* influence);
    // Follows the damage of the bridges, which the step test reads from `damaged_`: the bridge
    // table is read again only when its version has moved.
    void FollowBridges(const GameState& gs);
    std::vector<KeptRoute> kept_ = std::vector<KeptRoute>(kKeptRoutes);  // on the heap: ~0.5 MB
    std::array<bool, kBridgeCount + 1> damaged_{};
    std::uint32_t bridgesStamp_ = 0;
    GameState::HexTableVersion bridgeVersion_{};  // the bridge table damaged_ was read from

    // For each column, the hex distance to the target less one, for the rows lowRow..highRow.
    struct ColumnReach {
        std::int16_t stepsLessOne;
        std::int16_t lowRow;
        std::int16_t highRow;
    };
    std::array<ColumnReach, kMapColumns + 1> columnReach_{};
    HexPos reachTarget_;  // the target columnReach_ was worked out for

    // The search in progress.
    const GameState* gs_ = nullptr;
    const std::uint8_t* hexBytes_ = nullptr;
    const RouteMasks* masks_ = nullptr;
    const InfluenceProvider* influence_ = nullptr;
    // For a search on the map alone, MapOpening of its masks: a hex is allowed when its map
    // fields have one of these bits, and Expand tests them without WorkOutAllowed. 0 otherwise.
    std::uint8_t mapOpening_ = 0;
    MapWindow window_;
    HexPos start_;
    HexPos target_;
    int startCost_ = 0;
    int highestPriority_ = 0;  // the highest bucket that may hold entries
    int stopLevel_ = -1;       // the first level that reaches the target, once known
    Cell targetEntry_{};       // the target's cost and predecessor from the stopping level
    // The tree GrowTree settled: its search stamp (0 for none) and its masks.
    std::uint32_t treeStamp_ = 0;
    RouteMasks treeMasks_;
    std::vector<int> treeTargets_;  // grid indices of the targets of the tree growing
    bool growingTree_ = false;
};

}  // namespace corvel

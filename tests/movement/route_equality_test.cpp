// The engine against the plain level-by-level search: identical route, length, cost, success
// and reported length on thousands of random cases, over random maps and over the campaign map.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "engine/map/map_writer.h"
#include "engine/movement/route_operations.h"
#include "movement/reference_route.h"
#include "movement/synthetic_map.h"
#include "support/shipped_map_figures.h"

namespace corvel {
namespace {

using test::ReferenceRoute;
using test::ReferenceRouter;
using test::TestRng;

// Depends only on column and row, so the engine and the reference see identical influence. When h
// % 4 == 0 the value is -(1..9); otherwise it is 0..4.
std::int32_t FixtureInfluence(int column, int row) {
    // Patches of hostile influence: about one hex in four is negative.
    const std::uint32_t h = (static_cast<std::uint32_t>(column) * 73856093u) ^
                            (static_cast<std::uint32_t>(row) * 19349663u);
    return (h % 4 == 0) ? -static_cast<std::int32_t>(1 + h % 9) : static_cast<std::int32_t>(h % 5);
}

// Starts and targets: mostly road hexes, many near each other so that routes exist, some on
// divisions (for the enemy's tracks), and a few off the roads or off the map.
HexPos PickHex(TestRng& rng, const GameState& gs, const std::vector<HexPos>& roads, HexPos near) {
    // Rolls 0–3 take a fixed off-map or edge hex and 4–9 any hex. Rolls 10–24 take a random
    // division's hex when it is in use and otherwise fall through.
    const int roll = rng.Below(100);
    if (roll < 4) {
        static constexpr HexPos kOff[] = {{0, 5}, {5, 0},   {77, 3}, {3, 23},
                                          {0, 0}, {76, 22}, {1, 1}};
        return kOff[rng.Below(7)];
    }
    if (roll < 10) return rng.AnyHex();
    if (roll < 25) {
        const Division& d = gs.Division(1 + rng.Below(kDivisionCount));
        if (d.DivisionInUse) return {d.DivisionColumn, d.DivisionRow};
    }
    // A near of column 0 means no anchor. Otherwise up to 40 road hexes are tried for one within
    // 14 hexes, before settling on any road hex.
    if (near.column != 0 && roll < 70) {
        for (int tries = 0; tries < 40; ++tries) {
            const HexPos at =
                roads[static_cast<std::size_t>(rng.Below(static_cast<int>(roads.size())))];
            if (HexDistance(near.column, near.row, at.column, at.row) <= 14) return at;
        }
    }
    return roads[static_cast<std::size_t>(rng.Below(static_cast<int>(roads.size())))];
}

// found counts cases where the reference produced a non-empty route, to show the cases are not all
// refusals.
struct Tally {
    int cases = 0;
    int found = 0;
    int mismatches = 0;
};

// The reference stores steps 0-based, the engine 1-based. Every step up to kRouteMaxSteps is
// compared, so the steps beyond the route must agree as well.
void Compare(const ReferenceRoute& expected, int returned, const RouteBuffer& got,
             const std::string& what, Tally& tally) {
    ++tally.cases;
    if (expected.success && expected.length > 0) ++tally.found;
    bool same = expected.returned == returned && expected.success == got.success &&
                expected.length == got.length && expected.cost == got.cost;
    for (int k = 1; k <= kRouteMaxSteps && same; ++k)
        same = expected.steps[static_cast<std::size_t>(k - 1)] == got.Step(k);
    // All mismatches are counted, but only the first five are reported.
    if (!same && ++tally.mismatches <= 5) {
        ADD_FAILURE() << what << ": reference returned " << expected.returned << " success "
                      << expected.success << " length " << expected.length << " cost "
                      << expected.cost << "; engine returned " << returned << " success "
                      << got.success << " length " << got.length << " cost " << got.cost;
    }
}

std::string Describe(std::string_view op, HexPos s, HexPos t, int side) {
    return std::string(op) + " " + std::to_string(s.column) + "," + std::to_string(s.row) + " -> " +
           std::to_string(t.column) + "," + std::to_string(t.row) + " side " + std::to_string(side);
}

// Random cases over the game in `gs`, re-scattering divisions and broken bridges as it goes.
Tally RunRandomCases(GameState& gs, std::uint64_t seed, int count) {
    TestRng rng(seed);
    RouteEngine engine;
    const InfluenceProvider influence = FixtureInfluence;
    const std::vector<HexPos> roads = test::RoadHexes(gs);
    Tally tally;
    if (roads.empty()) return tally;
    for (int k = 0; k < count; ++k) {
        // Every 200 cases divisions are moved and bridges broken: none in the first batch, 15 in
        // later ones. Each case's router reads the same state the engine sees.
        if (k % 200 == 0) {
            test::ScatterDivisions(gs, rng, roads);
            test::BreakBridges(gs, rng, k == 0 ? 0 : 15);
        }
        ReferenceRouter reference(gs, FixtureInfluence);
        const int side = 1 + rng.Below(2);
        const HexPos s = PickHex(rng, gs, roads, {});
        const HexPos t = PickHex(rng, gs, roads, s);
        // Kinds 0..10 pick one of the listed operations, 11 the supply route and 12–13
        // city-to-city.
        const int kind = rng.Below(14);
        if (kind < 11) {
            const RouteOp op = kAllRouteOps[kind];
            const int returned = RunRoute(engine, gs, op, s, t, side, &influence);
            Compare(reference.Run(RouteOpName(op), s, t, side), returned, engine.buffer,
                    Describe(RouteOpName(op), s, t, side), tally);
        } else if (kind == 11) {
            const int returned = SupplyRoute(engine, gs, s, t, side);
            Compare(reference.Supply(s, t, side), returned, engine.buffer,
                    Describe("SupplyRoute", s, t, side), tally);
        } else {
            // Indices run 0..kCityCount+1, so out-of-range cities test the refusals as well.
            const int a = rng.Below(kCityCount + 2);
            const int b = rng.Below(kCityCount + 2);
            const int returned = CityToCityRoute(engine, gs, a, b);
            Compare(reference.CityToCity(a, b), returned, engine.buffer,
                    "CityToCityRoute " + std::to_string(a) + " " + std::to_string(b), tally);
        }
    }
    return tally;
}

// Road routes from one start to many targets, answered from one search tree: every length, and
// every route in full when asked alone, as the reference finds them one by one.
Tally RunTreeCases(GameState& gs, std::uint64_t seed, int starts) {
    TestRng rng(seed);
    RouteEngine engine;
    const std::vector<HexPos> roads = test::RoadHexes(gs);
    Tally tally;
    if (roads.empty()) return tally;
    for (int k = 0; k < starts; ++k) {
        if (k % 20 == 0) {
            test::ScatterDivisions(gs, rng, roads);
            test::BreakBridges(gs, rng, k == 0 ? 0 : 15);
        }
        ReferenceRouter reference(gs);
        const int side = 1 + rng.Below(2);
        const HexPos s = PickHex(rng, gs, roads, {});
        // Between 1 and 40 targets; about one in ten equals the start, to test the zero-step case.
        std::vector<HexPos> targets(static_cast<std::size_t>(1 + rng.Below(40)));
        for (HexPos& t : targets)
            t = rng.Below(10) == 0 ? s : PickHex(rng, gs, roads, s);
        // Preset to -1 so that any target left unanswered shows up as a mismatch.
        std::vector<int> lengths(targets.size(), -1);
        RoadRoutesFrom(engine, gs, s, targets, side, lengths);
        // After the multi-target call, the engine's buffer is expected to hold the full route to
        // the last target.
        const ReferenceRoute last = reference.Run("RoadRoute", s, targets.back(), side);
        Compare(last, lengths.back(), engine.buffer,
                Describe("RoadRoutesFrom last", s, targets.back(), side), tally);
        for (std::size_t j = 0; j < targets.size(); ++j) {
            const HexPos t = targets[j];
            const ReferenceRoute expected = reference.Run("RoadRoute", s, t, side);
            ++tally.cases;
            if (expected.returned != lengths[j] && ++tally.mismatches <= 5)
                ADD_FAILURE() << Describe("RoadRoutesFrom", s, t, side) << ": reference "
                              << expected.returned << ", tree " << lengths[j];
            // Each target is also asked alone, so its full route can be compared, not only its
            // length.
            int alone = -1;
            RoadRoutesFrom(engine, gs, s, std::span<const HexPos>(&t, 1), side,
                           std::span<int>(&alone, 1));
            Compare(expected, alone, engine.buffer, Describe("RoadRoutesFrom alone", s, t, side),
                    tally);
        }
    }
    return tally;
}

TEST(RouteEquality, OneTreeGivesTheReferenceRoadRoutes) {
    Tally total;
    for (int map = 1; map <= 3; ++map) {
        GameState gs;
        // Three synthetic maps with different seeds and the second parameter cycling through 1..7,
        // then the campaign map. Together they need no mismatch and real routes in more than an
        // eighth of the cases.
        test::BuildSyntheticGame(gs, 2000 + map, 1 + (map * 3) % 7);
        const Tally tally = RunTreeCases(gs, 70 + map, 60);
        total.cases += tally.cases;
        total.found += tally.found;
        total.mismatches += tally.mismatches;
    }
    GameState campaign;
    campaign.Header().ScenarioNumber = 7;
    test::SetMapWindow(campaign);
    WrtMap(campaign);
    TestRng rng(78);
    test::PlaceCities(campaign, rng, test::RoadHexes(campaign));
    const Tally tally = RunTreeCases(campaign, 93, 60);
    total.cases += tally.cases;
    total.found += tally.found;
    total.mismatches += tally.mismatches;
    EXPECT_EQ(total.mismatches, 0);
    EXPECT_GT(total.found, total.cases / 8);
}

TEST(RouteEquality, RandomMapsGiveTheReferenceResults) {
    Tally total;
    for (int map = 1; map <= 4; ++map) {
        GameState gs;
        test::BuildSyntheticGame(gs, 1000 + map, 1 + (map * 2) % 7);
        const Tally tally = RunRandomCases(gs, 50 + map, 1500);
        total.cases += tally.cases;
        total.found += tally.found;
        total.mismatches += tally.mismatches;
    }
    EXPECT_EQ(total.mismatches, 0);
    // Four maps of 1500 cases each. This check also catches a map with no road hexes, where
    // RunRandomCases returns an empty tally.
    EXPECT_EQ(total.cases, 6000);
    // The cases must exercise real routes, not only refusals.
    EXPECT_GT(total.found, total.cases / 4);
}

TEST(RouteEquality, CampaignMapGivesTheReferenceResults) {
    GameState gs;
    gs.Header().ScenarioNumber = 7;
    test::SetMapWindow(gs);
    WrtMap(gs);
    // Confirms the written map has the expected road-hex count before routes are compared on it.
    ASSERT_EQ(static_cast<int>(test::RoadHexes(gs).size()), test::kShippedMap.roadHexes);
    TestRng rng(77);
    test::PlaceCities(gs, rng, test::RoadHexes(gs));
    const Tally tally = RunRandomCases(gs, 91, 3000);
    EXPECT_EQ(tally.mismatches, 0);
    EXPECT_GT(tally.found, tally.cases / 4);
}

}  // namespace
}  // namespace corvel

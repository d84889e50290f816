// Route search speed: the engine against the plain level-by-level search it must equal, on the
// median route of the campaign map (of a random map while the campaign map has no roads).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/map/map_writer.h"
#include "engine/movement/route_operations.h"
#include "movement/reference_route.h"
#include "movement/synthetic_map.h"

namespace corvel {
namespace {

struct Fixture {
    GameState gs;
    HexPos start;
    HexPos target;
    RouteOp op = RouteOp::RoadRoute;
    std::string label;
};

// The route of median cost among routes found between sampled road hexes.
void PickMedianRoute(Fixture& f) {
    const std::vector<HexPos> roads = test::RoadHexes(f.gs);
    test::TestRng rng(2024);
    RouteEngine engine;
    struct Found {
        int cost;
        HexPos start, target;
    };
    std::vector<Found> found;
    for (int k = 0; k < 2000 && !roads.empty(); ++k) {
        const HexPos s = roads[static_cast<std::size_t>(rng.Below(static_cast<int>(roads.size())))];
        const HexPos t = roads[static_cast<std::size_t>(rng.Below(static_cast<int>(roads.size())))];
        if (RunRoute(engine, f.gs, f.op, s, t, 1) > 0) found.push_back({engine.buffer.cost, s, t});
    }
    if (found.empty()) return;
    std::sort(found.begin(), found.end(),
              [](const Found& a, const Found& b) { return a.cost < b.cost; });
    const Found& median = found[found.size() / 2];
    f.start = median.start;
    f.target = median.target;
}

Fixture& MedianFixture(RouteOp op) {
    static Fixture fixtures[2];
    Fixture& f = fixtures[op == RouteOp::RoadRoute ? 0 : 1];
    if (!f.label.empty()) return f;
    f.op = op;
    f.gs.Header().ScenarioNumber = 1;
    test::SetMapWindow(f.gs);
    WrtMap(f.gs);
    f.label = "campaign map";
    if (test::RoadHexes(f.gs).empty()) {
        test::BuildSyntheticGame(f.gs, 1001, 1);
        f.label = "random map";
    }
    PickMedianRoute(f);
    f.label += ", " + std::string(RouteOpName(op)) + " " + std::to_string(f.start.column) + "," +
               std::to_string(f.start.row) + " to " + std::to_string(f.target.column) + "," +
               std::to_string(f.target.row);
    return f;
}

RouteOp OpOf(const benchmark::State& state) {
    return state.range(0) == 0 ? RouteOp::RoadRoute : RouteOp::TerrainRoute;
}

// The engine's search. With `afterMapChange` the hex table changes before every search (a bridge
// broken, a game loaded), so that the engine reads again every hex it meets.
void RunEngine(benchmark::State& state, bool afterMapChange) {
    Fixture& f = MedianFixture(OpOf(state));
    RouteEngine engine;
    for (auto _ : state) {
        if (afterMapChange) benchmark::DoNotOptimize(&f.gs.Hex(f.start.column, f.start.row));
        benchmark::DoNotOptimize(RunRoute(engine, f.gs, f.op, f.start, f.target, 1));
        benchmark::DoNotOptimize(engine.buffer.steps.data());
    }
    state.counters["steps"] = engine.buffer.length;
    state.counters["cost"] = engine.buffer.cost;
    state.SetLabel(f.label);
}

void BM_RouteEngine(benchmark::State& state) {
    RunEngine(state, false);
}

void BM_RouteEngineAfterMapChange(benchmark::State& state) {
    RunEngine(state, true);
}

void BM_ReferenceSearch(benchmark::State& state) {
    const Fixture& f = MedianFixture(OpOf(state));
    test::ReferenceRouter reference(f.gs);
    test::ReferenceRoute route;
    for (auto _ : state) {
        route = reference.Run(RouteOpName(f.op), f.start, f.target, 1);
        benchmark::DoNotOptimize(route.steps.data());
    }
    state.counters["steps"] = route.length;
    state.counters["cost"] = route.cost;
    state.SetLabel(f.label);
}

BENCHMARK(BM_RouteEngine)->Arg(0)->Arg(1);
BENCHMARK(BM_RouteEngineAfterMapChange)->Arg(0)->Arg(1);
BENCHMARK(BM_ReferenceSearch)->Arg(0)->Arg(1);

}  // namespace
}  // namespace corvel

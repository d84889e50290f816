#include "tools/assetgen/river_network.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <queue>
#include <set>
#include <utility>

#include "tools/assetgen/map_geometry.h"

namespace corvel {
namespace {

using VertexKey = std::pair<int, int>;  // corner pixel, which is whole on this grid

VertexKey KeyOf(QPointF p) {
    return {static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y()))};
}

struct Edge {
    int a, b;  // vertex numbers
    int riverClass;
    bool corvel = false;
};

struct Graph {
    std::vector<QPointF> vertices;
    std::map<VertexKey, int> numbers;
    std::vector<Edge> edges;
    std::vector<std::vector<int>> edgesAt;  // edge numbers touching each vertex

    int Vertex(QPointF p) {
        const auto [it, added] = numbers.try_emplace(KeyOf(p), static_cast<int>(vertices.size()));
        if (added) {
            vertices.push_back(p);
            edgesAt.emplace_back();
        }
        return it->second;
    }
    int Other(int edge, int vertex) const {
        return edges[edge].a == vertex ? edges[edge].b : edges[edge].a;
    }
};

Graph BuildGraph(const CampaignMapData& map) {
    Graph g;
    for (int c = 1; c <= CampaignMapData::kColumns; ++c) {
        for (int r = 1; r <= CampaignMapData::kRows; ++r) {
            for (int d = 1; d <= 3; ++d) {
                const int cls = RiverOn(map, c, r, d);
                if (cls == 0) continue;
                const int a = g.Vertex(HexCorner(c, r, d - 1));
                const int b = g.Vertex(HexCorner(c, r, d % 6));
                g.edges.push_back({a, b, cls});
                g.edgesAt[a].push_back(static_cast<int>(g.edges.size()) - 1);
                g.edgesAt[b].push_back(static_cast<int>(g.edges.size()) - 1);
            }
        }
    }
    return g;
}

// Shortest way along river sides from any of `from` to any vertex accepted by `isGoal`; marks
// its edges as the Corvel. Returns the vertex reached, or -1.
template <typename Goal>
int MarkShortestPath(Graph& g, const std::vector<int>& from, Goal isGoal) {
    const double kFar = std::numeric_limits<double>::infinity();
    std::vector<double> dist(g.vertices.size(), kFar);
    std::vector<int> via(g.vertices.size(), -1);
    using Item = std::pair<double, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    for (int v : from) {
        dist[v] = 0;
        open.push({0.0, v});
    }
    int reached = -1;
    while (!open.empty()) {
        const auto [d, v] = open.top();
        open.pop();
        if (d > dist[v]) continue;
        if (isGoal(v)) {
            reached = v;
            break;
        }
        for (int e : g.edgesAt[v]) {
            const int w = g.Other(e, v);
            const QPointF step = g.vertices[w] - g.vertices[v];
            const double nd = d + std::hypot(step.x(), step.y());
            if (nd < dist[w]) {
                dist[w] = nd;
                via[w] = e;
                open.push({nd, w});
            }
        }
    }
    for (int v = reached; v >= 0 && via[v] >= 0; v = g.Other(via[v], v))
        g.edges[via[v]].corvel = true;
    return reached;
}

std::vector<int> RiverCornersOf(Graph& g, PortHex port) {
    std::vector<int> corners;
    for (int k = 0; k < 6; ++k) {
        const auto it = g.numbers.find(KeyOf(HexCorner(port.column, port.row, k)));
        if (it != g.numbers.end() && !g.edgesAt[it->second].empty()) corners.push_back(it->second);
    }
    return corners;
}

// Vertices reachable from `start` over river sides.
std::vector<int> Reachable(const Graph& g, const std::vector<int>& start) {
    std::vector<bool> seen(g.vertices.size(), false);
    std::vector<int> stack = start, found;
    for (int v : start)
        seen[v] = true;
    while (!stack.empty()) {
        const int v = stack.back();
        stack.pop_back();
        found.push_back(v);
        for (int e : g.edgesAt[v]) {
            const int w = g.Other(e, v);
            if (!seen[w]) {
                seen[w] = true;
                stack.push_back(w);
            }
        }
    }
    return found;
}

// The great river runs from its farthest reach west, through every port in turn, to its farthest
// reach east. Each leg starts where the last one arrived, so no side is skipped where the river
// passes along two sides of a port's hex.
void MarkCorvel(Graph& g) {
    std::vector<std::vector<int>> ports;
    for (PortHex port : kCorvelPorts) {
        std::vector<int> corners = RiverCornersOf(g, port);
        if (!corners.empty()) ports.push_back(std::move(corners));
    }
    if (ports.empty()) return;
    auto farthest = [&](const std::vector<int>& from, bool west) {
        int best = from.front();
        for (int v : Reachable(g, from)) {
            const double x = g.vertices[v].x(), bx = g.vertices[best].x();
            if (west ? x < bx : x > bx) best = v;
        }
        return best;
    };
    std::vector<int> start{farthest(ports.front(), true)};
    for (const std::vector<int>& port : ports) {
        const std::set<int> goal(port.begin(), port.end());
        const int reached = MarkShortestPath(g, start, [&](int v) { return goal.contains(v); });
        start = reached >= 0 ? std::vector<int>{reached} : port;
    }
    const int east = farthest(start, false);
    MarkShortestPath(g, start, [east](int v) { return v == east; });
}

// Joins edges of one kind (Corvel or not, and river class) into lines that end where three or more
// sides meet, where a line stops, or where the kind changes.
std::vector<RiverLine> JoinLines(const Graph& g) {
    std::vector<RiverLine> lines;
    std::vector<bool> used(g.edges.size(), false);
    auto kindOf = [&](int e) { return g.edges[e].riverClass + (g.edges[e].corvel ? 10 : 0); };
    auto sameKindAt = [&](int v, int kind) {
        int n = 0;
        for (int e : g.edgesAt[v])
            n += kindOf(e) == kind;
        return n;
    };
    auto walk = [&](int first, int start) {
        RiverLine line;
        line.corvel = g.edges[first].corvel;
        line.riverClass = g.edges[first].riverClass;
        const int kind = kindOf(first);
        line.points.push_back(g.vertices[start]);
        int edge = first, v = start;
        while (true) {
            used[edge] = true;
            v = g.Other(edge, v);
            line.points.push_back(g.vertices[v]);
            if (sameKindAt(v, kind) != 2) break;
            int next = -1;
            for (int e : g.edgesAt[v]) {
                if (!used[e] && kindOf(e) == kind) next = e;
            }
            if (next < 0) break;
            edge = next;
        }
        lines.push_back(std::move(line));
    };
    // Lines from every end or junction first, then the closed loops that remain.
    for (int v = 0; v < static_cast<int>(g.vertices.size()); ++v) {
        for (int e : g.edgesAt[v]) {
            if (!used[e] && sameKindAt(v, kindOf(e)) != 2) walk(e, v);
        }
    }
    for (int e = 0; e < static_cast<int>(g.edges.size()); ++e) {
        if (!used[e]) walk(e, g.edges[e].a);
    }
    return lines;
}

}  // namespace

std::vector<RiverLine> TraceRivers(const CampaignMapData& map) {
    Graph g = BuildGraph(map);
    MarkCorvel(g);
    return JoinLines(g);
}

}  // namespace corvel

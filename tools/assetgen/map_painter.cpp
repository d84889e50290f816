/*
 * Paints the full campaign map and the small strategic overview from CampaignMapData.
 * PaintCampaignMap builds its picture in layers: terrain fills, a light blur over them, then
 * antialiased terrain symbols, roads, rivers, bridges and towns, and paper ageing last, so each
 * layer covers those before it and bridges lie over the water. Road segments come from
 * CollectRoads and river lines from TraceRivers, and both feed the bridge step. PaintStrategicMap
 * draws the same geometry through a QTransform that shrinks each hex to a 12 x 12 cell.
 */
#include "tools/assetgen/map_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "engine/map/hex_geometry.h"
#include "tools/assetgen/map_geometry.h"
#include "tools/assetgen/map_style.h"
#include "tools/assetgen/river_network.h"
#include "tools/assetgen/seeded_random.h"
#include "tools/assetgen/terrain_symbols.h"

namespace corvel {
namespace {

constexpr int kColumns = CampaignMapData::kColumns, kRows = CampaignMapData::kRows;

// One road segment per hex side; crossing and riverClass decide where a bridge goes.
struct RoadSide {
    QPointF from, to;  // centre to centre (or to the map's edge)
    QPointF crossing;  // the side's midpoint
    int riverClass;    // river on the side, 0 none
};

// Every road side once: sides 1..3 of each hex, and sides 4..6 that lead off the map.
std::vector<RoadSide> CollectRoads(const CampaignMapData& map) {
    std::vector<RoadSide> roads;
    for (int c = 1; c <= kColumns; ++c) {
        for (int r = 1; r <= kRows; ++r) {
            for (int d = 1; d <= 6; ++d) {
                // Both hexes on a side can report its road; keeping sides 1 to 3, and sides 4 to 6
                // only when no map hex lies beyond, draws each side once.
                if (!RoadOn(map, c, r, d)) continue;
                const HexPos n = NeighbourOf(c, r, d);
                const bool offMap = !OnMap(n.column, n.row);
                if (d > 3 && !offMap) continue;
                const QPointF from = HexCentre(c, r);
                const QPointF mid = SideMidpoint(c, r, d);
                // An off-map road runs to the centre's mirror across the side's midpoint, a full
                // hex step past the edge.
                const QPointF to = offMap ? from + (mid - from) * 2.0 : HexCentre(n.column, n.row);
                roads.push_back({from, to, mid, RiverOn(map, c, r, d)});
            }
        }
    }
    return roads;
}

// A line through the river's corners with each corner rounded off: the curve passes through the
// midpoint of every side, so it never strays far from the sides the river follows.
QPainterPath SmoothRiver(const std::vector<QPointF>& points) {
    QPainterPath path(points.front());
    if (points.size() == 2) {
        path.lineTo(points.back());
        return path;
    }
    // Straight to the first midpoint, then one quadratic curve per interior point with that point
    // as control and the next midpoint as end, then straight to the last point: for A, B, C the
    // path is A, mid AB, a curve over B to mid BC, then C.
    path.lineTo((points[0] + points[1]) / 2.0);
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        path.quadTo(points[i], (points[i] + points[i + 1]) / 2.0);
    }
    path.lineTo(points.back());
    return path;
}

void FillTerrain(QImage& image, const CampaignMapData& map, const MapStyle& style,
                 const QTransform& transform) {
    QPainter p(&image);
    p.setTransform(transform);
    p.setPen(Qt::NoPen);
    for (int c = 1; c <= kColumns; ++c) {
        for (int r = 1; r <= kRows; ++r) {
            const Terrain t = TerrainOf(map, c, r);
            // Clear hexes are skipped because the image is already filled with the clear colour.
            if (t == Terrain::Clear) continue;
            p.setBrush(style.FillOf(t));
            p.drawPolygon(HexOutline(c, r));
        }
    }
}

// Softens the edges between terrain fills a little (a separable box blur), so the map reads as
// painted rather than tiled while every hex keeps its colour.
void Soften(QImage& image, int radius) {
    const int w = image.width(), h = image.height();
    // One buffer, sized for the longer side, serves rows and columns; each line is copied into it
    // first because the running sum still needs pixels after they are overwritten.
    std::vector<QRgb> line(static_cast<std::size_t>(std::max(w, h)));
    auto blurLine = [&](auto get, auto set, int n) {
        for (int i = 0; i < n; ++i)
            line[i] = get(i);
        int sum[3] = {0, 0, 0};
        auto add = [&](int i, int sign) {
            // Indices beyond the ends clamp to the edge pixel, so the borders are not darkened by
            // missing neighbours.
            const QRgb v = line[std::clamp(i, 0, n - 1)];
            sum[0] += sign * qRed(v);
            sum[1] += sign * qGreen(v);
            sum[2] += sign * qBlue(v);
        };
        // Running sum: the window starts as -radius..radius around pixel 0, and each step writes
        // the average, adds the entering pixel and drops the leaving one, so radius 2 averages 5
        // pixels at a cost per pixel that does not grow with the radius.
        for (int i = -radius; i <= radius; ++i)
            add(i, 1);
        const int span = 2 * radius + 1;
        for (int i = 0; i < n; ++i) {
            set(i, qRgb(sum[0] / span, sum[1] / span, sum[2] / span));
            add(i + radius + 1, 1);
            add(i - radius, -1);
        }
    };
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        blurLine([&](int i) { return row[i]; }, [&](int i, QRgb v) { row[i] = v; }, w);
    }
    for (int x = 0; x < w; ++x) {
        blurLine([&](int i) { return reinterpret_cast<const QRgb*>(image.constScanLine(i))[x]; },
                 [&](int i, QRgb v) { reinterpret_cast<QRgb*>(image.scanLine(i))[x] = v; }, h);
    }
}

void DrawRoads(QPainter& p, const std::vector<RoadSide>& roads, const MapStyle& style) {
    p.setBrush(Qt::NoBrush);
    // All casings go down before any fill, so crossing roads merge at the hex centres; the 7-pixel
    // casing leaves a 1.6-pixel edge on each side of the 3.8-pixel fill.
    p.setPen(QPen(style.roadCasing, 7.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const RoadSide& road : roads)
        p.drawLine(road.from, road.to);
    p.setPen(QPen(style.roadFill, 3.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const RoadSide& road : roads)
        p.drawLine(road.from, road.to);
}

void DrawRivers(QPainter& p, const std::vector<RiverLine>& rivers, const MapStyle& style) {
    p.setBrush(Qt::NoBrush);
    // Other rivers are drawn first and the corvel lines last, so the great river lies on top where
    // they meet.
    for (bool corvel : {false, true}) {
        for (const RiverLine& river : rivers) {
            if (river.corvel != corvel) continue;
            double width = corvel ? style.corvelWidth : style.riverWidth;
            // Class 1 is a pixel narrower and class 3 1.5 pixels wider than the base width.
            if (!corvel && river.riverClass == 1) width -= 1.0;
            if (!corvel && river.riverClass == 3) width += 1.5;
            const QPainterPath path = SmoothRiver(river.points);
            // The bank stroke is 3 pixels wider, showing 1.5 pixels either side of the water.
            p.setPen(
                QPen(style.riverBank, width + 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(path);
            p.setPen(QPen(corvel ? style.corvelWater : style.riverWater, width, Qt::SolidLine,
                          Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(path);
            if (corvel) {
                // A lighter line a third as wide runs down the middle of the great river.
                p.setPen(QPen(style.corvelWater.lighter(118), width / 3, Qt::SolidLine,
                              Qt::RoundCap, Qt::RoundJoin));
                p.drawPath(path);
            }
        }
    }
}

// A bridge wherever a road crosses a river that can carry one: a deck in the road's colour with
// its parapets and the flared ends of the old engraved maps.
void DrawBridges(QPainter& p, const std::vector<RoadSide>& roads, const MapStyle& style,
                 const std::vector<RiverLine>& rivers) {
    // The sides of the great river, by their midpoints, for the longer bridges over it.
    std::set<std::pair<long, long>> corvelSides;
    // Midpoints are rounded to whole pixels so those computed from river points match a road's
    // crossing despite floating-point differences.
    auto key = [](QPointF m) {
        return std::pair<long, long>(std::lround(m.x()), std::lround(m.y()));
    };
    for (const RiverLine& river : rivers) {
        if (!river.corvel) continue;
        for (std::size_t i = 0; i + 1 < river.points.size(); ++i) {
            corvelSides.insert(key((river.points[i] + river.points[i + 1]) / 2.0));
        }
    }
    for (const RoadSide& road : roads) {
        // Only river classes 1 and 2 get a bridge; class 0 means no river.
        if (road.riverClass != 1 && road.riverClass != 2) continue;
        const QPointF along = road.to - road.from;
        const double length = std::hypot(along.x(), along.y());
        // u runs along the road and n across it; the deck is a rectangle centred on the crossing.
        const QPointF u = along / length, n(-u.y(), u.x());
        const bool overCorvel = corvelSides.contains(key(road.crossing));
        // The deck reaches 7 pixels past each side of the water's width, so it is longer over the
        // great river.
        const double half = (overCorvel ? style.corvelWidth : style.riverWidth) / 2 + 7.0;
        const double w = 5.5;
        const QPointF m = road.crossing;
        QPolygonF deck{m - u * half - n * w, m + u * half - n * w, m + u * half + n * w,
                       m - u * half + n * w};
        p.setPen(Qt::NoPen);
        p.setBrush(style.roadFill);
        p.drawPolygon(deck);
        p.setPen(QPen(QColor(30, 22, 18), 2.0, Qt::SolidLine, Qt::RoundCap));
        // On each long edge a parapet line, with 4-pixel flares turned outward at both ends.
        for (double side : {-1.0, 1.0}) {
            const QPointF a = m - u * half + n * (w * side), b = m + u * half + n * (w * side);
            p.drawLine(a, b);
            p.drawLine(a, a - u * 4.0 + n * (4.0 * side));
            p.drawLine(b, b + u * 4.0 + n * (4.0 * side));
        }
    }
}

// Grain and blotches of old paper, laid over the finished map.
void AgePaper(QImage& image, std::uint64_t seed, double strength) {
    const int w = image.width(), h = image.height();
    constexpr int kCell = 56;
    // Two spare cells per axis keep gx + 1 and gy + 1 inside the grid at the last pixel: width
    // 1000 gives 1000 / 56 + 2 = 19 columns, and x = 999 reads columns 17 and 18.
    const int gw = w / kCell + 2, gh = h / kCell + 2;
    SeededRandom random(seed);
    std::vector<float> grid(static_cast<std::size_t>(gw * gh));
    for (float& v : grid)
        v = static_cast<float>(random.Unit());
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const int gy = y / kCell;
        const float fy = static_cast<float>(y % kCell) / kCell;
        for (int x = 0; x < w; ++x) {
            const int gx = x / kCell;
            const float fx = static_cast<float>(x % kCell) / kCell;
            // Bilinear interpolation of the four surrounding grid values gives smooth blotches 56
            // pixels across.
            const float top = grid[gy * gw + gx] * (1 - fx) + grid[gy * gw + gx + 1] * fx;
            const float bottom =
                grid[(gy + 1) * gw + gx] * (1 - fx) + grid[(gy + 1) * gw + gx + 1] * fx;
            const float blotch = top * (1 - fy) + bottom * fy;
            // Grain draws from the same generator after the grid, so the whole result is fixed by
            // the seed and the image size.
            const float grain = static_cast<float>(random.Next() & 0xff) / 255.0f;
            // A darkening factor: strength 0.06 darkens a pixel by at most 6%.
            const float f = 1.0f - static_cast<float>(strength) * (0.6f * blotch + 0.4f * grain);
            const QRgb v = row[x];
            row[x] = qRgb(static_cast<int>(qRed(v) * f), static_cast<int>(qGreen(v) * f),
                          static_cast<int>(qBlue(v) * f));
        }
    }
}

}  // namespace

QImage PaintCampaignMap(const CampaignMapData& map, Ground ground) {
    const MapStyle& style = StyleFor(ground);
    QImage image(kMapPixelWidth, kMapPixelHeight, QImage::Format_RGB32);
    image.fill(style.clear);
    FillTerrain(image, map, style, QTransform());
    // Blurred before anything else is drawn, so only the edges between terrain fills soften;
    // radius 2 averages 5-pixel windows.
    Soften(image, 2);

    const std::vector<RoadSide> roads = CollectRoads(map);
    const std::vector<RiverLine> rivers = TraceRivers(map);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int c = 1; c <= kColumns; ++c) {
        for (int r = 1; r <= kRows; ++r)
            DrawTerrainSymbols(p, map, c, r, style);
    }
    DrawRoads(p, roads, style);
    DrawRivers(p, rivers, style);
    DrawBridges(p, roads, style, rivers);
    for (int c = 1; c <= kColumns; ++c) {
        for (int r = 1; r <= kRows; ++r) {
            if (TerrainOf(map, c, r) == Terrain::Town) DrawTown(p, c, r, style);
        }
    }
    // The painter ends before AgePaper writes the pixels directly.
    p.end();
    // Each ground has its own fixed seed, and mud ages more strongly, 0.10 against 0.06.
    AgePaper(image, ground == Ground::Dry ? 1805 : 1809, ground == Ground::Dry ? 0.06 : 0.10);
    return image;
}

QImage PaintStrategicMap(const CampaignMapData& map) {
    const MapStyle& style = StyleFor(Ground::Dry);
    // 12 pixels per hex each way, with 6 spare rows for the columns drawn half a hex lower.
    QImage image(76 * 12, 22 * 12 + 6, QImage::Format_RGB32);
    // Each hex's centre lands on the centre of its 12 x 12 cell, where the overview marks forces.
    QTransform toCell;
    // Points are scaled first, then shifted: a centre's 21-pixel offset within its cell scales to
    // 21 * 12 / kHexPixelWidth, which the shift cancels before adding 6.
    toCell.translate(6.0 - 21.0 * 12.0 / kHexPixelWidth, 0.0);
    toCell.scale(12.0 / kHexPixelWidth, 12.0 / kHexPixelHeight);

    // Stronger colours than the full map: a hex is only a few pixels here.
    const QColor clear(206, 200, 150);
    image.fill(clear);
    {
        // This painter, without antialiasing, ends at the brace, since an image can have only one
        // active painter and a second one opens below.
        QPainter p(&image);
        p.setTransform(toCell);
        p.setPen(Qt::NoPen);
        for (int c = 1; c <= kColumns; ++c) {
            for (int r = 1; r <= kRows; ++r) {
                const Terrain t = TerrainOf(map, c, r);
                QColor fill = style.FillOf(t);
                // Woods, Rough and Broken get stronger colours; Clear keeps the background and
                // Town is marked later by a square.
                if (t == Terrain::Woods) fill = QColor(112, 150, 84);
                if (t == Terrain::Rough) fill = QColor(178, 148, 104);
                if (t == Terrain::Broken) fill = QColor(192, 176, 122);
                if (t == Terrain::Clear || t == Terrain::Town) continue;
                p.setBrush(fill);
                p.drawPolygon(HexOutline(c, r));
            }
        }
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const std::vector<RoadSide> roads = CollectRoads(map);
    p.setPen(QPen(QColor(120, 60, 40), 1.0));
    for (const RoadSide& road : roads)
        p.drawLine(toCell.map(road.from), toCell.map(road.to));
    for (const RiverLine& river : TraceRivers(map)) {
        QPainterPath path = toCell.map(SmoothRiver(river.points));
        p.setPen(QPen(QColor(50, 100, 170), river.corvel ? 2.6 : 1.2, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.setPen(QPen(QColor(60, 20, 10), 0.8));
    p.setBrush(QColor(190, 40, 30));
    for (int c = 1; c <= kColumns; ++c) {
        for (int r = 1; r <= kRows; ++r) {
            if (TerrainOf(map, c, r) != Terrain::Town) continue;
            const QPointF at = toCell.map(HexCentre(c, r));
            p.drawRect(QRectF(at.x() - 2.2, at.y() - 2.2, 4.4, 4.4));
        }
    }
    p.setPen(QPen(QColor(70, 50, 30), 1.0));
    p.setBrush(Qt::NoBrush);
    // The half-pixel inset puts the 1-pixel frame on the outermost pixels.
    p.drawRect(QRectF(0.5, 0.5, image.width() - 1, image.height() - 1));
    p.end();
    return image;
}

}  // namespace corvel

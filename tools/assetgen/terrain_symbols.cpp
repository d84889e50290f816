/*
 * Draws the hand-drawn symbols for one map hex. DrawTerrainSymbols picks a drawer from the hex's
 * terrain, and DrawTown is called on its own, since Town draws nothing in the switch. Each drawer
 * seeds a SeededRandom from the hex's column, row and a per-drawer salt. This makes a hex look the
 * same on every run and gives each kind of symbol its own sequence. Several drawers share
 * ScatterInHex for evenly spread points. Most drawers leave the painter's pen and brush changed;
 * those that translate or rotate wrap the change in save and restore.
 */
#include "tools/assetgen/terrain_symbols.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "tools/assetgen/map_geometry.h"
#include "tools/assetgen/seeded_random.h"

namespace corvel {
namespace {

constexpr double kPi = std::numbers::pi;

// For column 2, row 3 and salt 1, the seed is 2000006 + 23757 + 1 = 2023764.
SeededRandom RandomFor(int column, int row, int salt) {
    return SeededRandom(static_cast<std::uint64_t>(column) * 1000003ULL +
                        static_cast<std::uint64_t>(row) * 7919ULL +
                        static_cast<std::uint64_t>(salt));
}

// Points on a jittered grid inside the hex, at least `margin` from its outline.
std::vector<QPointF> ScatterInHex(int column, int row, double spacing, double margin,
                                  SeededRandom& random) {
    const QPolygonF inner = HexOutline(column, row, margin);
    const QRectF box = inner.boundingRect();
    std::vector<QPointF> points;
    int line = 0;
    // Rows are 0.87 × spacing apart, and every other row is shifted half a spacing. Together these
    // give a roughly triangular grid.
    for (double y = box.top() + spacing / 2; y < box.bottom(); y += spacing * 0.87, ++line) {
        const double shift = (line % 2) ? spacing / 2 : 0.0;
        for (double x = box.left() + shift; x < box.right(); x += spacing) {
            const QPointF p(x + random.Range(-0.3, 0.3) * spacing,
                            y + random.Range(-0.3, 0.3) * spacing);
            // A random jitter is drawn for every candidate, even a rejected one, so the sequence
            // depends on the hex's box.
            if (inner.containsPoint(p, Qt::OddEvenFill)) points.push_back(p);
        }
    }
    // Points are sorted top to bottom, so lower symbols are drawn later and overlap the ones above
    // them.
    std::sort(points.begin(), points.end(), [](QPointF a, QPointF b) {
        return a.y() < b.y() || (a.y() == b.y() && a.x() < b.x());
    });
    return points;
}

void DrawTrees(QPainter& p, int column, int row, const MapStyle& s) {
    SeededRandom random = RandomFor(column, row, 1);
    for (const QPointF& at : ScatterInHex(column, row, 12.5, 7.0, random)) {
        const double radius = random.Range(4.6, 6.4);
        p.setPen(Qt::NoPen);
        p.setBrush(s.treeShade);
        // Each tree is a shadow offset down and right, an outlined crown, and a small highlight up
        // and to the left.
        p.drawEllipse(at + QPointF(1.4, 1.8), radius, radius * 0.92);
        p.setBrush(s.treeCrown);
        p.setPen(QPen(s.treeLine, 0.9));
        p.drawEllipse(at, radius, radius * 0.92);
        p.setPen(Qt::NoPen);
        p.setBrush(s.treeCrown.lighter(125));
        p.drawEllipse(at + QPointF(-radius * 0.3, -radius * 0.32), radius * 0.38, radius * 0.32);
    }
}

// A hill in the old manner: short strokes falling away from its crest, heavier on the shaded
// south-east side.
void DrawHill(QPainter& p, QPointF centre, double rx, double ry, const MapStyle& s) {
    p.setPen(Qt::NoPen);
    QColor shade = s.hachure;
    shade.setAlpha(50);
    p.setBrush(shade);
    p.drawEllipse(centre + QPointF(2, 2), rx, ry);
    const int strokes = 44;
    for (int i = 0; i < strokes; ++i) {
        const double a = 2 * kPi * i / strokes;
        const double c = std::cos(a), sn = std::sin(a);
        // At a = 0.8 rad (down and right on screen), the stroke is 1.6 wide and starts at 0.35 of
        // the radius. On the opposite side it is 0.7 wide and starts at 0.45.
        const double lit = 0.5 + 0.5 * std::cos(a - 0.8);  // 1 on the shaded side
        const QPointF outer = centre + QPointF(rx * c, ry * sn);
        const QPointF inner =
            centre + QPointF(rx * c * (0.45 - 0.1 * lit), ry * sn * (0.45 - 0.1 * lit));
        p.setPen(QPen(s.hachure, 0.7 + 0.9 * lit, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(inner, outer);
    }
}

void DrawHills(QPainter& p, int column, int row, const MapStyle& s) {
    SeededRandom random = RandomFor(column, row, 2);
    const QPointF c = HexCentre(column, row);
    // Two or three hills of different sizes, the larger behind (drawn first).
    const QPointF places[][3] = {{{-12, -11}, {11, 12}, {14, -13}},
                                 {{10, -12}, {-11, 11}, {-16, -6}}};
    // Two mirrored layouts are chosen at random. A third hill, when present, is fixed at 0.55
    // size, with radii 11 by 6.05.
    const auto& place = places[random.Below(2)];
    const int hills = 2 + random.Below(2);
    for (int i = 0; i < hills; ++i) {
        const double size = i == 2 ? 0.55 : random.Range(0.8, 1.05);
        const QPointF jitter(random.Range(-3, 3), random.Range(-3, 3));
        DrawHill(p, c + place[i] + jitter, 20 * size, 11 * size, s);
    }
}

void DrawBrokenGround(QPainter& p, int column, int row, const MapStyle& s) {
    SeededRandom random = RandomFor(column, row, 3);
    for (const QPointF& at : ScatterInHex(column, row, 15.0, 8.0, random)) {
        // When Below(3) gives 0 a rock is drawn; otherwise, a scrub tuft.
        if (random.Below(3) == 0) {
            // a rock
            QPolygonF rock;
            const int corners = 5;
            const double size = random.Range(2.5, 4.0);
            for (int k = 0; k < corners; ++k) {
                // Jittered angles and radii, with a vertical squash of 0.75, keep each rock from
                // being a regular pentagon.
                const double a = 2 * kPi * k / corners + random.Range(-0.3, 0.3);
                rock << at + QPointF(std::cos(a), std::sin(a) * 0.75) * size *
                                 random.Range(0.8, 1.2);
            }
            p.setPen(QPen(s.rock.darker(140), 0.8));
            p.setBrush(s.rock.lighter(130));
            p.drawPolygon(rock);
        } else {
            // a tuft of scrub
            p.setPen(QPen(s.scrub, 1.1, Qt::SolidLine, Qt::RoundCap));
            for (int k = -2; k <= 2; ++k) {
                // Five strokes fan out from one point: the centre one reaches 4.5 up and the outer
                // ones 2.9.
                p.drawLine(at, at + QPointF(k * 1.6, -4.5 + std::abs(k) * 0.8));
            }
        }
    }
}

void DrawMarsh(QPainter& p, int column, int row, const MapStyle& s) {
    SeededRandom random = RandomFor(column, row, 4);
    for (const QPointF& at : ScatterInHex(column, row, 13.0, 7.0, random)) {
        p.setPen(QPen(s.reed.lighter(130), 1.0));
        // A pale water line sits beneath three reeds.
        p.drawLine(at + QPointF(-6, 2), at + QPointF(6, 2));
        p.setPen(QPen(s.reed, 1.0, Qt::SolidLine, Qt::RoundCap));
        for (int k = -1; k <= 1; ++k)
            p.drawLine(at + QPointF(k * 2.5, 1), at + QPointF(k * 3.2, -4));
    }
}

void DrawPeaks(QPainter& p, int column, int row, const MapStyle& s) {
    const QPointF c = HexCentre(column, row);
    // The peaks use fixed positions and no randomness. Each is 28 wide and 16 high, with a
    // rock-coloured triangle shading its right side.
    const QPointF peaks[] = {c + QPointF(-12, 6), c + QPointF(10, 2), c + QPointF(-1, -12)};
    for (const QPointF& top : peaks) {
        const QPointF left = top + QPointF(-14, 16), right = top + QPointF(14, 16);
        p.setPen(QPen(s.rock.darker(160), 1.0));
        p.setBrush(s.impassable.lighter(110));
        p.drawPolygon(QPolygonF{left, top, right});
        p.setPen(Qt::NoPen);
        p.setBrush(s.rock);
        p.drawPolygon(QPolygonF{top, right, top + QPointF(2, 16)});
    }
}

void DrawWaves(QPainter& p, int column, int row, const MapStyle& s) {
    SeededRandom random = RandomFor(column, row, 5);
    p.setPen(QPen(s.sea.darker(130), 1.0));
    p.setBrush(Qt::NoBrush);
    for (const QPointF& at : ScatterInHex(column, row, 16.0, 8.0, random)) {
        QPainterPath wave(at + QPointF(-6, 0));
        // Two quadratic curves form a small arch 12 wide.
        wave.quadTo(at + QPointF(-3, -3), at);
        wave.quadTo(at + QPointF(3, -3), at + QPointF(6, 0));
        p.drawPath(wave);
    }
}

// Faint strips of ploughland and meadow, so the open country is not an empty page.
void DrawFields(QPainter& p, int column, int row, const MapStyle& s) {
    SeededRandom random = RandomFor(column, row, 8);
    const QPolygonF inner = HexOutline(column, row, 14.0);
    const QRectF box = inner.boundingRect();
    const int count = 2 + random.Below(2);
    for (int i = 0; i < count; ++i) {
        const QPointF at(random.Range(box.left(), box.right()),
                         random.Range(box.top(), box.bottom()));
        // A point outside the inset outline is skipped rather than redrawn, so a hex can get fewer
        // fields than `count`.
        if (!inner.containsPoint(at, Qt::OddEvenFill)) continue;
        const double w = random.Range(16, 26), h = random.Range(9, 14);
        p.save();
        p.translate(at);
        p.rotate(random.Range(-35, 35));
        const bool meadow = random.Below(3) == 0;
        QColor tint = meadow ? QColor(150, 180, 110, 34) : QColor(150, 120, 70, 26);
        p.setPen(Qt::NoPen);
        p.setBrush(tint);
        p.drawRect(QRectF(-w / 2, -h / 2, w, h));
        if (!meadow) {
            QColor furrow = s.hachure;
            furrow.setAlpha(40);
            p.setPen(QPen(furrow, 0.7));
            // Only ploughland gets furrows, 2.6 apart.
            for (double y = -h / 2 + 2; y < h / 2; y += 2.6)
                p.drawLine(QPointF(-w / 2 + 1, y), QPointF(w / 2 - 1, y));
        }
        p.restore();
    }
}

void DrawPuddles(QPainter& p, int column, int row, const MapStyle& s) {
    SeededRandom random = RandomFor(column, row, 6);
    const int count = 2 + random.Below(3);
    const QPolygonF inner = HexOutline(column, row, 12.0);
    const QRectF box = inner.boundingRect();
    for (int i = 0; i < count; ++i) {
        const QPointF at(random.Range(box.left(), box.right()),
                         random.Range(box.top(), box.bottom()));
        if (!inner.containsPoint(at, Qt::OddEvenFill)) continue;
        // `w` and `h` are radii, so a puddle is 10–22 wide.
        const double w = random.Range(5, 11), h = w * random.Range(0.35, 0.55);
        p.setPen(QPen(s.roadCasing, 0.8));
        p.setBrush(QColor(118, 134, 140));
        p.drawEllipse(at, w, h);
        p.setPen(QPen(QColor(196, 208, 210), 1.0));
        p.drawLine(at + QPointF(-w * 0.4, -h * 0.2), at + QPointF(w * 0.1, -h * 0.2));
    }
}

}  // namespace

void DrawTerrainSymbols(QPainter& painter, const CampaignMapData& map, int column, int row,
                        const MapStyle& style) {
    switch (TerrainOf(map, column, row)) {
        case Terrain::Woods:
            DrawTrees(painter, column, row, style);
            break;
        case Terrain::Rough:
            DrawHills(painter, column, row, style);
            break;
        case Terrain::Broken:
            DrawBrokenGround(painter, column, row, style);
            break;
        case Terrain::Marsh:
            DrawMarsh(painter, column, row, style);
            break;
        case Terrain::Impassable:
            DrawPeaks(painter, column, row, style);
            break;
        case Terrain::Sea:
            DrawWaves(painter, column, row, style);
            break;
        case Terrain::Clear:
            DrawFields(painter, column, row, style);
            // Puddles are drawn over the fields only when the style asks for them.
            if (style.puddles) DrawPuddles(painter, column, row, style);
            break;
        case Terrain::Town:
            break;
    }
}

void DrawTown(QPainter& p, int column, int row, const MapStyle& s) {
    SeededRandom random = RandomFor(column, row, 7);
    const QPointF c = HexCentre(column, row);
    p.save();
    p.translate(c);
    // Everything below is drawn in the hex's frame, turned up to 20° either way, and restore
    // undoes this at the end.
    p.rotate(random.Range(-20, 20));
    // The walls, then blocks of houses on a street grid round the market place and its church.
    QPolygonF wall;
    for (int k = 0; k < 10; ++k) {
        const double a = 2 * kPi * k / 10;
        const double reach = random.Range(0.92, 1.06);
        // The wall has ten corners on an ellipse with radii 24 by 20, each pushed in or out by up
        // to about 8%.
        wall << QPointF(std::cos(a) * 24 * reach, std::sin(a) * 20 * reach);
    }
    p.setPen(QPen(s.townWall, 1.6));
    p.setBrush(s.townGround);
    p.drawPolygon(wall);
    p.setPen(QPen(s.roofLine, 0.9));
    p.setBrush(s.roof);
    constexpr double kPitchX = 9.5, kPitchY = 8.5;
    for (int gy = -2; gy <= 2; ++gy) {
        for (int gx = -2; gx <= 2; ++gx) {
            if (gx == 0 && gy == 0) continue;  // the market place
            const QPointF at(gx * kPitchX, gy * kPitchY);
            const double ex = at.x() / 21.0, ey = at.y() / 17.0;
            // A house is drawn only inside the ellipse with radii 21 by 17, and a few are dropped
            // at random. At gx = 2, gy = 1, the point (19, 8.5) gives 0.82 + 0.25 > 1, so that
            // house is skipped. At gx = 0, gy = 2, the sum is exactly 1.0, so that house is kept.
            // Random numbers are drawn only for points inside the ellipse.
            if (ex * ex + ey * ey > 1.0 || random.Below(7) == 0) continue;
            p.drawRect(QRectF(at.x() - 3.6, at.y() - 3.0, 7.2 + random.Range(-0.8, 0.8), 6.0));
        }
    }
    p.setBrush(QColor(120, 112, 104));
    p.setPen(QPen(QColor(40, 30, 25), 1.0));
    // The church sits on the market place at the centre, with a cross drawn above it.
    p.drawRect(QRectF(-3.5, -2.8, 7, 5.6));
    p.setPen(QPen(QColor(40, 30, 25), 1.3));
    p.drawLine(QPointF(0, -2.8), QPointF(0, -7.5));
    p.drawLine(QPointF(-2, -5.8), QPointF(2, -5.8));
    p.restore();
}

}  // namespace corvel

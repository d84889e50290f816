/*
 * Draws three kinds of small sprites on keyed canvases: a red route arrow turned toward one of the
 * six hex neighbours, a two-tone outline matching the map grid's hex, and glyphs for panel
 * buttons. Each function follows the same order: make the canvas, paint antialiased, end the
 * painter, then pass the canvas to FlattenToKey, which returns the finished image.
 */
#include "tools/assetgen/small_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "tools/assetgen/asset_list.h"
#include "tools/assetgen/keyed_picture.h"

namespace corvel {
namespace {

// Screen vectors from a hex's centre to its neighbours' centres (64 across, 35 down per column).
QPointF DirectionVector(int direction) {
    // Directions 1 to 6 run clockwise from straight up in screen coordinates, where y grows
    // downward. Any other value, 0 or 7 included, gives up-left.
    switch (direction) {
        case 1:
            return {0, -70};
        case 2:
            return {64, -35};
        case 3:
            return {64, 35};
        case 4:
            return {0, 70};
        case 5:
            return {-64, 35};
        default:
            return {-64, -35};
    }
}

}  // namespace

QImage DrawRouteArrow(int direction) {
    QImage canvas = NewKeyedCanvas(kArrowSize, kArrowSize);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF v = DirectionVector(direction);
    // atan2 on screen vectors agrees with QPainter's clockwise rotation. Direction 1 gives -90°,
    // pointing up, and direction 2 gives atan2(-35, 64) ≈ -28.7°, pointing up-right.
    const double angle = std::atan2(v.y(), v.x()) * 180.0 / 3.14159265358979323846;
    // The arrow, spanning x from -12 to 13 and y from -10 to 10, turns about (16, 16).
    p.translate(16, 16);
    p.rotate(angle);
    // Drawn pointing along +x, then turned.
    QPainterPath arrow(QPointF(13, 0));
    arrow.lineTo(QPointF(1, -10));
    arrow.lineTo(QPointF(1, -4.5));
    arrow.lineTo(QPointF(-12, -4.5));
    arrow.lineTo(QPointF(-12, 4.5));
    arrow.lineTo(QPointF(1, 4.5));
    arrow.lineTo(QPointF(1, 10));
    arrow.closeSubpath();
    // A miter join keeps the arrow's tip and shoulders sharp under the 2-pixel outline.
    p.setPen(QPen(QColor(70, 0, 0), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(QColor(214, 30, 24));
    p.drawPath(arrow);
    p.end();
    return FlattenToKey(canvas);
}

QImage DrawHexIndicator() {
    QImage canvas = NewKeyedCanvas(kIndicatorWidth, kIndicatorHeight);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    // The hex the map display's grid draws, seen from 24 pixels to the left of its top-left pixel.
    const QPolygonF hex{QPointF(24, 3),  QPointF(66, 3),  QPointF(83, 36),
                        QPointF(66, 69), QPointF(24, 69), QPointF(5, 36)};
    p.setBrush(Qt::NoBrush);
    // The thick dark stroke goes first and the thinner yellow one lies on top, leaving a dark rim
    // of (6 - 3.5) / 2 = 1.25 pixels on each side.
    p.setPen(QPen(QColor(30, 20, 0), 6.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(hex);
    p.setPen(QPen(QColor(255, 214, 0), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(hex);
    p.end();
    return FlattenToKey(canvas);
}

QImage DrawButtonGlyph(ButtonGlyph glyph) {
    QImage canvas = NewKeyedCanvas(kButtonGlyphSize, kButtonGlyphSize);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 20, 20), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(60, 70, 90));
    switch (glyph) {
        case ButtonGlyph::ArrowDown:
            p.drawPolygon(QPolygonF{QPointF(4, 7), QPointF(20, 7), QPointF(12, 18)});
            break;
        case ButtonGlyph::ArrowUp:
            p.drawPolygon(QPolygonF{QPointF(4, 17), QPointF(20, 17), QPointF(12, 6)});
            break;
        case ButtonGlyph::HidePanel:
            // Draws the cross in the fill colour with a heavier pen instead of the outline, so the
            // brush goes unused here.
            p.setPen(QPen(QColor(60, 70, 90), 3.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(6, 6), QPointF(18, 18));
            p.drawLine(QPointF(18, 6), QPointF(6, 18));
            break;
    }
    // A glyph value not listed in the switch draws nothing and yields a canvas that is only the
    // key.
    p.end();
    return FlattenToKey(canvas);
}

}  // namespace corvel

/*
 * Turns a remaining pixel distance into one glide step per tick and works out scroll positions for
 * the main and strategic maps, all as integer arithmetic with no shared state. AnimationStep moves
 * along the longer axis through StepLongAxis, ScrollToHexPosition re-centres only the axes on
 * which the hex has left view, clamping through ScrollAxis, and the strategic pair converts at 12
 * strategic pixels per hex.
 */
#include "gui/view_motion.h"

#include <algorithm>
#include <cstdlib>

#include "engine/map/hex_geometry.h"

namespace corvel {

namespace {

// The rule for the axis that has the larger remaining distance.
void StepLongAxis(int& major, int& minor) {
    // With no minor distance the step halves (9 gives 4) until only a unit step remains; otherwise
    // both halve until the minor is at most 5, so (40, 12) becomes (10, 3).
    if (minor == 0) {
        major = std::abs(major) > 2 ? major / 2 : (major > 0 ? 1 : -1);
        return;
    }
    while (std::abs(minor) > 5) {
        major /= 2;
        minor /= 2;
    }
}

int ScrollAxis(int wanted, int view, int map) {
    // Centres the wanted pixel in the view; limit is 0 when the map is narrower than the view.
    const int limit = std::max(0, map - view);
    return std::clamp(wanted - view / 2, 0, limit);
}

}  // namespace

QPoint AnimationStep(QPoint remaining) {
    int dx = remaining.x();
    int dy = remaining.y();
    if (std::abs(dx) > std::abs(dy)) {
        StepLongAxis(dx, dy);
    } else if (std::abs(dy) > std::abs(dx)) {
        StepLongAxis(dy, dx);
    } else {
        if (std::abs(dx) >= 2) dx /= 2;
        if (std::abs(dy) >= 2) dy /= 2;
    }
    return {dx, dy};
}

QPoint ScrollToHexPosition(int column, int row, QPoint scroll, QSize view, QSize map) {
    const int x = kHexPixelWidth * (column - 1);
    const int y = kHexPixelHeight * (row - 1);
    constexpr int kLeftMargin = 4 * kHexPixelWidth;
    QPoint result = scroll;
    if (x < scroll.x() + kLeftMargin || x > scroll.x() + view.width())
        result.setX(ScrollAxis(x, view.width(), map.width()));
    if (y < scroll.y() || y + kHexPixelHeight > scroll.y() + view.height())
        result.setY(ScrollAxis(y, view.height(), map.height()));
    return result;
}

QPoint StrategicClickPosition(QPoint click, QSize view) {
    const int x = kHexPixelWidth * click.x() / 12 - view.width() / 2;
    const int y = kHexPixelHeight * click.y() / 12 - view.height() / 2;
    return {std::max(0, x), std::max(0, y)};
}

QRect StrategicViewFrame(QPoint scroll, QSize view) {
    const QPoint topLeft(12 * scroll.x() / kHexPixelWidth, 12 * scroll.y() / kHexPixelHeight);
    const QPoint bottomRight(12 * (scroll.x() + view.width()) / kHexPixelWidth,
                             12 * (scroll.y() + view.height()) / kHexPixelHeight);
    return {topLeft, bottomRight - QPoint(1, 1)};
}

}  // namespace corvel

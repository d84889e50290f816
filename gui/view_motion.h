// How pictures glide during a replay and how the map view scrolls: plain arithmetic on pixels.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace corvel {

// The step a picture takes on one animation tick, given the remaining distance (target -
// current). Halving truncates toward zero; the larger component is not bounded.
QPoint AnimationStep(QPoint remaining);

// The scroll position after bringing hex (column, row) into view, from the current position,
// the visible size and the map size. Each axis moves only when the hex is out of its comfort
// zone; the view never goes past the map's right or bottom edge.
QPoint ScrollToHexPosition(int column, int row, QPoint scroll, QSize view, QSize map);

// The scroll position for a click at (px, py) on the strategic map.
QPoint StrategicClickPosition(QPoint click, QSize view);

// The frame on the strategic map around the part of the map in view (12 strategic pixels for
// 64 map pixels across and 70 down).
QRect StrategicViewFrame(QPoint scroll, QSize view);

}  // namespace corvel

// Pictures shown with a see-through colour: the map display treats every pixel of the bottom-left
// pixel's colour as transparent. They are drawn with soft edges on a transparent canvas and then
// flattened: nearly clear pixels take the key colour, the rest are laid over a parchment tone
// like the map's, so no key-coloured fringe shows round the edges.
#pragma once

#include <QColor>
#include <QImage>

namespace corvel {

inline const QColor kTransparentKey(255, 0, 255);

// A transparent canvas to draw on.
QImage NewKeyedCanvas(int width, int height);

// The finished 24-bit picture; its bottom-left pixel is always the key.
QImage FlattenToKey(const QImage& canvas);

}  // namespace corvel

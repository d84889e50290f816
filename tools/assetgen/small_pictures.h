// The small see-through pictures: the six route arrows, the hex indicator and the glyphs of the
// floating panels' move and hide buttons.
#pragma once

#include <QImage>

namespace corvel {

// 32 x 32, pointing towards the neighbour across side `direction` (1..6, north clockwise).
QImage DrawRouteArrow(int direction);

// 86 x 72: a bright outline of one hex, placed 24 pixels left of the hex's top-left pixel.
QImage DrawHexIndicator();

enum class ButtonGlyph { ArrowDown, ArrowUp, HidePanel };
QImage DrawButtonGlyph(ButtonGlyph glyph);

}  // namespace corvel

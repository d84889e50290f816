// Small helpers the computer opponent's steps share.
#pragma once

#include <cstdint>

#include "engine/core/game.h"
#include "engine/map/hex_geometry.h"
#include "engine/movement/force_lookups.h"

namespace corvel::opponent {

// The opponent works in 16-bit integers: a value is stored as its low 16 bits, as the fields do.
inline std::int16_t I16Of(int value) {
    return static_cast<std::int16_t>(value);
}

inline int OtherSide(int side) {
    return side == 1 ? 2 : 1;
}

inline HexPos CityPos(const City& c) {
    return {c.Column, c.Row};
}

// The strength of the corps' divisions in use.
int CorpsDivisionStrength(const GameState& gs, int corps);

// Whether the corps is in use and belongs to the side.
inline bool OwnCorps(const GameState& gs, int corps, int side) {
    const Corps& c = gs.Corps(corps);
    return c.CorpsInUse && c.CorpsSide == side;
}

}  // namespace corvel::opponent

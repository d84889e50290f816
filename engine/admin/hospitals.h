// Hospitals: their daily growth and the wounded who recover in them.
#pragma once

#include "engine/core/game.h"

namespace corvel {

// Each hospital grows by one level a day up to its city's size.
void GrowHospitals(GameState& gs);

// Up to four wounded of each division recover each day, drawing one supply each from the city
// that takes them in: the army's hospital within four hexes (it may fail, the more the farther),
// else the operations centre (the hospital for a division without a corps) within three hexes.
// Armies whose line of communication is cut send nobody back.
void RecoverWounded(Game& game);

}  // namespace corvel

// The computer opponent's memory of plans and battles, kept in files between games.
#pragma once

#include "engine/core/game.h"

namespace corvel {

// Writes the history of each computer-played side to its file.
void SaveHistory(Game& game);

}  // namespace corvel

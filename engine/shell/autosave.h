// The autosave written at every end of orders of a solitaire game.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/game.h"

namespace corvel {

// "Autosave12F.ADX": the turn and the viewing side's letter.
std::string AutosaveName(const Game& game);

// Writes the record into the saved-games folder of the game; nothing when the game has none (a
// headless run). Returns an empty string on success, else the reason.
std::string WriteAutosave(const Game& game);

}  // namespace corvel

// The side passwords of a two-player game: chosen once by each side, asked for whenever that
// side takes the screen or a file over. Letters and digits only, at most ten, case-sensitive.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/game.h"

namespace corvel {

// Whether the typed password and its confirmation can be kept: empty when they can, else the
// reason in words. A password that could not be typed back the same (other characters than
// letters and digits, or more than ten) is refused here rather than stored damaged.
std::string CanSetPassword(std::string_view password, std::string_view confirmation);

// Stores the side's password and marks it set; the side then views the game. Does nothing when
// CanSetPassword refuses the password typed twice.
void SetPassword(Game& game, int side, std::string_view password);

// Whether the side has a password to check (set, and not empty).
bool HasPassword(const GameState& gs, int side);

// Whether the typed text is the side's password: exactly, in the same case. The text is read as
// it was stored: its first ten characters, letters and digits only.
bool CheckPassword(const GameState& gs, int side, std::string_view typed);

}  // namespace corvel

// Notices: short lines for a side, waiting in the record until the window shows them.
#pragma once

#include <string_view>

#include "engine/core/game.h"

namespace corvel {

inline constexpr std::size_t kNoticeLength = 48;

// Adds a notice for the side at the current hour, cut to 48 characters. A full list overwrites
// the last notice.
void AddReport(Game& game, int side, std::string_view text);

// The first notice in use for that side and hour, or 0.
int FindReport(const GameState& gs, int side, int hour);

}  // namespace corvel

// Checks a record that came from a file before the game touches it: every reference, range,
// string length and code the rules rely on.
#pragma once

#include <string>
#include <vector>

#include "game_state.h"

namespace corvel {

// Readable problems, such as "division 17: corps 40 does not exist"; empty for a sound record.
// At most kMaxReportedProblems are listed, the last line then says how many more there were.
std::vector<std::string> ValidateRecord(const GameState& state);

inline constexpr std::size_t kMaxReportedProblems = 200;

}  // namespace corvel

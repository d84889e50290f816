// The checks of a loaded record that the supply rules rely on: wagons in use that can travel and
// deliver, depot stocks within their cap, and the places the line of communication names.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game_state.h"

namespace corvel {

// Each problem as (subject, text), e.g. ("wagon 4", "Army 0 is not an army").
std::vector<std::pair<std::string, std::string>> SupplyFieldProblems(const GameState& gs);

}  // namespace corvel

// The checks of the messenger and report message records a loaded game must pass: whom each
// rides to, what it carries and where it stands.
#pragma once

#include <functional>
#include <string>

#include "game_state.h"

namespace corvel {

// Called once for each problem: what it is about ("messenger 12") and what is wrong.
using ProblemSink = std::function<void(std::string subject, const std::string& problem)>;

// Checks the records in use of the messengers and of the four report arrays.
void CheckMessageRecords(const GameState& gs, const ProblemSink& report);

}  // namespace corvel

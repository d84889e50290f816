// The validator's checks of the battles: CurrentBattle, every battle record and the battle
// fields of the divisions.
#pragma once

#include <functional>
#include <string>

#include "game_state.h"

namespace corvel {

// Calls `problem` once for each problem found, with its subject ("battle 3", "division 17")
// and the text ("LogCount 250 is outside 0..200").
using BattleProblem = std::function<void(std::string subject, const std::string& text)>;
void CheckBattles(const GameState& gs, const BattleProblem& problem);

}  // namespace corvel

// Preparation of the computer opponent's history buffer for a new scenario.
#pragma once

#include "engine/core/game.h"

namespace corvel {

// A new buffer holding the default plans: zeroed, with ResetHistory's battle record and the
// default plans of both sides. Touches nothing outside the buffer.
std::unique_ptr<HistoryBuffer> DefaultHistoryBuffer();

// At the end of every scenario set-up: a new scenario always starts from the default plans,
// whatever the history files hold. Also sets OpponentPlan 0 for each computer-played side.
void BuildDefaultHistory(Game& game);

// Clears the battle record (entries, count and outcome matrix) of the buffer in use, and sets
// OpponentPlan 0 for each computer-played side so that the computer chooses its plan afresh.
void ResetHistory(Game& game);

}  // namespace corvel

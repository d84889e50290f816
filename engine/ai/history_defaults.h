// The plans every new scenario starts from, held in the program.
#pragma once

#include "engine/ai/history_buffer.h"

namespace corvel {

// Writes the default plans 1..8 of both sides over the plan records of the buffer (their entries,
// ways out, switches and weights, and the settings nobody reads). Plan 9 and every field the
// defaults do not name are left as they are: the caller clears them first.
void WriteDefaultPlans(HistoryBuffer& buffer);

}  // namespace corvel

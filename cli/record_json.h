// The record as JSON, every field under its documented name.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/state/game_state.h"

namespace corvel {

nlohmann::ordered_json RecordToJson(const GameState& gs);

}  // namespace corvel

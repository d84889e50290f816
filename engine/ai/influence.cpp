#include "engine/ai/influence.h"

namespace corvel {

std::int32_t InfluenceValue(const GameState& /*gs*/, int /*column*/, int /*row*/) {
    return 0;
}

}  // namespace corvel

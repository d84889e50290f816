#include "engine/ai/history_setup.h"

namespace corvel {

void BuildDefaultHistory(Game& /*game*/) {}

}  // namespace corvel

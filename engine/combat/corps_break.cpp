#include "corps_break.h"

namespace corvel {

// Stress does not break corps until the retreat rules are in the game.
void CorpsBreakCheck(Game& /*game*/) {}

}  // namespace corvel

#include "computer_turn.h"

namespace corvel {

// The computer opponent is not in the game yet: a computer-played side gives no orders.
void ComputerTurn(Game& /*game*/) {}

}  // namespace corvel

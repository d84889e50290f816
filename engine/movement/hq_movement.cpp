#include "hq_movement.h"

namespace corvel {

// Headquarters movement and corps command are not in the game yet: headquarters stay put.
void CorpsCommand(Game& /*game*/) {}
void ArmyHQMove(Game& /*game*/) {}
void CorpsHQMove(Game& /*game*/) {}

}  // namespace corvel

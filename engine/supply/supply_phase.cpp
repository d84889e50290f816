#include "supply_phase.h"

namespace corvel {

// Supply rules come with the supply phase; until then no stock moves.
void DivisionSupply(Game& /*game*/) {}
void CorpsSupply(Game& /*game*/) {}
void ComputerSupply(Game& /*game*/, int /*side*/) {}
void CaptureEnemySupplies(Game& /*game*/, int /*division*/) {}

}  // namespace corvel

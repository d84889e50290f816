#include "wagons.h"

namespace corvel {

// Wagons do not travel yet.
void WagonTick(Game& /*game*/) {}
void CaptureWagons(Game& /*game*/, int /*division*/) {}

}  // namespace corvel

#include "reinforcements.h"

namespace corvel {

// Arrivals come with the admin phase; until then reinforcements wait off the map.
void ArriveReinforcements(Game& /*game*/) {}

}  // namespace corvel

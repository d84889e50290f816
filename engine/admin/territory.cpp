#include "territory.h"

namespace corvel {

// Ground and cities change hands with the admin phase's capture rules, not yet in the game.
void TerritoryAndCaptures(Game& /*game*/, const MapWindow& /*rect*/) {}

}  // namespace corvel

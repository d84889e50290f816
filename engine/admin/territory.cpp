#include "territory.h"

namespace corvel {

HexRect WholeMap(const GameState& gs) {
    const Header& h = gs.Header();
    return {h.MapMinColumn, h.MapMinRow, h.MapMaxColumn, h.MapMaxRow};
}

// Ground and cities change hands with the admin phase's capture rules, not yet in the game.
void TerritoryAndCaptures(Game& /*game*/, const HexRect& /*rect*/) {}

}  // namespace corvel

#include "victory.h"

namespace corvel {

// The victory rules are not in the game yet: the balance stays where the scenario put it and a
// game ends only when its record says so.
void ComputeVictoryPoints(Game& /*game*/) {}

bool TestGameEnd(Game& game) {
    return game.state.Header().GameOver != 0;
}

}  // namespace corvel

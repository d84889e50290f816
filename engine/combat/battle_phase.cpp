#include "battle_phase.h"

namespace corvel {

void SelectBattlePlans(Game& game) {
    game.state.Header().CurrentBattle = 0;
}

}  // namespace corvel

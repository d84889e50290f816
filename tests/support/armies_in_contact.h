// Puts the armies of a scenario together: what marching would do before any battle, for tests
// that need battles on the first day.
#pragma once

#include <vector>

#include "engine/state/game_state.h"

namespace corvel::test {

inline std::vector<int> DivisionsOnTheMap(const GameState& gs, int side) {
    std::vector<int> found;
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        if (d.DivisionInUse && d.DivisionSide == side && d.ReinforcementDay == 0 &&
            GameState::OnMap(d.DivisionColumn, d.DivisionRow))
            found.push_back(i);
    }
    return found;
}

// Each of the first twelve Coalition divisions joins a French division in its hex, two by two,
// so that several hexes hold both sides.
inline void BringTheArmiesTogether(GameState& gs) {
    const std::vector<int> french = DivisionsOnTheMap(gs, kSideFrance);
    const std::vector<int> coalition = DivisionsOnTheMap(gs, kSideCoalition);
    if (french.empty()) return;
    for (std::size_t k = 0; k < 12 && k < coalition.size(); ++k) {
        const Division& host = gs.Division(french[k / 2 * 3 % french.size()]);
        Division& guest = gs.Division(coalition[k]);
        guest.DivisionColumn = host.DivisionColumn;
        guest.DivisionRow = host.DivisionRow;
    }
}

}  // namespace corvel::test

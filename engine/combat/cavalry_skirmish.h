// A cavalry skirmish: the cavalry of both sides in a hex clash; the side that suffers fewer hits
// wins, and the loser's horsemen fall back.
#pragma once

#include <array>

#include "engine/core/game.h"

namespace corvel {

// What the skirmish panel shows, per side (index 1 France, 2 Coalition).
struct CavalrySkirmishFigures {
    int battle = 0;
    std::array<int, 3> strength{};  // cavalry strength
    std::array<int, 3> hits{};      // hits suffered
    std::array<int, 3> quality{};   // strength-weighted averages
    std::array<int, 3> morale{};
    std::array<int, 3> fatigue{};
};

// Fights the skirmish of battle b; `favoured` is the side whose horsemen hold the advantage,
// 0 for none. Sets Winner, and TotalHits to the hits each side suffered. Under fog level 3 every
// corps that took part, on both sides, reports to its army headquarters.
void CavalryBattle(Game& game, int favoured, int battle);

}  // namespace corvel

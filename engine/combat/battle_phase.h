// The battle phase after the replay: every pitched battle of the day is planned and fought,
// and the skirmishes that waited for it are fought too.
#pragma once

#include <array>
#include <vector>

#include "engine/core/game.h"

namespace corvel {

// Starts the battle phase after the replay: CurrentBattle 0, the stacks rebuilt; the window then
// takes the battles one by one.
void SelectBattlePlans(Game& game);

// The battle phase when nobody sits at a battle screen (a headless run): each pitched battle in
// index order is recounted, gets its conditions, and is fought with the computer's plan for both
// sides by the automatic resolution; each skirmish without a favoured side is fought as the
// solitaire phase fights it. Leaves CurrentBattle 0 and the hexes' side strengths summed anew.
void FightBattlesAutomatically(Game& game);

// One action of the day as the combat set-up and the battle phase left it.
struct BattleOutcome {
    int battle = 0;  // record 1..15
    int column = 0;
    int row = 0;
    int kind = 0;                 // BattleKind
    int winner = 0;               // 0 undecided (a skirmish never fought), 1, 2, 3 draw
    std::array<int, 3> losses{};  // per side: hits suffered, or strength lost when dislodged
    friend bool operator==(const BattleOutcome&, const BattleOutcome&) = default;
};

// The actions of the day in record order: every record in use with a kind.
std::vector<BattleOutcome> DayBattles(const GameState& gs);

}  // namespace corvel

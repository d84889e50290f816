// The fire of a round: each division's dice and hits, the hits aimed at the enemy's arms, and
// their spreading over his divisions. Each works on the battle CurrentBattle names.
#pragma once

#include "engine/core/game.h"

namespace corvel {

struct FireModifierResult {
    int dice = 0;
    int modifier = 0;  // per cent
};

// The dice a division of the side rolls in the current round, and the modifier behind them.
FireModifierResult FireModifier(Game& game, int division, int side);

// `dice` rolls of two dice (2..12); the rolls at or above `target`.
int RollHits(Game& game, int dice, int target);

// The target number of a division's fire: infantry 10, cavalry 9, artillery 8, engineers 0.
int TargetNumber(int unitType);

// Adds hits fired by a division of `side` to the other side's block of the division's own arm.
void AddHits(Game& game, int side, int hits, int division);

// Fatigue from firing at the intensity; a fatigue above 12 drops to 12.
void AddFatigue(Game& game, int division, int intensity);

// What one division's fire came to, for the tactical screen and the battle log.
struct FireResult {
    int strength = 0;  // when it fired
    int fatigue = 0;   // before the fire
    int modifier = 0;
    int hits = 0;
};
// A division of `side` fires in the current round: modifier, dice, hits and fatigue.
FireResult FireDivision(Game& game, int division, int side);
// "Lannes 1st Div  Str:12 Ftg:3  Mod:85 %  Hits:4", as the screen and the log write it.
std::string FireLine(const GameState& gs, int division, const FireResult& fire);

// Hits beyond what an arm of the other side can take move to another arm.
void OverflowHits(Game& game, int firingSide);

// Spreads the round's hits over the divisions of each side, then adds every division's losses
// back to its side's blocks and the blocks to TotalHits.
void DistributeHits(Game& game);

}  // namespace corvel

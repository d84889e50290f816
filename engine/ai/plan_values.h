// The computer opponent's plan and city values: it brings its plan up to date, may switch to
// another plan, and values every city for holding, anchoring, defending and attacking.
#pragma once

#include "engine/core/game.h"

namespace corvel {

// Postures of a plan (`OpponentPosture`).
inline constexpr int kPostureNeutral = 0;
inline constexpr int kPostureDefensive = 1;
inline constexpr int kPostureOffensive = 2;

void MarkPlanEntries(Game& game, int side);
void UpdatePlan(Game& game, int side);
void HoldValues(Game& game, int side);
void FrontValues(Game& game, int side);
void AttackValues(Game& game, int side);
void DefendValues(Game& game, int side);
void SupplyRaids(Game& game, int side);
// Shapes the values by the plan's posture; before war only the side's own cities keep values.
void ApplyPosture(Game& game, int side);

}  // namespace corvel

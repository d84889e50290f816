// A division's choice, in its hourly turn, between marching, engaging the enemy, resting and
// working on a bridge: each is scored against the division's situation and the best is taken.
#pragma once

#include "engine/core/game.h"

namespace corvel {

// What "no enemy near" reads as in the choice.
inline constexpr int kNoEnemyInSight = 100;

// Rolls off the division's busy hours and shifts its activity history; when it is free, puts
// the activity it chooses in Activity[1] (0 for none) and plans the route of a march or a
// retreat into DivRoute.
void ChooseActivity(Game& game, int division);

// The distance at which the division weighs the nearest enemy division (in use, with morale and
// strength): the hex distance, except that an adjacent enemy counts by the length of the terrain
// route to it (0 when no route reaches it), and a one-step route across a side without a road
// counts 2. kNoEnemyInSight when no enemy is nearer.
int NearestEnemyForActivity(Game& game, int division);

// The hour's busy roll target: a division whose roll of two dice is at or below it loses one
// hour of its busy counter.
int BusyRollTarget(const Game& game, const Division& d, int distanceToHq);

}  // namespace corvel

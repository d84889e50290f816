// Army and corps headquarters on the move: a corps headquarters follows the weight of its
// divisions, an army headquarters the corps it is attached to or its objective, and an enemy
// division that reaches a headquarters' hex drives it away.
#pragma once

#include "engine/core/game.h"
#include "engine/map/hex_geometry.h"

namespace corvel {

// One hour of movement for both army headquarters (hour 1 and every even hour).
void ArmyHQMove(Game& game);

// One hour of movement for every corps headquarters: with chance 60 in 100 a step towards the
// division that weighs most (artillery first, then infantry, then cavalry, the engaged before the
// others, those near the enemy counting half).
void CorpsHQMove(Game& game);

// After a corps headquarters' step from `left`: its trace entry of the hour, or, under "reports
// only" in a two-player game, a report to its army in place of the trace.
void RecordCorpsStep(Game& game, int corps, HexPos left);

// After a division's turn, with no enemy division in its hex: the enemy corps and army
// headquarters standing there are driven off to their nearest division.
void DisplaceEnemyHeadquarters(Game& game, int division);

// The computer opponent's judgement of an army's line to its operations centre: whether it is
// threatened, and the strength of the enemy corps about the centre when it is.
bool LineThreatened(const GameState& gs, int army);
int OpsCentreThreat(const GameState& gs, int army);

}  // namespace corvel

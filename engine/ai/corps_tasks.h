// The computer opponent's army and corps orders: the city its army defends and falls back on, a
// task for each corps in descending order of the city values, supporters where strength is
// missing, and an order by messenger for every task, sent as a player's order is sent.
#pragma once

#include "engine/core/game.h"

namespace corvel {

// Task codes of a computer corps (`Task`).
inline constexpr int kTaskNone = 0;
inline constexpr int kTaskFallBack = 1;
inline constexpr int kTaskHold = 2;
inline constexpr int kTaskDefend = 3;
inline constexpr int kTaskDefendArmyTarget = 5;
inline constexpr int kTaskSupport = 6;
inline constexpr int kTaskAttack = 7;

void ResetTasks(Game& game, int side);
void ChooseDefendTarget(Game& game, int side);
void AnchorValues(Game& game, int side);
void DefendArmyTarget(Game& game, int side);
void NearestFreeCorps(Game& game, int side);
void AssignTasks(Game& game, int side);
void ComputeStrengthNeeded(Game& game, int side);
void AssignSupport(Game& game, int side);
void IssueOrders(Game& game, int side);

}  // namespace corvel

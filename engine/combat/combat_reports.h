// The reports a corps sends its army headquarters after a fight under the "reports only" fog of
// war: a combat report, and after a cavalry skirmish also a situation report.
#pragma once

#include "engine/core/game.h"

namespace corvel {

// A combat report of the corps about battle b; nothing when no record is free.
void SendCombatReport(Game& game, int battle, int corps, bool cavalryAction, bool supported);

// After a pitched battle resolved at once: a combat report from every corps in use that each
// side listed.
void SendBattleReports(Game& game, int battle);

// The corps' situation as its situation report carries it; nothing when no record is free.
void SendCorpsReport(Game& game, int corps);

}  // namespace corvel

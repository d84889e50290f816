// The computer opponent's day: its facts, plans and city values, the tasks and orders of its
// corps, its supply and its army housekeeping, at the start of the movement phase.
#pragma once

#include "engine/core/game.h"

namespace corvel {

// For each side: a side played by a person only gets its lines of communication operated (and
// the computer's supply plan when it asked for it); a computer side plays its whole turn.
void ComputerTurn(Game& game);

// The computer side's whole turn, without the totals that ComputerTurn refreshes first.
void ComputerSideTurn(Game& game, int side);

// The plan and value steps and the task steps up to (not including) the orders: what
// `corvel-cli ai` shows. Leaves every working field as the turn would before its orders.
void PlanComputerTurn(Game& game, int side);

// The day a computer-played Coalition declares war in a scenario opened at peace: the day in
// 1809 the Austrian army crossed the Inn.
Date ComputerWarDate();

// A game set up or loaded: the city links are rebuilt. (A new scenario's default plans are put in
// the history by its set-up; a continued game's come from the history files.)
void PrepareComputerOpponent(Game& game);

}  // namespace corvel

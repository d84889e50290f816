// The day: orders, movement in 24 hours, combat set-up, the replay, the battles, then the
// admin and supply phases. The window strings these calls together with its timers; a headless
// run strings them together in a loop.
#pragma once

#include "engine/core/game.h"

namespace corvel {

inline constexpr int kHoursPerDay = 24;

// The orders phase begins: composed orders are reset and the order buttons come back.
void StartOrders(Game& game);
// The player ends orders ("End orders" or key e): in a solitaire game the autosave and the
// computer's history are written, then the day is processed up to the replay. In a two-player
// game the half-turn ends (EndTwoPlayerOrders): France's orders are handed over, the Coalition's
// move the day first.
void EndOrders(Game& game);
// Hides what the orders phase showed and runs the movement phase.
void EndOrdersSupplement(Game& game);
// The day's 24 hours of movement, then the combat set-up.
void MovementPhase(Game& game);
// One hour of the movement phase (1..24).
void MovementHour(Game& game, int hour);
// After the replay and the battles: the end-of-scenario test, then the admin and supply phases
// and the next orders phase, or the end of the game.
void FinishTurn(Game& game);
// The admin and supply phases.
void EndOfTurn(Game& game);

// The buttons of the orders phase, and those of the replay.
void DrawOrdersBtns(Game& game);
void DrawPlaybackBtns(Game& game);

// The side whose turn the window shows at the start of a game: in a two-player game the side
// whose half-turn the record holds; otherwise the Coalition when a person plays it, else France.
int ChooseViewingSide(const GameState& gs);

}  // namespace corvel

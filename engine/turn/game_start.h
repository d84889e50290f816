// Taking up a game, new or loaded: what every front end runs between having the record of a game
// and the first orders phase, so that the same record and seed give the same game in the window
// and on the command line.
#pragma once

#include "engine/core/game.h"

namespace corvel {

enum class GameOrigin {
    // A scenario just built, with the campaign option, the reported positions and the game type
    // set up; the game-type set-up has chosen the viewing side.
    NewScenario,
    // A record read from a file that the validator accepted.
    Loaded,
};

// A loaded game gets its viewing side and, under "reports only", its forces shown where they were
// last reported. Then, unless off-game battle results are awaited first, the notices of the day
// that waited in the record are shown and the orders phase begins. Last, the situation as the
// day begins: visibility on a scenario's first day, the totals, territory and captures over the
// whole map, the hex stacks and the date.
// A two-player game is taken up by its state machine instead: a new one begins France's first
// half-turn (BeginHalfTurn); a loaded one leaves the viewing side 0 and waits for the front end
// to ask the password of the side whose turn it is (PasswordToAsk), then to call BeginHalfTurn.
void StartGame(Game& game, GameOrigin origin);

}  // namespace corvel

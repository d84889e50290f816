// The replay of the day: the viewing side watches its forces, and the enemies it saw, move hour
// by hour, with the notices of each hour.
#pragma once

#include "engine/core/game.h"

namespace corvel {

// What the window does after a tick of the replay.
enum class ReplayTick {
    Still,           // nothing moved: redraw and wait for the next tick
    Moving,          // pictures move: animate them, then the next tick
    BattlesPending,  // the replay is over and pitched battles wait for their plans (in a
                     // two-player game, the viewing side's: see BattlePlansChosen)
    DayOver,         // the replay is over and the next orders phase has begun (or the game ended)
};

// The "Playback" button: the replay starts from the positions at the start of the day.
void StartPlayback(Game& game);

// One hour of the replay (the window's PlaybackTicker); after hour 24 the day is closed.
ReplayTick PlaybackTick(Game& game);

}  // namespace corvel

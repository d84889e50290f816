// Supply wagon trains on the roads and rivers: their creation, their hourly journey, delivery and
// capture.
#pragma once

#include <string>

#include "engine/core/game.h"

namespace corvel {

// A wagon to be formed. The caller has taken the load from its source.
struct WagonLaunch {
    int army = 0;
    int nation = 0;
    HexPos at;
    int mode = 1;  // 1 by road, 3 by river
    int destKind = 0;
    int destIndex = 0;
    int load = 0;
};
// Forms the wagon in the lowest free slot and returns it, or 0 when all 100 slots are taken.
int LaunchWagon(GameState& gs, const WagonLaunch& launch);

// Every wagon takes one tick of its journey: it finds its destination again, steps by road or
// river when its delay has run out, and delivers when it stands there.
void WagonTick(Game& game);

// The division takes the enemy wagons in its hex, unless an enemy division stands there too.
void CaptureWagons(Game& game, int division);

// What a click on a wagon shows: "Going to Ulm" or "Going to Soult (IV)", and "Supplies 120".
struct WagonReadout {
    std::string goingTo;
    std::string supplies;
};
WagonReadout ReadOutWagon(const GameState& gs, int wagon);

}  // namespace corvel

// Supply wagon trains on the roads and rivers: their creation, their hourly journey, delivery and
// capture.
#pragma once

#include <bitset>
#include <cstddef>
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

// The hexes where wagons stand, gathered once for the hour's division turns: a division's turn
// takes wagons but never moves or forms one, so a hex without a wagon when the turns begin has
// none after any of them.
class WagonHexes {
  public:
    explicit WagonHexes(const GameState& gs);
    // Whether a wagon may stand there: true off the map, where none are gathered.
    bool Any(HexPos at) const;

  private:
    std::bitset<static_cast<std::size_t>(kMapColumns* kMapRows)> hexes_;
};

// The division takes the enemy wagons in its hex, unless an enemy division stands there too.
// Given the hexes where wagons stood when the hour's turns began, a division on any other hex
// looks no further.
void CaptureWagons(Game& game, int division, const WagonHexes* wagonHexes = nullptr);

// What a click on a wagon shows: "Going to Ulm" or "Going to Soult (IV)", and "Supplies 120".
struct WagonReadout {
    std::string goingTo;
    std::string supplies;
};
WagonReadout ReadOutWagon(const GameState& gs, int wagon);

}  // namespace corvel

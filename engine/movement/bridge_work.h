// Engineers at work on a bridge: an hour of repair or of demolition, with the notices that tell
// their side how far the work has come.
#pragma once

#include <string>

#include "engine/core/game.h"

namespace corvel {

// The bridge index when it names a bridge record of the map; 0 otherwise.
int BridgeOnMap(int bridge);

// Whether the division stands on either end hex of the bridge named by its TargetBridge.
bool StandsAtTargetBridge(const GameState& gs, const Division& d);

// Engineers with stance "Build bridge" on an end of their target bridge: two dice of 0..3 come off
// the damage and are added, with 2, to their busy hours. The bridge opens again at damage 0.
void RepairBridgeHour(Game& game, int division);

// Engineers with stance "Blow bridge" on an end of their target bridge: three dice of 0..6 go onto
// the damage, a third of them (and 4) onto their busy hours. Any damage closes the bridge.
void DemolishBridgeHour(Game& game, int division);

// The notices, with the engineers' hex: "Bridge repair at 12,7 is 38% finished", ...
std::string RepairProgressText(int column, int row, int damage, int maxDamage);
std::string DemolitionProgressText(int column, int row, int damage, int maxDamage);

}  // namespace corvel

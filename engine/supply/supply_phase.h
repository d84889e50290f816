// The day's supply: divisions draw their rations, corps trains refill and send for wagons, and
// divisions left without supply tire and lose heart.
#pragma once

#include "engine/core/game.h"
#include "engine/supply/computer_supply.h"

namespace corvel {

// Each division draws its ration from its corps train, a depot or a wagon close by.
void DivisionSupply(Game& game);
// Each corps train refills from depots within reach, then from its wagons, and sends for more;
// the viewing side hears how many corps are out of supply. Under "reports only" the independent
// divisions then send their situation reports.
void CorpsSupply(Game& game);

// What going without supply costs, at the start of the movement phase: the fatigue a division
// recovers (housekeeping step 3) and the stress a corps gathers (housekeeping step 8).
void SupplyFatigueRecovery(Game& game);
void SupplyStress(Game& game);
// Both, in that order.
void SupplyRecovery(Game& game);

// A cavalry division's look for enemy wagons in its hex, before it moves.
void CaptureEnemySupplies(Game& game, int division);

}  // namespace corvel

// The computer's supply management for one side: it keeps an operations centre, a hospital
// beside it, pushes wagons to corps and depots, gathers stock at the centre and evacuates or burns
// depots the enemy approaches.
#pragma once

#include "engine/core/game.h"

namespace corvel {

// Keeps or chooses each army's operations centre; a new choice travels by messenger.
void ComputerOpsCentre(Game& game, int side);
// An army with an operations centre and no hospital there sets one up at once.
void ComputerHospital(Game& game, int side);
// The supply plan of the day: wagons to corps trains, reserves to the corps's depots, gathering
// at the centre (computer-played sides), evacuation or burning of threatened depots.
void ComputerSupply(Game& game, int side);

// Whether a messenger of the army is already on its way with a supply order of the kind for the
// city.
bool SupplyOrderUnderWay(const GameState& gs, int army, int kind, int city);

}  // namespace corvel

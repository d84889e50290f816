// Depots and the line of communication: stock kept under its cap, the Coalition's supply base,
// the daily column from the base to the operations centre, and the supply orders that reach a
// city by messenger.
#pragma once

#include "engine/command/order_codes.h"
#include "engine/core/game.h"

namespace corvel {

// Adds to a depot or corps train in 32 bits and caps it at 65,000; returns what the cap took.
int AddToStock(U16& stock, int amount);

// The city, when it is in use and held by the side; nullptr otherwise.
const City* OwnCity(const GameState& gs, int city, int side);
City* OwnCity(GameState& gs, int city, int side);

// A Coalition army whose base hex is no longer Coalition ground moves its base to Olmutz (1805)
// or Brunn (1809).
void RelocateCoalitionBase(Game& game);

// Each army with an operations centre it holds sends a column from its base towards it.
void DailySupplyColumn(Game& game);

// A supply order arriving at the city by messenger (`MsgCityOrder`: `kCityOrderCommCentre`,
// `kCityOrderHospital` or `kCityOrderBurnDepot`), for the messenger's delivery to call. Nothing
// happens unless the sender's side still holds the city and the sending army is its own; the
// answer is whether the order was carried out. Burning a depot is booked as supplies burnt.
bool ApplySupplyOrder(Game& game, int city, int messenger);

}  // namespace corvel

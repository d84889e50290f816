// Depots and the line of communication: stock kept under its cap, the Coalition's supply base,
// the daily column from the base to the operations centre, and the supply orders that reach a
// city by messenger.
#pragma once

#include "engine/core/game.h"

namespace corvel {

// Supply order kinds carried to a city (`MsgCityOrder`).
inline constexpr int kOrderCommCentre = 0;
inline constexpr int kOrderHospital = 1;
inline constexpr int kOrderBurnDepot = 4;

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

// A supply order arriving at the city (kind 0 operations centre, 1 hospital, 4 burn the depot),
// carried by the messenger. Nothing happens unless the sender's side still holds the city.
void ApplySupplyOrder(Game& game, int city, int messenger);

}  // namespace corvel

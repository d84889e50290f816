// The army's supply orders as the army panel offers them: the place-choice form of each city
// order (a new operations centre, a new hospital, a depot to burn), whose choices, tests and
// messenger are the orders' own (CityOrderChoices, CanSendCityOrder, SendCityOrder), and the
// hand-over of supply to the computer.
#pragma once

#include <string>
#include <vector>

#include "engine/core/game.h"

namespace corvel {

// A town the player can pick, with the text its line shows.
struct PlaceChoice {
    int city = 0;
    std::string text;
};

// The place-choice form of an army button: its caption and the towns it lists.
struct SupplyOrderForm {
    std::string caption;
    std::vector<PlaceChoice> places;
};

// The form of the army's order `kCityOrderCommCentre` ("Set line of communication centre"),
// `kCityOrderHospital` ("Setup hospital") or `kCityOrderBurnDepot` ("Burn depot"): the towns of
// CityOrderChoices by name, or its depots with the stock the side knows of.
SupplyOrderForm SupplyOrderChoices(const Game& game, int army, int order);

// "Supply control": the viewing side hands its supply to the computer or takes it back.
std::string CanSupplyControl(const Game& game);
void SupplyControl(Game& game);
// "Supply: Computer" or "Supply: Player".
std::string SupplyControlText(const GameState& gs, int side);

}  // namespace corvel

// The army's supply orders as a player gives them: the town chosen for a new operations centre, a
// new hospital or a depot to burn, sent by messenger, and the hand-over of supply to the computer.
// Each action is a Can... test that says why not, and the action itself.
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

// The form for kind 0 ("Set line of communication centre"), 1 ("Setup hospital") or 4 ("Burn
// depot"): the viewing side's towns of size 2 and more by name, or its depots with their stock.
// Under "reports only" the side's knowledge of owners and stocks decides.
SupplyOrderForm SupplyOrderChoices(const Game& game, int kind);

// Whether the army's button for the kind can open its form now; empty when it can.
std::string CanChooseSupplyOrder(const Game& game, int army, int kind);
// Whether the order for the city can be sent now; empty when it can.
std::string CanSendSupplyOrder(const Game& game, int army, int kind, int city);
// Sends the messenger from the army headquarters; returns it.
int SendSupplyOrder(Game& game, int army, int kind, int city);

// "Supply control": the viewing side hands its supply to the computer or takes it back.
std::string CanSupplyControl(const Game& game);
void SupplyControl(Game& game);
// "Supply: Computer" or "Supply: Player".
std::string SupplyControlText(const GameState& gs, int side);

}  // namespace corvel

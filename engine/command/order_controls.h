// The checks the order panels enable their controls by, before a hex or a line has been chosen,
// and whether an order being composed carries anything at all. Each `Can...` answers an empty
// text when the control may be used, otherwise the reason in words a player reads.
#pragma once

#include <span>
#include <string>

#include "engine/core/game.h"

namespace corvel {

// Objective, stance, urgency and the march to the guns: a corps seen to be shattered takes only
// a retreat city, a supply source or rest.
std::string CanOrderCorpsMarch(const Game& game, int corps);
// The army headquarters may take an objective now (before the hex is picked).
std::string CanChooseArmyObjective(const Game& game, int army);

// An objective picked on the map: a road hex that a route reaches from where the formation is
// shown to its owner (the route the window draws). Uses the game's route engine.
std::string CanPickCorpsObjective(Game& game, int corps, HexPos hex);
std::string CanPickDivisionObjective(Game& game, int division, HexPos hex);
std::string CanPickArmyObjective(Game& game, int army, HexPos hex);
// The route from `from` to `to` for the side that the objective pick searches and draws; false
// when there is none. The route is left in the game's route buffer.
bool FindObjectiveRoute(Game& game, int side, HexPos from, HexPos to);

// "Build Bridge" (repair) and "Blow Bridge": engineers beside a bridge that needs repair, or
// beside one not yet destroyed (a damaged bridge can be damaged further).
std::string CanChooseBridgeWork(const Game& game, int division, bool repair);

// Whether the order being composed would change anything on arrival.
bool CorpsOrderComposed(const GameState& gs, int corps);
bool DivisionOrderComposed(const GameState& gs, int division);
// "Send orders": the order may be sent and carries something, either a composed order or, for a
// corps, a detached division named in it (which rejoins its corps on arrival).
std::string CanSendComposedCorpsOrder(const Game& game, int corps,
                                      std::span<const int> divisions = {});
std::string CanSendComposedDivisionOrder(const Game& game, int division);
// "Additional": the composed objective is added after those in force, so there must be one.
std::string CanSendAdditionalCorpsOrder(const Game& game, int corps,
                                        std::span<const int> divisions = {});

}  // namespace corvel

// Composing orders in the orders phase: who may be given orders now, and what each control of
// the army, corps and division panels writes into the fields of the order being composed. Every
// `Can...` answers an empty text when the action may be taken, otherwise the reason in words a
// player reads; the action itself is taken only after its `Can...` said yes.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/game.h"

namespace corvel {

// "France", "the Coalition".
std::string SideName(int side);
// How the reasons name things: "IV Corps under Soult", "St-Hilaire", "Ulm", "Grande Armee".
std::string CorpsLabel(const Game& game, int corps);
std::string DivisionLabel(const GameState& gs, int division);
std::string CityLabel(const GameState& gs, int city);
std::string ArmyLabel(const GameState& gs, int army);
// The city in play standing in the hex (the lowest index), 0 for none.
int CityInHex(const GameState& gs, HexPos hex);

// The side giving orders is the viewing side, in its orders phase, played by a person; the
// formation must be in play and its own.
std::string CanGiveOrders(const Game& game);
std::string CanOrderArmy(const Game& game, int army);
std::string CanOrderCorps(const Game& game, int corps);
std::string CanOrderDivision(const Game& game, int division);
// The army headquarters that sends the army's orders must stand on the map.
std::string CanSendFromArmy(const Game& game, int army);

// Opening the corps panel shows the order in force as the starting point of the new one: the
// march to the guns as it stands, the last objective of the chain when none is being composed,
// and the supply source in force when none is being ordered (a depot in force is ordered again,
// the army's line, stored 0, stays "no change").
void OpenCorpsPanel(Game& game, int corps);
// Every composed field of the corps or division back to "no change" (as at the start of orders,
// and no new retreat city).
void ClearComposedCorpsOrder(Game& game, int corps);
void ClearComposedDivisionOrder(Game& game, int division);

// Corps panel. Objectives are picked on road hexes; a retreat point must be a city in play.
std::string CanSetCorpsObjective(const Game& game, int corps, HexPos hex);
void SetCorpsObjective(Game& game, int corps, HexPos hex);
std::string CanSetRetreatCity(const Game& game, int corps, int city);
void SetRetreatCity(Game& game, int corps, int city);
// 1 Withdraw, 2 Defend, 3 Engage; any other value changes nothing.
void SetCorpsStance(Game& game, int corps, int stance);
// 1 Cautious, 3 Regular, 5 Forced; any other value changes nothing.
void SetCorpsUrgency(Game& game, int corps, int urgency);
void SetCorpsRest(Game& game, int corps, bool rest);
void SetCorpsToTheGuns(Game& game, int corps, bool toTheGuns);
// The supply sources the corps may be ordered to: 255 (its army's line of communication) first
// when it has an army, then the towns of the ordering side with supplies, as that side knows
// them (under "reports only" from its last reports).
std::vector<int> SupplySourceChoices(const Game& game, int corps);
std::string CanSetSupplySource(const Game& game, int corps, int source);
void SetSupplySource(Game& game, int corps, int source);

// Division panel.
std::string CanSetDivisionObjective(const Game& game, int division, HexPos hex);
void SetDivisionObjective(Game& game, int division, HexPos hex);
// 1 Fallback, 2 Defend, 3 Engage/Screen; any other value changes nothing.
void SetDivisionStance(Game& game, int division, int stance);
// 1 Cautious, 2 Slow, 4 Regular, 6 Quick, 8 Forced; any other value changes nothing.
void SetDivisionUrgency(Game& game, int division, int urgency);
// The bridge on each side (1..6) of the division's shown hex that bridge work may be ordered on:
// repair of a damaged bridge by engineers, or damage to a bridge not yet destroyed; 0 for none.
std::array<int, 7> BridgesOffered(const GameState& gs, int division, bool repair);
std::string CanOrderBridgeWork(const Game& game, int division, int bridge, bool repair);
// The division is to build (repair) or blow (damage) the bridge: stance 5 or 6 and the bridge.
void OrderBridgeWork(Game& game, int division, int bridge, bool repair);
// One strength point from the army's replacement pool, at once, for a division below its full
// strength within 6 hexes of its army's operations centre.
std::string CanAddReplacement(const Game& game, int division);
void AddReplacement(Game& game, int division);

// Army panel: the army objective takes effect at once.
std::string CanSetArmyObjective(const Game& game, int army, HexPos hex);
void SetArmyObjective(Game& game, int army, HexPos hex);
// In the 1809 scenarios the French army headquarters takes no objective and no attachment until
// its commander has arrived, after 16 April.
bool ArmyCommandOpen(const GameState& gs, int army);

}  // namespace corvel

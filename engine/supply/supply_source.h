// The one place that reads a corps's supply source. Saved games keep the stored values as they
// are; each field has one reading:
//   - in force (`SupplySource`): 1..52 is the depot the corps was ordered to draw from; 0 and 255
//     both mean that it stays with its army's line of communication (older games store 255);
//   - ordered (`OrderedSupplySource` while the orders are composed, `MsgSupplySource` while they
//     ride): 0 changes nothing, 255 sends the corps back to its army's line, 1..52 names a depot.
// The orders phase therefore resets an order to 0, and an order sent without a supply choice
// leaves the corps's source as it stands when the order arrives.
#pragma once

#include "engine/state/game_state.h"

namespace corvel {

// The depot a corps was ordered to draw from, 1..52; 0 when the corps stays with its army's line
// of communication (stored 0 or 255) or the stored value names no city.
int SupplySourceDepot(const Corps& corps);

// What a supply-source value of an order (`OrderedSupplySource`, `MsgSupplySource`) asks for;
// any value other than 255 and 1..52 is no choice.
enum class SupplySourceChoice { None, ArmyLine, Depot };
struct SupplySourceOrder {
    SupplySourceChoice choice = SupplySourceChoice::None;
    int depot = 0;  // the city, for Depot
};
SupplySourceOrder ReadSupplySourceOrder(int value);

// The stored value of an order choice: 0, 255 or the city.
int SupplySourceOrderValue(const SupplySourceOrder& order);

// Puts an arriving supply-source order into force: the army's line sets `SupplySource` 0 and
// `SupplyCity` to the army's operations centre; a depot becomes `SupplySource`; no choice
// changes nothing.
void ApplySupplySourceOrder(GameState& gs, int corps, int value);

}  // namespace corvel

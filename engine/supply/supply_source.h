// The one place that reads a corps's supply source. The stored value 255 stays as saved games
// hold it, but it is read here with one meaning per field: in the source in force it is the army's
// line of communication (as 0 is), in an order composed or carried it asks for that line.
#pragma once

#include "engine/state/game_state.h"

namespace corvel {

// The depot a corps was ordered to draw from, 1..52; 0 when the corps stays with its army's line
// of communication (stored 0 or 255) or the stored value names no city.
int SupplySourceDepot(const Corps& corps);

// What a supply-source value of an order (`OrderedSupplySource`, `MsgSupplySource`) asks for.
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

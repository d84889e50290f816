/*
 * Builds the place-choice form for the three city orders of the army panel, and switches the
 * viewing side's supply between computer and player. The form takes its caption from the order,
 * then gets one line for each town CityOrderChoices returns. A burn-depot line adds the stock the
 * army's nation knows of. The switch is gated by the same test as giving orders.
 */
#include "supply_orders.h"

#include "engine/command/compose_orders.h"
#include "engine/command/order_codes.h"
#include "engine/command/send_orders.h"
#include "engine/state/places.h"

namespace corvel {

SupplyOrderForm SupplyOrderChoices(const Game& game, int army, int order) {
    const GameState& gs = game.state;
    SupplyOrderForm form;
    switch (order) {
        case kCityOrderCommCentre:
            form.caption = "Select town to set as supply source";
            break;
        case kCityOrderHospital:
            form.caption = "Select town to move the hospital to";
            break;
        case kCityOrderBurnDepot:
            form.caption = "Select town with supply depot to burn";
            break;
        // Any other order gets an empty form, with no caption and no towns.
        default:
            return form;
    }
    const int side = army >= 1 && army <= kArmyCount ? gs.Army(army).ArmyNation : 0;
    for (const int c : CityOrderChoices(game, army, order)) {
        std::string text = gs.City(c).Name.Str();
        if (order == kCityOrderBurnDepot)
            text += " with " + std::to_string(CityStockAsKnown(gs, c, side)) + " supplies";
        form.places.push_back({c, text});
    }
    return form;
}

std::string CanSupplyControl(const Game& game) {
    return CanGiveOrders(game);
}

void SupplyControl(Game& game) {
    if (!CanSupplyControl(game).empty()) return;
    SideRecord& side = game.state.Side(game.viewingSide);
    // Any nonzero value reads as computer and flips to 0.
    side.SupplyByComputer = side.SupplyByComputer ? 0 : 1;
}

std::string SupplyControlText(const GameState& gs, int side) {
    return gs.Side(side).SupplyByComputer ? "Supply: Computer" : "Supply: Player";
}

}  // namespace corvel

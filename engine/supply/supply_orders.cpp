#include "supply_orders.h"

#include "engine/supply/computer_supply.h"
#include "engine/supply/depots.h"
#include "engine/supply/supply_view.h"

namespace corvel {

namespace {

bool ValidSide(int side) {
    return side >= 1 && side <= kSideCount;
}

}  // namespace

SupplyOrderForm SupplyOrderChoices(const Game& game, int kind) {
    const GameState& gs = game.state;
    SupplyOrderForm form;
    switch (kind) {
        case kOrderCommCentre:
            form.caption = "Select town to set as supply source";
            break;
        case kOrderHospital:
            form.caption = "Select town to move the hospital to";
            break;
        case kOrderBurnDepot:
            form.caption = "Select town with supply depot to burn";
            break;
        default:
            return form;
    }
    for (int c = 1; c <= kCityCount; ++c) {
        const City& city = gs.City(c);
        if (!city.InUse || BelievedOwner(game, c) != game.viewingSide) continue;
        if (kind == kOrderBurnDepot) {
            const int stock = BelievedStock(game, c);
            if (stock > 0)
                form.places.push_back(
                    {c, city.Name.Str() + " with " + std::to_string(stock) + " supplies"});
        } else if (city.Size > 1) {
            form.places.push_back({c, city.Name.Str()});
        }
    }
    return form;
}

std::string CanChooseSupplyOrder(const Game& game, int army, int kind) {
    if (std::string why = CanCommandArmy(game, army); !why.empty()) return why;
    if (kind == kOrderHospital && game.state.Army(army).LocCut)
        return "The line of communication is cut: no hospital can be set up";
    if (kind != kOrderCommCentre && kind != kOrderHospital && kind != kOrderBurnDepot)
        return "There is no such supply order";
    return {};
}

std::string CanSendSupplyOrder(const Game& game, int army, int kind, int city) {
    if (std::string why = CanChooseSupplyOrder(game, army, kind); !why.empty()) return why;
    if (city == 0) return "Choose a town first";
    bool listed = false;
    for (const PlaceChoice& place : SupplyOrderChoices(game, kind).places)
        if (place.city == city) listed = true;
    if (!listed) {
        if (city < 1 || city > kCityCount) return "There is no such town";
        const std::string name = game.state.City(city).Name.Str();
        if (kind == kOrderBurnDepot) return name + " holds no depot of yours";
        return name + " cannot serve: choose one of your towns of some size";
    }
    const GameState& gs = game.state;
    for (int i = 1; i <= kMessengerCount; ++i)
        if (!gs.Messenger(i).MsgInUse && !gs.Messenger(i).MsgSide) return {};
    return "No messenger is free to carry the order";
}

int SendSupplyOrder(Game& game, int army, int kind, int city) {
    if (!CanSendSupplyOrder(game, army, kind, city).empty()) return 0;
    return DispatchSupplyOrder(game.state, army, kind, city);
}

std::string CanSupplyControl(const Game& game) {
    if (game.mode != InteractionMode::Orders || game.state.Header().InputMode != 1)
        return "Orders can be given only in the orders phase";
    if (!ValidSide(game.viewingSide) || !game.state.Side(game.viewingSide).HumanPlayed)
        return "The computer already manages this side";
    return {};
}

void SupplyControl(Game& game) {
    if (!CanSupplyControl(game).empty()) return;
    SideRecord& side = game.state.Side(game.viewingSide);
    side.SupplyByComputer = side.SupplyByComputer ? 0 : 1;
}

std::string SupplyControlText(const GameState& gs, int side) {
    return gs.Side(side).SupplyByComputer ? "Supply: Computer" : "Supply: Player";
}

}  // namespace corvel

/*
 * Converts between the stored supply-source values of a corps and the choices they stand for, and
 * puts an arriving order into force. ApplySupplySourceOrder reads its value through
 * ReadSupplySourceOrder, so 0 and out-of-range values change nothing.
 */
#include "supply_source.h"

namespace corvel {

int SupplySourceDepot(const Corps& corps) {
    const int source = corps.SupplySource;
    // 255, and any other value outside 1..kCityCount, reads as 0, the army's line.
    return source >= 1 && source <= kCityCount ? source : 0;
}

SupplySourceOrder ReadSupplySourceOrder(int value) {
    if (value == kArmySupplySystem) return {SupplySourceChoice::ArmyLine, 0};
    if (value >= 1 && value <= kCityCount) return {SupplySourceChoice::Depot, value};
    return {};
}

int SupplySourceOrderValue(const SupplySourceOrder& order) {
    switch (order.choice) {
        case SupplySourceChoice::ArmyLine:
            return kArmySupplySystem;
        case SupplySourceChoice::Depot:
            // An out-of-range depot is written as 0, which reads back as no change.
            return order.depot >= 1 && order.depot <= kCityCount ? order.depot : 0;
        case SupplySourceChoice::None:
            break;
    }
    return 0;
}

void ApplySupplySourceOrder(GameState& gs, int corps, int value) {
    if (corps < 1 || corps > kCorpsCount) return;
    Corps& c = gs.Corps(corps);
    const SupplySourceOrder order = ReadSupplySourceOrder(value);
    switch (order.choice) {
        case SupplySourceChoice::ArmyLine: {
            c.SupplySource = 0;
            const int army = c.CorpsArmy;
            // With no valid army, SupplyCity keeps its old value.
            if (army >= 1 && army <= kArmyCount) c.SupplyCity = gs.Army(army).CommCentre;
            break;
        }
        case SupplySourceChoice::Depot:
            c.SupplySource = static_cast<std::int16_t>(order.depot);
            break;
        case SupplySourceChoice::None:
            break;
    }
}

}  // namespace corvel

/*
 * Keeps each side's running totals of supply by flow, nets them using FlowAdds for the sign, and
 * counts what a side holds now in depots, wagons and corps trains.
 */
#include "supply_ledger.h"

#include "engine/core/game.h"

namespace corvel {

namespace {
// Sides are 1..kSideCount, so row 0 of the amounts array is never read or written.
bool ValidSide(int side) {
    return side >= 1 && side <= kSideCount;
}
}  // namespace

std::int64_t SupplyLedger::Amount(int side, SupplyFlow flow) const {
    // An invalid side reads as 0 for every flow, so its Net is 0.
    if (!ValidSide(side)) return 0;
    return amounts[static_cast<std::size_t>(side)][static_cast<std::size_t>(flow)];
}

std::int64_t SupplyLedger::Net(int side) const {
    std::int64_t net = 0;
    for (int f = 0; f < kSupplyFlowCount; ++f) {
        const auto flow = static_cast<SupplyFlow>(f);
        // For example, Column 300, Eaten 120 and Burnt 50 give 300 - 120 - 50 = 130.
        net += FlowAdds(flow) ? Amount(side, flow) : -Amount(side, flow);
    }
    return net;
}

void NoteSupplyFlow(Game& game, SupplyFlow flow, int side, int amount) {
    // Zero amounts and invalid sides are not booked; a negative amount is added as given.
    if (!ValidSide(side) || amount == 0) return;
    game.supplyLedger.amounts[static_cast<std::size_t>(side)][static_cast<std::size_t>(flow)] +=
        amount;
}

SupplyHoldings HoldingsOf(const GameState& gs, int side) {
    SupplyHoldings h;
    for (int i = 1; i <= kCityCount; ++i) {
        const City& c = gs.City(i);
        if (c.InUse && c.Owner == side) h.depots += c.Stock;
    }
    for (int w = 1; w <= kWagonCount; ++w) {
        const Wagon& wagon = gs.Wagon(w);
        if (wagon.InUse && wagon.Nation == side) h.wagons += wagon.Load;
    }
    // Every corps of the side counts, on the map or still on its way: a reinforcement brings
    // its train with it.
    for (int c = 1; c <= kCorpsCount; ++c) {
        const Corps& corps = gs.Corps(c);
        if (corps.CorpsSide == side) h.corpsTrains += corps.SupplyStock;
    }
    return h;
}

}  // namespace corvel

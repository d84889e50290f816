// The supply each side holds, and the book of every unit of supply that enters or leaves it.
#pragma once

#include <array>
#include <cstdint>

namespace corvel {

class Game;
class GameState;

// Why supplies entered or left a side's holdings (depots, wagons and corps trains).
enum class SupplyFlow : int {
    Column,       // + the daily column leaving the supply base
    Requisition,  // + raised in a captured city
    CapturedIn,   // + a wagon or depot taken from the enemy
    Eaten,        // - rations drawn by the divisions
    Spoiled,      // - lost on the road
    OverCap,      // - poured into a full depot or corps train past 65,000
    Burnt,        // - a depot burnt by order
    CapturedOut,  // - a wagon or depot taken by the enemy
    Hospital,     // - spent on the wounded recovering in a city
    Lost,         // - a corps train gone with its corps, a wagon with nowhere to go
};
inline constexpr int kSupplyFlowCount = 10;

// Whether the flow brings supplies in (true) or takes them out.
constexpr bool FlowAdds(SupplyFlow flow) {
    return flow == SupplyFlow::Column || flow == SupplyFlow::Requisition ||
           flow == SupplyFlow::CapturedIn;
}

// The book of one run: amounts by side (1, 2) and flow, since the game object was made. It lives
// beside the record and is not saved.
struct SupplyLedger {
    std::array<std::array<std::int64_t, kSupplyFlowCount>, 3> amounts{};

    std::int64_t Amount(int side, SupplyFlow flow) const;
    // What the flows of the side add up to: in minus out.
    std::int64_t Net(int side) const;
};

// Books a flow of supplies for a side. Every routine that makes or destroys supplies calls it.
void NoteSupplyFlow(Game& game, SupplyFlow flow, int side, int amount);

// What a side holds now.
struct SupplyHoldings {
    std::int64_t depots = 0;       // Stock of the cities it owns
    std::int64_t wagons = 0;       // Load of its wagons in use
    std::int64_t corpsTrains = 0;  // SupplyStock of its corps
    std::int64_t Total() const { return depots + wagons + corpsTrains; }
};
SupplyHoldings HoldingsOf(const GameState& gs, int side);

}  // namespace corvel

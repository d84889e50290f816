/*
 * Gives a city's owner and stock as the viewing side believes them, and whether the viewing side
 * may command an army now.
 */
#include "supply_view.h"

namespace corvel {

namespace {
bool ValidSide(int side) {
    return side >= 1 && side <= kSideCount;
}
}  // namespace

int BelievedOwner(const Game& game, int city) {
    const City& c = game.state.City(city);
    // The per-side copies are read only under "reports only" with a valid viewing side; otherwise
    // the true values are used, so the index stays in range.
    if (game.state.Header().FogLevel != kFogReportsOnly || !ValidSide(game.viewingSide))
        return c.Owner;
    return c.KnownOwner[static_cast<std::size_t>(game.viewingSide)];
}

int BelievedStock(const Game& game, int city) {
    const City& c = game.state.City(city);
    if (game.state.Header().FogLevel != kFogReportsOnly || !ValidSide(game.viewingSide))
        return c.Stock;
    return c.KnownStock[static_cast<std::size_t>(game.viewingSide)];
}

std::string CanCommandArmy(const Game& game, int army) {
    // Both the Orders mode and an InputMode of 1 are needed.
    if (game.mode != InteractionMode::Orders || game.state.Header().InputMode != 1)
        return "Orders can be given only in the orders phase";
    if (army < 1 || army > kArmyCount || !game.state.Army(army).ArmyInUse ||
        game.state.Army(army).ArmyNation != game.viewingSide || !ValidSide(game.viewingSide))
        return "That army is not under your command";
    return {};
}

}  // namespace corvel

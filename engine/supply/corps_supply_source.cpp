/*
 * Builds the text lines of a corps's supply-source list. The army's line comes first and names the
 * city that is its army's operations centre. Each choice from SupplySourceChoices then follows
 * with the stock the viewing side knows of and, unless the fog level is reports-only, the hex
 * distance from the corps.
 */
#include "corps_supply_source.h"

#include "engine/command/compose_orders.h"
#include "engine/map/hex_geometry.h"
#include "engine/state/places.h"

namespace corvel {

std::vector<SupplySourceLine> SupplySourceLines(const Game& game, int corps) {
    std::vector<SupplySourceLine> lines;
    // A corps number outside 1..kCorpsCount gets an empty list, not even the army line.
    if (corps < 1 || corps > kCorpsCount) return lines;
    const GameState& gs = game.state;
    const Corps& c = gs.Corps(corps);
    std::string army = "---";
    if (c.CorpsArmy >= 1 && c.CorpsArmy <= kArmyCount) {
        const int centre = gs.Army(c.CorpsArmy).CommCentre;
        if (centre >= 1 && centre <= kCityCount) army = gs.City(centre).Name.Str();
    }
    // The army line is pushed even when it reads "---", so the list is never empty for a valid
    // corps.
    lines.push_back({kArmySupplySystem, "Army : " + army});
    const bool reportsOnly = gs.Header().FogLevel == kFogReportsOnly;
    for (const int j : SupplySourceChoices(game, corps)) {
        // The army's line is already in the list, so it is skipped here to avoid a duplicate.
        if (j == kArmySupplySystem) continue;
        const City& city = gs.City(j);
        std::string text = city.Name.Str() + " " +
                           std::to_string(CityStockAsKnown(gs, j, game.viewingSide)) + " spls";
        if (!reportsOnly)
            text += " " +
                    std::to_string(HexDistance(c.CorpsColumn, c.CorpsRow, city.Column, city.Row)) +
                    " hexes";
        lines.push_back({j, text});
    }
    return lines;
}

}  // namespace corvel

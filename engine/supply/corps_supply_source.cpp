#include "corps_supply_source.h"

#include "engine/supply/supply_source.h"
#include "engine/supply/supply_view.h"

namespace corvel {

namespace {

bool HasArmy(const Corps& corps) {
    return corps.CorpsArmy >= 1 && corps.CorpsArmy <= kArmyCount;
}

}  // namespace

std::vector<SupplySourceLine> SupplySourceLines(const Game& game, int corps) {
    std::vector<SupplySourceLine> lines;
    if (corps < 1 || corps > kCorpsCount) return lines;
    const GameState& gs = game.state;
    const Corps& c = gs.Corps(corps);
    std::string army = "---";
    if (HasArmy(c)) {
        const int centre = gs.Army(c.CorpsArmy).CommCentre;
        if (centre >= 1 && centre <= kCityCount) army = gs.City(centre).Name.Str();
    }
    lines.push_back({kArmySupplySystem, "Army : " + army});
    const bool reportsOnly = gs.Header().FogLevel == kFogReportsOnly;
    for (int j = 1; j <= kCityCount; ++j) {
        const City& city = gs.City(j);
        if (!city.InUse || city.Size == 0 || BelievedOwner(game, j) != game.viewingSide) continue;
        const int stock = BelievedStock(game, j);
        if (stock <= 0) continue;
        std::string text = city.Name.Str() + " " + std::to_string(stock) + " spls";
        if (!reportsOnly)
            text += " " +
                    std::to_string(HexDistance(c.CorpsColumn, c.CorpsRow, city.Column, city.Row)) +
                    " hexes";
        lines.push_back({j, text});
    }
    return lines;
}

std::string CanSetCorpsSupplySource(const Game& game, int corps, int value) {
    const GameState& gs = game.state;
    if (game.mode != InteractionMode::Orders || gs.Header().InputMode != 1)
        return "Orders can be given only in the orders phase";
    if (corps < 1 || corps > kCorpsCount || !gs.Corps(corps).CorpsInUse ||
        gs.Corps(corps).CorpsSide != game.viewingSide)
        return "That corps is not under your command";
    if (value == kArmySupplySystem && !HasArmy(gs.Corps(corps)))
        return "The corps belongs to no army";
    for (const SupplySourceLine& line : SupplySourceLines(game, corps))
        if (line.value == value) return {};
    return "That town holds no depot of yours";
}

void SetCorpsSupplySource(Game& game, int corps, int value) {
    if (!CanSetCorpsSupplySource(game, corps, value).empty()) return;
    game.state.Corps(corps).OrderedSupplySource = static_cast<std::int16_t>(value);
}

}  // namespace corvel

/*
 * Builds an army's supply-status read-out for the viewing side and forms the supply train the
 * player picks from it. Owners and stocks come through CityOwnerAsKnown and CityStockAsKnown, so
 * the lists follow what the side believes, and under "reports only" corps stocks follow their
 * reports. CanFormSupplyTrain rebuilds the status and checks the choice against its lists, so a
 * train is formed only for a line the read-out would show. FormSupplyTrain runs that test first,
 * then loads from the city's true owner and stock, and deducts stock only after the wagon is
 * launched.
 */
#include "supply_status.h"

#include <algorithm>

#include "engine/command/compose_orders.h"
#include "engine/state/forces.h"
#include "engine/state/places.h"
#include "engine/supply/depots.h"
#include "engine/supply/supply_source.h"
#include "engine/supply/wagons.h"

namespace corvel {

namespace {

bool ReportsOnly(const Game& game) {
    return game.state.Header().FogLevel == kFogReportsOnly;
}

// A city's owner and stock as the viewing side knows them.
int OwnerSeen(const Game& game, int city) {
    return CityOwnerAsKnown(game.state, city, game.viewingSide);
}
int StockSeen(const Game& game, int city) {
    return CityStockAsKnown(game.state, city, game.viewingSide);
}

bool IsCentreOfAnyArmy(const GameState& gs, int city) {
    for (int a = 1; a <= kArmyCount; ++a)
        if (gs.Army(a).ArmyInUse && gs.Army(a).CommCentre == city) return true;
    return false;
}

int CentreOf(const Game& game, int army) {
    if (army < 1 || army > kArmyCount) return 0;
    const int centre = game.state.Army(army).CommCentre;
    // Returns 0 when the army is out of range or its centre names no city; CentreText shows 0 as
    // "No Depot" and CanFormSupplyTrain refuses it.
    return centre >= 1 && centre <= kCityCount ? centre : 0;
}

std::string LeaderName(const GameState& gs, int corps) {
    const int leader = LeaderOfCorps(gs, corps);
    // Falls back to the corps's own name when no leader heads it.
    return leader != 0 ? gs.Leader(leader).LeaderName.Str() : gs.Corps(corps).CorpsName.Str();
}

std::string CentreText(const Game& game, int army) {
    const int centre = CentreOf(game, army);
    if (centre == 0) return "No Depot";
    // Ownership is tested before stock, so a centre believed enemy-held shows no figure.
    if (OwnerSeen(game, centre) != game.viewingSide) return "Enemy Controlled";
    return "Supplies At Operations Center : " + std::to_string(StockSeen(game, centre));
}

// The city a train of the choice is loaded at: the depot chosen, else the operations centre.
int SourceOf(const Game& game, int army, const TrainChoice& choice) {
    // For ToCity and ToCorps the index is the destination, and the train loads at the centre.
    return choice.kind == TrainKind::FromDepot ? choice.index : CentreOf(game, army);
}

bool Listed(const std::vector<StatusLine>& lines, int index) {
    return std::any_of(lines.begin(), lines.end(),
                       [index](const StatusLine& line) { return line.index == index; });
}

}  // namespace

std::string CanOpenSupplyStatus(const Game& game, int army) {
    if (std::string why = CanOrderArmy(game, army); !why.empty()) return why;
    // Tested after the army-order test, so that test's reason wins when both apply.
    if (game.state.Army(army).LocCut) return "The line of communication is cut";
    return {};
}

SupplyStatus ReadSupplyStatus(const Game& game, int army) {
    const GameState& gs = game.state;
    const int side = game.viewingSide;
    SupplyStatus status;
    status.showsWagons = !ReportsOnly(game);
    if (status.showsWagons) {
        // Stops at kMaxWagonLines lines; later wagons of the side are not listed.
        for (int w = 1; w <= kWagonCount && status.wagons.size() < kMaxWagonLines; ++w) {
            const Wagon& wagon = gs.Wagon(w);
            if (!wagon.InUse || wagon.Nation != side) continue;
            std::string line =
                "Location " + std::to_string(wagon.Column) + "," + std::to_string(wagon.Row);
            // A destination out of range adds no "To:" part.
            if (wagon.DestKind == static_cast<int>(WagonDestination::City) &&
                wagon.DestIndex >= 1 && wagon.DestIndex <= kCityCount)
                line += "  To: " + gs.City(wagon.DestIndex).Name.Str();
            else if (wagon.DestKind == static_cast<int>(WagonDestination::Corps) &&
                     wagon.DestIndex >= 1 && wagon.DestIndex <= kCorpsCount)
                line += "  To: " + LeaderName(gs, wagon.DestIndex);
            line += " Supplies " + std::to_string(wagon.Load.Get());
            status.wagons.push_back(line);
        }
    }
    for (int c = 1; c <= kCityCount; ++c) {
        const City& city = gs.City(c);
        if (!city.InUse || OwnerSeen(game, c) != side) continue;
        const int stock = StockSeen(game, c);
        // A depot needs believed stock above 0 and a size above 0, and must not be the centre of
        // any army in use, another army's included.
        if (stock > 0 && city.Size > 0 && !IsCentreOfAnyArmy(gs, c))
            status.depots.push_back(
                {c, city.Name.Str() + " : " + std::to_string(stock) + " supplies"});
        // Every town the side believes its own is a target, the centre too; CanFormSupplyTrain
        // refuses the centre itself.
        status.cities.push_back({c, city.Name.Str()});
    }
    for (int c = 1; c <= kCorpsCount; ++c) {
        const Corps& corps = gs.Corps(c);
        // Only corps with no depot of their own, that is, those on the army's line, are listed.
        if (!corps.CorpsInUse || corps.CorpsSide != side || SupplySourceDepot(corps) != 0) continue;
        // Under "reports only" the army knows its corps trains from their last reports.
        const int stock = ReportsOnly(game) ? corps.ReportedSupplyStock.Get()
                                            : static_cast<int>(corps.SupplyStock.Get());
        status.corps.push_back({c, LeaderName(gs, c) + " (" + std::to_string(stock) + ")"});
    }
    status.centre = CentreText(game, army);
    return status;
}

std::string TrainChoiceText(const Game& game, int army, const TrainChoice& choice) {
    if (choice.kind == TrainKind::FromDepot && choice.index >= 1 && choice.index <= kCityCount)
        return game.state.City(choice.index).Name.Str() + " selected, assign supplies";
    return CentreText(game, army);
}

int TrainAmountLimit(const Game& game, int army, const TrainChoice& choice) {
    const int source = SourceOf(game, army, choice);
    if (choice.kind == TrainKind::None || source == 0) return 0;
    if (OwnerSeen(game, source) != game.viewingSide) return 0;
    // Clamped to 0..kMaxTrainAmount: a seen stock of 1500 allows 1000, and one of 40 allows 40.
    return std::clamp(StockSeen(game, source), 0, kMaxTrainAmount);
}

std::string CanFormSupplyTrain(const Game& game, int army, const TrainChoice& choice, int amount) {
    if (std::string why = CanOpenSupplyStatus(game, army); !why.empty()) return why;
    const GameState& gs = game.state;
    // The centre is needed even for FromDepot, whose train goes to it.
    const int centre = CentreOf(game, army);
    if (centre == 0) return "The army has no operations centre";
    // Rebuilt here so the choice is checked against the same lists the player was shown.
    const SupplyStatus status = ReadSupplyStatus(game, army);
    switch (choice.kind) {
        case TrainKind::None:
            return "Choose a depot, a town or a corps first";
        case TrainKind::FromDepot:
            if (!Listed(status.depots, choice.index)) return "That depot cannot send a train";
            break;
        case TrainKind::ToCity:
            if (!Listed(status.cities, choice.index)) return "That town is not yours";
            if (choice.index == centre) return "That town is the operations centre itself";
            break;
        case TrainKind::ToCorps:
            if (!Listed(status.corps, choice.index))
                return "That corps does not draw on the army's line";
            break;
    }
    // The source is the depot for FromDepot and the centre otherwise, so a centre the side
    // believes lost stops every other choice.
    if (OwnerSeen(game, SourceOf(game, army, choice)) != game.viewingSide)
        return "Enemy Controlled";
    if (amount <= 0) return "Choose how many supplies to send";
    // A 0 from AddWagon is reported as no free wagon train.
    if (AddWagon(gs) == 0) return "All 100 wagon trains are on the road";
    return {};
}

FormedTrain FormSupplyTrain(Game& game, int army, const TrainChoice& choice, int amount) {
    FormedTrain formed;
    if (std::string why = CanFormSupplyTrain(game, army, choice, amount); !why.empty()) {
        formed.message = why;
        return formed;
    }
    GameState& gs = game.state;
    const int side = game.viewingSide;
    const int centre = CentreOf(game, army);
    const int source = SourceOf(game, army, choice);
    City& from = gs.City(source);
    // What the side believes it holds may be more than is there: never take more than that.
    const int load = from.Owner == side ? std::min(amount, static_cast<int>(from.Stock.Get())) : 0;
    if (ReportsOnly(game)) {
        // Under "reports only" the belief drops by the amount asked, before the load is checked,
        // and is floored at 0: a known 500 less 400 leaves 100.
        I16& known = from.KnownStock[static_cast<std::size_t>(side)];
        known = static_cast<std::int16_t>(std::max(0, known.Get() - amount));
    }
    if (load == 0) {
        formed.message = "No supplies could be loaded at " + from.Name.Str();
        return formed;
    }
    WagonLaunch launch;
    launch.army = army;
    launch.nation = side;
    launch.at = {from.Column, from.Row};
    launch.load = load;
    switch (choice.kind) {
        case TrainKind::FromDepot:
            launch.destKind = static_cast<int>(WagonDestination::City);
            launch.destIndex = centre;
            break;
        case TrainKind::ToCity:
            launch.destKind = static_cast<int>(WagonDestination::City);
            launch.destIndex = choice.index;
            // River carriage applies only to France, with both towns river ports and the river
            // open between them; otherwise the mode stays as WagonLaunch sets it.
            if (side == kSideFrance && IsRiverPort(centre) && IsRiverPort(choice.index) &&
                RiverOpen(gs, centre, choice.index, 1))
                launch.mode = static_cast<int>(WagonMode::River);
            break;
        case TrainKind::ToCorps:
            launch.destKind = static_cast<int>(WagonDestination::Corps);
            launch.destIndex = choice.index;
            break;
        case TrainKind::None:
            return formed;
    }
    formed.wagon = LaunchWagon(gs, launch);
    // A failed launch returns wagon 0 with no message and the city stock untouched.
    if (formed.wagon == 0) return formed;
    from.Stock -= static_cast<std::uint16_t>(load);
    formed.load = load;
    formed.message = std::to_string(load) + " supplies leave " + from.Name.Str();
    return formed;
}

}  // namespace corvel

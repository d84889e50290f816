/*
 * Checks and writes the orders a human player composes for armies, corps and divisions. Each Can*
 * function answers an empty string when the order may be given, or a sentence saying why not; most
 * go through CanGiveOrders and an ownership check first. The matching Set* or Order* function
 * writes the New* or *Ordered fields without checking, so it belongs after an empty Can* answer.
 * OpenCorpsPanel seeds a corps' composed fields, and the ClearComposed functions reset them.
 */
#include "compose_orders.h"

#include <cctype>

#include "engine/command/messengers.h"
#include "engine/command/order_codes.h"
#include "engine/map/map_queries.h"
#include "engine/state/forces.h"
#include "engine/state/places.h"
#include "engine/supply/supply_source.h"

namespace corvel {

namespace {

// A division exactly this many hexes from its army's operations centre can still take
// replacements.
constexpr int kReplacementReach = 6;  // hexes from the operations centre
// From this scenario number on, ArmyCommandOpen can close a French army's command.
constexpr int kFirst1809Scenario = 4;
// Together with kCommandArrivesMonth, the date ArmyCommandOpen compares against.
constexpr int kCommandArrivesAfterDay = 16;
constexpr int kCommandArrivesMonth = 4;

bool IsSide(int side) {
    return side >= 1 && side <= kSideCount;
}

// Whether the hex may be picked as an objective: on the map and on a road.
std::string CanPickObjective(const GameState& gs, HexPos hex) {
    // Off-map is checked first, so an off-map hex never reaches the road lookup.
    if (!GameState::OnMap(hex.column, hex.row))
        return LocationText(hex.column, hex.row) +
               " is off the map: columns run from 1 to 76 and rows from 1 to 22";
    if (!IsRoadHex(gs, hex.column, hex.row))
        return LocationText(hex.column, hex.row) + " is not on a road: pick a road hex";
    return {};
}

std::string CanUseCity(const GameState& gs, int city) {
    // The range is checked before InUse, so an out-of-range number is never used to read a city.
    if (city < 1 || city > kCityCount)
        return "There is no city " + std::to_string(city) + ": cities are numbered 1 to 52";
    if (!gs.City(city).InUse) return CityLabel(gs, city) + " is not in this game";
    return {};
}

// The owner's side name finishes the sentence: "Division 12 is not yours: it belongs to the
// Coalition".
std::string NotYours(const std::string& label, int side) {
    return label + " is not yours: it belongs to " + SideName(side);
}

}  // namespace

// Any number but the two sides, 0 included, reads "no side".
std::string SideName(int side) {
    switch (side) {
        case kSideFrance:
            return "France";
        case kSideCoalition:
            return "the Coalition";
        default:
            return "no side";
    }
}

std::string CorpsLabel(const Game& game, int corps) {
    const Corps& c = game.state.Corps(corps);
    // Fallbacks in order: no name gives "Corps N"; a name with no leader in range gives "<name>
    // Corps"; otherwise CorpsTitle builds the text.
    if (c.CorpsName.Empty()) return "Corps " + std::to_string(corps);
    if (c.CorpsLeader == 0 || c.CorpsLeader > kLeaderCount) return c.CorpsName.Str() + " Corps";
    return CorpsTitle(game, corps);
}

std::string DivisionLabel(const GameState& gs, int division) {
    const Division& d = gs.Division(division);
    if (d.DivisionName.Empty()) return "Division " + std::to_string(division);
    return d.DivisionName.Str();
}

std::string CityLabel(const GameState& gs, int city) {
    const City& c = gs.City(city);
    if (c.Name.Empty()) return "City " + std::to_string(city);
    return c.Name.Str();
}

std::string ArmyLabel(const GameState& gs, int army) {
    const Army& a = gs.Army(army);
    if (a.ArmyName.Empty()) return "Army " + std::to_string(army);
    return a.ArmyName.Str();
}

// Answers the lowest-numbered city in use standing on the hex, or 0 when none does.
int CityInHex(const GameState& gs, HexPos hex) {
    for (int i = 1; i <= kCityCount; ++i) {
        const City& city = gs.City(i);
        if (city.InUse && city.Column == hex.column && city.Row == hex.row) return i;
    }
    return 0;
}

std::string CanGiveOrders(const Game& game) {
    const GameState& gs = game.state;
    // Checks run in a fixed order, so the first failing one is the reason given: game over, wrong
    // phase, no viewing side, then computer side.
    if (gs.Header().GameOver) return "The game is over";
    if (gs.Header().InputMode != 1) return "Orders can be given only in the orders phase";
    const int side = game.viewingSide;
    if (!IsSide(side)) return "No side is giving orders now";
    if (!gs.Side(side).HumanPlayed) {
        std::string name = SideName(side);
        // SideName starts "the Coalition" in lower case, so the first letter is raised: "The
        // Coalition is played by the computer".
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        return name + " is played by the computer";
    }
    return {};
}

std::string CanOrderArmy(const Game& game, int army) {
    if (std::string why = CanGiveOrders(game); !why.empty()) return why;
    const GameState& gs = game.state;
    if (army < 1 || army > kArmyCount)
        return "There is no army " + std::to_string(army) +
               ": army 1 is France's and army 2 the Coalition's";
    const Army& a = gs.Army(army);
    if (!a.ArmyInUse) return ArmyLabel(gs, army) + " is not in this game";
    // The army's nation is compared directly with the viewing side number.
    if (a.ArmyNation != game.viewingSide) return NotYours(ArmyLabel(gs, army), a.ArmyNation);
    return {};
}

std::string CanOrderCorps(const Game& game, int corps) {
    if (std::string why = CanGiveOrders(game); !why.empty()) return why;
    const GameState& gs = game.state;
    if (corps < 1 || corps > kCorpsCount)
        return "There is no corps " + std::to_string(corps) + ": corps are numbered 1 to 22";
    const Corps& c = gs.Corps(corps);
    // A corps with a non-zero ArrivalDay counts as off the map and cannot be ordered.
    if (!c.CorpsInUse || c.ArrivalDay != 0) return CorpsLabel(game, corps) + " is not on the map";
    if (c.CorpsSide != game.viewingSide) return NotYours(CorpsLabel(game, corps), c.CorpsSide);
    return {};
}

std::string CanOrderDivision(const Game& game, int division) {
    if (std::string why = CanGiveOrders(game); !why.empty()) return why;
    const GameState& gs = game.state;
    if (division < 1 || division > kDivisionCount)
        return "There is no division " + std::to_string(division) +
               ": divisions are numbered 1 to 105";
    const Division& d = gs.Division(division);
    if (!d.DivisionInUse) return DivisionLabel(gs, division) + " is not on the map";
    if (d.DivisionSide != game.viewingSide)
        return NotYours(DivisionLabel(gs, division), d.DivisionSide);
    return {};
}

std::string CanSendFromArmy(const Game& game, int army) {
    const GameState& gs = game.state;
    // Skips CanGiveOrders; it only asks that the army exists, is in use and has its headquarters
    // on the map.
    if (army < 1 || army > kArmyCount || !gs.Army(army).ArmyInUse)
        return "No army headquarters is there to send the orders";
    const Army& a = gs.Army(army);
    if (!GameState::OnMap(a.HqColumn, a.HqRow))
        return "The headquarters of " + ArmyLabel(gs, army) + " is not on the map";
    return {};
}

void OpenCorpsPanel(Game& game, int corps) {
    Corps& c = game.state.Corps(corps);
    // The to-the-guns choice starts from the corps' standing setting, while the rest-day flag is
    // only normalised to 0 or 1.
    c.ToTheGunsOrdered = c.ToTheGuns;
    c.RestDayOrdered = c.RestDayOrdered ? 1 : 0;
    // With no composed objective yet, the furthest objective set is offered: the third, else the
    // second, else the first.
    if (c.NewObjectiveColumn == 0) {
        if (c.Objective3Column != 0) {
            c.NewObjectiveColumn = c.Objective3Column;
            c.NewObjectiveRow = c.Objective3Row;
        } else if (c.Objective2Column != 0) {
            c.NewObjectiveColumn = c.Objective2Column;
            c.NewObjectiveRow = c.Objective2Row;
        } else {
            c.NewObjectiveColumn = c.ObjectiveColumn;
            c.NewObjectiveRow = c.ObjectiveRow;
        }
    }
    // Read through SupplySourceDepot: a corps on its army's line (stored 0 or 255) orders no
    // change, one on a depot orders that depot again.
    if (c.OrderedSupplySource == kNoSupplyChange)
        c.OrderedSupplySource = static_cast<std::int16_t>(SupplySourceDepot(c));
}

void ClearComposedCorpsOrder(Game& game, int corps) {
    Corps& c = game.state.Corps(corps);
    // Each composed field returns to its no-order value; the rest-day, to-the-guns and
    // retreat-city fields go to 0.
    c.NewStance = kNoNewOrder;
    c.NewMarchUrgency = kNoNewOrder;
    c.OrderedSupplySource = kNoSupplyChange;
    c.NewObjectiveColumn = kNoNewOrder;
    c.NewObjectiveRow = kNoNewOrder;
    c.RestDayOrdered = 0;
    c.ToTheGunsOrdered = 0;
    c.NewRetreatCity = 0;
}

void ClearComposedDivisionOrder(Game& game, int division) {
    Division& d = game.state.Division(division);
    d.NewStance = kNoNewOrder;
    d.NewMarchUrgency = kNoNewOrder;
    d.NewTask = kNoNewOrder;
    d.DivNewObjectiveColumn = kNoNewOrder;
    d.DivNewObjectiveRow = kNoNewOrder;
}

std::string CanSetCorpsObjective(const Game& game, int corps, HexPos hex) {
    if (std::string why = CanOrderCorps(game, corps); !why.empty()) return why;
    return CanPickObjective(game.state, hex);
}

void SetCorpsObjective(Game& game, int corps, HexPos hex) {
    Corps& c = game.state.Corps(corps);
    c.NewObjectiveColumn = static_cast<std::uint8_t>(hex.column);
    c.NewObjectiveRow = static_cast<std::uint8_t>(hex.row);
}

std::string CanSetRetreatCity(const Game& game, int corps, int city) {
    if (std::string why = CanOrderCorps(game, corps); !why.empty()) return why;
    return CanUseCity(game.state, city);
}

void SetRetreatCity(Game& game, int corps, int city) {
    game.state.Corps(corps).NewRetreatCity = static_cast<std::int16_t>(city);
}

void SetCorpsStance(Game& game, int corps, int stance) {
    // A stance outside kCorpsWithdraw..kCorpsEngage is ignored without a message.
    if (stance >= kCorpsWithdraw && stance <= kCorpsEngage)
        game.state.Corps(corps).NewStance = static_cast<std::int16_t>(stance);
}

void SetCorpsUrgency(Game& game, int corps, int urgency) {
    // Only the three named urgencies are written; any other value leaves the composed urgency as
    // it was.
    if (urgency == kCorpsCautious || urgency == kCorpsRegular || urgency == kCorpsForced)
        game.state.Corps(corps).NewMarchUrgency = static_cast<std::int16_t>(urgency);
}

void SetCorpsRest(Game& game, int corps, bool rest) {
    game.state.Corps(corps).RestDayOrdered = rest ? 1 : 0;
}

void SetCorpsToTheGuns(Game& game, int corps, bool toTheGuns) {
    game.state.Corps(corps).ToTheGunsOrdered = toTheGuns ? 1 : 0;
}

std::vector<int> SupplySourceChoices(const Game& game, int corps) {
    const GameState& gs = game.state;
    const Corps& c = gs.Corps(corps);
    std::vector<int> choices;
    // The army's supply system is offered first, and only to a corps that belongs to an army.
    if (c.CorpsArmy >= 1 && c.CorpsArmy <= kArmyCount) choices.push_back(kArmySupplySystem);
    for (int i = 1; i <= kCityCount; ++i) {
        const City& city = gs.City(i);
        // Cities are judged by what the viewing side knows of their owner and stock, not by the
        // true figures; a city of size 0 never qualifies.
        if (city.InUse && city.Size > 0 &&
            CityOwnerAsKnown(gs, i, game.viewingSide) == game.viewingSide &&
            CityStockAsKnown(gs, i, game.viewingSide) > 0)
            choices.push_back(i);
    }
    return choices;
}

std::string CanSetSupplySource(const Game& game, int corps, int source) {
    if (std::string why = CanOrderCorps(game, corps); !why.empty()) return why;
    const GameState& gs = game.state;
    // Any listed choice is accepted at once; the checks after this only pick the sentence that
    // explains a refusal.
    for (const int choice : SupplySourceChoices(game, corps))
        if (choice == source) return {};
    // The army system is missing from the list only when the corps has no army.
    if (source == kArmySupplySystem) return CorpsLabel(game, corps) + " belongs to no army";
    if (std::string why = CanUseCity(gs, source); !why.empty()) return why;
    if (CityOwnerAsKnown(gs, source, game.viewingSide) != game.viewingSide)
        return CityLabel(gs, source) + " is not held by " + SideName(game.viewingSide);
    // Reached for a city in the game known to be held by the viewing side that still failed the
    // list, through size or known stock.
    return CityLabel(gs, source) + " has no supplies to draw on";
}

void SetSupplySource(Game& game, int corps, int source) {
    game.state.Corps(corps).OrderedSupplySource = static_cast<std::int16_t>(source);
}

std::string CanSetDivisionObjective(const Game& game, int division, HexPos hex) {
    if (std::string why = CanOrderDivision(game, division); !why.empty()) return why;
    return CanPickObjective(game.state, hex);
}

void SetDivisionObjective(Game& game, int division, HexPos hex) {
    Division& d = game.state.Division(division);
    d.DivNewObjectiveColumn = static_cast<std::uint8_t>(hex.column);
    d.DivNewObjectiveRow = static_cast<std::uint8_t>(hex.row);
}

void SetDivisionStance(Game& game, int division, int stance) {
    // A stance outside kStanceFallback..kStanceEngage is ignored without a message.
    if (stance >= kStanceFallback && stance <= kStanceEngage)
        game.state.Division(division).NewStance = static_cast<std::int16_t>(stance);
}

void SetDivisionUrgency(Game& game, int division, int urgency) {
    // Only the five division urgencies are written; other values are ignored.
    switch (urgency) {
        case kDivisionCautious:
        case kDivisionSlow:
        case kDivisionRegular:
        case kDivisionQuick:
        case kDivisionForced:
            game.state.Division(division).NewMarchUrgency = static_cast<std::int16_t>(urgency);
            break;
        default:
            break;
    }
}

// Indexes 1 to 6 are hex sides and hold the bridge offered on that side, or 0; index 0 is never
// used.
std::array<int, 7> BridgesOffered(const GameState& gs, int division, bool repair) {
    std::array<int, 7> offered{};
    const Division& d = gs.Division(division);
    // Repairs are offered only to engineers. Demolitions are listed for any division, though
    // CanOrderBridgeWork still requires engineers.
    if (repair && d.UnitType != kEngineers) return offered;
    // Read at the hex where the division is shown to its own side.
    if (!GameState::OnMap(d.OwnShownColumn, d.OwnShownRow)) return offered;
    const HexCell& hex = gs.Hex(d.OwnShownColumn, d.OwnShownRow);
    for (int side = 1; side <= 6; ++side) {
        const int b = hex.BridgeIndex[static_cast<std::size_t>(side)];
        if (b < 1 || b > kBridgeCount) continue;
        const Bridge& bridge = gs.Bridge(b);
        // A repair needs a damaged bridge; a demolition needs one whose Damage is still below
        // MaxDamage.
        if (repair ? bridge.Damage > 0 : bridge.Damage < bridge.MaxDamage)
            offered[static_cast<std::size_t>(side)] = b;
    }
    return offered;
}

std::string CanOrderBridgeWork(const Game& game, int division, int bridge, bool repair) {
    if (std::string why = CanOrderDivision(game, division); !why.empty()) return why;
    const GameState& gs = game.state;
    if (gs.Division(division).UnitType != kEngineers)
        return DivisionLabel(gs, division) +
               " is not an engineer unit: only engineers work on bridges";
    for (const int offered : BridgesOffered(gs, division, repair))
        if (offered != 0 && offered == bridge) return {};
    if (bridge < 1 || bridge > kBridgeCount)
        return "There is no bridge " + std::to_string(bridge) + ": bridges are numbered 1 to 94";
    return "Bridge " + std::to_string(bridge) + " is not beside " + DivisionLabel(gs, division) +
           (repair ? " or needs no repair" : " or is destroyed already");
}

void OrderBridgeWork(Game& game, int division, int bridge, bool repair) {
    Division& d = game.state.Division(division);
    // Bridge work is stored as a stance, with the bridge number carried in NewTask.
    d.NewStance = static_cast<std::int16_t>(repair ? kStanceBuildBridge : kStanceDemolishBridge);
    d.NewTask = static_cast<std::int16_t>(bridge);
}

std::string CanAddReplacement(const Game& game, int division) {
    if (std::string why = CanOrderDivision(game, division); !why.empty()) return why;
    const GameState& gs = game.state;
    const Division& d = gs.Division(division);
    const std::string name = DivisionLabel(gs, division);
    // Checks run in order: full strength, army, operations centre, distance, then replacements
    // left.
    if (d.Strength >= d.FullStrength) return name + " is at full strength";
    const int army = d.DivisionArmy;
    if (army < 1 || army > kArmyCount) return name + " belongs to no army";
    const Army& a = gs.Army(army);
    const int centre = a.CommCentre;
    if (centre < 1 || centre > kCityCount)
        return ArmyLabel(gs, army) + " has no operations centre to send replacements from";
    const City& city = gs.City(centre);
    // A division exactly 6 hexes away passes; one 7 hexes away fails.
    if (HexDistance(d.DivisionColumn, d.DivisionRow, city.Column, city.Row) > kReplacementReach)
        return name + " is more than 6 hexes from the operations centre at " +
               CityLabel(gs, centre);
    if (a.Replacements <= 0) return ArmyLabel(gs, army) + " has no replacements left";
    return {};
}

void AddReplacement(Game& game, int division) {
    GameState& gs = game.state;
    Division& d = gs.Division(division);
    // Each call moves one point from the army's replacements to the division's strength.
    --gs.Army(d.DivisionArmy).Replacements;
    ++d.Strength;
}

bool ArmyCommandOpen(const GameState& gs, int army) {
    const Header& h = gs.Header();
    // Only French armies in scenarios from kFirst1809Scenario on can be closed; every other army
    // is open.
    if (h.ScenarioNumber < kFirst1809Scenario || gs.Army(army).ArmyNation != kSideFrance)
        return true;
    // Open when the day is after 16 or the month after 4: day 17 of month 4 gives true, day 10 of
    // month 4 gives false.
    return h.CurrentDate.Day > kCommandArrivesAfterDay ||
           h.CurrentDate.Month > kCommandArrivesMonth;
}

std::string CanSetArmyObjective(const Game& game, int army, HexPos hex) {
    if (std::string why = CanOrderArmy(game, army); !why.empty()) return why;
    const GameState& gs = game.state;
    // Command is checked before the hex, so a closed army gives that reason even when the hex is
    // also bad.
    if (!ArmyCommandOpen(gs, army))
        return ArmyLabel(gs, army) + " awaits its commander: it takes no objective before 17 April";
    return CanPickObjective(gs, hex);
}

void SetArmyObjective(Game& game, int army, HexPos hex) {
    Army& a = game.state.Army(army);
    a.ArmyObjectiveColumn = static_cast<std::uint8_t>(hex.column);
    a.ArmyObjectiveRow = static_cast<std::uint8_t>(hex.row);
}

}  // namespace corvel

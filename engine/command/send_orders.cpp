/*
 * Builds the send dialog's texts and the check-and-send pairs for corps, division and city orders.
 * Each Can... function runs the shared checks (CanOrder..., CanSendFromArmy), then its own, and
 * ends by asking whether a messenger is free; an empty string means the order may go. Each Send...
 * function takes a messenger at the army headquarters through NewArmyMessenger, which starts every
 * order field at kNoNewOrder, then copies in only the fields its order sets. The composed values
 * are read from the corps or division record, so they must be written before sending; the Send...
 * functions return 0 when no messenger is free.
 */
#include "send_orders.h"

#include "engine/command/compose_orders.h"
#include "engine/command/messengers.h"
#include "engine/command/order_codes.h"
#include "engine/map/map_queries.h"
#include "engine/state/forces.h"
#include "engine/state/places.h"
#include "engine/supply/supply_source.h"

namespace corvel {

namespace {

// CorpsOrderList and SendCorpsOrders both stop at this count, so the check list never offers more
// divisions than a messenger can name.
constexpr int kMaxCarriedDivisions = 12;
constexpr int kMinCitySize = 2;  // for an operations centre or a hospital

// Cities are numbered from 1, so 0 (no city chosen) fails here; the dialog texts and
// SendCorpsOrders use this to treat an unset retreat city as none.
bool IsCity(int city) {
    return city >= 1 && city <= kCityCount;
}

HexPos HeadquartersOf(const GameState& gs, int army) {
    return {gs.Army(army).HqColumn, gs.Army(army).HqRow};
}

// A record is free only when it is neither in use nor holding a side; the scan stops at the first
// free one. The returned refusal ends every Can... chain, so an order that passes all other checks
// is still refused when the road is full.
std::string NoMessengerFree(const GameState& gs) {
    for (int i = 1; i <= kMessengerCount; ++i) {
        const Messenger& m = gs.Messenger(i);
        if (m.MsgInUse == 0 && m.MsgSide == 0) return {};
    }
    return "All 2500 messengers are on the road: no order can be sent until one returns";
}

// A messenger set out from the army headquarters for the side, carrying no order yet.
int NewArmyMessenger(GameState& gs, int army, int side) {
    // When AllocateMessenger finds no record it returns 0, nothing is written and the 0 goes back
    // to the Send... caller.
    const int i = AllocateMessenger(gs);
    if (i == 0) return 0;
    Messenger& m = gs.Messenger(i);
    m.MsgInUse = 1;
    m.MsgSide = static_cast<std::uint8_t>(side);
    m.MsgColumn = gs.Army(army).HqColumn;
    m.MsgRow = gs.Army(army).HqRow;
    m.MsgFromArmy = static_cast<std::uint8_t>(army);
    // Fields a Send... function leaves alone stay at kNoNewOrder and order nothing; a city order
    // sets none of these five.
    m.MsgObjectiveColumn = kNoNewOrder;
    m.MsgObjectiveRow = kNoNewOrder;
    m.MsgUrgency = kNoNewOrder;
    m.MsgStance = kNoNewOrder;
    m.MsgBridge = kNoNewOrder;
    return i;
}

// The low byte of a composed urgency: 255 stays "none".
std::uint8_t UrgencyByte(int urgency) {
    // Only the low eight bits are kept: urgency 3 stays 3, and 259 would become 3.
    return static_cast<std::uint8_t>(urgency & 0xFF);
}

std::string DestinationText(const GameState& gs, int column, int row) {
    // Either coordinate at kNoNewOrder means no objective was composed, so the line stays empty; a
    // hex holding a city shows its label, any other shows its coordinates, as "To : 12,7".
    if (column == kNoNewOrder || row == kNoNewOrder) return {};
    const int city = CityInHex(gs, {column, row});
    if (city != 0) return "To : " + CityLabel(gs, city);
    return "To : " + std::to_string(column) + "," + std::to_string(row);
}

std::string UrgencyText(int urgency) {
    // Only the values 1, 3 and 5 have a text; anything else, kNoNewOrder included, leaves the
    // urgency line empty.
    switch (urgency) {
        case 1:
            return "Urgency Cautious";
        case 3:
            return "Urgency Regular";
        case 5:
            return "Urgency Forced";
        default:
            return {};
    }
}

std::string TravelText(Game& game, int side, int army, HexPos to) {
    // The estimate runs from the army headquarters to the recipient's present hex, so it is the
    // messenger's ride, not the march to the objective.
    const TravelTime time = TravelTimeEstimate(game, side, HeadquartersOf(game.state, army), to);
    return "Travel time :  " + TravelTimeText(time);
}

// Whether the order asks a shattered corps to march: a new objective (opening the panel copies
// the last one in force, which is no new order), an urgency, a stance or the march to the guns.
// The day's totals leave 0 in the composed fields, which orders nothing.
bool ShatteredLimitsBroken(const Corps& c) {
    // The objective last in force is the furthest filled slot: the third when its column is not 0,
    // else the second, else the first; with Objective2Column 14 and Objective3Column 0 it is the
    // second.
    HexPos last{c.ObjectiveColumn, c.ObjectiveRow};
    if (c.Objective3Column != 0)
        last = {c.Objective3Column, c.Objective3Row};
    else if (c.Objective2Column != 0)
        last = {c.Objective2Column, c.Objective2Row};
    const HexPos ordered{c.NewObjectiveColumn, c.NewObjectiveRow};
    // An on-map objective equal to the last one in force is the copy the panel opened with and
    // does not count.
    if (GameState::OnMap(ordered.column, ordered.row) && ordered != last) return true;
    const int urgency = c.NewMarchUrgency;
    if (urgency == kCorpsCautious || urgency == kCorpsRegular || urgency == kCorpsForced)
        return true;
    if (c.NewStance >= kCorpsWithdraw && c.NewStance <= kCorpsEngage) return true;
    // Reached only when no objective, urgency or stance asks for a march; then a change to the
    // march-to-the-guns flag alone decides.
    return c.ToTheGunsOrdered != c.ToTheGuns;
}

}  // namespace

std::vector<OrderListEntry> CorpsOrderList(const GameState& gs, int corps) {
    std::vector<OrderListEntry> list;
    // Divisions come in the order DivisionsOfCorps gives them.
    for (const int i : DivisionsOfCorps(gs, corps)) {
        if (static_cast<int>(list.size()) == kMaxCarriedDivisions) break;
        const Division& d = gs.Division(i);
        std::string arm;
        // Any other unit type adds no arm word, leaving the name alone.
        switch (d.UnitType) {
            case kInfantry:
                arm = " Infantry  ";
                break;
            case kCavalry:
                arm = " Cavalry  ";
                break;
            case kArtillery:
                arm = " Artillery  ";
                break;
            default:
                break;
        }
        // A detached division starts unticked, so it is named in the order only when the player
        // ticks it.
        list.push_back({i, d.Detached == 0, d.DivisionName.Str() + arm});
    }
    return list;
}

OrderDialogTexts CorpsOrderTexts(Game& game, int corps) {
    const GameState& gs = game.state;
    const Corps& c = gs.Corps(corps);
    OrderDialogTexts texts;
    texts.commander = gs.Leader(c.CorpsLeader).LeaderName.Str();
    texts.retreat = IsCity(c.NewRetreatCity) ? "Retreat point : " + CityLabel(gs, c.NewRetreatCity)
                                             : "No retreat point";
    if (c.RestDayOrdered) {
        // The rest line names the column only for a coalition corps in the year 1805; every other
        // corps gets "Rest the corps".
        const bool column = c.CorpsSide == kSideCoalition && gs.Header().CurrentDate.Year == 1805;
        texts.rest = column ? "Rest the column" : "Rest the corps";
    }
    texts.toTheGuns = c.ToTheGunsOrdered ? "March to the guns" : "Do not march to the guns";
    const SupplySourceOrder supply = ReadSupplySourceOrder(c.OrderedSupplySource);
    // Any other supply choice leaves the supply line empty.
    if (supply.choice == SupplySourceChoice::ArmyLine)
        texts.supply = " Remain with Army LOC";
    else if (supply.choice == SupplySourceChoice::Depot)
        texts.supply = " Independent : " + CityLabel(gs, supply.depot);
    switch (c.NewStance) {
        case kCorpsWithdraw:
            texts.stance = "Withdraw";
            break;
        case kCorpsDefend:
            texts.stance = "Defend";
            break;
        case kCorpsEngage:
            texts.stance = "Engage";
            break;
        default:
            break;
    }
    texts.destination = DestinationText(gs, c.NewObjectiveColumn, c.NewObjectiveRow);
    texts.urgency = UrgencyText(c.NewMarchUrgency);
    texts.travelTime = TravelText(game, c.CorpsSide, c.CorpsArmy, {c.CorpsColumn, c.CorpsRow});
    return texts;
}

OrderDialogTexts DivisionOrderTexts(Game& game, int division) {
    const GameState& gs = game.state;
    const Division& d = gs.Division(division);
    OrderDialogTexts texts;
    texts.commander = d.DivisionName.Str();
    // The table is indexed by the stance value itself, so its order must follow the stance codes;
    // a stance outside the checked range leaves the stance line empty.
    static constexpr const char* kStances[] = {"",       "Withdraw",     "Defend",     "Engage",
                                               "Patrol", "Build bridge", "Blow bridge"};
    if (d.NewStance >= kStanceFallback && d.NewStance <= kStanceDemolishBridge)
        texts.stance = kStances[d.NewStance];
    texts.destination = DestinationText(gs, d.DivNewObjectiveColumn, d.DivNewObjectiveRow);
    texts.urgency = UrgencyText(d.NewMarchUrgency);
    texts.travelTime =
        TravelText(game, d.DivisionSide, d.DivisionArmy, {d.DivisionColumn, d.DivisionRow});
    return texts;
}

std::string CanSendCorpsOrders(const Game& game, int corps, std::span<const int> divisions) {
    if (std::string why = CanOrderCorps(game, corps); !why.empty()) return why;
    const GameState& gs = game.state;
    const Corps& c = gs.Corps(corps);
    if (std::string why = CanSendFromArmy(game, c.CorpsArmy); !why.empty()) return why;
    // Under "reports only" the player cannot see that the corps is shattered.
    if (c.CorpsStance == kCorpsShattered && gs.Header().FogLevel != kFogReportsOnly &&
        ShatteredLimitsBroken(c))
        return CorpsLabel(game, corps) +
               " is shattered: it accepts only a retreat city, a supply source or rest";
    // Every division to be named must be in the list built now, which stops at 12. Only the first
    // one missing is reported; an index outside 1..kDivisionCount is shown as a bare number, since
    // DivisionLabel is never called for it.
    const std::vector<OrderListEntry> list = CorpsOrderList(gs, corps);
    for (const int i : divisions) {
        bool listed = false;
        for (const OrderListEntry& entry : list)
            listed = listed || entry.division == i;
        if (!listed)
            return (i >= 1 && i <= kDivisionCount ? DivisionLabel(gs, i)
                                                  : "Division " + std::to_string(i)) +
                   " is not among the divisions of " + CorpsLabel(game, corps);
    }
    return NoMessengerFree(gs);
}

int SendCorpsOrders(Game& game, int corps, bool additional, std::span<const int> divisions) {
    GameState& gs = game.state;
    const Corps& c = gs.Corps(corps);
    // None of CanSendCorpsOrders' checks are repeated here, so callers run it first.
    const int i = NewArmyMessenger(gs, c.CorpsArmy, c.CorpsSide);
    if (i == 0) return 0;
    Messenger& m = gs.Messenger(i);
    m.MsgToCorps = static_cast<std::uint8_t>(corps);
    m.MsgObjectiveColumn = c.NewObjectiveColumn;
    m.MsgObjectiveRow = c.NewObjectiveRow;
    m.MsgUrgency = UrgencyByte(c.NewMarchUrgency);
    m.MsgStance = c.NewStance;
    m.MsgRestDay = c.RestDayOrdered ? 1 : 0;
    m.MsgToTheGuns = c.ToTheGunsOrdered ? 1 : 0;
    // An invalid retreat city rides as 0.
    m.MsgRetreatCity = IsCity(c.NewRetreatCity) ? c.NewRetreatCity.Get() : std::int16_t{0};
    // The stored supply source is decoded and encoded again, so the messenger carries the encoded
    // value of the order read.
    m.MsgSupplySource = static_cast<std::int16_t>(
        SupplySourceOrderValue(ReadSupplySourceOrder(c.OrderedSupplySource)));
    m.MsgAdditional = additional ? 1 : 0;
    // The first division goes into MsgDivisions[1], so slot 0 is not written here. Three divisions
    // fill slots 1 to 3, and any past the twelfth are dropped.
    int k = 0;
    for (const int division : divisions) {
        if (k == kMaxCarriedDivisions) break;
        m.MsgDivisions[static_cast<std::size_t>(++k)] = static_cast<std::int16_t>(division);
    }
    return i;
}

std::string CanSendDivisionOrders(const Game& game, int division) {
    if (std::string why = CanOrderDivision(game, division); !why.empty()) return why;
    const GameState& gs = game.state;
    if (std::string why = CanSendFromArmy(game, gs.Division(division).DivisionArmy); !why.empty())
        return why;
    return NoMessengerFree(gs);
}

int SendDivisionOrders(Game& game, int division) {
    GameState& gs = game.state;
    const Division& d = gs.Division(division);
    const int i = NewArmyMessenger(gs, d.DivisionArmy, d.DivisionSide);
    if (i == 0) return 0;
    Messenger& m = gs.Messenger(i);
    m.MsgToDivision = static_cast<std::uint8_t>(division);
    m.MsgObjectiveColumn = d.DivNewObjectiveColumn;
    m.MsgObjectiveRow = d.DivNewObjectiveRow;
    m.MsgUrgency = UrgencyByte(d.NewMarchUrgency);
    m.MsgStance = d.NewStance;
    // The division's task rides in the bridge field, which corps and city orders leave at
    // kNoNewOrder.
    m.MsgBridge = d.NewTask;
    return i;
}

std::vector<int> CityOrderChoices(const Game& game, int army, int order) {
    const GameState& gs = game.state;
    std::vector<int> choices;
    // An army number out of range gives an empty choice, which CanSendCityOrder then reports as no
    // such city being held.
    if (army < 1 || army > kArmyCount) return choices;
    const int side = gs.Army(army).ArmyNation;
    for (int i = 1; i <= kCityCount; ++i) {
        const City& city = gs.City(i);
        // Ownership is taken as the army's nation knows it, so under "reports only" a city lost
        // without a report still shows as held.
        if (!city.InUse || CityOwnerAsKnown(gs, i, side) != side) continue;
        // Burning needs a known stock above 0; an operations centre or a hospital needs only the
        // town size, whatever its stock.
        if (order == kCityOrderBurnDepot ? CityStockAsKnown(gs, i, side) > 0
                                         : city.Size >= kMinCitySize)
            choices.push_back(i);
    }
    return choices;
}

std::string CanChooseCityOrder(const Game& game, int army, int order) {
    if (std::string why = CanOrderArmy(game, army); !why.empty()) return why;
    const GameState& gs = game.state;
    if (std::string why = CanSendFromArmy(game, army); !why.empty()) return why;
    if (order != kCityOrderCommCentre && order != kCityOrderHospital &&
        order != kCityOrderBurnDepot)
        return "There is no city order " + std::to_string(order);
    // Only the hospital order looks at the line of communication; the operations centre and
    // burning go out with it cut.
    if (order == kCityOrderHospital && gs.Army(army).LocCut)
        return "The line of communication of " + ArmyLabel(gs, army) +
               " is cut: no hospital can be set up";
    return {};
}

std::string CanSendCityOrder(const Game& game, int army, int city, int order) {
    if (std::string why = CanChooseCityOrder(game, army, order); !why.empty()) return why;
    const GameState& gs = game.state;
    if (city == 0) return "Choose a town first";
    if (!IsCity(city))
        return "There is no city " + std::to_string(city) + ": cities are numbered 1 to 52";
    // A city in the choices has passed every other test, so only a free messenger is left to
    // check. For one left out, the checks below find the reason in the same order the choices were
    // filtered.
    for (const int choice : CityOrderChoices(game, army, order))
        if (choice == city) return NoMessengerFree(gs);
    const City& target = gs.City(city);
    const int side = gs.Army(army).ArmyNation;
    if (!target.InUse) return CityLabel(gs, city) + " is not in this game";
    if (CityOwnerAsKnown(gs, city, side) != side)
        return CityLabel(gs, city) + " is not held by " + SideName(side);
    if (order == kCityOrderBurnDepot) return CityLabel(gs, city) + " has no depot to burn";
    // Reached only for an operations centre or a hospital in a held city that is in use, so the
    // only cause left is a size below 2.
    return CityLabel(gs, city) + " is too small: only towns of size 2 and more can serve";
}

int SendCityOrder(Game& game, int army, int city, int order) {
    GameState& gs = game.state;
    // No messenger rides for city 0 or for no army.
    if (!IsCity(city) || army < 1 || army > kArmyCount) return 0;
    // The messenger rides for the army's nation, which is also the side whose knowledge chose the
    // city.
    const int i = NewArmyMessenger(gs, army, gs.Army(army).ArmyNation);
    if (i == 0) return 0;
    Messenger& m = gs.Messenger(i);
    m.MsgToCity = static_cast<std::uint8_t>(city);
    m.MsgCityOrder = static_cast<std::int16_t>(order);
    return i;
}

}  // namespace corvel

/*
 * Performs the checks that stand between the order panels and sending. They build on the
 * `compose_orders` checks and add four tests: that a road leads to a picked objective from where
 * the owner sees the formation, that a shattered corps or an army awaiting its commander takes no
 * march, that engineers have a bridge to work on, and that something has been composed before
 * sending. Each `Can...` runs from the general checks to the particular ones and returns the first
 * reason that fails, or an empty string. The route checks overwrite `game.routes`.
 */
#include "order_controls.h"

#include "engine/command/compose_orders.h"
#include "engine/command/order_codes.h"
#include "engine/command/send_orders.h"
#include "engine/map/map_queries.h"
#include "engine/movement/route_operations.h"
#include "engine/state/forces.h"

namespace corvel {

namespace {

bool IsCity(int city) {
    return city >= 1 && city <= kCityCount;
}

// A composed hex that names a place: neither "no change" (255) nor a pick left unfinished (0).
bool NamesHex(int column, int row) {
    return GameState::OnMap(column, row);
}

// Where the formation's owner sees it, or where it truly stands when it has not been shown yet.
HexPos ShownOr(HexPos shown, HexPos truly) {
    return GameState::OnMap(shown.column, shown.row) ? shown : truly;
}

std::string NoRoute(const std::string& who, HexPos from, HexPos to) {
    return "No road leads from " + who + " at " + LocationText(from.column, from.row) + " to " +
           LocationText(to.column, to.row);
}

// An empty result means a route was found. Otherwise the reason names the formation and both
// locations.
std::string CheckRoute(Game& game, const std::string& who, int side, HexPos from, HexPos to) {
    if (FindObjectiveRoute(game, side, from, to)) return {};
    return NoRoute(who, from, to);
}

}  // namespace

// Builds on `CanOrderCorps`, so its reasons come before the shattered check.
std::string CanOrderCorpsMarch(const Game& game, int corps) {
    if (std::string why = CanOrderCorps(game, corps); !why.empty()) return why;
    // Under "reports only" the player cannot see that the corps is shattered.
    if (game.state.Corps(corps).CorpsStance == kCorpsShattered &&
        game.state.Header().FogLevel != kFogReportsOnly)
        return CorpsLabel(game, corps) +
               " is shattered: it accepts only a retreat city, a supply source or rest";
    return {};
}

std::string CanChooseArmyObjective(const Game& game, int army) {
    if (std::string why = CanOrderArmy(game, army); !why.empty()) return why;
    if (!ArmyCommandOpen(game.state, army))
        return ArmyLabel(game.state, army) +
               " awaits its commander: it takes no objective before 17 April";
    return {};
}

// Searches with `TerrainRouteGeneral` and reports only the buffer's success flag. The route found
// stays in `game.routes.buffer`.
bool FindObjectiveRoute(Game& game, int side, HexPos from, HexPos to) {
    TerrainRouteGeneral(game.routes, game.state, from, to, side);
    return game.routes.buffer.success;
}

// The cheap checks run first, so the route is searched only for a hex that would otherwise be
// accepted.
std::string CanPickCorpsObjective(Game& game, int corps, HexPos hex) {
    if (std::string why = CanOrderCorpsMarch(game, corps); !why.empty()) return why;
    if (std::string why = CanSetCorpsObjective(game, corps, hex); !why.empty()) return why;
    const Corps& c = game.state.Corps(corps);
    const HexPos from = ShownOr({c.CorpsShownColumn, c.CorpsShownRow}, {c.CorpsColumn, c.CorpsRow});
    return CheckRoute(game, CorpsLabel(game, corps), c.CorpsSide, from, hex);
}

std::string CanPickDivisionObjective(Game& game, int division, HexPos hex) {
    if (std::string why = CanSetDivisionObjective(game, division, hex); !why.empty()) return why;
    const Division& d = game.state.Division(division);
    const HexPos from =
        ShownOr({d.OwnShownColumn, d.OwnShownRow}, {d.DivisionColumn, d.DivisionRow});
    return CheckRoute(game, DivisionLabel(game.state, division), d.DivisionSide, from, hex);
}

std::string CanPickArmyObjective(Game& game, int army, HexPos hex) {
    if (std::string why = CanSetArmyObjective(game, army, hex); !why.empty()) return why;
    const Army& a = game.state.Army(army);
    const HexPos from = ShownOr({a.HqShownColumn, a.HqShownRow}, {a.HqColumn, a.HqRow});
    // The army's nation serves as the side for the route search.
    return CheckRoute(game, "the headquarters of " + ArmyLabel(game.state, army), a.ArmyNation,
                      from, hex);
}

std::string CanChooseBridgeWork(const Game& game, int division, bool repair) {
    if (std::string why = CanOrderDivision(game, division); !why.empty()) return why;
    const GameState& gs = game.state;
    const std::string name = DivisionLabel(gs, division);
    if (gs.Division(division).UnitType != kEngineers)
        return name + " is not an engineer unit: only engineers work on bridges";
    // `BridgesOffered` holds a 0 for each side with no bridge, so one nonzero entry is enough.
    for (const int bridge : BridgesOffered(gs, division, repair))
        if (bridge != 0) return {};
    return repair ? "No bridge beside " + name + " needs repair"
                  : "No bridge beside " + name + " is left to destroy";
}

// Reports whether any field would change something on arrival.
bool CorpsOrderComposed(const GameState& gs, int corps) {
    const Corps& c = gs.Corps(corps);
    if (NamesHex(c.NewObjectiveColumn, c.NewObjectiveRow)) return true;
    // Only a code the corps takes on arrival counts: the day's totals leave 0 in both fields,
    // which the messenger carries as "no change".
    const int urgency = c.NewMarchUrgency;
    // The urgency codes 2 and 4 do not count, since only the three corps codes are checked.
    if (urgency == kCorpsCautious || urgency == kCorpsRegular || urgency == kCorpsForced)
        return true;
    if (c.NewStance >= kCorpsWithdraw && c.NewStance <= kCorpsEngage) return true;
    // March to the guns counts only when it differs from the value in force, so switching it back
    // cancels it.
    if (c.RestDayOrdered != 0 || c.ToTheGunsOrdered != c.ToTheGuns) return true;
    if (IsCity(c.NewRetreatCity)) return true;
    // 0 and 255 in force both mean the army's line of communication.
    const int ordered = c.OrderedSupplySource;
    // For example, a corps supplied from a city and ordered to the army's line counts as composed.
    // A corps already on the line, stored as 0 or as the line code, does not, and an ordered 0
    // never counts.
    const int inForce = IsCity(c.SupplySource) ? c.SupplySource.Get() : kArmySupplySystem;
    return (IsCity(ordered) || ordered == kArmySupplySystem) && ordered != inForce;
}

bool DivisionOrderComposed(const GameState& gs, int division) {
    const Division& d = gs.Division(division);
    // Urgencies from 1 to 9 count, and so does any task from 1 to `kBridgeCount`.
    return NamesHex(d.DivNewObjectiveColumn, d.DivNewObjectiveRow) ||
           (d.NewStance >= kStanceFallback && d.NewStance <= kStanceDemolishBridge) ||
           (d.NewMarchUrgency >= kDivisionCautious && d.NewMarchUrgency <= 9) ||
           (d.NewTask >= 1 && d.NewTask <= kBridgeCount);
}

std::string CanSendComposedCorpsOrder(const Game& game, int corps, std::span<const int> divisions) {
    if (std::string why = CanSendCorpsOrders(game, corps, divisions); !why.empty()) return why;
    const GameState& gs = game.state;
    if (CorpsOrderComposed(gs, corps)) return {};
    // A detached division also gives the corps message something to carry.
    for (const int i : divisions)
        if (gs.Division(i).Detached) return {};
    return "Nothing has been ordered to " + CorpsLabel(game, corps) +
           " yet: set an objective, a stance, an urgency, a rest day, the march to the guns, a "
           "retreat point or a supply source first";
}

std::string CanSendAdditionalCorpsOrder(const Game& game, int corps,
                                        std::span<const int> divisions) {
    if (std::string why = CanSendComposedCorpsOrder(game, corps, divisions); !why.empty())
        return why;
    const Corps& c = game.state.Corps(corps);
    // An additional order must name an objective, even when other fields are composed.
    if (!NamesHex(c.NewObjectiveColumn, c.NewObjectiveRow))
        return "An additional order adds an objective after those in force: set the objective "
               "first";
    return {};
}

std::string CanSendComposedDivisionOrder(const Game& game, int division) {
    if (std::string why = CanSendDivisionOrders(game, division); !why.empty()) return why;
    // The order-giving checks come first, so their reasons are shown before "nothing ordered".
    if (DivisionOrderComposed(game.state, division)) return {};
    return "Nothing has been ordered to " + DivisionLabel(game.state, division) +
           " yet: set an objective, a stance or an urgency first";
}

}  // namespace corvel

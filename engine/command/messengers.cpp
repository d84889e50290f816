/*
 * Moves order messengers across the map one hex at a time and hands their orders over on arrival.
 * The messenger records form a fixed table that is reused: `AllocateMessenger` clears and hands
 * out the first free record, `FreeMessenger` clears it again, and `StepMessengers` walks every
 * record. For each one it finds where the recipient stands now through `RecipientOf` and
 * `RecipientHex`, rides one hex along a route searched afresh, and delivers through the corps,
 * division or city receipt rules. `Ride` overwrites the shared route buffer in `game.routes` and
 * `game.walker` on every call.
 */
#include "messengers.h"

#include "engine/command/receive_orders.h"
#include "engine/movement/advance_step.h"
#include "engine/movement/route_operations.h"
#include "engine/supply/depots.h"

namespace corvel {

namespace {

constexpr int kRideChance = 68;  // in 100, each hour, that a messenger sets off
// The second roll (0..5) a messenger must reach, by side: French riders are the surer.
constexpr int kFrenchRiderRoll = 1;
constexpr int kCoalitionRiderRoll = 2;

// A record is free only when both its in-use flag and its side are zero. `StepMessengers` clears
// records that are out of use but still carry a side, so they become free again.
bool IsFree(const Messenger& m) {
    return m.MsgInUse == 0 && m.MsgSide == 0;
}

HexPos HexOf(const Messenger& m) {
    return {m.MsgColumn, m.MsgRow};
}

void PlaceMessenger(Messenger& m, HexPos hex) {
    m.MsgColumn = static_cast<std::uint8_t>(hex.column);
    m.MsgRow = static_cast<std::uint8_t>(hex.row);
}

int LifeInHours(RecipientKind kind) {
    return kind == RecipientKind::Division ? kDivisionMessengerHours : kCorpsMessengerHours;
}

// The first five directions of the route just searched become the messenger's path.
void KeepPath(Messenger& m, const RouteBuffer& route) {
    // Slot 0 of `MsgPath` is left alone. `Ride` reads a 0 in slot 1 as "no route" and does not
    // move.
    for (int k = 1; k <= 5; ++k)
        m.MsgPath[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(route.Step(k));
}

// Drops the direction just ridden. For example, the path 3,3,4,2,1 becomes 3,4,2,1,0, so the next
// hour starts from the next direction.
void ShiftPath(Messenger& m) {
    for (std::size_t k = 1; k < 5; ++k)
        m.MsgPath[k] = m.MsgPath[k + 1];
    m.MsgPath[5] = 0;
}

// One try to ride a hex towards the destination, along a route searched afresh.
void Ride(Game& game, Messenger& m, HexPos destination) {
    const HexPos from = HexOf(m);
    // The route search writes into `game.routes`, and its first five steps are copied out straight
    // away.
    TerrainRoute(game.routes, game.state, from, destination, m.MsgSide);
    KeepPath(m, game.routes.buffer);
    if (m.MsgPath[1] == 0) return;
    // A messenger moves only after two rolls: the hourly chance to set off, then the rider roll. A
    // roll of 0 stops French riders, and a roll of 0 or 1 stops Coalition riders.
    if (game.random.R(100) >= kRideChance) return;
    const int needed = m.MsgSide == kSideFrance ? kFrenchRiderRoll : kCoalitionRiderRoll;
    if (game.random.R(6) < needed) return;
    // `AdvanceStep` moves `game.walker`, so the walker is first set to the messenger's hex. Only a
    // successful step moves the messenger and uses up the first path direction.
    game.walker = from;
    if (!AdvanceStep(game, 0, MoverKind::Messenger, true)) return;
    PlaceMessenger(m, game.walker);
    ShiftPath(m);
}

// Waiting keeps the messenger on the hex to try again next step. Dropped frees it, and the order
// is counted as lost.
enum class Delivery { Waiting, Done, Dropped };

// Hands the messenger's content to its recipient on its hex.
Delivery Deliver(Game& game, int i, const Recipient& recipient) {
    switch (recipient.kind) {
        case RecipientKind::Corps:
            // A corps or division that refuses receipt keeps the messenger waiting, while a city
            // that refuses drops the order.
            return ReceiveCorpsOrders(game, recipient.index, i) ? Delivery::Done
                                                                : Delivery::Waiting;
        case RecipientKind::Division:
            return ReceiveDivisionOrders(game, recipient.index, i) ? Delivery::Done
                                                                   : Delivery::Waiting;
        case RecipientKind::City:
            return DeliverCityOrder(game, recipient.index, i) ? Delivery::Done : Delivery::Dropped;
        case RecipientKind::None:
            break;
    }
    return Delivery::Dropped;
}

}  // namespace

int AllocateMessenger(GameState& gs) {
    // Indices run from 1 to `kMessengerCount`, which leaves 0 to mean that no record was free.
    for (int i = 1; i <= kMessengerCount; ++i) {
        Messenger& m = gs.Messenger(i);
        if (!IsFree(m)) continue;
        m = Messenger{};
        return i;
    }
    return 0;
}

void FreeMessenger(GameState& gs, int i) {
    if (i >= 1 && i <= kMessengerCount) gs.Messenger(i) = Messenger{};
}

// An index out of range yields None. Its hex is (0, 0), which is off the map, so `StepMessengers`
// counts that order as lost.
Recipient RecipientOf(const Messenger& m) {
    if (m.MsgToDivision != 0)
        return m.MsgToDivision <= kDivisionCount
                   ? Recipient{RecipientKind::Division, m.MsgToDivision}
                   : Recipient{};
    if (m.MsgToCorps != 0)
        return m.MsgToCorps <= kCorpsCount ? Recipient{RecipientKind::Corps, m.MsgToCorps}
                                           : Recipient{};
    if (m.MsgToCity != 0)
        return m.MsgToCity <= kCityCount ? Recipient{RecipientKind::City, m.MsgToCity}
                                         : Recipient{};
    return {};
}

HexPos RecipientHex(const GameState& gs, const Recipient& recipient) {
    switch (recipient.kind) {
        case RecipientKind::Division: {
            const Division& d = gs.Division(recipient.index);
            if (d.DivisionInUse) return {d.DivisionColumn, d.DivisionRow};
            break;
        }
        case RecipientKind::Corps: {
            const Corps& c = gs.Corps(recipient.index);
            if (c.CorpsInUse) return {c.CorpsColumn, c.CorpsRow};
            break;
        }
        case RecipientKind::City: {
            const City& city = gs.City(recipient.index);
            if (city.InUse) return {city.Column, city.Row};
            break;
        }
        case RecipientKind::None:
            break;
    }
    return {};
}

void StepMessengers(Game& game, MessengerStep step) {
    GameState& gs = game.state;
    // `DaysElapsed` stays 1 for every step of the first day, and on each of those steps messengers
    // are placed straight on their recipient's hex.
    const bool firstDay = gs.Header().DaysElapsed == 1;
    for (int i = 1; i <= kMessengerCount; ++i) {
        Messenger& m = gs.Messenger(i);
        if (!m.MsgInUse) {
            if (!IsFree(m)) m = Messenger{};
            continue;
        }
        // Kept so that a messenger left with a zero column or row after this step is put back
        // where it stood.
        const HexPos remembered = HexOf(m);
        // A `SameHour` step rides and delivers without ageing the messenger.
        if (step == MessengerStep::NewHour) ++m.MsgAge;

        const Recipient recipient = RecipientOf(m);
        const HexPos destination = RecipientHex(gs, recipient);
        if (!GameState::OnMap(destination.column, destination.row)) {
            // The recipient has left the map (or never was a valid one): the order is lost.
            FreeMessenger(gs, i);
            ++game.orders.lost;
            continue;
        }
        // Orders of the first orders phase of a game reach their recipients at once.
        if (firstDay) PlaceMessenger(m, destination);

        // One try an hour: a messenger with no route waits where it is.
        if (HexOf(m) != destination) Ride(game, m, destination);

        // Checked after the ride, so a messenger that reaches the hex this step delivers at once.
        if (HexOf(m) == destination) {
            const Delivery delivery = Deliver(game, i, recipient);
            if (delivery != Delivery::Waiting) {
                ++(delivery == Delivery::Done ? game.orders.delivered : game.orders.lost);
                FreeMessenger(gs, i);
                continue;
            }
        }
        // Checked after the delivery attempt, so a messenger arriving in its last hour still
        // delivers. A corps messenger is lost once its age reaches 121.
        if (m.MsgAge > LifeInHours(recipient.kind)) {
            FreeMessenger(gs, i);
            ++game.orders.lost;
            continue;
        }
        if (m.MsgColumn == 0 || m.MsgRow == 0) PlaceMessenger(m, remembered);
    }
}

TravelTime TravelTimeEstimate(Game& game, int side, HexPos from, HexPos to) {
    const int steps = TerrainRoute(game.routes, game.state, from, to, side);
    // Routes shorter than 25 steps are shown in hours alone. So 24 steps read as 24 hours, and 50
    // steps read as 2 days and 2 hours.
    if (steps < 25) return {0, steps};
    return {steps / 24, steps % 24};
}

std::string TravelTimeText(TravelTime time) {
    std::string text;
    if (time.days > 0) text = std::to_string(time.days) + " days ";
    if (time.days > 0 && time.hours > 0) text += ",";
    // Hours are written when there are some or when there are no days, so {0, 0} gives "0 hours ".
    if (time.hours > 0 || time.days == 0) text += std::to_string(time.hours) + " hours ";
    return text;
}

bool DeliverCityOrder(Game& game, int city, int messenger) {
    // What the order does at the city is the supply rule's.
    return ApplySupplyOrder(game, city, messenger);
}

}  // namespace corvel

// Messengers carrying orders along the roads, from an army or corps headquarters to a corps, a
// division or a city.
#pragma once

#include <string>

#include "engine/core/game.h"

namespace corvel {

// Hours a messenger rides before it is given up for lost, by the kind of its recipient.
inline constexpr int kDivisionMessengerHours = 96;
inline constexpr int kCorpsMessengerHours = 120;

// The first free messenger record in index order, cleared; 0 when all are in use.
int AllocateMessenger(GameState& gs);
// Clears messenger i, which makes it free again.
void FreeMessenger(GameState& gs, int i);

// Whom a messenger is riding to.
enum class RecipientKind : int { None, Division, Corps, City };
struct Recipient {
    RecipientKind kind = RecipientKind::None;
    int index = 0;
};
// The recipient the messenger names (a division before a corps before a city); None when it
// names none or an index outside its array.
Recipient RecipientOf(const Messenger& m);
// Where the recipient stands now; (0, 0) when it is no longer in play.
HexPos RecipientHex(const GameState& gs, const Recipient& recipient);

// The second step of an hour under the "reports only" fog of war rides on without the
// messengers growing an hour older.
enum class MessengerStep : int { NewHour, SameHour };

// One step of travel and delivery for every order messenger: each tries to ride one hex
// towards its recipient, delivers on the recipient's hex, and is lost when too old or when its
// recipient has left the map. Deliveries and losses are counted in `game.orders`.
void StepMessengers(Game& game, MessengerStep step = MessengerStep::NewHour);

// The travel time the send dialog shows: one hour per hex of the messenger's route between the
// two hexes, ignoring the rolls of the ride; 0 hours when there is no route.
struct TravelTime {
    int days = 0;
    int hours = 0;
    friend bool operator==(TravelTime, TravelTime) = default;
};
TravelTime TravelTimeEstimate(Game& game, int side, HexPos from, HexPos to);
// "2 days ,5 hours ", "9 hours ", "1 days ": the estimate as the send dialog writes it.
std::string TravelTimeText(TravelTime time);

// A messenger on the hex of the city it was sent to hands over its order there: the supply rule
// `ApplySupplyOrder` carries it out, provided the city is still held by the messenger's side.
// Returns whether the order was carried out.
bool DeliverCityOrder(Game& game, int city, int messenger);

}  // namespace corvel

// Sending composed orders: a messenger leaves the army headquarters for the corps, the division
// or the city, and the send dialog's texts say what it carries and how long it should ride.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/game.h"

namespace corvel {

// A line of the send dialog's check list: a division of the corps, ticked to be named in the
// order (a detached division named in a corps order rejoins its corps on arrival).
struct OrderListEntry {
    int division = 0;
    bool ticked = false;
    std::string text;  // "St-Hilaire Infantry  "
};
// The corps' divisions in play, all of them (a corps holds at most 12, as many as a messenger
// names), ticked when not detached.
std::vector<OrderListEntry> CorpsOrderList(const GameState& gs, int corps);

// The texts of the send dialog, as it shows the order composed for a corps or a division.
struct OrderDialogTexts {
    std::string commander;    // the corps commander, or the division's name
    std::string rest;         // "Rest the corps"
    std::string destination;  // "To : Ulm", "To : 12,7"
    std::string urgency;      // "Urgency Forced"
    std::string travelTime;   // "Travel time :  9 hours "
    std::string retreat;      // "Retreat point : Ulm", "No retreat point"
    std::string stance;       // "Engage"
    std::string toTheGuns;    // "March to the guns", "Do not march to the guns"
    std::string supply;       // " Independent : Ulm", " Remain with Army LOC"
};
OrderDialogTexts CorpsOrderTexts(Game& game, int corps);
OrderDialogTexts DivisionOrderTexts(Game& game, int division);

// The corps' composed order rides from its army headquarters. `divisions` are the ticked
// divisions of CorpsOrderList, in list order. A shattered corps takes only a retreat city, a
// supply source or rest, so while it is seen to be shattered nothing else may be sent to it.
std::string CanSendCorpsOrders(const Game& game, int corps, std::span<const int> divisions = {});
// Returns the messenger's record. "Additional" adds the objective after those in force.
int SendCorpsOrders(Game& game, int corps, bool additional, std::span<const int> divisions = {});

// The division's composed order rides from its army headquarters; on arrival it detaches the
// division from its corps.
std::string CanSendDivisionOrders(const Game& game, int division);
int SendDivisionOrders(Game& game, int division);

// Orders to a city (`kCityOrderCommCentre`, `kCityOrderHospital`, `kCityOrderBurnDepot`): the
// cities the army may send one to, as its side knows them (under "reports only" from its last
// reports): its towns of size 2 and more for a new operations centre or hospital, its depots for
// burning one.
std::vector<int> CityOrderChoices(const Game& game, int army, int order);
// Whether the army's button for the order may open its choice of city now: no hospital is set up
// while the line of communication is cut.
std::string CanChooseCityOrder(const Game& game, int army, int order);
std::string CanSendCityOrder(const Game& game, int army, int city, int order);
// The messenger leaves the army headquarters for the city; the army panel's choices and the
// computer's supply plan both send their orders this way. Returns it, 0 when none was free.
int SendCityOrder(Game& game, int army, int city, int order);

}  // namespace corvel

// News of cities under the "reports only" fog of war: an event report rides from the forces to
// an army headquarters, where the report reader shows it.
#pragma once

#include "engine/core/game.h"
#include "engine/map/hex_geometry.h"

namespace corvel {

struct EventNews {
    int army = 0;   // the headquarters it rides to
    int corps = 0;  // the reporting corps, 0 none
    int city = 0;
    int owner = 0;  // who holds the city now
    HexPos from;    // where the rider sets out
};

// Takes the first free event report and fills it with the city's news (its stock and this
// capture's requisition), dated today. Returns its index, or 0 when all 40 are under way.
int SendEventReport(Game& game, const EventNews& news);

// For each side, each city it holds while it believes otherwise: unless such news is already
// under way, the side's corps nearest to the city (the later corps on a tie) sends it to each of
// the side's armies.
void ReportChangedOwners(Game& game);

}  // namespace corvel

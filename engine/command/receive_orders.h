// Orders arriving by messenger: the recipient's command check, then the orders take effect.
#pragma once

#include "engine/core/game.h"

namespace corvel {

// The corps reads the orders of messenger m standing on its hex. A failed command check
// delivers nothing and answers false: the messenger waits and tries again the next hour. A
// shattered corps takes only the retreat city, the supply source and the rest day.
bool ReceiveCorpsOrders(Game& game, int corps, int messenger);

// The division reads the orders of messenger m standing on its hex, after its command check.
// Orders from an army headquarters detach the division from its corps.
bool ReceiveDivisionOrders(Game& game, int division, int messenger);

}  // namespace corvel

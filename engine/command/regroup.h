// Reshaping the chain of command at once, without a messenger: detaching a division from its
// corps' control and reattaching it, transferring it to another corps of its army or under the
// army itself, and attaching the army headquarters to a corps it then follows.
#pragma once

#include <string>
#include <vector>

#include "engine/core/game.h"

namespace corvel {

// A detached division acts on its own orders, not on its corps'.
std::string CanDetachDivision(const Game& game, int division);
void DetachDivision(Game& game, int division);
std::string CanReattachDivision(const Game& game, int division);
void ReattachDivision(Game& game, int division);

// Divisions that name the corps now: those in play and the reinforcements still to come.
int DivisionsNamingCorps(const GameState& gs, int corps);
// Whether the corps may take one more division: below 12 both at its last count and now.
bool CorpsHasRoom(const GameState& gs, int corps);

// A line of the transfer list: the army (corps 0) first, then the corps of the division's army
// with room for it, each as its commander's name and, for a corps, " (" its name ")".
struct TransferTarget {
    int corps = 0;
    std::string text;
};
std::vector<TransferTarget> TransferTargets(const Game& game, int division);
// To corps 0 the division comes directly under its army. A corps full at 12 divisions takes no
// more; the division's own corps always takes it back.
std::string CanTransferDivision(const Game& game, int division, int corps);
// The division's share of its corps' men takes the same share of the corps' stress with it (to
// nobody when it goes under the army); the division is no longer detached.
void TransferDivision(Game& game, int division, int corps);

// The corps of the army its headquarters may follow.
std::vector<int> AttachTargets(const GameState& gs, int army);
// Corps 0 ends the attachment.
std::string CanAttachArmyHQ(const Game& game, int army, int corps);
void AttachArmyHQ(Game& game, int army, int corps);

}  // namespace corvel

/*
 * Checks and applies changes to the chain of command that take effect at once: detaching and
 * reattaching a division, moving it to another corps of its army or directly under the army, and
 * attaching the army headquarters to a corps. Each Can... check first passes on any reason from
 * CanOrderDivision or CanOrderArmy, then answers an empty string when allowed or a reason the
 * player reads. The matching action writes its fields without checking again, so the check must
 * come first. Room in a corps is judged both by its stored division count and by a live count that
 * includes reinforcements still to come.
 */
#include "regroup.h"

#include "engine/command/compose_orders.h"
#include "engine/command/order_codes.h"
#include "engine/state/forces.h"

namespace corvel {

namespace {

bool IsCorps(int corps) {
    return corps >= 1 && corps <= kCorpsCount;
}

// A division still to arrive as a reinforcement (not one that has left the game).
bool StillToCome(const Division& d) {
    return !d.DivisionInUse && d.ReinforcementDay != 0 && d.ReinforcementDay != kLeftTheGame;
}

// Strength, stragglers and wounded: the men a division counts for in its corps.
int MenOf(const Division& d) {
    return d.Strength + d.Stragglers + d.Wounded;
}

// The division's share, in hundredths, of the men of the divisions in play under its corps (or
// of the independent divisions, for an independent one).
int ShareOfCorps(const GameState& gs, int division) {
    const Division& d = gs.Division(division);
    int total = 0;
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& other = gs.Division(i);
        // Every division in play with the same corps value counts, detached ones and this division
        // too. For an independent division this sums all the independent divisions in play.
        if (other.DivisionInUse && other.DivisionCorps == d.DivisionCorps) total += MenOf(other);
    }
    // An empty total gives 0 instead of dividing by zero. Example: 3,000 men of 9,000 gives
    // 300,000 / 9,000 = 33, the remainder being dropped.
    return total == 0 ? 0 : MenOf(d) * 100 / total;
}

std::string CorpsLine(const GameState& gs, int corps) {
    const Corps& c = gs.Corps(corps);
    return gs.Leader(c.CorpsLeader).LeaderName.Str() + " (" + c.CorpsName.Str() + ")";
}

}  // namespace

std::string CanDetachDivision(const Game& game, int division) {
    if (std::string why = CanOrderDivision(game, division); !why.empty()) return why;
    const Division& d = game.state.Division(division);
    // An independent division has no corps to be detached from.
    if (!IsCorps(d.DivisionCorps))
        return DivisionLabel(game.state, division) + " serves under no corps";
    if (d.Detached) return DivisionLabel(game.state, division) + " is detached already";
    return {};
}

void DetachDivision(Game& game, int division) {
    game.state.Division(division).Detached = 1;
}

std::string CanReattachDivision(const Game& game, int division) {
    if (std::string why = CanOrderDivision(game, division); !why.empty()) return why;
    // Only the flag is checked; the division's corps is not looked at.
    if (!game.state.Division(division).Detached)
        return DivisionLabel(game.state, division) + " is not detached";
    return {};
}

void ReattachDivision(Game& game, int division) {
    game.state.Division(division).Detached = 0;
}

int DivisionsNamingCorps(const GameState& gs, int corps) {
    int count = 0;
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        // The Detached flag is ignored, so detached divisions still take a place in their corps.
        if (d.DivisionCorps == corps && (d.DivisionInUse || StillToCome(d))) ++count;
    }
    return count;
}

bool CorpsHasRoom(const GameState& gs, int corps) {
    // Both counts must be below the limit. With a stored count of 11 but a reinforcement still due
    // that makes 12 divisions naming the corps, there is no room.
    return gs.Corps(corps).CorpsDivisionCount < kMaxCorpsDivisions &&
           DivisionsNamingCorps(gs, corps) < kMaxCorpsDivisions;
}

std::vector<TransferTarget> TransferTargets(const Game& game, int division) {
    const GameState& gs = game.state;
    const Division& d = gs.Division(division);
    const int army = d.DivisionArmy;
    std::vector<TransferTarget> targets;
    targets.push_back({0, gs.Leader(gs.Army(army).ArmyLeader).LeaderName.Str()});
    for (int k = 1; k <= kCorpsCount; ++k) {
        const Corps& c = gs.Corps(k);
        if (!c.CorpsInUse || c.ArrivalDay != 0 || c.CorpsArmy != army) continue;
        // The division's own corps is listed even when full, so staying put is always offered.
        if (k == d.DivisionCorps || CorpsHasRoom(gs, k)) targets.push_back({k, CorpsLine(gs, k)});
    }
    return targets;
}

std::string CanTransferDivision(const Game& game, int division, int corps) {
    if (std::string why = CanOrderDivision(game, division); !why.empty()) return why;
    // Once the division can be ordered, the army itself always takes it.
    if (corps == 0) return {};
    const GameState& gs = game.state;
    if (!IsCorps(corps))
        return "There is no corps " + std::to_string(corps) + ": corps are numbered 1 to 22";
    const Corps& c = gs.Corps(corps);
    const Division& d = gs.Division(division);
    if (!c.CorpsInUse || c.ArrivalDay != 0) return CorpsLabel(game, corps) + " is not on the map";
    if (c.CorpsArmy != d.DivisionArmy)
        return CorpsLabel(game, corps) + " is not of the army of " + DivisionLabel(gs, division);
    // Returning to its own corps skips the room check, as in TransferTargets.
    if (corps != d.DivisionCorps && !CorpsHasRoom(gs, corps))
        return CorpsLabel(game, corps) + " has 12 divisions already";
    return {};
}

void TransferDivision(Game& game, int division, int corps) {
    GameState& gs = game.state;
    Division& d = gs.Division(division);
    const int from = d.DivisionCorps;
    if (IsCorps(from)) {
        Corps& old = gs.Corps(from);
        // The share is taken before DivisionCorps changes below, while the division still counts
        // among its old corps. Example: stress 40 and a share of 25 moves 10, leaving 30. When the
        // target is corps 0, the 10 leaves the old corps and goes nowhere.
        const int moved = old.Stress * ShareOfCorps(gs, division) / 100;
        old.Stress -= static_cast<std::int16_t>(moved);
        if (IsCorps(corps)) gs.Corps(corps).Stress += static_cast<std::int16_t>(moved);
    }
    d.DivisionCorps = static_cast<std::uint8_t>(corps);
    d.Detached = 0;
}

std::vector<int> AttachTargets(const GameState& gs, int army) {
    std::vector<int> targets;
    for (int k = 1; k <= kCorpsCount; ++k) {
        const Corps& c = gs.Corps(k);
        if (c.CorpsInUse && c.ArrivalDay == 0 && c.CorpsArmy == army) targets.push_back(k);
    }
    return targets;
}

std::string CanAttachArmyHQ(const Game& game, int army, int corps) {
    if (std::string why = CanOrderArmy(game, army); !why.empty()) return why;
    const GameState& gs = game.state;
    // This is checked before corps 0, so even ending an attachment is refused while the army's
    // command is not open.
    if (!ArmyCommandOpen(gs, army))
        return ArmyLabel(gs, army) + " awaits its commander: it follows no corps before 17 April";
    if (corps == 0) return {};
    // A valid target answers at once. Otherwise the reason is found in order: the number is out of
    // range, the corps is not on the map, or it belongs to another army.
    for (const int k : AttachTargets(gs, army))
        if (k == corps) return {};
    if (!IsCorps(corps))
        return "There is no corps " + std::to_string(corps) + ": corps are numbered 1 to 22";
    if (!gs.Corps(corps).CorpsInUse || gs.Corps(corps).ArrivalDay != 0)
        return CorpsLabel(game, corps) + " is not on the map";
    return CorpsLabel(game, corps) + " is not a corps of " + ArmyLabel(gs, army);
}

void AttachArmyHQ(Game& game, int army, int corps) {
    game.state.Army(army).AttachedCorps = static_cast<std::int16_t>(corps);
}

}  // namespace corvel

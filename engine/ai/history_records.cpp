/*
 * Writes what happens in a game into game.history; every function does nothing when there is no
 * buffer. RecordHistoryDay stores each city's owner and nearby-force values under the current day.
 * RecordBattle takes the current battle, files the opposing plan code in the battle table, and
 * stores a hit margin in the outcome matrix under both sides' plan codes.
 */
#include "engine/ai/history_records.h"

#include <cstddef>
#include <cstdint>
#include <limits>

#include "engine/combat/battle_records.h"
#include "engine/state/city_record.h"

namespace corvel {

namespace {

bool IsBattlePlan(int plan) {
    return plan >= 1 && plan <= history::kBattlePlanCodes;
}

// The bonus for a battle won or lost early, by the round it ended in.
int EarlyEndBonus(int round) {
    switch (round) {
        case 1:
            return 50;
        case 2:
            return 40;
        case 3:
            return 30;
        default:
            return 0;
    }
}

}  // namespace

void RecordHistoryDay(Game& game) {
    if (!game.history) return;
    // DaysElapsed 0 is stored as day 1; days past kDays are not recorded.
    const int day = game.state.Header().DaysElapsed + 1;
    if (day > history::kDays) return;
    for (int c = 1; c <= kCityCount; ++c) {
        const City& city = game.state.City(c);
        history::DayRecord& record = game.history->Day(day, c);
        record.DayOwner = static_cast<std::int16_t>(city.Owner);
        record.DayEnemyNear = city.EnemyNear;
        record.DayOwnNear = city.OwnNear;
    }
}

void RecordBattle(Game& game, int computerSide) {
    if (!game.history || !IsSide(computerSide)) return;
    const BattleRecord* found = CurrentBattleRecord(game.state);
    if (found == nullptr) return;
    const BattleRecord& battle = *found;
    const int attacker = battle.Attacker;
    if (!IsSide(attacker) || !IsBattlePlan(battle.Plan[1]) || !IsBattlePlan(battle.Plan[2])) return;
    HistoryBuffer& h = *game.history;

    const int other = OtherSide(computerSide);
    // Fills the first free slot; when all are used, a random slot is overwritten.
    int i = 1;
    while (i <= history::kBattlePlans && h.BattlePlan(i).BattleEntryPlan != 0)
        ++i;
    if (i > history::kBattlePlans) i = game.random.R(history::kBattlePlans) + 1;
    history::BattlePlanEntry& entry = h.BattlePlan(i);
    // For example, if the other side's plan is 2 and the attacker's is 5, the entry is credited to
    // the attacker.
    entry.BattleEntrySide =
        static_cast<std::int16_t>(battle.Plan[other] < battle.Plan[attacker] ? attacker : other);
    entry.BattleEntryPlan = battle.Plan[other];
    // The count stops at the int16 maximum instead of growing further.
    if (h.BattleEntryCount < std::numeric_limits<std::int16_t>::max()) h.BattleEntryCount += 1;

    // The matrix is kept from the computer's side: y is the computer side when one side is human.
    const bool coalitionHuman = game.state.Side(kSideCoalition).HumanPlayed != 0;
    const int x = coalitionHuman ? kSideCoalition : kSideFrance;
    const int y = OtherSide(x);
    // For example, hits of 30 against 20 give 10. If y wins in round 3 and that is the last round,
    // 20 plus 30 is added, giving 60. If x wins instead, the same amounts are subtracted, giving
    // -40.
    int margin = battle.TotalHits[x] - battle.TotalHits[y];
    if (battle.Winner != kUndecided) {
        // A draw counts against the computer side.
        const int sign = battle.Winner == y ? 1 : -1;
        if (battle.RoundCount == battle.CurrentRound) margin += sign * 20;
        margin += sign * EarlyEndBonus(battle.CurrentRound);
    }
    h.Outcome(battle.Plan[x], battle.Plan[y]) = margin;
}

// When both sides are computer-played, the same battle is recorded twice, once for each side.
void RecordBattleForComputerSides(Game& game) {
    for (int side = kSideFrance; side <= kSideCount; ++side)
        if (game.state.Side(side).HumanPlayed == 0) RecordBattle(game, side);
}

}  // namespace corvel

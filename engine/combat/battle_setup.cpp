/*
 * Readies the battle that CurrentBattle names for its rounds. SelectCommanders fills each side's
 * missing commander. PrepareBattle counts the divisions in the hex and drops the battle if a side
 * has none. It lists each side's divisions in Arriving with the hour each reached the hex, sets
 * the start hour and the round count from those hours, and puts the divisions already present into
 * Engaged. The late comers get countdowns. SetBattleConditions sets the ground figures, and
 * MarkEngaged and RefreshEngaged keep BattleSlot and the Engaged lists in step during the rounds.
 */
#include "battle_setup.h"

#include <algorithm>
#include <array>

#include "engine/combat/battle_records.h"
#include "engine/map/hex_geometry.h"

namespace corvel {

namespace {

// The greatest HexDistance at which an army's headquarters gives the battle its commander.
constexpr int kCommandRadius = 2;
constexpr int kTownTerrain = 6;
// Trace hours searched for a division's arrival; a later arrival counts as present from the start.
constexpr int kLastArrivalHour = 10;
constexpr int kNoStartBefore = 23;

void TakeArmyCommander(const GameState& gs, BattleRecord& battle, int side, int army) {
    // The leader number is copied as stored; it is not range-checked.
    const int leader = gs.Army(army).ArmyLeader;
    battle.Commander[side] = static_cast<std::int16_t>(leader);
    battle.CommandRating[side] = gs.Leader(leader).RatingBattle;
}

// The strength a corps has in the hex, plus one so that a corps with none still counts.
int CorpsSizeInHex(const GameState& gs, const BattleRecord& battle, int corps) {
    int size = 1;
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        if (StandsInBattleHex(d, battle) && d.DivisionCorps == corps) size += d.Strength;
    }
    return size;
}

void SelectCommander(const GameState& gs, BattleRecord& battle, int side) {
    battle.CommandRating[side] = 0;
    // Every army of the side within range is taken in turn, so the last one in army order stays.
    // If none is in range, CommandRating stays at the 0 set above.
    for (int a = 1; a <= kArmyCount; ++a) {
        const Army& army = gs.Army(a);
        if (army.ArmyNation == side && HexDistance(army.HqColumn, army.HqRow, battle.BattleColumn,
                                                   battle.BattleRow) <= kCommandRadius)
            TakeArmyCommander(gs, battle, side, a);
    }
    if (battle.Commander[side] == 0) {
        int best = 0;
        int chosen = 0;
        const int listed = std::clamp<int>(battle.CorpsInBattle[side], 0, kBattleCorpsSize);
        for (int k = 1; k <= listed; ++k) {
            const int c = battle.BattleCorps[k][side].Corps;
            if (c < 1 || c > kCorpsCount) continue;
            const Corps& corps = gs.Corps(c);
            if (!corps.CorpsInUse || corps.CorpsSide != side) continue;
            const int size = CorpsSizeInHex(gs, battle, c);
            // The test is strict, so when two corps are the same size, the one listed first keeps
            // the command.
            if (size > best) {
                best = size;
                chosen = c;
            }
        }
        if (chosen != 0) {
            battle.Commander[side] = gs.Corps(chosen).CorpsLeader;
            battle.CommandRating[side] = gs.Corps(chosen).CorpsRatingBattle;
        }
    }
    if (battle.Commander[side] == 0) {
        // As a last resort the side takes an army of its nation wherever its headquarters stands,
        // and the last such army in order stays.
        for (int a = 1; a <= kArmyCount; ++a)
            if (gs.Army(a).ArmyNation == side) TakeArmyCommander(gs, battle, side, a);
    }
}

// The hour of the day's movement at which the division stepped into its present hex; 0 when it
// stood there before the day began (or came after hour 10).
int ArrivalHour(const Division& d) {
    // The search runs from hour 10 down, so the latest step ending in the present hex counts. For
    // example, a division that entered at hour 3, left and came back at hour 7 arrived at 7.
    for (int h = kLastArrivalHour; h >= 1; --h) {
        const TraceEntry& step = d.DivisionTrace[static_cast<std::size_t>(h)];
        // A zero column or row marks an hour with no step.
        if (step.FromColumn == 0 || step.FromRow == 0) continue;
        const HexPos reached = NeighbourOf(step.FromColumn, step.FromRow, step.Direction);
        if (reached == HexPos{d.DivisionColumn, d.DivisionRow}) return h;
    }
    return 0;
}

// The first hour by which more than half of the side's divisions were in the hex.
int SideStartStep(const std::array<int, kBattleListSize + 1>& arrival, int listed, int divisions) {
    // For example, with five divisions arriving at hours 0, 0, 4, 4 and 9: at hour 1 two are
    // present and 4 is not above 5; at hour 4 four are present and 8 is above 5, so the side
    // starts at 4.
    for (int t = 1; t <= 22; ++t) {
        int present = 0;
        for (int k = 1; k <= listed; ++k)
            if (arrival[static_cast<std::size_t>(k)] <= t) ++present;
        // divisions is the full count, which can exceed the number listed when the list is full.
        // In that case a majority may not be reached and the result is kNoStartBefore.
        if (2 * present > divisions) return t;
    }
    return kNoStartBefore;
}

void ClearEntries(OneBased<PerSide<BattleEntry>, kBattleListSize>& list, int side) {
    for (int j = 1; j <= kBattleListSize; ++j)
        list[static_cast<std::size_t>(j)][static_cast<std::size_t>(side)] = BattleEntry{};
}

}  // namespace

// For example, a start at hour 8 gives 4 rounds, hour 15 gives 3, hour 18 gives 2, and
// kNoStartBefore (23) gives 1.
int RoundsFromStartStep(int startStep) {
    if (startStep < 11) return 4;
    if (startStep <= 15) return 3;
    if (startStep <= 20) return 2;
    return 1;
}

void SelectCommanders(Game& game) {
    BattleRecord* battle = CurrentBattleRecord(game.state);
    if (battle == nullptr) return;
    for (int side = 1; side <= kSideCount; ++side)
        if (battle->Commander[side] == 0) SelectCommander(game.state, *battle, side);
}

void PrepareBattle(Game& game) {
    GameState& gs = game.state;
    BattleRecord* found = CurrentBattleRecord(gs);
    if (found == nullptr) return;
    BattleRecord& battle = *found;

    battle.Winner = kUndecided;
    for (int side = 1; side <= kSideCount; ++side) {
        battle.DivisionsInBattle[side] = 0;
        battle.TotalHits[side] = 0;
        ClearEntries(battle.Engaged, side);
        for (int k = 1; k <= kBattleCorpsSize; ++k)
            battle.BattleCorps[k][side].Flank = 0;
        battle.CommanderCopy[side] = battle.Commander[side];
        // The commander and rating as they stand now are copied beside the fields that play may
        // change.
        battle.RatingCopy[side] = gs.Leader(battle.Commander[side]).RatingBattle;
    }
    battle.Reserved2840[0] = 0;
    battle.Reserved2840[1] = 0;

    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        if (StandsInBattleHex(d, battle) && IsSide(d.DivisionSide))
            battle.DivisionsInBattle[d.DivisionSide] += 1;
    }
    // Without a division on each side, the battle becomes kNoAction and its hex is cleared. The
    // listing, start hour and rounds below are then never set.
    if (battle.DivisionsInBattle[1] == 0 || battle.DivisionsInBattle[2] == 0) {
        battle.BattleKind = kNoAction;
        battle.BattleColumn = 0;
        battle.BattleRow = 0;
        return;
    }

    // Who is there from the start, and when each arrived.
    std::array<std::array<int, kBattleListSize + 1>, kSideCount + 1> arrival{};
    std::array<int, kSideCount + 1> listed{};
    for (int side = 1; side <= kSideCount; ++side) {
        ClearEntries(battle.Arriving, side);
        // At most kBattleListSize divisions a side are listed. A division beyond that is not
        // marked InBattle and is never engaged.
        for (int i = 1; i <= kDivisionCount && listed[side] < kBattleListSize; ++i) {
            Division& d = gs.Division(i);
            if (!StandsInBattleHex(d, battle, side)) continue;
            const int k = ++listed[static_cast<std::size_t>(side)];
            BattleEntry& entry = battle.Arriving[static_cast<std::size_t>(k)][side];
            entry.Division = static_cast<std::int16_t>(i);
            entry.StartStrength = d.Strength;
            entry.StartMorale = d.Morale;
            // Every listed division is in the battle, but none fights until MarkEngaged sets its
            // slot.
            d.InBattle = 1;
            d.BattleSlot = kSlotNotFighting;
            arrival[side][static_cast<std::size_t>(k)] = ArrivalHour(d);
        }
    }

    int startStep = 0;
    for (int side = 1; side <= kSideCount; ++side)
        startStep = std::max(
            startStep, SideStartStep(arrival[side], listed[side], battle.DivisionsInBattle[side]));
    battle.StartStep = static_cast<std::int16_t>(startStep);
    battle.RoundCount = static_cast<std::int16_t>(RoundsFromStartStep(startStep));

    // The displays recount the divisions before plans are chosen.
    for (int side = 1; side <= kSideCount; ++side)
        battle.DivisionsInBattle[side] = 0;

    // Late comers count down to their arrival; the others fight from the first round.
    for (int side = 1; side <= kSideCount; ++side) {
        int engaged = 0;
        for (int k = 1; k <= kBattleListSize; ++k) {
            BattleEntry& entry = battle.Arriving[static_cast<std::size_t>(k)][side];
            const int hour = arrival[side][static_cast<std::size_t>(k)];
            // A late comer waits one round per six hours late, plus one. For example, with a start
            // at hour 10, arrival at hour 16 gives 6/6+1 = 2 and arrival at hour 11 gives 1.
            if (hour > startStep) {
                entry.Countdown = static_cast<std::int16_t>((hour - startStep) / 6 + 1);
            } else {
                entry.Countdown = 0;
                // Unused Arriving slots have hour 0 and are copied here too. They sit after the
                // listed divisions as Division 0 entries, which Arrivals treats as empty slots.
                battle.Engaged[static_cast<std::size_t>(++engaged)][side] = entry;
            }
        }
    }
}

void SetBattleConditions(Game& game) {
    GameState& gs = game.state;
    BattleRecord* found = CurrentBattleRecord(gs);
    if (found == nullptr) return;
    BattleRecord& battle = *found;

    // Set rather than added to, so that showing a battle twice (once to each player of a
    // two-player game) does not double the town's defence.
    battle.TownDefence = 0;
    // Only town terrain gets a defence, taken as stored from the first city in use that stands in
    // the battle's hex.
    if (battle.BattleTerrain == kTownTerrain) {
        for (int c = 1; c <= kCityCount; ++c) {
            const City& city = gs.City(c);
            if (city.InUse && city.Column == battle.BattleColumn && city.Row == battle.BattleRow) {
                battle.TownDefence = city.Reserved53;
                break;
            }
        }
    }

    std::array<int, kSideCount + 1> blocked{};
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        if (StandsInBattleHex(d, battle) && IsSide(d.DivisionSide) && d.DivisionBlocked)
            ++blocked[d.DivisionSide];
    }
    // A tie, including no blocked divisions at all, leaves 0.
    battle.BlockedMajority = 0;
    if (blocked[1] > blocked[2]) battle.BlockedMajority = kSideFrance;
    if (blocked[2] > blocked[1]) battle.BlockedMajority = kSideCoalition;

    battle.CavalrySuperiorSide = 0;
    battle.CavalrySuperiority = 0;
    for (int side = 1; side <= kSideCount; ++side) {
        const int own = battle.SideCavalry[side];
        const int enemy = battle.SideCavalry[OtherSide(side)];
        // Only a side with strictly more cavalry than the other can be superior, so at most one
        // side is ever set.
        if (enemy >= own) continue;
        int degree = 0;
        if (own >= 2 * enemy) degree = 2;
        if (own >= 3 * enemy) degree = 3;
        // Later tests overwrite earlier ones. For example, 7 against 2 reaches 3 because 7 is less
        // than 8. Against 3 with 2, the ratio is less than double, so the degree stays 0.
        if (own >= 4 * enemy) degree = 4;
        // Superiority over no cavalry at all is the least degree, not the greatest.
        if (enemy == 0) degree = 2;
        if (degree == 0) continue;
        battle.CavalrySuperiorSide = static_cast<std::int16_t>(side);
        battle.CavalrySuperiority = static_cast<std::int16_t>(degree);
    }
}

void MarkEngaged(Game& game) {
    GameState& gs = game.state;
    const BattleRecord* battle = CurrentBattleRecord(gs);
    if (battle == nullptr) return;
    for (int side = 1; side <= kSideCount; ++side) {
        for (int k = 1; k <= kBattleListSize; ++k) {
            const BattleEntry& entry = battle->Arriving[static_cast<std::size_t>(k)][side];
            const int d = entry.Division;
            // Arrivals counts entries down to 0 in Arriving itself, so a later call also marks the
            // divisions that have arrived since.
            if (d >= 1 && d <= kDivisionCount && entry.Countdown == 0)
                gs.Division(d).BattleSlot = kSlotFighting;
        }
    }
}

void RefreshEngaged(Game& game) {
    GameState& gs = game.state;
    BattleRecord* found = CurrentBattleRecord(gs);
    if (found == nullptr) return;
    BattleRecord& battle = *found;
    for (int side = 1; side <= kSideCount; ++side) {
        // The list is rebuilt from scratch on each call, in division order and not in the old
        // list's order.
        ClearEntries(battle.Engaged, side);
        int engaged = 0;
        for (int i = 1; i <= kDivisionCount && engaged < kBattleListSize; ++i) {
            Division& d = gs.Division(i);
            // Routed divisions carry kSlotNotFighting and are left out here.
            if (!StandsInBattleHex(d, battle, side) || d.BattleSlot != kSlotFighting) continue;
            d.InBattle = 1;
            BattleEntry entry{};
            for (int k = 1; k <= kBattleListSize; ++k) {
                const BattleEntry& listed = battle.Arriving[static_cast<std::size_t>(k)][side];
                if (listed.Division == i) {
                    // The Arriving entry is copied so its start strength and morale are kept. A
                    // division not found there gets an empty entry with only its number set.
                    entry = listed;
                    break;
                }
            }
            entry.Division = static_cast<std::int16_t>(i);
            entry.Countdown = 0;
            battle.Engaged[static_cast<std::size_t>(++engaged)][side] = entry;
        }
    }
}

}  // namespace corvel

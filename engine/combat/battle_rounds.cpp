/*
 * Plays the rounds of the battle that CurrentBattle names. In each round, FireRound lets every
 * engaged division fire and spreads the hits. EndRound then applies the losses, removes destroyed
 * or routed divisions, brings in late arrivals, rebuilds the Engaged lists, tests for an end and
 * moves CurrentRound on. EndBattle rewards or penalises corps and divisions by the result, takes
 * everyone in the hex out of the fight and runs the aftermath. ResolveBattle chains these steps
 * with no display and discards their lines.
 */
#include "battle_rounds.h"

#include <algorithm>

#include "engine/ai/history_records.h"
#include "engine/combat/battle_fire.h"
#include "engine/combat/battle_losses.h"
#include "engine/combat/battle_plans.h"
#include "engine/combat/battle_records.h"
#include "engine/combat/battle_setup.h"
#include "engine/combat/retreat.h"
#include "engine/state/forces.h"

namespace corvel {

namespace {

// The stance given to the loser's corps and divisions in EndBattle.
constexpr int kFallbackStance = 1;
constexpr int kDivisionsForMoraleGain = 5;  // a winner needs more divisions than this

bool ValidDivision(int d) {
    return d >= 1 && d <= kDivisionCount;
}

// Where a line of the rout check or the arrivals goes: the log of a two-player game, else the
// screen outside fog level 3.
void RouteLine(GameState& gs, BattleRecord& battle, std::vector<std::string>& screen,
               std::string line) {
    // In a one-player game at fog level 3, the line goes to neither the log nor the screen.
    if (gs.Header().TwoPlayer)
        AddLogLine(battle, line);
    else if (gs.Header().FogLevel != kFogReportsOnly)
        screen.push_back(std::move(line));
}

// The corps of a BattleCorps entry when it is in use and of the side; 0 otherwise.
int ListedCorps(const GameState& gs, const BattleRecord& battle, int k, int side) {
    // The caller keeps k within 1..kBattleCorpsSize; only the corps number read here is checked.
    const int c = battle.BattleCorps[k][side].Corps;
    if (c < 1 || c > kCorpsCount) return 0;
    const Corps& corps = gs.Corps(c);
    return corps.CorpsInUse && corps.CorpsSide == side ? c : 0;
}

}  // namespace

// Each result is a string literal, so the returned view stays valid after the call.
std::string_view BattleResultText(int winner) {
    switch (winner) {
        case kSideFrance:
            return "Battle ends in a French victory";
        case kSideCoalition:
            return "Battle ends in a Coalition victory";
        case kDraw:
            return "Battle ends in a draw";
        default:
            // kUndecided, or any other value, gives an empty view.
            return "";
    }
}

std::vector<std::string> FireRound(Game& game) {
    std::vector<std::string> lines;
    GameState& gs = game.state;
    const BattleRecord* battle = CurrentBattleRecord(gs);
    if (battle == nullptr) return lines;
    for (int side = 1; side <= kSideCount; ++side) {
        for (int j = 1; j <= kBattleListSize; ++j) {
            const int d = battle->Engaged[j][side].Division;
            if (!ValidDivision(d)) continue;
            const Division& division = gs.Division(d);
            // A division with no strength or no morale is skipped but stays in the list.
            if (!division.DivisionInUse || division.Strength <= 0 || division.Morale == 0) continue;
            const FireResult fire = FireDivision(game, d, side);
            lines.push_back(FireLine(gs, d, fire));
        }
        // Each side's overflow is settled right after its own divisions fire, before the other
        // side fires.
        OverflowHits(game, side);
    }
    // Hits are spread once, after both sides have fired.
    DistributeHits(game);
    return lines;
}

std::vector<std::string> RoutCheck(Game& game) {
    std::vector<std::string> lines;
    GameState& gs = game.state;
    BattleRecord* battle = CurrentBattleRecord(gs);
    if (battle == nullptr) return lines;
    for (int i = 1; i <= kDivisionCount; ++i) {
        Division& d = gs.Division(i);
        // The true position: the shown one is stale for the computer's side and under fog 3.
        if (!StandsInBattleHex(d, *battle) || !d.InBattle) continue;
        const std::string name = d.DivisionName.Str();
        // Destruction is tested first. A division with no strength, wounded or stragglers counts
        // as destroyed even when its morale is also 0.
        if (d.Strength == 0 && d.Wounded == 0 && d.Stragglers == 0) {
            d.InBattle = 0;
            if (IsSide(d.DivisionSide)) battle->UnitsLost[d.DivisionSide] += 1;
            // The text is cut so that a long name shortens the message instead of lengthening it.
            RouteLine(gs, *battle, lines, Cut(name + " has been destroyed", 34));
        } else if (d.Morale == 0) {
            d.InBattle = 0;
            if (IsSide(d.DivisionSide)) battle->UnitsLost[d.DivisionSide] += 1;
            // Only a routed division stops fighting. RefreshEngaged lists only divisions with
            // kSlotFighting, so a routed one leaves the next Engaged list.
            d.BattleSlot = kSlotNotFighting;
            RouteLine(gs, *battle, lines, Cut(name + " has been routed off the field", 45));
        }
    }
    return lines;
}

std::vector<std::string> Arrivals(Game& game) {
    std::vector<std::string> lines;
    GameState& gs = game.state;
    BattleRecord* battle = CurrentBattleRecord(gs);
    if (battle == nullptr) return lines;
    for (int side = 1; side <= kSideCount; ++side) {
        for (int k = 1; k <= kBattleListSize; ++k) {
            BattleEntry& entry = battle->Arriving[k][side];
            // A countdown of 0 means the division is present from the start or has already
            // arrived. A division with countdown 2 joins on the second call.
            if (entry.Countdown <= 0) continue;
            entry.Countdown -= 1;
            if (entry.Countdown != 0) continue;
            const int d = entry.Division;
            // A division that has left the field meanwhile does not come back into it.
            if (!ValidDivision(d) || !StandsInBattleHex(gs.Division(d), *battle, side)) continue;
            // The entry goes into the first empty Engaged slot. Even when every slot is full, the
            // division is still marked as fighting, so RefreshEngaged can list it.
            for (int j = 1; j <= kBattleListSize; ++j) {
                BattleEntry& slot = battle->Engaged[j][side];
                if (slot.Division != 0) continue;
                slot = entry;
                break;
            }
            gs.Division(d).BattleSlot = kSlotFighting;
            RouteLine(gs, *battle, lines,
                      Cut(gs.Division(d).DivisionName.Str() + " has arrived", 27));
        }
    }
    return lines;
}

bool EndTest(Game& game) {
    GameState& gs = game.state;
    BattleRecord* found = CurrentBattleRecord(gs);
    if (found == nullptr) return true;
    BattleRecord& battle = *found;
    int fighting[kSideCount + 1] = {};
    for (int side = 1; side <= kSideCount; ++side) {
        for (int j = 1; j <= kBattleListSize; ++j) {
            const int d = battle.Engaged[j][side].Division;
            if (!ValidDivision(d)) continue;
            const Division& division = gs.Division(d);
            // Artillery does not count, so a side left with only guns has no fighting divisions.
            if (division.DivisionInUse && division.Strength > 0 && division.Morale > 0 &&
                division.UnitType != kArtillery)
                ++fighting[side];
        }
    }
    int winner = kUndecided;
    // Later tests overwrite earlier ones, so when both sides are empty the result is a draw.
    if (fighting[1] == 0) winner = kSideCoalition;
    if (fighting[2] == 0) winner = kSideFrance;
    if (fighting[1] == 0 && fighting[2] == 0) winner = kDraw;
    if (winner == kUndecided) {
        // A side that feints or withdraws leaves the field after the first round.
        const auto leaves = [&](int side) {
            return battle.Plan[side] == kPlanFeint || battle.Plan[side] == kPlanWithdraw;
        };
        // The same overwriting applies here: if both sides leave the field, the result is a draw.
        if (leaves(1)) winner = kSideCoalition;
        if (leaves(2)) winner = kSideFrance;
        if (leaves(1) && leaves(2)) winner = kDraw;
    }
    // A battle still undecided when CurrentRound reaches RoundCount ends in a draw.
    if (winner == kUndecided && battle.CurrentRound >= battle.RoundCount) winner = kDraw;
    // Winner is written on every call and holds kUndecided while the battle goes on.
    battle.Winner = static_cast<std::int16_t>(winner);
    return winner != kUndecided;
}

std::vector<std::string> EndRound(Game& game) {
    ApplyLosses(game);
    std::vector<std::string> lines = RoutCheck(game);
    for (std::string& line : Arrivals(game))
        lines.push_back(std::move(line));
    // The lists are rebuilt before EndTest, so the test counts the divisions left after routs and
    // arrivals.
    RefreshEngaged(game);
    const bool over = EndTest(game);
    BattleRecord* battle = CurrentBattleRecord(game.state);
    if (battle != nullptr)
        battle->CurrentRound =
            static_cast<std::int16_t>(over ? battle->RoundCount + 1 : battle->CurrentRound + 1);
    return lines;
}

void EndBattle(Game& game) {
    GameState& gs = game.state;
    BattleRecord* found = CurrentBattleRecord(gs);
    if (found == nullptr) return;
    BattleRecord& battle = *found;
    // A draw skips every reward and penalty and only ends the fighting.
    if (battle.Winner != kDraw) {
        for (int side = 1; side <= kSideCount; ++side) {
            const bool won = battle.Winner == side;
            // Clamping keeps a damaged CorpsInBattle from reading past the corps list.
            const int listed = std::clamp<int>(battle.CorpsInBattle[side], 0, kBattleCorpsSize);
            for (int k = 1; k <= listed; ++k) {
                // Only corps in use: an entry for the independent divisions names corps 0.
                const int c = ListedCorps(gs, battle, k, side);
                if (c == 0) continue;
                Corps& corps = gs.Corps(c);
                if (won)
                    corps.Stress = static_cast<std::int16_t>(corps.Stress * 3 / 4);
                else
                    corps.CorpsStance = kFallbackStance;
            }
            for (int i = 1; i <= kDivisionCount; ++i) {
                Division& d = gs.Division(i);
                // A division whose Stance is 0 neither falls back nor recovers.
                if (!StandsInBattleHex(d, battle, side) || d.Stance == 0) continue;
                if (!won) {
                    d.Stance = kFallbackStance;
                    d.BattleWork += 1;
                    continue;
                }
                // Morale rises by one only for a winning side with more than five divisions, after
                // a roll above 3, and only from below 9. The test for below 12 is always met when
                // morale is below 9, so morale never passes 9 this way.
                if (battle.DivisionsInBattle[side] > kDivisionsForMoraleGain && d.Morale < 12 &&
                    game.random.R(6) + 1 > 3 && d.Morale < 9)
                    d.Morale = static_cast<U8>(d.Morale + 1);
                // Fatigue falls by one but never below 1.
                if (d.Fatigue > 1) d.Fatigue -= 1;
            }
        }
    }
    // Nobody fights once the battle is over, those who retreat from the field included.
    for (int i = 1; i <= kDivisionCount; ++i) {
        Division& d = gs.Division(i);
        // This applies to both sides, and to a draw as well.
        if (StandsInBattleHex(d, battle)) d.BattleSlot = kSlotNotFighting;
    }
    // The aftermath runs after every division in the hex has stopped fighting.
    BattleAftermath(game);
}

void ResolveBattle(Game& game) {
    BattleRecord* battle = CurrentBattleRecord(game.state);
    if (battle == nullptr) return;
    battle->Winner = kUndecided;
    // The attacker is recorded as it stands before the plans are compared.
    battle->AttackerAtStart = battle->Attacker;
    battle->LogCount = 0;
    CompareAuto(game);
    // The clamp keeps a damaged RoundCount from running more than kBattleRounds rounds.
    const int lastRound = std::min<int>(battle->RoundCount, kBattleRounds);
    // CurrentRound is not set here, so the caller must leave it at the first round. A value below
    // 1 runs no rounds and goes straight to EndBattle.
    while (battle->CurrentRound >= 1 && battle->CurrentRound <= lastRound) {
        FireRound(game);
        EndRound(game);
    }
    EndBattle(game);
    RecordBattleForComputerSides(game);
}

}  // namespace corvel

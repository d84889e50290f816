/*
 * Manages battles sent to a table of model soldiers, from the save that waits for them to the
 * resumed game. A battle is owed a result while it was sent off-game and its Winner is still
 * kUndecided. Choosing a winner therefore removes it from every later owed list.
 * MarkOffGameResultsPending flags the header and stores the first owed battle before saving. On
 * reload, BeginMiniaturesRecovery picks the viewing side and orders the owed battles with the
 * stored one first. The players then enter results through CanX/X pairs, where each X re-runs its
 * check and silently does nothing when that check gives a reason. FinishMiniaturesRecovery ends
 * the phase.
 */
#include "off_game_results.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/admin/reports.h"
#include "engine/combat/battle_records.h"
#include "engine/turn/turn_cycle.h"

namespace corvel {

namespace {

// The position of each word is its choice number, and MoraleChoiceNamed depends on that order.
constexpr std::array<std::string_view, kMoraleChoices> kMoraleChoiceWords = {
    "Shattered", "Wavering", "Brittle", "Steady", "Confident"};
// A choice maps to morale choice × 3, and morale maps back by rounding up in steps of 3.
constexpr int kMoraleStep = 3;
// A division entered as shattered owes two retreat steps, as one broken in a battle round does.
constexpr int kShatteredRetreatSteps = 2;
// Rolls of two dice from this one up kill the point lost.
constexpr int kKilledFrom = 9;

// Whether the division is listed for either side of the battle.
bool Listed(const GameState& gs, int battle, int division) {
    // Builds each side's list through ListedDivisions, which drops empty and out-of-range slots.
    for (int side = 1; side <= kSideCount; ++side) {
        const std::vector<int> listed = ListedDivisions(gs, battle, side);
        if (std::find(listed.begin(), listed.end(), division) != listed.end()) return true;
    }
    return false;
}

std::string BattleName(int battle) {
    return "battle " + std::to_string(battle);
}

// A straggler may add to the stress of the division's corps: two dice (each 0..5) plus one above
// the corps' admin rating and the division's quality.
void StragglerStress(Game& game, const Division& d) {
    const int c = d.DivisionCorps;
    if (c < 1 || c > kCorpsCount) return;
    Corps& corps = game.state.Corps(c);
    // Stress is raised only while it is below StressLimit - 1. A straggler can therefore lift it
    // to one short of the limit at most, never to the level at which CorpsBreakCheck breaks the
    // corps.
    if (!corps.CorpsInUse || corps.Stress >= corps.StressLimit - 1) return;
    // The roll runs 1..11. With admin rating 3 and quality 4, only rolls of 8 or more add stress.
    const int roll = game.random.R(6) + game.random.R(6) + 1;
    if (roll > corps.CorpsRatingAdmin + d.Quality) corps.Stress += 1;
}

}  // namespace

bool OwedOffGameResult(const GameState& gs, int battle) {
    return SentOffGame(gs, battle) && gs.Battle(battle).Winner == kUndecided;
}

std::vector<int> BattlesOwedResults(const GameState& gs) {
    std::vector<int> battles;
    for (int b = 1; b <= kBattleCount; ++b)
        if (OwedOffGameResult(gs, b)) battles.push_back(b);
    return battles;
}

int MarkOffGameResultsPending(Game& game) {
    const std::vector<int> owed = BattlesOwedResults(game.state);
    // With nothing owed, the header is left untouched and 0 is returned.
    if (owed.empty()) return 0;
    Header& h = game.state.Header();
    h.OffGameResultsPending = 1;
    // The front is the lowest-numbered owed battle, since BattlesOwedResults scans in index order.
    h.CurrentBattle = static_cast<std::uint16_t>(owed.front());
    return owed.front();
}

std::string_view MoraleChoiceWord(int choice) {
    return choice >= 0 && choice < kMoraleChoices
               ? kMoraleChoiceWords[static_cast<std::size_t>(choice)]
               : std::string_view{};
}

int MoraleChoiceOf(int morale) {
    // Rounds up in steps of 3 and caps at the last choice. Morale 1..3 gives 1, 7 gives 3, and
    // both 12 and 14 give 4.
    if (morale <= 0) return 0;
    return std::min((morale + kMoraleStep - 1) / kMoraleStep, kMoraleChoices - 1);
}

int MoraleOfChoice(int choice) {
    // The choice is clamped first, so out-of-range choices give 0 or 12.
    return std::clamp(choice, 0, kMoraleChoices - 1) * kMoraleStep;
}

int MoraleChoiceNamed(std::string_view word) {
    for (int choice = 0; choice < kMoraleChoices; ++choice) {
        const std::string_view known = kMoraleChoiceWords[static_cast<std::size_t>(choice)];
        // Comparing lengths first keeps std::equal within the word; the letters are compared
        // case-insensitively with tolower.
        if (known.size() == word.size() &&
            std::equal(known.begin(), known.end(), word.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            }))
            return choice;
    }
    return -1;
}

std::string CanEnterOffGameResults(const GameState& gs, int battle) {
    // The pending flag is checked before the battle number, so outside the results phase every
    // battle gets the same answer.
    if (!gs.Header().OffGameResultsPending)
        return "The game is not waiting for the results of battles fought at the table.";
    if (battle < 1 || battle > kBattleCount)
        return "There is no battle " + std::to_string(battle) + ".";
    if (!SentOffGame(gs, battle))
        return "Battle " + std::to_string(battle) + " was not sent to the table.";
    return {};
}

std::string CanChooseOffGameWinner(const GameState& gs, int battle, int winner) {
    if (std::string why = CanEnterOffGameResults(gs, battle); !why.empty()) return why;
    if (winner != kSideFrance && winner != kSideCoalition && winner != kDraw)
        return "A battle ends in a French victory, a Coalition victory or no clear decision.";
    return {};
}

void ChooseOffGameWinner(Game& game, int battle, int winner) {
    // An invalid choice is ignored without a message; the reason is available only from
    // CanChooseOffGameWinner.
    if (!CanChooseOffGameWinner(game.state, battle, winner).empty()) return;
    game.state.Battle(battle).Winner = static_cast<std::int16_t>(winner);
}

std::vector<int> ListedDivisions(const GameState& gs, int battle, int side) {
    std::vector<int> divisions;
    if (battle < 1 || battle > kBattleCount || !IsSide(side)) return divisions;
    const BattleRecord& b = gs.Battle(battle);
    for (int k = 1; k <= kBattleListSize; ++k) {
        const int d =
            b.Arriving[static_cast<std::size_t>(k)][static_cast<std::size_t>(side)].Division;
        if (d >= 1 && d <= kDivisionCount) divisions.push_back(d);
    }
    return divisions;
}

std::string CanEnterDivisionResult(const GameState& gs, int battle, const DivisionResult& entry) {
    if (std::string why = CanEnterOffGameResults(gs, battle); !why.empty()) return why;
    if (!Listed(gs, battle, entry.division))
        return "Division " + std::to_string(entry.division) + " did not fight in " +
               BattleName(battle) + ".";
    const Division& d = gs.Division(entry.division);
    const std::string name = d.DivisionName.Str();
    // Strength can only stay the same or fall: anything above the present strength is rejected.
    if (entry.strength && (*entry.strength < 0 || *entry.strength > d.Strength))
        return name + " has a strength of " + std::to_string(d.Strength.Get()) +
               ": what is left after the battle is 0 to " + std::to_string(d.Strength.Get()) +
               ", not " + std::to_string(*entry.strength) + ".";
    if (entry.fatigue && (*entry.fatigue < 0 || *entry.fatigue > kMaxEnteredFatigue))
        return "Fatigue is entered from 0 to " + std::to_string(kMaxEnteredFatigue) + ", not " +
               std::to_string(*entry.fatigue) + ".";
    if (entry.morale && (*entry.morale < 0 || *entry.morale >= kMoraleChoices))
        return "Morale is one of Shattered, Wavering, Brittle, Steady and Confident.";
    return {};
}

void EnterDivisionResult(Game& game, int battle, const DivisionResult& entry) {
    if (!CanEnterDivisionResult(game.state, battle, entry).empty()) return;
    Division& d = game.state.Division(entry.division);

    // Morale: the choice proposed for the division keeps its morale; another one sets it.
    if (entry.morale && *entry.morale != MoraleChoiceOf(d.Morale)) {
        d.Morale = static_cast<std::uint8_t>(MoraleOfChoice(*entry.morale));
        if (*entry.morale == 0) d.BattleWork += kShatteredRetreatSteps;
    }

    // Losses, point by point: killed on 9 or more, else straggling when the roll beats the
    // division's quality + 1, else wounded.
    const int left = entry.strength.value_or(d.Strength);
    d.BattleLosses = static_cast<std::int16_t>(d.Strength - left);
    // The count of points is fixed in BattleLosses before the loop lowers Strength point by point.
    for (int point = 0; point < d.BattleLosses; ++point) {
        // The roll runs 2..12, and rolls of 9 or more kill the point. With quality 4, rolls 6..8
        // make stragglers and rolls 2..5 make wounded.
        const int roll = game.random.R(6) + game.random.R(6) + 2;
        d.Strength -= 1;
        if (roll >= kKilledFrom) continue;
        if (d.Quality + 1 < roll) {
            d.Stragglers += 1;
            StragglerStress(game, d);
        } else {
            d.Wounded += 1;
        }
    }

    // Fatigue: the value proposed (the division's own, at most 12) keeps it.
    const int proposed = std::min<int>(d.Fatigue, kMaxEnteredFatigue);
    if (entry.fatigue && *entry.fatigue != proposed)
        d.Fatigue = static_cast<std::int16_t>(*entry.fatigue);
}

std::vector<int> BeginMiniaturesRecovery(Game& game) {
    GameState& gs = game.state;
    if (gs.Header().TwoPlayer) {
        // Both players enter the results together: nobody's forces are shown meanwhile.
        game.viewingSide = 0;
    } else {
        // A solitaire game is shown to its first human side. With no human side, viewingSide is
        // left as it was.
        if (gs.Side(kSideFrance).HumanPlayed)
            game.viewingSide = kSideFrance;
        else if (gs.Side(kSideCoalition).HumanPlayed)
            game.viewingSide = kSideCoalition;
    }
    game.ui().Redraw();
    // The battle described when the game was saved comes first, then the others in order.
    std::vector<int> battles = BattlesOwedResults(gs);
    const int described = gs.Header().CurrentBattle;
    const auto first = std::find(battles.begin(), battles.end(), described);
    // Moves only the described battle to the front, so the rest keep their order. For example, [2,
    // 5, 9] with battle 5 described becomes [5, 2, 9].
    if (first != battles.end()) std::rotate(battles.begin(), first, first + 1);
    return battles;
}

HalfTurnStep FinishMiniaturesRecovery(Game& game) {
    GameState& gs = game.state;
    Header& h = gs.Header();
    // CurrentBattle is cleared on both paths before the two-player branch returns.
    h.CurrentBattle = 0;
    // The two-player path returns here, before the pending flag below is cleared.
    if (h.TwoPlayer) return OffGameResultsEntered(game);

    game.ui().SetPhaseCaption("Combat Phase");
    game.mode = InteractionMode::Combat;
    h.OffGameResultsPending = 0;
    // Games played by email skip replaying each hour's notices.
    if (!h.ByEmail)
        for (int hour = 1; hour <= kHoursPerDay; ++hour)
            ShowNoticesOfHour(game, hour);
    // The day goes on from where its battle phase stopped for the table, after the last hour.
    game.hour = kHoursPerDay + 1;
    FinishTurn(game);
    // GameOver is read after FinishTurn, which may have ended the scenario.
    return h.GameOver ? HalfTurnStep::GameEnded : HalfTurnStep::Orders;
}

}  // namespace corvel

// The results of battles fought at the table with model soldiers: which battles are owed one,
// the save that waits for them, the players' entry of the outcome (the winner, and for each
// division what is left of its strength, its fatigue and its morale), and the start-up that takes
// the game on once they are entered. Each action is a CanX that says why not in words and an X
// that does it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game.h"
#include "engine/shell/exchange_states.h"

namespace corvel {

// A pitched battle in use that either side sent to the table and whose result has not been
// entered yet (Winner 0).
bool OwedOffGameResult(const GameState& gs, int battle);
// Those battles, in index order.
std::vector<int> BattlesOwedResults(const GameState& gs);

// Before the game is saved for the table: OffGameResultsPending is set and CurrentBattle names
// the first battle owed a result (the one described first). Returns that battle; 0, and nothing
// changed, when no battle is owed one.
int MarkOffGameResultsPending(Game& game);

// The result form's morale list: 0 "Shattered", 1 "Wavering", 2 "Brittle", 3 "Steady",
// 4 "Confident".
inline constexpr int kMoraleChoices = 5;
std::string_view MoraleChoiceWord(int choice);
// The choice proposed for a division's morale: the word the description gave it (0 Shattered,
// 1..3 Wavering, 4..6 Brittle, 7..9 Steady, 10 and above Confident).
int MoraleChoiceOf(int morale);
// The morale a changed choice stands for: 0, 3, 6, 9, 12.
int MoraleOfChoice(int choice);
// "shattered" .. "confident" (any case) as a choice; -1 for another word.
int MoraleChoiceNamed(std::string_view word);

// The highest fatigue the result form takes.
inline constexpr int kMaxEnteredFatigue = 12;

// Whether results can be entered for battle b now: empty when they can, else why not.
std::string CanEnterOffGameResults(const GameState& gs, int battle);

// The result of the battle: 1 French victory, 2 Coalition victory, 3 no clear decision. May be
// changed any number of times; the last one stands.
std::string CanChooseOffGameWinner(const GameState& gs, int battle, int winner);
void ChooseOffGameWinner(Game& game, int battle, int winner);

// What the players enter for one division; a value left out keeps the division's own.
struct DivisionResult {
    int division = 0;
    std::optional<int> strength{};  // what is left, 0..the present strength
    std::optional<int> fatigue{};   // 0..12
    std::optional<int> morale{};    // a choice 0..4
};

std::string CanEnterDivisionResult(const GameState& gs, int battle, const DivisionResult& entry);
// "Update": the morale (a choice that differs from the one proposed for the division's morale
// sets MoraleOfChoice, Shattered owing two retreat steps; the proposed choice keeps the morale as
// it is), then the strength lost point by point as killed, stragglers (a straggler may stress the
// corps) or wounded by the division's quality, then the fatigue.
void EnterDivisionResult(Game& game, int battle, const DivisionResult& entry);

// The divisions listed for one side of the battle, in list order.
std::vector<int> ListedDivisions(const GameState& gs, int battle, int side);

// The start of a game whose off-game results are awaited. The viewing side of a solitaire game
// is its player's; a two-player game is shown to nobody until the results are in. Returns the
// battles whose results are to be entered, in order.
std::vector<int> BeginMiniaturesRecovery(Game& game);
// Every result has been entered: a solitaire game shows the day's notices and closes the day as
// its battle phase would have (the end-of-scenario test, the admin and supply phases, the next
// orders phase), answering HalfTurnStep::Orders (GameEnded when the scenario ended). A
// two-player game hands the battles' replay to France (OffGameResultsEntered).
HalfTurnStep FinishMiniaturesRecovery(Game& game);

}  // namespace corvel

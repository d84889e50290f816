// Two-player games (hotseat and play by e-mail) as one state machine: which state a record is
// in, who plays next, which password is asked, what runs, and the state it leaves the record in.
//
// A two-player day: France gives orders, then the Coalition, and the day moves at the end of the
// Coalition's orders. Each player then watches the day's replay from his own side. When pitched
// battles were found, France plans hers, the Coalition plans and every battle is resolved, and
// both watch the battles' replay. The day closes (the end-of-scenario test, then the admin and
// supply phases) exactly once, in France's half-turn, right before her next orders. Every state
// below has exactly one way forward, and no step depends on anything outside the record: the same
// seed and orders give the same game whether both players sit at one computer (hotseat) or each
// runs the program on the file the other sent (e-mail).
//
// State                  Record                   Plays next  Password     What runs, and the next
// state
// ---------------------  -----------------------  ----------  -----------
// -------------------------------------- NewGame                OrdersEnded 0,           France
// checked (*)  France's first orders
//                        PlaybackStep 0                                      ->
//                        CoalitionFirstOrders
// FranceOrders           OrdersEnded 0,           France      checked      France's orders, taken
// up from a save
//                        PlaybackStep 1                                      ->
//                        CoalitionFirstOrders on the first
//                                                                            day,
//                                                                            CoalitionBattleReplay
//                                                                            after a day of
//                                                                            battles, else
//                                                                            CoalitionReplay
// CoalitionOrders        OrdersEnded 0,           Coalition   checked      the Coalition's orders,
// taken up from
//                        PlaybackStep 2                                      a save; the day moves,
//                        its combat is
//                                                                            set up -> FranceReplay
// CoalitionFirstOrders   OrdersEnded 1,           Coalition   chosen when  the Coalition's orders
// without a
//                        ExchangeStep 2                       none is set  replay; the day moves ->
//                        FranceReplay
// FranceReplay           OrdersEnded 1,           France      checked      the replay of the day
// moved; battles:
//                        ExchangeStep 3                                      France's plans ->
//                        CoalitionReplay;
//                                                                            none: the day closes
//                                                                            -> GameOver, or
//                                                                            France's orders -> as
//                                                                            FranceOrders
// CoalitionReplay        OrdersEnded 1,           Coalition   checked      the replay; battles: the
// Coalition's
//                        ExchangeStep 4                                      plans, every battle
//                        resolved ->
//                                                                            FranceBattleReplay
//                                                                            (OffGameResults when
//                                                                            one goes to the
//                                                                            table); none: its
//                                                                            orders, the day moves
//                                                                            -> FranceReplay
// FranceBattleReplay     OrdersEnded 1,           France      checked      the battles' replay; the
// day closes ->
//                        ExchangeStep 5                                      GameOver, or France's
//                        orders ->
//                                                                            CoalitionBattleReplay
// CoalitionBattleReplay  OrdersEnded 1,           Coalition   checked      the battles' replay; its
// orders, the
//                        ExchangeStep 6                                      day moves ->
//                        FranceReplay
// OffGameResults         OffGameResultsPending 1  Coalition   checked      the results of the
// battles fought at
//                                                                            the table are entered
//                                                                            -> FranceBattleReplay
// GameOver               GameOver 1               nobody      none         the verdict, for both
// players
//
// (*) France chose her password at the set-up: it is checked when the game is taken up from a
// file, not right after the set-up. A side with no password yet chooses one instead of being
// asked for it; a password is never chosen again once set.
//
// OrdersEnded 1 marks a hand-over: the half-turn is over and the state is read from ExchangeStep.
// OrdersEnded 0 is an orders phase, and PlaybackStep says whose. Any other combination (a hand-
// over at step 0 or 1, an orders phase at PlaybackStep 3..6) is no state of the game and is
// refused when a file is taken up.
//
// Every hand-over adds 1 to HandOvers: files of the same game are ordered by it, and each
// half-turn draws its dice from the run's seed mixed with it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game.h"

namespace corvel {

enum class ExchangeState : int {
    Solitaire,  // not a two-player game: none of this applies
    NewGame,
    FranceOrders,
    CoalitionOrders,
    CoalitionFirstOrders,
    FranceReplay,
    CoalitionReplay,
    FranceBattleReplay,
    CoalitionBattleReplay,
    OffGameResults,
    GameOver,
    Unknown,  // a combination no step of the game leaves: refused
};

enum class PasswordAsk : int {
    None,    // nobody is asked
    Check,   // the side types its password until it is right
    Choose,  // the side has none yet and chooses it
};

// One row of the table above.
struct ExchangeRow {
    ExchangeState state;
    int side;                   // plays next: 1 France, 2 the Coalition, 0 nobody
    std::string_view name;      // "the Coalition watches the replay of the day"
    std::string_view enumName;  // "CoalitionReplay"
};

// The table's rows, in its order (Solitaire and Unknown are not rows).
const std::vector<ExchangeRow>& ExchangeTable();

// The state the record is in.
ExchangeState ExchangeStateOf(const GameState& gs);
// The row of a state; Solitaire and Unknown give a row with side 0 and an empty name.
const ExchangeRow& RowOf(ExchangeState state);
// The side that plays next in the record's state; 0 for nobody.
int SideToPlay(const GameState& gs);
// What the side that plays next is asked before the map is shown.
PasswordAsk PasswordToAsk(const GameState& gs);

// Whether a two-player record can be taken up: empty when it can, else why not in words.
// Solitaire records always can.
std::string CanTakeUp(const GameState& gs);

// What the front end does next in a two-player half-turn.
enum class HalfTurnStep : int {
    Orders,          // the orders phase has begun: the player gives orders and ends them
    Replay,          // the day's replay waits for "Playback" (StartPlayback, then its ticks)
    BattlePlans,     // the viewing side plans the pending battles, then BattlePlansChosen
    BattleReplay,    // the resolved battles wait for "Battle playback", then BattleReplayDone
    OffGameResults,  // the results of battles fought at the table are entered, then
                     // OffGameResultsEntered
    HandOver,        // the half-turn is over: the record waits for the other player
    GameEnded,       // the game has just ended: the verdict is shown, the record waits for the
                     // other player to see it
    GameOver,        // a game that had ended was taken up: the verdict is shown
};

// The half-turn of the side that plays next begins, once its password has been checked or
// chosen (PasswordToAsk). The same call takes up a file and the screen passed at a hotseat: the
// viewing side, the half-turn's dice, the situation as it begins, then what its state runs.
// Call only when CanTakeUp is empty.
HalfTurnStep BeginHalfTurn(Game& game);

// The end of the day's replay in a two-player game (the replay calls it after the hour-25
// notices and the battle count): battles send the viewing side to its plans; without battles
// France closes the day and gives orders, the Coalition gives orders.
HalfTurnStep ReplayClosed(Game& game);

// The battles that wait for the viewing side's plans, in index order.
std::vector<int> BattlesToPlan(const GameState& gs);
// The viewing side's plan for each battle waiting for one, chosen by the computer: for a battle
// step that nobody takes at a battle screen.
void PlanBattlesByComputer(Game& game);
// The viewing side has chosen its plans. France hands over to the Coalition; after the
// Coalition's plans every battle is resolved (those either side sent to the table are left for
// their results) and the half-turn is handed over.
HalfTurnStep BattlePlansChosen(Game& game);

// The battles the battle replay shows: pitched battles resolved with both plans on the map.
std::vector<int> BattlesToReplay(const GameState& gs);
// The viewing side has watched the battles: France closes the day and gives orders, the
// Coalition gives orders.
HalfTurnStep BattleReplayDone(Game& game);

// The results of the battles fought at the table have been entered: the battles' replay goes to
// France.
HalfTurnStep OffGameResultsEntered(Game& game);

// The two-player part of EndOrders: France's orders hand over to the Coalition without movement;
// the Coalition's move the day and set up its combat, then hand over to France.
void EndTwoPlayerOrders(Game& game);

// Orders given outside the window (corvel-cli order) on a record read from a file. In a solitaire
// game: the side asked (0: ChooseViewingSide), the orders phase begun when the record is not in
// one. In a two-player game: the side whose turn it is, which must be the side asked if any,
// and only in a half-turn that has an orders phase (not one of battle plans); when the record is
// at a hand-over the orders are given early, to go with the half-turn's orders phase, and the
// record's state is kept. Empty when orders can be given now, else why not.
std::string OpenOrdersOutsideTheWindow(Game& game, int askedSide);
// After those orders: a record at a hand-over is left as the hand-over left it.
void CloseOrdersOutsideTheWindow(Game& game);

// A hand-over as the players see it.
struct HandOver {
    ExchangeState next = ExchangeState::Unknown;
    int sender = 0;    // the side that has just played, whose letter the exchange file takes
    int receiver = 0;  // the side that plays next, 0 when the game is over
    // "Coalition player turn, switch positions": the screen between two hotseat players.
    std::string hotseatBanner;
    // "Coalition player turn": the message as a file is taken up.
    std::string takeUpBanner;
};

// The hand-over the record waits for (after a step returned HandOver or GameEnded, or as a file
// is taken up).
HandOver DescribeHandOver(const GameState& gs);

}  // namespace corvel

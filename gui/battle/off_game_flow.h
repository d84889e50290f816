// Battles fought at the table, in the window: each battle sent there is described for the
// players, the game is saved for the table and the program ends; when the program is started
// again on that game, the results are entered battle by battle and the game goes on.
#pragma once

#include <QObject>

class QWidget;

namespace corvel {

class ExchangeController;
class Game;
class TValdrenne;

// The description of battle b for the table (TMiniaturesForm), modal until "OK".
void DescribeOffGameBattle(Game& game, int battle, QWidget* parent);

// The result entry of battle b (TMiniRecoverForm), modal until "Finished".
void EnterOffGameResults(Game& game, int battle, QWidget* parent);

// The save dialog for the table, ".ADX" added to a bare name. A cancelled dialog asks whether to
// save after all or to go back with nothing written. Returns whether the game was saved; the
// caller then closes the program.
bool SaveForOffGameBattle(TValdrenne& window);

// The end of a solitaire battle phase that sent battles to the table: each is described in turn,
// the game is marked as waiting for their results and saved, and the program closes. When the
// player goes back from the save, the game stays open, waiting, with "Save game" offered.
// Returns whether the game was saved.
bool SendBattlesToTheTable(TValdrenne& window);
// The same once every battle has been described: the game is marked as waiting for their
// results, saved, and the program closes (or the player goes back).
bool SaveGameForTheTable(TValdrenne& window);

// Answers the window's request for the results of battles fought at the table
// (offGameResultsRequested) at the start of a solitaire game or in a two-player half-turn, and a
// game loaded during play that waits for them; and the battle phase's arrival at a battle sent
// to the table.
class OffGameFlow : public QObject {
    Q_OBJECT
  public:
    OffGameFlow(TValdrenne& window, ExchangeController& exchange);

    // Every battle owed a result is entered, then the game goes on: a solitaire day closes into
    // the next orders phase; a two-player game hands the battles' replay to France.
    void MiniaturesRecovery();
    // The battle phase has reached a battle sent to the table: it is described for the players.
    // A solitaire phase then saves the game for the table (SaveGameForTheTable) once every such
    // battle has been described; a two-player phase resolves the rest and hands over.
    void OffGameBattleReached(int battle);

  private:
    TValdrenne& window_;
    ExchangeController& exchange_;
    bool recovering_ = false;
};

}  // namespace corvel

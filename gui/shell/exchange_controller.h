// Two-player games and saved games in the window: the hand-over between the players (the
// screen that hides the map at a hotseat, the password forms, the exchange file of a game by
// e-mail), the battle steps of the two sides, the battles' replay, and "Save game". The rules of
// who plays next are the engine's state machine (engine/shell/exchange_states.h); this class only
// shows its steps.
#pragma once

#include <QObject>
#include <QString>
#include <filesystem>

#include "engine/shell/exchange_states.h"

namespace corvel {

class TValdrenne;
class TurnController;
class THandOverScreen;
class OffGameFlow;

// Writes the window's game under the path (".ADX" added to a bare name). A file that cannot be
// written is said why, on the console and, with a player at the screen, in a warning. Answers the
// file written, or an empty path.
std::filesystem::path SaveWindowGame(TValdrenne& window, const QString& path);

class ExchangeController : public QObject {
    Q_OBJECT
  public:
    ExchangeController(TValdrenne& window, TurnController& turns);

    // A two-player game taken up from a file: the map stays hidden behind "French player turn"
    // (or the Coalition's) until that side's password has been typed, or chosen.
    void TakeUpLoadedGame();
    // What follows a step of the rules in a two-player game: a hand-over, the end of the game,
    // or the next part of the half-turn.
    void AfterStep(HalfTurnStep step);
    // The viewing side's battle step: the player plans each battle on the battle panel, then
    // the rules resolve them (the Coalition's half-turn) and the other player takes over.
    void BattleStep();
    // "Battle playback": each resolved battle's log on the battle panel, then the rest of the
    // half-turn.
    void BattlePlayback();

    // "Save game": the save dialog in the saved-games folder, then SaveGameTo.
    void SaveGame();
    // Writes the game under the path (".ADX" added to a bare name); says why when it cannot.
    bool SaveGameTo(const QString& path);

    THandOverScreen* Screen() const { return screen_; }
    // Battles fought at the table: their description, the save for them and their results.
    OffGameFlow& OffGame() const { return *offGame_; }

  private:
    // The password of the side that plays next, then its half-turn.
    void AskPasswordThenBegin();
    void Begin();
    // The exchange file for the other player, then "Send files to other player" and the end of
    // the program; a file that cannot be written is offered "Save as" instead.
    void SendToOtherPlayer();
    // The file the game ended with, for the other player to see the result.
    void SendFinalFile();
    // After a file for the other player was written where the player chose.
    void Sent(const QString& path);
    bool SaveAs();

    TValdrenne& window_;
    TurnController& turns_;
    THandOverScreen* screen_ = nullptr;
    OffGameFlow* offGame_ = nullptr;
    // The half-turn is over and its file still has to be written for the other player.
    bool fileOwed_ = false;
};

}  // namespace corvel

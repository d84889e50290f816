// The day in the window: strings the rules' turn calls together on the main window's buttons,
// keys and timers. Orders, end of orders (the movement phase and the combat set-up), the replay
// hour by hour, the close of the day and the next orders phase; and the report dialogs.
#pragma once

#include <QObject>

#include "engine/turn/replay.h"

namespace corvel {

class TValdrenne;
class ExchangeController;

class TurnController : public QObject {
    Q_OBJECT
  public:
    // Connects to the window; the window must outlive the controller.
    explicit TurnController(TValdrenne& window);

    // The first orders phase of a new or continued game, after the window has shown it.
    void ResumeGame();
    void EndOrdersPhase();
    void StartReplay();
    void ReplayHour();

    void OpenSituationReport();
    void OpenIntelligenceReport();
    void OpenReportReader();
    // The victory screen: from "Victory report", the key v and the end of the game.
    void ShowVictoryScreen();

    // What the last replay hour asked for.
    ReplayTick LastTick() const { return lastTick_; }
    // A two-player half-turn that begins with the day's replay: "Playback" may start it.
    void OfferReplay() { dayProcessed_ = true; }
    // Two-player games and saved games.
    ExchangeController& Exchange() const { return *exchange_; }

  private:
    TValdrenne& window_;
    ExchangeController* exchange_ = nullptr;
    bool loadedGame_ = false;
    bool dayProcessed_ = false;  // the movement phase ran and its replay waits for "Playback"
    bool replaying_ = false;
    ReplayTick lastTick_ = ReplayTick::Still;
};

}  // namespace corvel

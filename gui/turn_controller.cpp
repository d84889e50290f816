#include "gui/turn_controller.h"

#include "engine/combat/battle_phase.h"

#include "engine/turn/game_start.h"
#include "engine/turn/turn_cycle.h"
#include "gui/dialogs/victory_form.h"
#include "gui/main_window.h"
#include "gui/report_forms.h"
#include "gui/shell/exchange_controller.h"

namespace corvel {

TurnController::TurnController(TValdrenne& window) : QObject(&window), window_(window) {
    exchange_ = new ExchangeController(window_, *this);
    connect(&window_, &TValdrenne::saveGameRequested, exchange_, &ExchangeController::SaveGame);
    connect(&window_, &TValdrenne::battlePlaybackRequested, exchange_,
            &ExchangeController::BattlePlayback);
    connect(&window_, &TValdrenne::gameLoaded, this, [this] {
        loadedGame_ = true;
        // A game loaded from the orders phase is taken up at once; one chosen in the set-up
        // dialog waits for the window's first showing to ask for it.
        if (window_.GameRunning()) {
            window_.Display().LoadMapForGround();
            ResumeGame();
        }
    });
    connect(&window_, &TValdrenne::resumeRequested, this, &TurnController::ResumeGame);
    connect(&window_, &TValdrenne::endOrdersRequested, this, &TurnController::EndOrdersPhase);
    connect(&window_, &TValdrenne::playbackRequested, this, &TurnController::StartReplay);
    connect(&window_, &TValdrenne::playbackTick, this, &TurnController::ReplayHour);
    connect(&window_, &TValdrenne::situationReportRequested, this,
            &TurnController::OpenSituationReport);
    connect(&window_, &TValdrenne::intelligenceReportRequested, this,
            &TurnController::OpenIntelligenceReport);
    connect(&window_, &TValdrenne::reportReaderRequested, this, &TurnController::OpenReportReader);
    connect(&window_, &TValdrenne::victoryReportRequested, this,
            &TurnController::ShowVictoryScreen);
}

void TurnController::ResumeGame() {
    const GameOrigin origin = loadedGame_ ? GameOrigin::Loaded : GameOrigin::NewScenario;
    loadedGame_ = false;
    dayProcessed_ = false;
    replaying_ = false;
    window_.PlaybackTicker().stop();
    window_.MovementTicker().stop();
    StartGame(window_.game(), origin);
    // A two-player game from a file waits behind the hand-over screen for its player.
    if (window_.game().state.Header().TwoPlayer && origin == GameOrigin::Loaded)
        exchange_->TakeUpLoadedGame();
}

void TurnController::EndOrdersPhase() {
    Game& game = window_.game();
    const Header& header = game.state.Header();
    // The day is processed once: the rules take the orders phase away before the first pause
    // in which the window could pass on another press.
    if (!window_.GameRunning() || header.InputMode != 1 || header.GameOver) return;
    EndOrders(game);
    window_.Redraw();
    // A two-player half-turn ends with the orders: the other player takes over.
    if (game.state.Header().TwoPlayer)
        exchange_->AfterStep(HalfTurnStep::HandOver);
    else
        dayProcessed_ = true;
}

void TurnController::StartReplay() {
    Game& game = window_.game();
    if (!dayProcessed_ || replaying_) return;
    dayProcessed_ = false;
    replaying_ = true;
    StartPlayback(game);
    window_.PlaybackTicker().start();
}

void TurnController::ReplayHour() {
    if (!replaying_) return;
    Game& game = window_.game();
    lastTick_ = PlaybackTick(game);
    switch (lastTick_) {
        case ReplayTick::Still:
            window_.Redraw();
            window_.PlaybackTicker().start();
            return;
        case ReplayTick::Moving:
            // The animation restarts the playback ticker once every picture has arrived.
            window_.Display().AimAtShownPositions();
            window_.StartMovementAnimation();
            return;
        case ReplayTick::BattlesPending:
            replaying_ = false;
            // The viewing side's battle step of a two-player game, then the hand-over.
            if (game.state.Header().TwoPlayer) {
                exchange_->BattleStep();
                return;
            }
            // Until the battle screens are built, the day's battles are fought as a headless day
            // fights them, with the computer's plan for both sides, and their notices shown.
            FightBattlesAutomatically(game);
            FinishTurn(game);
            return;
        case ReplayTick::DayOver:
            replaying_ = false;
            // A two-player game that ended in this half-turn: the other player learns of it.
            if (game.state.Header().TwoPlayer && game.state.Header().GameOver)
                exchange_->AfterStep(HalfTurnStep::GameEnded);
            return;
    }
}

void TurnController::OpenSituationReport() {
    if (!window_.GameRunning() || !window_.Interactive()) return;
    TSitReportForm form(window_.game(), &window_);
    form.exec();
}

void TurnController::OpenIntelligenceReport() {
    if (!window_.GameRunning() || !window_.Interactive()) return;
    TIntelligenceForm form(window_.game(), &window_);
    form.exec();
}

void TurnController::ShowVictoryScreen() {
    if (!window_.GameRunning() || !window_.Interactive()) return;
    TVictoryForm form(window_.game().state, &window_);
    form.exec();
}

void TurnController::OpenReportReader() {
    if (!window_.GameRunning() || !window_.Interactive()) return;
    TReadReportsForm form(window_.game(), &window_);
    form.exec();
}

}  // namespace corvel

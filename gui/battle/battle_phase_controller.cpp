/*
 * Runs the window's battle phases as small state machines keyed by `phase_`. The header's
 * CurrentBattle is the cursor over battles 1 to kBattleCount: each tick of the phase's main-window
 * timer advances it, and the timer is not restarted while a battle waits on screen, so the
 * matching "Continue" handler or the skirmish panel's close must start it again. Pitched battles
 * go to the battle panel, the planning form and the tactical screen or the rules' resolution.
 * Battles sent to the table queue in `offGame_`, and the phase is handed to the rest of the window
 * through signals and ContinueAfterOffGameBattle. The replay feeds each battle's log into the memo
 * one line per `lineTicker_` timeout.
 */
#include "gui/battle/battle_phase_controller.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/admin/reports.h"
#include "engine/combat/battle_detection.h"
#include "engine/combat/battle_phase.h"
#include "engine/combat/battle_plans.h"
#include "engine/combat/battle_records.h"
#include "engine/combat/battle_setup.h"
#include "engine/combat/cavalry_skirmish.h"
#include "engine/combat/tactical_screen.h"
#include "engine/core/text_encoding.h"
#include "engine/map/stacks.h"
#include "engine/shell/exchange_states.h"
#include "engine/turn/turn_cycle.h"
#include "gui/battle/battle_field.h"
#include "gui/battle/battle_panel.h"
#include "gui/battle/battle_planning_form.h"
#include "gui/battle/battle_result_dialog.h"
#include "gui/floating_panel.h"
#include "gui/main_window.h"

namespace corvel {

namespace {

// The pause between replayed log lines; SetPlaybackLineInterval changes it for every controller.
int g_playbackLineMs = 60;
// FinishSolitairePhase shows the notices of each hour from 1 to this count.
constexpr int kHoursOfTheDay = 24;

// True only for a battle record in use whose kind is a pitched battle; skirmishes and empty slots
// are skipped by the replay.
bool Pitched(const GameState& gs, int b) {
    const BattleRecord& battle = gs.Battle(b);
    return battle.InUse() && battle.BattleKind == kPitchedBattle;
}

bool Listed(const std::vector<int>& battles, int b) {
    return std::find(battles.begin(), battles.end(), b) != battles.end();
}

}  // namespace

// A negative interval is clamped, so -5 becomes 0 and the lines follow each other as fast as the
// event loop allows.
void BattlePhaseController::SetPlaybackLineInterval(int ms) {
    g_playbackLineMs = std::max(0, ms);
}

// The window's three timers reach every handler, so each handler first checks `phase_` and ignores
// ticks that belong to another phase.
BattlePhaseController::BattlePhaseController(TValdrenne& window)
    : QObject(&window), window_(window) {
    panel_ = new BattlePanel;
    auto* layout = new QVBoxLayout(window_.Panel(PanelId::Battle)->Content());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel_);
    connect(panel_->SelectBattleTypeBtn(), &QPushButton::clicked, this,
            &BattlePhaseController::SelectBattleTypeBtnClick);
    connect(panel_->PBEMSelectBattleTypeBtn(), &QPushButton::clicked, this,
            &BattlePhaseController::PBEMSelectBattleTypeBtnClick);
    connect(panel_->BattlePlaybackDoneBtn(), &QPushButton::clicked, this,
            &BattlePhaseController::BattlePlaybackDoneBtnClick);
    connect(&window_, &TValdrenne::battleTick, this, &BattlePhaseController::BattleTickerTimer);
    connect(&window_, &TValdrenne::pbemBattleTick, this,
            &BattlePhaseController::PBEMBattleTickerTimer);
    connect(&window_, &TValdrenne::pbemBattlePlaybackTick, this,
            &BattlePhaseController::PBEMBattlePlaybackTickerTimer);
    // CavalryBattle can show the cavalry panel synchronously; this flag tells BattleTickerTimer,
    // right after the call, whether it must wait for the panel to close.
    connect(&window_, &TValdrenne::cavalrySkirmishShown, this, [this] { skirmishShown_ = true; });
    // Only a skirmish fought by this phase lets it go on; one shown at the combat set-up or in a
    // two-player resolution has no phase waiting for it.
    connect(&window_, &TValdrenne::cavalrySkirmishClosed, this, [this] {
        if (!skirmishFromPhase_) return;
        skirmishFromPhase_ = false;
        window_.BattleTicker().start();
    });
    // Single-shot, so FeedPlaybackLine decides for each line whether another line follows.
    lineTicker_.setSingleShot(true);
    connect(&lineTicker_, &QTimer::timeout, this, &BattlePhaseController::FeedPlaybackLine);
}

bool BattlePhaseController::Interactive() const {
    return window_.Interactive();
}

void BattlePhaseController::ShowBattlePanel() {
    FloatingPanel* panel = window_.Panel(PanelId::Battle);
    panel->show();
    panel->FitToContent();
    panel->raise();
}

void BattlePhaseController::HideBattlePanel() {
    panel_->HideButtons();
    window_.Panel(PanelId::Battle)->hide();
}

// --- The solitaire phase ----------------------------------------------------------------------

void BattlePhaseController::StartSolitairePhase() {
    // Plans are selected for the whole day before the first tick walks the battles.
    phase_ = Phase::Solitaire;
    offGame_.clear();
    SelectBattlePlans(window_.game());
    window_.game().mode = InteractionMode::Combat;
    window_.BattleTicker().start();
}

// One tick advances the cursor and then walks forward to the next battle in use. For example, if
// it was 3 and battle 4 is empty while 5 is pitched, it stops at 5 with the panel shown and
// returns without restarting the timer. Skirmishes met on the way are fought at once.
void BattlePhaseController::BattleTickerTimer() {
    if (phase_ != Phase::Solitaire) return;
    Game& game = window_.game();
    GameState& gs = game.state;
    Header& h = gs.Header();
    RebuildStacks(game);
    window_.Redraw();
    h.CurrentBattle = static_cast<std::uint16_t>(h.CurrentBattle + 1);
    // A test, not a loop: the walk below moves on by itself.
    if (h.CurrentBattle <= kBattleCount) {
        window_.SetMessageText("");
        window_.SetPhaseCaption("Battle Phase");
        for (int b = h.CurrentBattle; b <= kBattleCount; ++b) {
            h.CurrentBattle = static_cast<std::uint16_t>(b);
            const BattleRecord& battle = gs.Battle(b);
            if (!battle.InUse()) continue;
            if (battle.BattleKind == kPitchedBattle) {
                window_.ScrollToHex(battle.BattleColumn, battle.BattleRow);
                RebuildStacks(game);
                window_.Redraw();
                ShowBattlePanel();
                CallBtlOrderUnitDisplay();
                return;  // waits for "Continue"
            }
            if (battle.BattleKind == kCavalrySkirmish) {
                skirmishShown_ = false;
                skirmishFromPhase_ = true;
                CavalryBattle(game, 0, b);
                if (skirmishShown_) return;  // waits for the panel's "OK"
                // No panel was shown, so the skirmish is already over and the walk goes on to the
                // next battle in this same tick.
                skirmishFromPhase_ = false;
                RebuildStacks(game);
            }
        }
        // Leaves the cursor just past the last battle once the walk finds nothing left.
        h.CurrentBattle = kBattleCount + 1;
    }
    EndSolitaireWalk();
}

// A cursor of 0 means no current battle. Strengths and conditions are set before the panel is
// drawn, and each computer side plans, the other side first, before the player can press
// "Continue".
void BattlePhaseController::CallBtlOrderUnitDisplay() {
    Game& game = window_.game();
    GameState& gs = game.state;
    const int b = CurrentBattleIndex(gs);
    if (b == 0) return;
    panel_->SelectBattleTypeBtn()->hide();
    SumBattleStrengths(gs, b);
    SetBattleConditions(game);
    ShowBattlePanel();
    BattleView();
    const int v = game.viewingSide;
    for (const int side : {OtherSide(v), v})
        if (IsSide(side) && !gs.Side(side).HumanPlayed) ComputerPlan(game, side);
    panel_->SelectBattleTypeBtn()->setEnabled(true);
    panel_->SelectBattleTypeBtn()->show();
}

// Commanders are picked only when either side still lacks one. A viewing side that is not a real
// side falls back to France in column 1.
void BattlePhaseController::BattleView(bool showResult) {
    Game& game = window_.game();
    const BattleRecord* battle = CurrentBattleRecord(game.state);
    if (battle == nullptr) return;
    window_.ScrollToHex(battle->BattleColumn, battle->BattleRow);
    window_.IndicateHex(battle->BattleColumn, battle->BattleRow);
    if (battle->Commander[1] == 0 || battle->Commander[2] == 0) SelectCommanders(game);
    const int v = IsSide(game.viewingSide) ? game.viewingSide : kSideFrance;
    const bool decided = battle->Winner != kUndecided;
    panel_->ShowColumns(BattleColumnOf(game.state, v), BattleColumnOf(game.state, OtherSide(v)),
                        decided);
    if (decided && showResult)
        ShowBattleResult(window_.Assets(), window_.Sounds(), battle->Winner, game.viewingSide,
                         Interactive(), &window_);
}

// Whatever the form did, a viewing side whose plan is still 0 afterwards gets one here: off-game
// for the Coalition when France went off-game, otherwise the computer's plan.
void BattlePhaseController::PlanForViewingSide() {
    Game& game = window_.game();
    const int v = game.viewingSide;
    if (!IsSide(v)) return;
    if (Interactive()) {
        TBattlePlanningForm form(game, v, &window_.Sounds(), &window_);
        form.exec();
    }
    // Nobody at the screen (a picture-taking run): the computer plans for the viewing side, and
    // the Coalition follows France to the table.
    BattleRecord* battle = CurrentBattleRecord(game.state);
    if (battle == nullptr || battle->Plan[v] != 0) return;
    if (v == kSideCoalition && battle->Plan[kSideFrance] == kPlanOffGame)
        ChoosePlan(game, v, kPlanOffGame);
    else
        ComputerPlan(game, v);
}

// The click sound plays even when the guard below ignores the click. Battles are marked engaged
// before any plan is made, and the engagement is refreshed after each computer plan.
void BattlePhaseController::SelectBattleTypeBtnClick() {
    Game& game = window_.game();
    GameState& gs = game.state;
    window_.PlaySound(SoundEffect::Click);
    const int b = CurrentBattleIndex(gs);
    if (phase_ != Phase::Solitaire || b == 0) return;
    panel_->SelectBattleTypeBtn()->hide();
    MarkEngaged(game);
    PlanForViewingSide();
    const int v = game.viewingSide;
    for (const int side : {OtherSide(v), v}) {
        if (!IsSide(side) || gs.Side(side).HumanPlayed) continue;
        ComputerPlan(game, side);
        RefreshEngaged(game);
    }
    BattleRecord& battle = gs.Battle(b);
    // A battle sent to the table is described at the end of the phase.
    if (!IsSide(v) || battle.Plan[v] != kPlanOffGame) {
        battle.CurrentRound = 1;
        if (Interactive()) {
            TBattleField field(game, window_.Assets(), window_.Sounds(), v, &window_);
            field.ShowBattleField();
        } else {
            // With nobody at the screen, the rules resolve the battle without showing the tactical
            // screen.
            ResolveScreenBattle(game);
        }
        BattleView();
    }
    HideBattlePanel();
    RebuildStacks(game);
    window_.Redraw();
    // Restarting the ticker resumes the walk from this battle's index.
    window_.BattleTicker().start();
}

// Off-game battles are queued in index order and announced one at a time. The day is closed here
// only when none were sent; otherwise ContinueAfterOffGameBattle ends with offGameBattlesDescribed
// and the day stays open.
void BattlePhaseController::EndSolitaireWalk() {
    Game& game = window_.game();
    GameState& gs = game.state;
    window_.SetPhaseCaption("Combat Phase Over");
    SumSideStrength(gs);
    offGame_.clear();
    for (int b = 1; b <= kBattleCount; ++b)
        if (IsSide(game.viewingSide) && SentOffGameBy(gs, b, game.viewingSide))
            offGame_.push_back(b);
    if (!offGame_.empty()) {
        emit offGameBattleReached(offGame_.front());
        return;
    }
    FinishSolitairePhase();
}

void BattlePhaseController::FinishSolitairePhase() {
    Game& game = window_.game();
    phase_ = Phase::None;
    HideBattlePanel();
    // Resetting the cursor to 0 lets the next phase's first tick start at battle 1.
    game.state.Header().CurrentBattle = 0;
    for (int hour = 1; hour <= kHoursOfTheDay; ++hour)
        ShowNoticesOfHour(game, hour);
    FinishTurn(game);
    window_.Redraw();
    emit solitairePhaseOver();
}

// A call for any battle other than the front of the queue is ignored. For example, with {3, 7}
// queued, a call with 7 does nothing; a call with 3 announces 7; a second call with 7 empties the
// queue. Only in the two-player phase does `phase_` return to None here.
void BattlePhaseController::ContinueAfterOffGameBattle(int battle) {
    if (offGame_.empty() || offGame_.front() != battle) return;
    offGame_.erase(offGame_.begin());
    if (!offGame_.empty()) {
        emit offGameBattleReached(offGame_.front());
        return;
    }
    if (phase_ == Phase::TwoPlayer) {
        phase_ = Phase::None;
        emit twoPlayerPlansChosen();
        return;
    }
    emit offGameBattlesDescribed();
}

// --- The two-player planning -------------------------------------------------------------------

void BattlePhaseController::StartTwoPlayerPhase() {
    // The cursor starts at 0 so the first tick looks at battle 1.
    phase_ = Phase::TwoPlayer;
    offGame_.clear();
    window_.game().state.Header().CurrentBattle = 0;
    window_.PBEMBattleTicker().start();
}

// Unlike the solitaire walk, each tick looks at exactly one battle; a battle that needs no plan
// only restarts the timer, which moves on to the next.
void BattlePhaseController::PBEMBattleTickerTimer() {
    if (phase_ != Phase::TwoPlayer) return;
    Game& game = window_.game();
    GameState& gs = game.state;
    Header& h = gs.Header();
    h.CurrentBattle = static_cast<std::uint16_t>(h.CurrentBattle + 1);
    if (h.CurrentBattle <= kBattleCount) {
        if (Listed(BattlesToPlan(gs), h.CurrentBattle)) {
            const BattleRecord& battle = gs.Battle(h.CurrentBattle);
            window_.ScrollToHex(battle.BattleColumn, battle.BattleRow);
            ShowBattlePanel();
            ShowPBEMCallBtlOrderUnitDisplay();
            return;  // waits for "Continue"
        }
        window_.PBEMBattleTicker().start();
        return;
    }
    EndTwoPlayerWalk();
}

// Every side not played by a person plans here, the viewing side included when it is
// computer-played.
void BattlePhaseController::ShowPBEMCallBtlOrderUnitDisplay() {
    Game& game = window_.game();
    GameState& gs = game.state;
    const int b = CurrentBattleIndex(gs);
    if (b == 0) return;
    panel_->HideButtons();
    SumBattleStrengths(gs, b);
    SetBattleConditions(game);
    for (int side = 1; side <= kSideCount; ++side)
        if (!gs.Side(side).HumanPlayed) ComputerPlan(game, side);
    ShowBattlePanel();
    BattleView();
    window_.Redraw();
    panel_->PBEMSelectBattleTypeBtn()->setEnabled(true);
    panel_->PBEMSelectBattleTypeBtn()->show();
}

// The button hides before the phase check, so even an ignored click removes it.
void BattlePhaseController::PBEMSelectBattleTypeBtnClick() {
    Game& game = window_.game();
    window_.PlaySound(SoundEffect::Click);
    panel_->PBEMSelectBattleTypeBtn()->hide();
    if (phase_ != Phase::TwoPlayer) return;
    // Without a current battle the panel closes and the ticker stays stopped.
    if (CurrentBattleIndex(game.state) == 0) {
        HideBattlePanel();
        window_.Redraw();
        return;
    }
    PlanForViewingSide();
    window_.PBEMBattleTicker().start();
}

void BattlePhaseController::EndTwoPlayerWalk() {
    Game& game = window_.game();
    GameState& gs = game.state;
    HideBattlePanel();
    window_.Redraw();
    gs.Header().CurrentBattle = 0;
    // The Coalition has planned last: the battles either side sent to the table are described
    // before the rest are resolved.
    offGame_.clear();
    // Only on the Coalition's half-turn are the battles of both sides checked for the table;
    // France's half-turn goes straight to twoPlayerPlansChosen.
    if (game.viewingSide == kSideCoalition)
        for (const int b : BattlesToPlan(gs))
            if (SentOffGame(gs, b)) offGame_.push_back(b);
    if (!offGame_.empty()) {
        emit offGameBattleReached(offGame_.front());
        return;
    }
    phase_ = Phase::None;
    emit twoPlayerPlansChosen();
}

// --- The battles' replay -----------------------------------------------------------------------

void BattlePhaseController::BattlePlaybackBtnClick() {
    Game& game = window_.game();
    Header& h = game.state.Header();
    QToolButton* button = window_.SideButton("Battle playback");
    // The replay starts only while a game runs, no other phase is active and the side button is on
    // screen; the button then hides so it cannot be pressed twice.
    if (!window_.GameRunning() || phase_ != Phase::None || !button ||
        !button->isVisibleTo(&window_))
        return;
    h.InputMode = 2;
    for (const PanelId id : {PanelId::Army, PanelId::Corps, PanelId::Division})
        window_.Panel(id)->hide();
    button->hide();
    // The message follows PlaybackStep; any other step leaves the message line as it was.
    if (h.PlaybackStep == 5) window_.SetMessageText("French Battle View");
    if (h.PlaybackStep == 6) window_.SetMessageText("Coalition Battle View");
    phase_ = Phase::Playback;
    // With no pending battles the replay ends at once without a tick.
    if (h.PendingBattles != 0) {
        h.CurrentBattle = 0;
        window_.PBEMBattlePlaybackTicker().start();
        return;
    }
    phase_ = Phase::None;
    emit playbackDone();
}

// One battle per tick: the tick skips anything but pitched battles still on the computer; moving
// past the last battle ends the replay.
void BattlePhaseController::PBEMBattlePlaybackTickerTimer() {
    if (phase_ != Phase::Playback) return;
    GameState& gs = window_.game().state;
    Header& h = gs.Header();
    h.CurrentBattle = static_cast<std::uint16_t>(h.CurrentBattle + 1);
    if (h.CurrentBattle > kBattleCount) {
        phase_ = Phase::None;
        HideBattlePanel();
        emit playbackDone();
        return;
    }
    window_.SetMessageText("");
    window_.SetPhaseCaption("Battle Phase");
    if (!Pitched(gs, h.CurrentBattle) || SentOffGame(gs, h.CurrentBattle)) {
        window_.PBEMBattlePlaybackTicker().start();
        return;
    }
    const BattleRecord& battle = gs.Battle(h.CurrentBattle);
    window_.ScrollToHex(battle.BattleColumn, battle.BattleRow);
    ShowBattlePanel();
    BattlePlayback();
}

// The log is converted to UTF-8 and queued, and the winner is kept for the end. The figures are
// drawn without the result, and the first line appears after one interval.
void BattlePhaseController::BattlePlayback() {
    const BattleRecord* battle = CurrentBattleRecord(window_.game().state);
    if (battle == nullptr) return;
    panel_->HideButtons();
    panel_->BattlePlaybackMemo()->clear();
    panel_->BattlePlaybackMemo()->show();
    playbackLines_.clear();
    for (const std::string& line : LogLines(*battle))
        playbackLines_ << QString::fromStdString(Cp1252ToUtf8(line));
    playbackWinner_ = battle->Winner;
    panel_->BattlePlaybackDoneBtn()->show();
    // The figures now; the result once its log has been read out.
    BattleView(false);
    ShowBattlePanel();
    lineTicker_.start(g_playbackLineMs);
}

// Each timeout moves one line from the queue into the memo. With three lines at 60 ms, the result
// dialog follows the third line about 180 ms after the start.
void BattlePhaseController::FeedPlaybackLine() {
    if (playbackLines_.isEmpty()) return;
    panel_->BattlePlaybackMemo()->appendPlainText(playbackLines_.takeFirst());
    if (!playbackLines_.isEmpty()) {
        lineTicker_.start(g_playbackLineMs);
        return;
    }
    ShowBattleResult(window_.Assets(), window_.Sounds(), playbackWinner_,
                     window_.game().viewingSide, Interactive(), &window_);
}

// Stopping the timer and dropping the remaining lines means a skipped log never reaches its result
// dialog; the playback ticker then goes on to the next battle.
void BattlePhaseController::BattlePlaybackDoneBtnClick() {
    window_.PlaySound(SoundEffect::Click);
    if (phase_ != Phase::Playback) return;
    lineTicker_.stop();
    playbackLines_.clear();
    HideBattlePanel();
    window_.PBEMBattlePlaybackTicker().start();
}

}  // namespace corvel

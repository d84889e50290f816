#include "replay.h"

#include "engine/admin/reports.h"
#include "engine/combat/battle_detection.h"
#include "engine/combat/battle_phase.h"
#include "engine/shell/exchange_states.h"
#include "engine/state/forces.h"
#include "engine/turn/turn_cycle.h"

namespace corvel {

namespace {

constexpr int kLastReplayHour = 24;
// The notices of the combat set-up and the admin phase are stamped with the hour after the day.
constexpr int kAfterTheDay = kLastReplayHour + 1;

bool HasStep(const TraceEntry& step) {
    return step.ToColumn != 0 && step.ToRow != 0;
}

// Where the division stood at the end of the hour: the hex its latest step of the day so far
// entered, else the hex its first later step left, else where it stands now. Under fog levels 1
// and 2 every step of the day is in the trace, so this is its true position at that hour.
HexPos PositionAtHour(const Division& d, int hour) {
    for (int k = hour; k >= 1; --k) {
        const TraceEntry& step = d.DivisionTrace[static_cast<std::size_t>(k)];
        if (HasStep(step)) return {step.ToColumn.Get(), step.ToRow.Get()};
    }
    for (int k = hour + 1; k <= kLastReplayHour; ++k) {
        const TraceEntry& step = d.DivisionTrace[static_cast<std::size_t>(k)];
        if (HasStep(step)) return {step.FromColumn.Get(), step.FromRow.Get()};
    }
    return {d.DivisionColumn, d.DivisionRow};
}

// Moves the shown positions to where the traces put each force in this hour. True when any
// picture the viewing side can see has somewhere to go.
bool ApplyHour(Game& game, int hour) {
    GameState& gs = game.state;
    const int viewer = game.viewingSide;
    const auto h = static_cast<std::size_t>(hour);
    const bool enemyInSight = gs.Header().FogLevel != kFogReportsOnly;
    bool moved = false;
    for (int i = 1; i <= kDivisionCount; ++i) {
        Division& d = gs.Division(i);
        if (!d.DivisionInUse) continue;
        const bool visible = d.StepSeen[h] != 0;
        d.ShownThisTurn = visible ? 1 : 0;
        if (d.DivisionSide != viewer && visible && enemyInSight) {
            // An enemy in sight is shown where he is, not where he was last seen.
            const HexPos at = PositionAtHour(d, hour);
            d.EnemyShownColumn = static_cast<std::uint8_t>(at.column);
            d.EnemyShownRow = static_cast<std::uint8_t>(at.row);
        }
        const TraceEntry& step = d.DivisionTrace[h];
        if (!HasStep(step)) continue;
        if (d.DivisionSide == viewer) {
            d.OwnShownColumn = static_cast<std::uint8_t>(step.ToColumn.Get());
            d.OwnShownRow = static_cast<std::uint8_t>(step.ToRow.Get());
            moved = true;
        } else if (visible) {
            d.EnemyShownColumn = static_cast<std::uint8_t>(step.ToColumn.Get());
            d.EnemyShownRow = static_cast<std::uint8_t>(step.ToRow.Get());
            moved = true;
        }
    }
    for (int c = 1; c <= kCorpsCount; ++c) {
        Corps& corps = gs.Corps(c);
        const TraceEntry& step = corps.CorpsTrace[h];
        if (!corps.CorpsInUse || corps.CorpsSide != viewer || !HasStep(step)) continue;
        corps.CorpsShownColumn = static_cast<std::uint8_t>(step.ToColumn.Get());
        corps.CorpsShownRow = static_cast<std::uint8_t>(step.ToRow.Get());
        moved = true;
    }
    Army& army = gs.Army(viewer);
    const TraceEntry& step = army.ArmyTrace[h];
    if (viewer != 0 && army.ArmyInUse && HasStep(step)) {
        army.HqShownColumn = static_cast<std::uint8_t>(step.ToColumn.Get());
        army.HqShownRow = static_cast<std::uint8_t>(step.ToRow.Get());
        moved = true;
    }
    return moved;
}

ReplayTick CloseReplay(Game& game) {
    GameState& gs = game.state;
    Header& h = gs.Header();
    ShowNoticesOfHour(game, kAfterTheDay);
    h.PendingBattles =
        h.FogLevel == kFogReportsOnly ? 0 : static_cast<std::uint16_t>(CountPitchedBattles(gs));
    const bool battles = h.PendingBattles != 0;
    if (h.TwoPlayer) {
        // Who plans, who closes the day and who gives orders next: the two-player table.
        return ReplayClosed(game) == HalfTurnStep::BattlePlans ? ReplayTick::BattlesPending
                                                               : ReplayTick::DayOver;
    }
    if (h.PlaybackStep == 4) {
        h.PlaybackStep = 2;
        if (battles) {
            h.PlaybackStep = 6;
            h.ExchangeStep = 5;
            h.CurrentBattle = 0;
        }
    } else {
        h.PlaybackStep = 1;
        h.ExchangeStep = 4;
        if (battles) h.PlaybackStep = 5;
    }
    if (battles) {
        SelectBattlePlans(game);
        return ReplayTick::BattlesPending;
    }
    FinishTurn(game);
    return ReplayTick::DayOver;
}

}  // namespace

void StartPlayback(Game& game) {
    GameState& gs = game.state;
    Header& h = gs.Header();
    Frontend& ui = game.ui();
    h.InputMode = 2;
    h.PlaybackStep = game.viewingSide == kSideCoalition ? 4 : 3;
    if (h.FogLevel == kFogReportsOnly) ShowReportedPositions(game);
    // The viewing side's divisions are always shown; the enemy's as they were seen at dawn.
    for (int i = 1; i <= kDivisionCount; ++i) {
        Division& d = gs.Division(i);
        if (d.DivisionInUse)
            d.ShownThisTurn = d.DivisionSide == game.viewingSide || d.StepSeen[1] ? 1 : 0;
    }
    ui.Redraw();
    ui.PlaySound(SoundEffect::Click);
    ui.HidePanels();
    ui.SetButtonVisible(PanelButton::Playback, false);
    game.hour = 0;
}

ReplayTick PlaybackTick(Game& game) {
    ++game.hour;
    game.ui().SetProgress(std::min(game.hour, kLastReplayHour), kLastReplayHour);
    if (game.hour > kLastReplayHour) return CloseReplay(game);
    const bool moved = ApplyHour(game, game.hour);
    // What happened before the first hour (arrivals, a declaration of war) opens the replay.
    if (game.hour == 1) ShowNoticesOfHour(game, 0);
    ShowNoticesOfHour(game, game.hour);
    return moved ? ReplayTick::Moving : ReplayTick::Still;
}

}  // namespace corvel

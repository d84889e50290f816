#include "exchange_states.h"

#include <algorithm>

#include "engine/admin/calendar.h"
#include "engine/admin/reports.h"
#include "engine/admin/territory.h"
#include "engine/admin/victory.h"
#include "engine/admin/visibility.h"
#include "engine/combat/battle_detection.h"
#include "engine/combat/battle_phase.h"
#include "engine/combat/battle_plans.h"
#include "engine/combat/battle_records.h"
#include "engine/combat/battle_setup.h"
#include "engine/combat/cavalry_skirmish.h"
#include "engine/combat/recorded_battle.h"
#include "engine/map/map_queries.h"
#include "engine/map/stacks.h"
#include "engine/shell/passwords.h"
#include "engine/state/forces.h"
#include "engine/turn/turn_cycle.h"

namespace corvel {

namespace {

// PlaybackStep while each side gives orders and takes its battle step. While a side watches the
// replay (3 France, 4 the Coalition) it takes the exchange step's own value.
constexpr int kFranceOrders = 1;
constexpr int kCoalitionOrders = 2;
constexpr int kFranceBattles = 5;
constexpr int kCoalitionBattles = 6;

constexpr int kLastDayHour = 24;

const ExchangeRow kNoRow{ExchangeState::Unknown, 0, "", ""};

// The side a half-turn step belongs to: France at the odd steps, the Coalition at the even.
int SideOfStep(int step) {
    return step % 2 == 1 ? kSideFrance : kSideCoalition;
}

bool FirstDay(const GameState& gs) {
    return gs.Header().DaysElapsed == 0;
}

// A pitched battle in use with divisions of both sides in its hex: one the battle phase takes.
bool BattleIsPending(const GameState& gs, int b) {
    const BattleRecord& battle = gs.Battle(b);
    if (!battle.InUse() || battle.BattleKind != kPitchedBattle) return false;
    bool present[kSideCount + 1] = {};
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        if (StandsInBattleHex(d, battle) && IsSide(d.DivisionSide)) present[d.DivisionSide] = true;
    }
    return present[kSideFrance] && present[kSideCoalition];
}

// The shown positions as the day began, for the side about to watch its replay (the reported
// positions are the true ones of the day's start outside "reports only", where they come by
// messenger and the replay itself shows them). The enemy is put where he stood only when he was
// in sight at the first hour.
void ShowDayStartPositions(Game& game) {
    GameState& gs = game.state;
    if (gs.Header().FogLevel == kFogReportsOnly) return;
    const int viewer = game.viewingSide;
    for (int i = 1; i <= kDivisionCount; ++i) {
        Division& d = gs.Division(i);
        if (!d.DivisionInUse || d.DivReportedColumn == 0 || d.DivReportedRow == 0) continue;
        if (d.DivisionSide == viewer) {
            d.OwnShownColumn = d.DivReportedColumn;
            d.OwnShownRow = d.DivReportedRow;
        } else if (d.StepSeen[1]) {
            d.EnemyShownColumn = d.DivReportedColumn;
            d.EnemyShownRow = d.DivReportedRow;
        }
    }
    for (int c = 1; c <= kCorpsCount; ++c) {
        Corps& corps = gs.Corps(c);
        if (!corps.CorpsInUse || corps.CorpsSide != viewer || corps.CorpsReportedColumn == 0)
            continue;
        corps.CorpsShownColumn = corps.CorpsReportedColumn;
        corps.CorpsShownRow = corps.CorpsReportedRow;
    }
    Army& army = gs.Army(viewer);
    if (army.ArmyInUse && army.HqReportedColumn != 0) {
        army.HqShownColumn = army.HqReportedColumn;
        army.HqShownRow = army.HqReportedRow;
    }
}

// The orders phase of the viewing side, with the notices of the day it has not seen (those of
// the hours before and after the day wait for its next replay).
HalfTurnStep BeginOrders(Game& game) {
    for (int hour = 1; hour <= kLastDayHour; ++hour)
        ShowNoticesOfHour(game, hour);
    StartOrders(game);
    DrawOrdersBtns(game);
    return HalfTurnStep::Orders;
}

// France's day closes: the end-of-scenario test, then the admin and supply phases and her
// orders, or the end of the game.
HalfTurnStep CloseDayForFrance(Game& game) {
    game.state.Header().PlaybackStep = kFranceOrders;
    FinishTurn(game);
    Header& h = game.state.Header();
    if (!h.GameOver) return HalfTurnStep::Orders;
    // The Coalition learns the result from the file the game ends with; both players may go on
    // looking at the map.
    h.ExchangeStep = 4;
    h.HandOvers += 1;
    return HalfTurnStep::GameEnded;
}

HalfTurnStep EndHalfTurn(Game& game) {
    GameState& gs = game.state;
    gs.Header().HandOvers += 1;
    game.ui().HidePanels();
    DrawPlaybackBtns(game);
    game.ui().SetButtonVisible(PanelButton::Playback, false);
    game.ui().SetButtonVisible(PanelButton::BattlePlayback, false);
    // Nobody sees the map until the next player has given his password.
    game.viewingSide = 0;
    game.mode = InteractionMode::Processing;
    return HalfTurnStep::HandOver;
}

std::string SideWord(int side) {
    return side == kSideCoalition ? "Coalition" : "French";
}

}  // namespace

const std::vector<ExchangeRow>& ExchangeTable() {
    static const std::vector<ExchangeRow> table{
        {ExchangeState::NewGame, kSideFrance, "France gives her first orders", "NewGame"},
        {ExchangeState::FranceOrders, kSideFrance, "France gives orders", "FranceOrders"},
        {ExchangeState::CoalitionOrders, kSideCoalition, "the Coalition gives orders",
         "CoalitionOrders"},
        {ExchangeState::CoalitionFirstOrders, kSideCoalition,
         "the Coalition gives its first orders", "CoalitionFirstOrders"},
        {ExchangeState::FranceReplay, kSideFrance, "France watches the replay of the day",
         "FranceReplay"},
        {ExchangeState::CoalitionReplay, kSideCoalition,
         "the Coalition watches the replay of the day", "CoalitionReplay"},
        {ExchangeState::FranceBattleReplay, kSideFrance, "France watches the battles",
         "FranceBattleReplay"},
        {ExchangeState::CoalitionBattleReplay, kSideCoalition, "the Coalition watches the battles",
         "CoalitionBattleReplay"},
        {ExchangeState::OffGameResults, kSideCoalition,
         "the results of the battles fought at the table are entered", "OffGameResults"},
        {ExchangeState::GameOver, 0, "the game is over", "GameOver"},
    };
    return table;
}

const ExchangeRow& RowOf(ExchangeState state) {
    for (const ExchangeRow& row : ExchangeTable())
        if (row.state == state) return row;
    return kNoRow;
}

ExchangeState ExchangeStateOf(const GameState& gs) {
    const Header& h = gs.Header();
    if (!h.TwoPlayer) return ExchangeState::Solitaire;
    if (h.GameOver) return ExchangeState::GameOver;
    if (h.OffGameResultsPending) return ExchangeState::OffGameResults;
    if (!h.OrdersEnded) {
        switch (h.PlaybackStep) {
            case 0:
                return h.ExchangeStep == 1 ? ExchangeState::NewGame : ExchangeState::Unknown;
            case kFranceOrders:
                return ExchangeState::FranceOrders;
            case kCoalitionOrders:
                return ExchangeState::CoalitionOrders;
            default:
                return ExchangeState::Unknown;
        }
    }
    switch (h.ExchangeStep) {
        case 2:
            return ExchangeState::CoalitionFirstOrders;
        case 3:
            return ExchangeState::FranceReplay;
        case 4:
            return ExchangeState::CoalitionReplay;
        case 5:
            return ExchangeState::FranceBattleReplay;
        case 6:
            return ExchangeState::CoalitionBattleReplay;
        default:
            return ExchangeState::Unknown;
    }
}

int SideToPlay(const GameState& gs) {
    return RowOf(ExchangeStateOf(gs)).side;
}

PasswordAsk PasswordToAsk(const GameState& gs) {
    const int side = SideToPlay(gs);
    if (side == 0) return PasswordAsk::None;
    return HasPassword(gs, side) ? PasswordAsk::Check : PasswordAsk::Choose;
}

std::string CanTakeUp(const GameState& gs) {
    const Header& h = gs.Header();
    if (ExchangeStateOf(gs) != ExchangeState::Unknown) return {};
    const std::string fields = "OrdersEnded " + std::to_string(h.OrdersEnded) + ", ExchangeStep " +
                               std::to_string(h.ExchangeStep.Get()) + ", PlaybackStep " +
                               std::to_string(h.PlaybackStep.Get());
    return "the two-player game is at no step it can go on from (" + fields + ")";
}

HalfTurnStep BeginHalfTurn(Game& game) {
    GameState& gs = game.state;
    Header& h = gs.Header();
    const ExchangeState state = ExchangeStateOf(gs);
    game.hour = 0;
    // Each half-turn's dice: the same in one process or in two.
    game.random.SeedFor(h.HandOvers.Get());
    // An ended game opens for the side its last file went to.
    game.viewingSide =
        state == ExchangeState::GameOver ? SideOfStep(h.ExchangeStep) : SideToPlay(gs);

    // The situation as the half-turn begins, whether the record came from a file or from the
    // other player at this computer.
    if (h.DaysElapsed == 0) UpdateVisibility(game);
    UpdateTotals(gs);
    TerritoryAndCaptures(game, MapWindowOf(gs));
    RebuildStacks(game);
    game.ui().SetDateText(DateTexts(gs));

    switch (state) {
        case ExchangeState::NewGame:
            h.PlaybackStep = kFranceOrders;
            return BeginOrders(game);
        case ExchangeState::FranceOrders:
        case ExchangeState::CoalitionOrders:
            return BeginOrders(game);
        case ExchangeState::CoalitionFirstOrders:
            h.PlaybackStep = kCoalitionOrders;
            return BeginOrders(game);
        case ExchangeState::FranceReplay:
        case ExchangeState::CoalitionReplay:
            h.PlaybackStep = h.ExchangeStep;
            ShowDayStartPositions(game);
            DrawPlaybackBtns(game);
            game.ui().SetPhaseCaption("Playback");
            game.ui().Redraw();
            return HalfTurnStep::Replay;
        case ExchangeState::FranceBattleReplay:
        case ExchangeState::CoalitionBattleReplay:
            h.PlaybackStep = h.ExchangeStep;
            h.CurrentBattle = 0;
            // Nothing to watch (every battle went to the table): straight on.
            if (BattlesToReplay(gs).empty()) return BattleReplayDone(game);
            DrawPlaybackBtns(game);
            game.ui().SetButtonVisible(PanelButton::Playback, false);
            game.ui().SetButtonVisible(PanelButton::BattlePlayback, true);
            game.ui().SetPhaseCaption("Battle Phase");
            game.ui().Redraw();
            return HalfTurnStep::BattleReplay;
        case ExchangeState::OffGameResults:
            return HalfTurnStep::OffGameResults;
        case ExchangeState::GameOver:
            EndGame(game);
            return HalfTurnStep::GameOver;
        case ExchangeState::Solitaire:
        case ExchangeState::Unknown:
            break;
    }
    return HalfTurnStep::GameOver;
}

HalfTurnStep ReplayClosed(Game& game) {
    Header& h = game.state.Header();
    const bool battles = h.PendingBattles != 0;
    if (game.viewingSide == kSideCoalition) {
        if (battles) {
            h.PlaybackStep = kCoalitionBattles;
            SelectBattlePlans(game);
            return HalfTurnStep::BattlePlans;
        }
        h.PlaybackStep = kCoalitionOrders;
        StartOrders(game);
        DrawOrdersBtns(game);
        return HalfTurnStep::Orders;
    }
    if (battles) {
        h.PlaybackStep = kFranceBattles;
        SelectBattlePlans(game);
        return HalfTurnStep::BattlePlans;
    }
    return CloseDayForFrance(game);
}

std::vector<int> BattlesToPlan(const GameState& gs) {
    std::vector<int> battles;
    for (int b = 1; b <= kBattleCount; ++b)
        if (BattleIsPending(gs, b)) battles.push_back(b);
    return battles;
}

void PlanBattlesByComputer(Game& game) {
    GameState& gs = game.state;
    const int side = game.viewingSide;
    if (!IsSide(side)) return;
    for (const int b : BattlesToPlan(gs)) {
        gs.Header().CurrentBattle = static_cast<std::uint16_t>(b);
        BattleRecord& battle = gs.Battle(b);
        SumBattleStrengths(gs, b);
        SetBattleConditions(game);
        if (battle.Commander[1] == 0 || battle.Commander[2] == 0) SelectCommanders(game);
        MarkEngaged(game);
        // France has planned first: the Coalition goes to the table only with her.
        ComputerPlan(game, side);
        if (side == kSideCoalition && battle.Plan[kSideFrance] == kPlanOffGame)
            ChoosePlan(game, side, kPlanOffGame);
        RefreshEngaged(game);
    }
    gs.Header().CurrentBattle = 0;
}

HalfTurnStep BattlePlansChosen(Game& game) {
    GameState& gs = game.state;
    Header& h = gs.Header();
    if (game.viewingSide != kSideCoalition) {
        h.ExchangeStep = 4;
        return EndHalfTurn(game);
    }
    // Every battle of the day is resolved with the plans both players chose, each step written
    // into its log for the battles' replay; a battle sent to the table waits for its result.
    game.ui().SetPhaseCaption("Battle Phase");
    const std::vector<int> planned = BattlesToPlan(gs);
    for (int b = 1; b <= kBattleCount; ++b) {
        BattleRecord& battle = gs.Battle(b);
        if (!battle.InUse()) continue;
        h.CurrentBattle = static_cast<std::uint16_t>(b);
        if (std::find(planned.begin(), planned.end(), b) != planned.end()) {
            battle.CurrentRound = 1;
            if (SentOffGame(gs, b))
                h.OffGameResultsPending = 1;
            else
                ResolveRecorded(game);
        } else if (battle.BattleKind == kCavalrySkirmish) {
            // A skirmish that waited for the battle phase is fought in it, as in a solitaire game.
            CavalryBattle(game, 0, b);
        }
        RebuildStacks(game);
    }
    h.CurrentBattle = 0;
    SumSideStrength(gs);
    game.ui().SetPhaseCaption("Battle Phase Completed");
    if (!h.OffGameResultsPending) h.ExchangeStep = 5;
    return EndHalfTurn(game);
}

std::vector<int> BattlesToReplay(const GameState& gs) {
    std::vector<int> battles;
    for (int b = 1; b <= kBattleCount; ++b) {
        const BattleRecord& battle = gs.Battle(b);
        if (battle.InUse() && battle.BattleKind == kPitchedBattle && !SentOffGame(gs, b))
            battles.push_back(b);
    }
    return battles;
}

HalfTurnStep BattleReplayDone(Game& game) {
    Header& h = game.state.Header();
    h.CurrentBattle = 0;
    if (game.viewingSide == kSideCoalition) {
        h.PlaybackStep = kCoalitionOrders;
        StartOrders(game);
        DrawOrdersBtns(game);
        return HalfTurnStep::Orders;
    }
    return CloseDayForFrance(game);
}

HalfTurnStep OffGameResultsEntered(Game& game) {
    Header& h = game.state.Header();
    h.OffGameResultsPending = 0;
    h.ExchangeStep = 5;
    return EndHalfTurn(game);
}

void EndTwoPlayerOrders(Game& game) {
    GameState& gs = game.state;
    Header& h = gs.Header();
    if (h.PlaybackStep == kCoalitionOrders) {
        // The day moves and its combat is set up (ExchangeStep 3): France watches it next.
        EndOrdersSupplement(game);
    } else {
        h.ExchangeStep = FirstDay(gs) ? 2 : h.PendingBattles != 0 ? 6 : 4;
    }
    EndHalfTurn(game);
}

std::string OpenOrdersOutsideTheWindow(Game& game, int askedSide) {
    GameState& gs = game.state;
    Header& h = gs.Header();
    if (!h.TwoPlayer) {
        game.viewingSide = askedSide != 0 ? askedSide : ChooseViewingSide(gs);
        // A game saved outside its orders phase (a new game, an autosave) starts it, as a day
        // played by corvel-cli run does.
        if (!h.GameOver && h.InputMode != 1) StartOrders(game);
        return {};
    }
    if (std::string why = CanTakeUp(gs); !why.empty()) return "The game " + why;
    const ExchangeState state = ExchangeStateOf(gs);
    if (state == ExchangeState::GameOver) return "The game is over";
    const int side = SideToPlay(gs);
    const std::string who = side == kSideFrance ? "France" : "the Coalition";
    if (askedSide != 0 && askedSide != side)
        return "It is " + who + "'s turn in this two-player game";
    if (state == ExchangeState::OffGameResults)
        return "The game waits for the results of battles fought at the table";
    // A replay that ends in battles sends the side to its plans, not to orders.
    const bool battlesNext = h.FogLevel != kFogReportsOnly && !BattlesToPlan(gs).empty();
    if ((state == ExchangeState::FranceReplay || state == ExchangeState::CoalitionReplay) &&
        battlesNext)
        return "In this half-turn " + who +
               " plans the day's battles and gives no orders; orders come after the battles";
    game.viewingSide = side;
    if (!h.OrdersEnded) {
        if (h.InputMode != 1) StartOrders(game);
    } else {
        h.InputMode = 1;
    }
    return {};
}

void CloseOrdersOutsideTheWindow(Game& game) {
    Header& h = game.state.Header();
    if (h.TwoPlayer && h.OrdersEnded) h.InputMode = 2;
}

HandOver DescribeHandOver(const GameState& gs) {
    HandOver handOver;
    handOver.next = ExchangeStateOf(gs);
    handOver.receiver = SideToPlay(gs);
    switch (handOver.next) {
        case ExchangeState::GameOver:
            // Only France's half-turn closes a day, and with it the game; its file goes to the
            // Coalition.
            handOver.sender = kSideFrance;
            break;
        case ExchangeState::OffGameResults:
            handOver.sender = kSideCoalition;
            break;
        default:
            handOver.sender = handOver.receiver == 0 ? 0 : OtherSide(handOver.receiver);
            break;
    }
    if (handOver.receiver != 0) {
        handOver.takeUpBanner = SideWord(handOver.receiver) + " player turn";
        handOver.hotseatBanner = handOver.takeUpBanner + ", switch positions";
    }
    return handOver;
}

}  // namespace corvel

/*
 * Strings the day's phases together on one Game. StartOrders resets the viewing side's composed
 * orders and opens the orders phase. EndOrders either hands a two-player half-turn on, or writes
 * the autosave and history and goes through EndOrdersSupplement into MovementPhase. MovementPhase
 * runs the steps before the day, calls MovementHour for hours 1 to 24 and ends in the combat
 * set-up with the replay buttons. FinishTurn later runs the end-of-game test, then EndOfTurn and
 * the next orders phase. The steps share game.hour, game.mode and the header's InputMode and
 * OrdersEnded, each set in this order.
 */
#include "turn_cycle.h"

#include "engine/admin/calendar.h"
#include "engine/admin/daily_housekeeping.h"
#include "engine/admin/reinforcements.h"
#include "engine/admin/reports.h"
#include "engine/admin/resting.h"
#include "engine/admin/territory.h"
#include "engine/admin/victory.h"
#include "engine/admin/visibility.h"
#include "engine/admin/weather.h"
#include "engine/ai/computer_turn.h"
#include "engine/ai/history_files.h"
#include "engine/combat/artillery_overrun.h"
#include "engine/combat/battle_detection.h"
#include "engine/combat/corps_break.h"
#include "engine/command/messengers.h"
#include "engine/command/order_codes.h"
#include "engine/command/report_messages.h"
#include "engine/map/hex_geometry.h"
#include "engine/map/map_queries.h"
#include "engine/map/stacks.h"
#include "engine/movement/corps_command.h"
#include "engine/movement/division_hour.h"
#include "engine/movement/division_movement.h"
#include "engine/movement/hq_movement.h"
#include "engine/movement/march_to_the_guns.h"
#include "engine/shell/autosave.h"
#include "engine/shell/exchange_states.h"
#include "engine/state/division_trace.h"
#include "engine/state/forces.h"
#include "engine/supply/supply_phase.h"
#include "engine/supply/wagons.h"

namespace corvel {

namespace {

// In a composed order field, 255 means no new order was given. The supply source uses its own
// marker instead (see ResetComposedOrders).
constexpr int kNoOrder = 255;
// Cavalry with this stance moves in odd hours as well as even ones, so screening cavalry moves
// every hour.
constexpr int kScreenStance = 4;

// True when the header's TwoPlayer is zero; EndOrders then takes the autosave path instead of the
// half-turn handover.
bool Solitaire(const GameState& gs) {
    return gs.Header().TwoPlayer == 0;
}

void ShowDate(Game& game) {
    game.ui().SetDateText(DateTexts(game.state));
}

// Touches only in-use divisions and corps of the viewing side, so the other side's composed orders
// stay as they are. Indexes run from 1 to the count inclusive.
void ResetComposedOrders(Game& game) {
    GameState& gs = game.state;
    for (int i = 1; i <= kDivisionCount; ++i) {
        Division& d = gs.Division(i);
        if (!d.DivisionInUse || d.DivisionSide != game.viewingSide) continue;
        d.NewStance = kNoOrder;
        d.NewMarchUrgency = kNoOrder;
        d.NewTask = kNoOrder;
        d.DivNewObjectiveColumn = kNoOrder;
        d.DivNewObjectiveRow = kNoOrder;
    }
    for (int c = 1; c <= kCorpsCount; ++c) {
        Corps& corps = gs.Corps(c);
        if (!corps.CorpsInUse || corps.CorpsSide != game.viewingSide) continue;
        corps.NewStance = kNoOrder;
        corps.NewMarchUrgency = kNoOrder;
        // No change of supply source: 255 would send the corps back to its army's line.
        corps.OrderedSupplySource = kNoSupplyChange;
        corps.NewObjectiveColumn = kNoOrder;
        corps.NewObjectiveRow = kNoOrder;
        // These two are flags cleared to 0, not set to the 255 marker.
        corps.RestDayOrdered = 0;
        corps.ToTheGunsOrdered = 0;
    }
}

// A division's turn in the hour, with what the turn cycle records around it. After the hour's
// first turn, the ground was last marked after the turn before, and nothing between the two
// turns moves a division or gives a city a new owner.
void MoveDivision(Game& game, int i, int hour, bool afterAnotherTurn, const WagonHexes& wagons) {
    // The position is read before DivisionHour moves the division, so the trace and the territory
    // box span the whole step.
    GameState& gs = game.state;
    Division& d = gs.Division(i);
    const int fromColumn = d.DivisionColumn;
    const int fromRow = d.DivisionRow;
    DivisionHour(game, i);
    const int toColumn = d.DivisionColumn;
    const int toRow = d.DivisionRow;
    // The trace stores the hex the division left, stamped with the hour, for the replay.
    RecordDivisionStep(gs, i, {fromColumn, fromRow}, hour);
    // The box covers both ends of the step: from (10,4) to (11,3) gives columns 10..11 and rows
    // 3..4.
    const MapWindow rect{std::min(fromColumn, toColumn), std::min(fromRow, toRow),
                         std::max(fromColumn, toColumn), std::max(fromRow, toRow)};
    if (afterAnotherTurn)
        TerritoryAfterTurn(game, i, rect);
    else
        TerritoryAndCaptures(game, rect);
    // The wagon hexes were built once in MoveDivisions, before the hour's first turn.
    CaptureWagons(game, i, &wagons);
    DisplaceEnemyHeadquarters(game, i);
}

// Divisions move in index order: non-cavalry in odd hours, cavalry in even hours (looking for
// enemy supplies first), and screening cavalry every hour.
void MoveDivisions(Game& game, int hour) {
    GameState& gs = game.state;
    // In hour 3, only non-cavalry and screening cavalry move; in hour 4, every cavalry division
    // moves and nothing else does.
    const bool oddHour = hour % 2 == 1;
    // Stays false only until the first division moves, so only that turn runs the full
    // TerritoryAndCaptures.
    bool afterAnotherTurn = false;
    const WagonHexes wagons(gs);
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        // Divisions of side 0 never move.
        if (!d.DivisionInUse || d.DivisionSide == 0) continue;
        const bool cavalry = d.UnitType == kCavalry;
        if (oddHour) {
            if (!cavalry || d.Stance == kScreenStance) {
                MoveDivision(game, i, hour, afterAnotherTurn, wagons);
                afterAnotherTurn = true;
            }
        } else if (cavalry) {
            // Runs before the cavalry's move in even hours only, so the supplies are looked for
            // from the hour's starting hex.
            CaptureEnemySupplies(game, i);
            MoveDivision(game, i, hour, afterAnotherTurn, wagons);
            afterAnotherTurn = true;
        }
    }
}

// Report messengers travel only when the fog level is reports-only; ordinary messengers travel at
// every step.
void TravelMessengers(Game& game, MessengerStep step) {
    StepMessengers(game, step);
    if (game.state.Header().FogLevel == kFogReportsOnly) StepReportMessengers(game);
}

}  // namespace

int ChooseViewingSide(const GameState& gs) {
    const Header& h = gs.Header();
    if (h.TwoPlayer) {
        // The side whose half-turn the record holds; for an ended game, the side of its last
        // step.
        if (const int side = SideToPlay(gs); side != 0) return side;
        // Reached when SideToPlay gives 0. A positive even ExchangeStep gives the Coalition and
        // any other step gives France: step 4 gives the Coalition, while steps 3 and 0 give
        // France.
        return h.ExchangeStep > 0 && h.ExchangeStep % 2 == 0 ? kSideCoalition : kSideFrance;
    }
    // In a solitaire game, France is chosen whenever the Coalition is not played by a person, even
    // if neither side is.
    if (gs.Side(kSideCoalition).HumanPlayed) return kSideCoalition;
    return kSideFrance;
}

// InputMode 1 matches what StartOrders sets. End orders stays hidden once the game is over, and
// both playback buttons are hidden.
void DrawOrdersBtns(Game& game) {
    game.state.Header().InputMode = 1;
    Frontend& ui = game.ui();
    for (const PanelButton button :
         {PanelButton::EndOrders, PanelButton::Find, PanelButton::SituationReport,
          PanelButton::IntelligenceReport, PanelButton::SaveGame, PanelButton::LoadGame,
          PanelButton::Settings, PanelButton::VictoryReport, PanelButton::StrategicMap})
        ui.SetButtonVisible(button, true);
    if (game.state.Header().GameOver) ui.SetButtonVisible(PanelButton::EndOrders, false);
    ui.SetButtonVisible(PanelButton::Playback, false);
    ui.SetButtonVisible(PanelButton::BattlePlayback, false);
}

// Hides the panels and the order buttons. Playback, Settings and the strategic map stay usable
// during the replay.
void DrawPlaybackBtns(Game& game) {
    Frontend& ui = game.ui();
    ui.HidePanels();
    for (const PanelButton button :
         {PanelButton::EndOrders, PanelButton::Find, PanelButton::LoadGame, PanelButton::SaveGame,
          PanelButton::VictoryReport, PanelButton::IntelligenceReport,
          PanelButton::SituationReport})
        ui.SetButtonVisible(button, false);
    for (const PanelButton button :
         {PanelButton::Playback, PanelButton::Settings, PanelButton::StrategicMap})
        ui.SetButtonVisible(button, true);
}

void StartOrders(Game& game) {
    GameState& gs = game.state;
    Header& h = gs.Header();
    Frontend& ui = game.ui();
    ui.PlaySound(SoundEffect::TurnProcess);
    // Clearing OrdersEnded here is what lets the next EndOrders call run.
    h.OrdersEnded = 0;
    h.CurrentBattle = 0;
    ui.SetMessageText("");
    ShowDate(game);
    ui.SetPhaseCaption("Orders Phase");
    h.InputMode = 1;
    game.mode = InteractionMode::Orders;

    ResetComposedOrders(game);
    // End orders is shown only while the game is not over.
    ui.SetButtonVisible(PanelButton::EndOrders, h.GameOver == 0);

    // Reports are built only at the reports-only fog level. The reader opens by itself only when
    // the viewing side's army has reports waiting.
    if (h.FogLevel == kFogReportsOnly) {
        BuildReportList(game);
        if (gs.Army(game.viewingSide).ReportsWaiting != 0) ui.OpenReportReader();
    }
    ui.ShowOrdersDisplay();
    ui.Redraw();
}

void EndOrders(Game& game) {
    GameState& gs = game.state;
    // Orders end once a day: a second call before the next orders phase does nothing.
    if (gs.Header().OrdersEnded) return;
    Frontend& ui = game.ui();
    // InputMode 2 marks order processing, as against 1 for the orders phase.
    gs.Header().InputMode = 2;
    // The button goes first, so the day cannot be ended twice while it is processed.
    ui.SetButtonVisible(PanelButton::EndOrders, false);
    ui.PumpEvents();
    ui.PlaySound(SoundEffect::Click);
    ui.PlaySound(SoundEffect::March);
    ui.HidePanels();

    // Set before either path below, so a call made while the day is processed returns at once.
    gs.Header().OrdersEnded = 1;
    gs.Header().OffGameChosen = 0;
    ui.ClearRoute();

    if (!Solitaire(gs)) {
        // France's orders go to the Coalition; the Coalition's move the day.
        ui.SetMessageText("");
        EndTwoPlayerOrders(game);
        return;
    }
    // A failed autosave or history write is only shown in a message; the day is processed anyway.
    const std::string error = WriteAutosave(game);
    if (!error.empty()) ui.ShowMessage("The autosave could not be written: " + error);
    const std::string historyError = SaveHistory(game);
    if (!historyError.empty())
        ui.ShowMessage("The computer opponent's history could not be written: " + historyError);
    ui.SetMessageText("");
    // The bar starts at 0 of 24; MovementHour moves it on one hour at a time.
    ui.SetProgress(0, kHoursPerDay);
    EndOrdersSupplement(game);
}

void EndOrdersSupplement(Game& game) {
    Frontend& ui = game.ui();
    ui.HidePanels();
    for (const PanelButton button :
         {PanelButton::Find, PanelButton::LoadGame, PanelButton::SaveGame,
          PanelButton::VictoryReport, PanelButton::EndOrders, PanelButton::StrategicMap,
          PanelButton::Settings, PanelButton::IntelligenceReport, PanelButton::SituationReport})
        ui.SetButtonVisible(button, false);
    game.mode = InteractionMode::Processing;
    MovementPhase(game);
}

// Within the hour, divisions move first, then messengers, wagons, the march to the guns and corps
// command. The headquarters follow, and the checks at the end close the hour.
void MovementHour(Game& game, int hour) {
    GameState& gs = game.state;
    Header& h = gs.Header();
    const bool reportsOnly = h.FogLevel == kFogReportsOnly;
    game.hour = hour;
    game.ui().SetProgress(hour, kHoursPerDay);

    UpdateVisibility(game);
    MoveDivisions(game, hour);

    ArtilleryOverrun(game);
    ShowDate(game);
    TravelMessengers(game, MessengerStep::NewHour);

    WagonTick(game);
    MarchToTheGuns(game);
    CorpsCommand(game);

    // The army headquarters move in hour 1 and in every even hour, which is 13 moves a day. The
    // corps headquarters move every hour.
    if (hour == 1 || hour % 2 == 0) ArmyHQMove(game);
    CorpsHQMove(game);
    TerritoryAndCaptures(game, MapWindowOf(gs));

    // At the reports-only fog level, corps send situation reports at hours 10, 14, 18 and 22. The
    // messengers then take a second step in the same hour so the reports start on their way.
    if (reportsOnly && (hour == 10 || hour == 14 || hour == 18 || hour == 22)) {
        SendCorpsSituationReports(game);
        TravelMessengers(game, MessengerStep::SameHour);
    }
    if (hour == 8) RestCorps(game, ".");
    // WagonTick runs twice in hours 8 to 23 and once in hours 1 to 7 and hour 24.
    if (hour >= 8 && hour <= 23) WagonTick(game);

    // The closing checks run after every move of the hour: the second march to the guns, the corps
    // break, totals, territory and visibility.
    MarchToTheGuns(game);
    CorpsBreakCheck(game);
    UpdateTotals(gs);
    TerritoryAndCaptures(game, MapWindowOf(gs));
    UpdateVisibility(game);
    game.ui().PumpEvents();
}

void MovementPhase(Game& game) {
    GameState& gs = game.state;
    Frontend& ui = game.ui();
    // Everything up to the first hour belongs before the day, whatever hour the replay or the
    // admin phase left: a day played on from a replay and one taken up from a file stamp the
    // same notices alike.
    game.hour = 0;
    // The reported positions are set up again before the day's first step, using the hour 0 set
    // just above.
    InitReportedPositions(game, false);
    DailyHousekeeping(game);
    ui.SetPhaseCaption("Movement Phase");

    MarchToTheGuns(game);
    game.mode = InteractionMode::Movement;
    ArriveReinforcements(game);
    ComputerTurn(game);
    // LocOperating is set to 1 for every side. Computer supply runs for a side not played by a
    // person, or one whose supply the computer handles.
    for (int side = 1; side <= kSideCount; ++side) {
        gs.Army(side).LocOperating = 1;
        if (!gs.Side(side).HumanPlayed || gs.Side(side).SupplyByComputer)
            ComputerSupply(game, side);
    }

    // The date moves on before hour 1, so the hours and their notices carry the new day's date.
    AdvanceDate(game);
    ShowDate(game);
    UpdateTotals(gs);
    TerritoryAndCaptures(game, MapWindowOf(gs));
    UpdateVisibility(game);
    MarchToTheGuns(game);
    CorpsCommand(game);
    ui.Redraw();

    // The traces are cleared before hour 1, so the replay holds only this day's steps as
    // RecordDivisionStep stores them.
    ClearTraces(gs);
    for (int hour = 1; hour <= kHoursPerDay; ++hour)
        MovementHour(game, hour);

    // What the combat set-up reports belongs to the end of the day, after the last hour.
    game.hour = kHoursPerDay + 1;
    ui.SetPhaseCaption("Combat Phase");
    game.mode = InteractionMode::Combat;
    // Battles are found after the last hour; the replay buttons come next, and StartPlayback
    // follows from them.
    TestForBattle(game);
    DrawPlaybackBtns(game);
}

void EndOfTurn(Game& game) {
    GameState& gs = game.state;
    Frontend& ui = game.ui();
    ui.SetPhaseCaption("Admin Phase");
    ui.PumpEvents();
    ShowDate(game);

    // Mud is compared before and after the weather draw, so the map picture changes only when the
    // ground actually turns muddy or dry.
    const bool wasMuddy = GroundIsMuddy(gs);
    DrawWeather(game);
    const bool isMuddy = GroundIsMuddy(gs);
    const std::string weather = "Weather is " + std::string(WeatherWord(gs.Header().Weather));
    // Both sides get the same weather line.
    AddReport(game, kSideFrance, weather);
    AddReport(game, kSideCoalition, weather);
    if (isMuddy && !wasMuddy) ui.SetMapPicture(MapPicture::Mud);
    if (wasMuddy && !isMuddy) ui.SetMapPicture(MapPicture::Dry);

    CorpsBreakCheck(game);
    UpdateTotals(gs);
    TerritoryAndCaptures(game, MapWindowOf(gs));
    // Victory points are counted after the corps break check and the captures, and before supply.
    ComputeVictoryPoints(game);
    UpdateVisibility(game);

    ui.SetPhaseCaption("Supply Phase");
    DivisionSupply(game);
    CorpsSupply(game);
    DrawPlaybackBtns(game);
}

void FinishTurn(Game& game) {
    // Stacks are rebuilt before the end test. If the game ends, there is no admin phase and no new
    // orders phase.
    RebuildStacks(game);
    if (TestGameEnd(game)) {
        EndGame(game);
        return;
    }
    EndOfTurn(game);
    StartOrders(game);
    DrawOrdersBtns(game);
}

}  // namespace corvel

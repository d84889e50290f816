/*
 * Runs the computer opponent's day. ComputerTurn refreshes the totals, then takes each side in
 * turn. A side played by a person only has its armies' lines of communication set operating, plus
 * supply if it asked for that. Any other side gets ComputerSideTurn: PlanComputerTurn, then
 * orders, supply and army housekeeping, then the day's history record. PlanComputerTurn's steps
 * depend on one another in order: base facts, then plan entries and city values, then the corps
 * task steps, each reading fields set by the step before.
 */
#include "engine/ai/computer_turn.h"

#include "engine/admin/reports.h"
#include "engine/ai/army_orders.h"
#include "engine/ai/base_facts.h"
#include "engine/ai/city_links.h"
#include "engine/ai/corps_tasks.h"
#include "engine/ai/history_records.h"
#include "engine/ai/plan_entries.h"
#include "engine/ai/plan_values.h"
#include "engine/state/forces.h"
#include "engine/supply/computer_supply.h"

namespace corvel {

namespace {

constexpr int kCoalition = 2;

// At peace the computer values only its own cities and so would never start the war the
// scenario waits for: a computer-played Coalition opens it on its historical date.
void DeclareWarWhenDue(Game& game, int side) {
    Header& h = game.state.Header();
    // Only a computer-played side 2 declares war, and only once, because AtWar stays set
    // afterwards.
    if (h.AtWar || side != kCoalition) return;
    // Compare below zero means the current date is still before the war date; on that day and
    // every later one, war is declared.
    if (h.CurrentDate.Compare(ComputerWarDate()) < 0) return;
    h.AtWar = 1;
    // Both sides get the report.
    AddReport(game, 1, "War has been declared");
    AddReport(game, 2, "War has been declared");
}

}  // namespace

Date ComputerWarDate() {
    return MakeDate(1809, 4, 10);
}

void PlanComputerTurn(Game& game, int side) {
    EnsureHistory(game);
    DeclareWarWhenDue(game, side);
    ComputeBaseFacts(game, side);
    MarkPlanEntries(game, side);
    UpdatePlan(game, side);
    HoldValues(game, side);
    FrontValues(game, side);
    AttackValues(game, side);
    DefendValues(game, side);
    SupplyRaids(game, side);
    // The task steps run only after every city value is computed. AssignTasks needs
    // NearestFreeCorps, ComputeStrengthNeeded reads the objectives AssignTasks set, and
    // AssignSupport reads StrengthNeeded.
    ResetTasks(game, side);
    ChooseDefendTarget(game, side);
    AnchorValues(game, side);
    DefendArmyTarget(game, side);
    NearestFreeCorps(game, side);
    ApplyPosture(game, side);
    AssignTasks(game, side);
    ComputeStrengthNeeded(game, side);
    AssignSupport(game, side);
}

void ComputerSideTurn(Game& game, int side) {
    PlanComputerTurn(game, side);
    // Orders are issued only after the whole plan is in place, since they are built from the tasks
    // the plan set.
    IssueOrders(game, side);
    ComputerOpsCentre(game, side);
    ComputerSupply(game, side);
    ComputerHospital(game, side);
    AttachDivisions(game, side);
    GiveReplacements(game, side);
    DirectEngineers(game, side);
    RecordHistoryDay(game);
}

void ComputerTurn(Game& game) {
    GameState& gs = game.state;
    UpdateTotals(gs);
    for (int side = 1; side <= kSideCount; ++side) {
        if (gs.Side(side).HumanPlayed) {
            for (int a = 1; a <= kArmyCount; ++a)
                if (gs.Army(a).ArmyNation == side) gs.Army(a).LocOperating = 1;
            if (gs.Side(side).SupplyByComputer) ComputerSupply(game, side);
            continue;
        }
        ComputerSideTurn(game, side);
    }
}

void PrepareComputerOpponent(Game& game) {
    BuildCityLinks(game);
}

}  // namespace corvel

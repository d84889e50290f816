#include "step_reports.h"

#include "engine/command/report_messages.h"
#include "engine/state/header_record.h"

namespace corvel {

namespace {

// The army that receives a side's reports: the first army of that nation.
int ArmyOfSide(const GameState& gs, int side) {
    for (int a = 1; a <= kArmyCount; ++a)
        if (gs.Army(a).ArmyNation == side) return a;
    return 0;
}

// The enemy's army hears of a spotted division, its strength guessed a little high.
void ReportSighting(Game& game, int division) {
    GameState& gs = game.state;
    const Division& d = gs.Division(division);
    const int enemy = kSideCount + 1 - d.DivisionSide;
    const int army = ArmyOfSide(gs, enemy);
    if (army == 0) return;
    const int slot = AllocateUnitReport(gs);
    if (slot == 0) return;
    UnitReport& report = gs.UnitReport(slot);
    StampReport(game, report, army, enemy, d.DivisionColumn, d.DivisionRow);
    report.Division = static_cast<std::int16_t>(division);
    report.SightedColumn = d.DivisionColumn;
    report.SightedRow = d.DivisionRow;
    report.EstimatedStrength = static_cast<std::int16_t>(d.Strength + game.random.R(6));
}

}  // namespace

void SendDivisionSituationReport(Game& game, int division) {
    GameState& gs = game.state;
    const Division& d = gs.Division(division);
    const int army = d.DivisionArmy;
    if (army < 1 || army > kArmyCount || !gs.Army(army).ArmyInUse) return;
    const int slot = AllocateCorpsReport(gs);
    if (slot == 0) return;
    CorpsReport& report = gs.CorpsReport(slot);
    StampReport(game, report, army, gs.Army(army).ArmyNation, d.DivisionColumn, d.DivisionRow);
    report.Division[1] = static_cast<std::int16_t>(division);
    report.DivisionHex[1] = HexBytes{d.DivisionColumn, d.DivisionRow};
    report.DivisionMorale[1] = d.Morale;
    report.DivisionFatigue[1] = d.Fatigue;
    report.DivisionStance[1] = d.Stance;
    report.DivisionStrength[1] = d.Strength;
    report.DivisionStragglers[1] = d.Stragglers;
    report.DivisionWounded[1] = d.Wounded;
    report.DivisionUnsupplied[1] = d.DaysUnsupplied;
}

int AllocateCorpsReport(GameState& gs) {
    for (int i = 1; i <= kCorpsReportCount; ++i) {
        if (gs.CorpsReport(i).InUse) continue;
        gs.CorpsReport(i) = CorpsReport{};
        return i;
    }
    return 0;
}

int AllocateUnitReport(GameState& gs) {
    for (int i = 1; i <= kUnitReportCount; ++i) {
        if (gs.UnitReport(i).InUse) continue;
        gs.UnitReport(i) = UnitReport{};
        return i;
    }
    return 0;
}

// Each side played by a person hears of its own divisions' steps, and of the enemy divisions it
// has spotted; in a two-player game both sides do, whichever side the window shows.
void ReportDivisionStep(Game& game, int division) {
    const GameState& gs = game.state;
    if (gs.Header().FogLevel != kFogReportsOnly) return;
    const Division& d = gs.Division(division);
    const int side = d.DivisionSide;
    if (side < 1 || side > kSideCount) return;
    if (gs.Side(side).HumanPlayed) SendDivisionSituationReport(game, division);
    if (d.Spotted && gs.Side(kSideCount + 1 - side).HumanPlayed) ReportSighting(game, division);
}

}  // namespace corvel

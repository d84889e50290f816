#include "division_reports.h"

namespace corvel {

namespace {

int FreeCorpsReport(const GameState& gs) {
    for (int i = 1; i <= kCorpsReportCount; ++i)
        if (!gs.CorpsReport(i).InUse) return i;
    return 0;
}

void SendReport(Game& game, int army, int division) {
    GameState& gs = game.state;
    const int slot = FreeCorpsReport(gs);
    if (slot == 0) return;
    CorpsReport& r = gs.CorpsReport(slot);
    r = CorpsReport{};
    const Army& a = gs.Army(army);
    const Division& d = gs.Division(division);
    r.InUse = 1;
    r.ReportDate = gs.Header().CurrentDate;
    r.ReportHour = static_cast<U8>(game.hour);
    r.DestinationArmy = static_cast<std::int16_t>(army);
    r.Side = a.ArmyNation;
    r.MsgColumn = d.DivisionColumn;
    r.MsgRow = d.DivisionRow;
    r.HqColumn = a.HqColumn;
    r.HqRow = a.HqRow;
    r.Corps = 0;
    r.Division[1] = static_cast<std::int16_t>(division);
    r.DivisionHex[1] = HexBytes{d.DivisionColumn, d.DivisionRow};
    r.DivisionMorale[1] = d.Morale;
    r.DivisionFatigue[1] = d.Fatigue;
    r.DivisionStance[1] = d.Stance;
    r.DivisionStrength[1] = d.Strength;
    r.DivisionStragglers[1] = d.Stragglers;
    r.DivisionWounded[1] = d.Wounded;
    r.DivisionUnsupplied[1] = d.DaysUnsupplied;
}

}  // namespace

void SendIndependentDivisionReports(Game& game) {
    GameState& gs = game.state;
    for (int a = 1; a <= kArmyCount; ++a) {
        const Army& army = gs.Army(a);
        if (!army.ArmyInUse || army.ArmyNation == 0) continue;
        for (int i = 1; i <= kDivisionCount; ++i) {
            const Division& d = gs.Division(i);
            if (d.DivisionInUse && d.DivisionArmy == a && d.DivisionCorps == 0)
                SendReport(game, a, i);
        }
    }
}

}  // namespace corvel

/*
 * Builds the reports a corps sends its army headquarters after a fight: combat reports drawn from
 * a battle record, and situation reports. SendCombatReport takes a free report slot, then copies
 * the battle's place, outcome, round count, both plans, and each arm's strength and summed hits as
 * seen from the corps' side. SendBattleReports gathers the valid corps each side listed and sends
 * one combat report for each of them. SendCorpsReport stamps a situation report and fills it
 * through FillCorpsSummary.
 */
#include "combat_reports.h"

#include <algorithm>
#include <vector>

#include "engine/combat/battle_records.h"
#include "engine/command/report_messages.h"
#include "engine/movement/step_reports.h"

namespace corvel {

namespace {

// Adds up one side's hits for rounds 1..kBattleRounds; index 0 of the round row is never counted.
int HitsOverRounds(const PerSideRound<I16>& block, int side) {
    int sum = 0;
    for (int r = 1; r <= kBattleRounds; ++r)
        sum += block[side][r];
    return sum;
}

}  // namespace

void SendCombatReport(Game& game, int battle, int corps, bool cavalryAction, bool supported) {
    GameState& gs = game.state;
    // A corps that belongs to no side gets no report, and neither does one when
    // AllocateCombatReport answers slot 0.
    if (battle < 1 || battle > kBattleCount || corps < 1 || corps > kCorpsCount) return;
    const Corps& c = gs.Corps(corps);
    const int side = c.CorpsSide;
    if (!IsSide(side)) return;
    const int slot = AllocateCombatReport(gs);
    if (slot == 0) return;
    const BattleRecord& b = gs.Battle(battle);
    const int other = OtherSide(side);
    CombatReport& report = gs.CombatReport(slot);
    report.InUse = 1;
    // Any Winner other than the corps' own side, a draw or an undecided battle included, marks the
    // corps as having fallen back. EnemyWithdrew is set only when its side won.
    report.FellBack = b.Winner != side ? 1 : 0;
    report.EnemyWithdrew = b.Winner == side ? 1 : 0;
    report.CavalryAction = cavalryAction ? 1 : 0;
    report.Supported = supported ? 1 : 0;
    report.ReportDate = gs.Header().CurrentDate;
    report.DestinationArmy = c.CorpsArmy;
    report.Side = c.CorpsSide;
    report.BattleColumn = b.BattleColumn;
    report.BattleRow = b.BattleRow;
    // The headquarters position comes from the corps' own army, the same army the report is
    // addressed to.
    report.HqColumn = gs.Army(c.CorpsArmy).HqColumn;
    report.HqRow = gs.Army(c.CorpsArmy).HqRow;
    report.Corps = static_cast<std::int16_t>(corps);
    report.StartColumn = c.CorpsColumn;
    report.StartRow = c.CorpsRow;
    // Own figures are indexed by the corps' side and enemy figures by OtherSide, so the two halves
    // mirror each other for the two corps of a battle.
    report.OwnStrength[kReportInfantry] = b.SideInfantry[side];
    report.OwnStrength[kReportCavalry] = b.SideCavalry[side];
    report.OwnStrength[kReportArtillery] = b.SideArtillery[side];
    report.OwnHits[kReportInfantry] =
        static_cast<std::int16_t>(HitsOverRounds(b.InfantryHits, side));
    report.OwnHits[kReportCavalry] = static_cast<std::int16_t>(HitsOverRounds(b.CavalryHits, side));
    report.OwnHits[kReportArtillery] =
        static_cast<std::int16_t>(HitsOverRounds(b.ArtilleryHits, side));
    report.EnemyStrength[kReportInfantry] = b.SideInfantry[other];
    report.EnemyStrength[kReportCavalry] = b.SideCavalry[other];
    report.EnemyStrength[kReportArtillery] = b.SideArtillery[other];
    report.EnemyHits[kReportInfantry] =
        static_cast<std::int16_t>(HitsOverRounds(b.InfantryHits, other));
    report.EnemyHits[kReportCavalry] =
        static_cast<std::int16_t>(HitsOverRounds(b.CavalryHits, other));
    report.EnemyHits[kReportArtillery] =
        static_cast<std::int16_t>(HitsOverRounds(b.ArtilleryHits, other));
    report.Rounds = b.CurrentRound;
    report.Plan[1] = b.Plan[1];
    report.Plan[2] = b.Plan[2];
}

void SendBattleReports(Game& game, int battle) {
    if (battle < 1 || battle > kBattleCount) return;
    const GameState& gs = game.state;
    for (int side = 1; side <= kSideCount; ++side) {
        const BattleRecord& b = gs.Battle(battle);
        // The listed count is clamped to 0..kBattleCorpsSize so a bad count cannot read past the
        // corps list.
        const int listed = std::clamp<int>(b.CorpsInBattle[side], 0, kBattleCorpsSize);
        std::vector<int> corps;
        for (int k = 1; k <= listed; ++k) {
            const int c = b.BattleCorps[k][side].Corps;
            // Entries that are out of range, no longer in use, or now on the other side are
            // skipped.
            if (c >= 1 && c <= kCorpsCount && gs.Corps(c).CorpsInUse &&
                gs.Corps(c).CorpsSide == side)
                corps.push_back(c);
        }
        // Supported depends on the corps that passed the filter. For example, three listed corps
        // with one no longer in use give two reports, both marked supported.
        for (const int c : corps)
            SendCombatReport(game, battle, c, false, corps.size() > 1);
    }
}

void SendCorpsReport(Game& game, int corps) {
    GameState& gs = game.state;
    if (corps < 1 || corps > kCorpsCount) return;
    const Corps& c = gs.Corps(corps);
    const int slot = AllocateCorpsReport(gs);
    if (slot == 0) return;
    CorpsReport& report = gs.CorpsReport(slot);
    StampReport(game, report, c.CorpsArmy, c.CorpsSide, c.CorpsColumn, c.CorpsRow);
    FillCorpsSummary(gs, report, corps, true);
}

}  // namespace corvel

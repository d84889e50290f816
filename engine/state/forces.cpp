/*
 * Answers who leads and holds each division, corps and army, and keeps the corps and army records
 * in step with their divisions. UpdateTotals rebuilds corps and army totals and each side's
 * confidence from the divisions. DissolveEmptyCorps takes out of play every arrived corps that has
 * no division of its side with ReinforcementDay 0, and drops the messengers sent to it.
 * InitReportedPositions seeds the reported hexes, which ShowReportedPositions copies into the
 * displayed ones under the "reports only" fog. Every access goes through GameState's typed views,
 * so an index out of range reads a zeroed scratch record.
 */
#include "forces.h"

#include <string>

#include "engine/admin/reports.h"
#include "engine/state/corps_divisions.h"
#include "engine/supply/supply_ledger.h"

namespace corvel {

int LeaderOfArmy(const GameState& gs, int army) {
    return gs.Army(army).ArmyLeader;
}

int LeaderOfCorps(const GameState& gs, int corps) {
    return gs.Corps(corps).CorpsLeader;
}

int LeaderOfDivision(const GameState& gs, int division) {
    const Division& d = gs.Division(division);
    // A DivisionCorps of 0 would read the scratch corps, so an independent division is led by its
    // army's leader.
    if (d.DivisionCorps != 0) return LeaderOfCorps(gs, d.DivisionCorps);
    return LeaderOfArmy(gs, d.DivisionArmy);
}

int CorpsOfDivision(const GameState& gs, int division) {
    return gs.Division(division).DivisionCorps;
}

int ArmyOfCorps(const GameState& gs, int corps) {
    return gs.Corps(corps).CorpsArmy;
}

std::string CorpsTitle(const Game& game, int corps) {
    const GameState& gs = game.state;
    const Corps& c = gs.Corps(corps);
    // The year is read from the current date. When the viewing side is not the Coalition, every
    // corps is titled " Corps under ".
    const bool column = game.viewingSide == kSideCoalition && gs.Header().CurrentDate.Year == 1805;
    return c.CorpsName.Str() + (column ? " Column under " : " Corps under ") +
           gs.Leader(c.CorpsLeader).LeaderName.Str();
}

std::vector<int> DivisionsOfCorps(const GameState& gs, int corps) {
    std::vector<int> divisions;
    // Corps 0 would match every independent division, so it yields none.
    if (corps == 0) return divisions;
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        if (d.DivisionInUse && d.DivisionCorps == corps) divisions.push_back(i);
    }
    return divisions;
}

// The corps loop pins both fields: a corps is totalled for army a only when its CorpsArmy is a and
// its CorpsSide equals that army's ArmyNation. Corps that fail the test keep their old totals.
void UpdateTotals(GameState& gs) {
    // The totals change no division: each corps' divisions are gathered once for every army.
    const CorpsDivisions corpsDivisions(gs);
    for (int a = 1; a <= kArmyCount; ++a) {
        Army& army = gs.Army(a);
        if (!army.ArmyInUse) continue;
        const int nation = army.ArmyNation;
        int divisionCount = 0;
        int corpsCount = 0;
        int confidenceSum = 0;

        for (int c = 1; c <= kCorpsCount; ++c) {
            Corps& corps = gs.Corps(c);
            if (!corps.CorpsInUse || corps.CorpsArmy != a || corps.CorpsSide != nation) continue;
            corps.InfantryStrength = 0;
            corps.CavalryStrength = 0;
            corps.ArtilleryStrength = 0;
            corps.CorpsStragglers = 0;
            corps.CorpsWounded = 0;
            corps.CorpsFatigue = 0;
            corps.CorpsDivisionCount = 0;
            // Orders composed but not sent do not survive the admin phase.
            corps.NewObjectiveColumn = 0;
            corps.NewObjectiveRow = 0;
            corps.NewMarchUrgency = 0;
            corps.ToTheGunsOrdered = 0;
            corps.NewStance = 0;
            corps.OrderedSupplySource = 0;
            corps.RestDayOrdered = 0;

            int moraleSum = 0;
            int fatigueSum = 0;
            int count = 0;
            for (const int i : corpsDivisions.Of(c)) {
                const Division& d = gs.Division(i);
                // A division naming the corps but of another army or side adds nothing here. It
                // still counts toward that corps in CorpsDivisions.
                if (d.DivisionArmy != a || d.DivisionSide != nation) continue;
                switch (d.UnitType) {
                    case kInfantry:
                        corps.InfantryStrength += d.Strength;
                        break;
                    case kCavalry:
                        corps.CavalryStrength += d.Strength;
                        break;
                    case kArtillery:
                        corps.ArtilleryStrength += d.Strength;
                        break;
                    // Other unit types, such as engineers, add no strength, yet they still count
                    // toward the division count, stragglers, wounded, morale and fatigue.
                    default:
                        break;
                }
                ++count;
                corps.CorpsStragglers += d.Stragglers;
                corps.CorpsWounded += d.Wounded;
                fatigueSum += d.Fatigue;
                moraleSum += d.Morale;
            }
            corps.CorpsDivisionCount = static_cast<std::int16_t>(count);
            // The means are truncated: morale 60 and 71 give 65. With no division, CorpsFatigue
            // stays 0 from the reset above and CorpsMorale keeps its earlier value.
            if (count > 0) {
                corps.CorpsMorale = static_cast<std::uint8_t>(moraleSum / count);
                corps.CorpsFatigue = static_cast<std::int16_t>(fatigueSum / count);
            }
            divisionCount += count;
            // A corps counts toward the army's corps total and confidence even with no division.
            ++corpsCount;
            confidenceSum += corps.CorpsConfidence;
        }

        // Independent divisions (corps 0) count toward the army's division total, but not toward
        // any corps.
        for (int i = 1; i <= kDivisionCount; ++i) {
            const Division& d = gs.Division(i);
            if (d.DivisionInUse && d.DivisionArmy == a && d.DivisionSide == nation &&
                d.DivisionCorps == 0)
                ++divisionCount;
        }
        army.ArmyDivisionCount = static_cast<std::int16_t>(divisionCount);
        army.ArmyCorpsCount = static_cast<std::int16_t>(corpsCount);
        // The side record is indexed by the army number. The mean is truncated toward zero:
        // confidences 3, -2 and 4 give 5 / 3 = 1. An army with no corps gives -1.
        gs.Side(a).Confidence =
            static_cast<std::int8_t>(corpsCount > 0 ? confidenceSum / corpsCount : -1);
    }
}

namespace {
// Only divisions with ReinforcementDay 0 keep a corps alive. One still due to arrive, or one that
// has left the game (254), does not.
bool CorpsHasDivisionLeft(const GameState& gs, int c) {
    const Corps& corps = gs.Corps(c);
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        if (d.DivisionInUse && d.DivisionSide == corps.CorpsSide && d.ReinforcementDay == 0 &&
            d.DivisionCorps == c)
            return true;
    }
    return false;
}

void RecallMessengersTo(GameState& gs, int corps) {
    for (int i = 1; i <= kMessengerCount; ++i) {
        Messenger& m = gs.Messenger(i);
        // The whole messenger record is reset to zeros, not just its in-use flag.
        if (m.MsgInUse && m.MsgToCorps == corps) m = Messenger{};
    }
}
}  // namespace

void DissolveEmptyCorps(Game& game) {
    GameState& gs = game.state;
    for (int c = 1; c <= kCorpsCount; ++c) {
        Corps& corps = gs.Corps(c);
        // A corps not yet arrived (ArrivalDay nonzero) is skipped. So is one already dissolved,
        // whose CorpsInUse is 0 and ArrivalDay 254.
        if (!corps.CorpsInUse || corps.ArrivalDay != 0 || CorpsHasDivisionLeft(gs, c)) continue;

        // The notice is built before the fields are cleared, since CorpsTitle reads the corps'
        // name and leader.
        AddReport(game, game.viewingSide, CorpsTitle(game, c) + " has been removed.");
        // The corps train goes with its corps.
        NoteSupplyFlow(game, SupplyFlow::Lost, corps.CorpsSide, corps.SupplyStock);
        // The leader is deactivated while CorpsLeader still names them.
        gs.Leader(corps.CorpsLeader).LeaderActive = 0;

        // The name, the reported values and the orders being composed other than the objective hex
        // are left as they were.
        corps.CorpsInUse = 0;
        corps.CorpsDissolved = 1;
        corps.ArrivalDay = kLeftTheGame;
        corps.CorpsColumn = corps.CorpsRow = 0;
        corps.NewObjectiveColumn = corps.NewObjectiveRow = 0;
        corps.ObjectiveColumn = corps.ObjectiveRow = 0;
        corps.Objective2Column = corps.Objective2Row = 0;
        corps.Objective3Column = corps.Objective3Row = 0;
        corps.CorpsLeader = 0;
        corps.CorpsSide = 0;
        corps.CorpsArmy = 0;
        corps.CorpsRatingA = corps.CorpsRatingBattle = corps.CorpsRatingAdmin = 0;
        corps.CorpsNation = 0;
        corps.CorpsMarchUrgency = 0;
        corps.SupplyStock = 0;
        corps.Stress = 0;
        corps.CorpsMorale = 0;
        corps.CorpsFatigue = 0;
        corps.InfantryStrength = 0;
        corps.CorpsDivisionCount = 0;
        RecallMessengersTo(gs, c);
    }
}

void InitReportedPositions(Game& game, bool fresh) {
    GameState& gs = game.state;
    const bool reportsOnly = gs.Header().FogLevel == kFogReportsOnly;
    // A new game, or any fog level other than "reports only", starts from the true hexes. A loaded
    // game under that fog instead starts from the hexes its own units were last shown at. Army HQs
    // always take their true hexes.
    const bool fromTrue = fresh || !reportsOnly;
    for (int a = 1; a <= kArmyCount; ++a) {
        Army& army = gs.Army(a);
        army.HqReportedColumn = army.HqColumn;
        army.HqReportedRow = army.HqRow;
    }
    for (int i = 1; i <= kDivisionCount; ++i) {
        Division& d = gs.Division(i);
        if (!d.DivisionInUse) continue;
        d.DivReportedColumn = fromTrue ? d.DivisionColumn : d.OwnShownColumn;
        d.DivReportedRow = fromTrue ? d.DivisionRow : d.OwnShownRow;
    }
    for (int c = 1; c <= kCorpsCount; ++c) {
        Corps& corps = gs.Corps(c);
        if (!corps.CorpsInUse) continue;
        corps.CorpsReportedColumn = fromTrue ? corps.CorpsColumn : corps.CorpsShownColumn;
        corps.CorpsReportedRow = fromTrue ? corps.CorpsRow : corps.CorpsShownRow;
    }
    // Only a loaded game under "reports only" goes on to display the reported hexes.
    if (fresh || !reportsOnly) return;
    ShowReportedPositions(game);
}

void ShowReportedPositions(Game& game) {
    GameState& gs = game.state;
    const int viewer = game.viewingSide;
    for (int i = 1; i <= kDivisionCount; ++i) {
        Division& d = gs.Division(i);
        // A zero column or row means no report, and the shown hex is left unchanged.
        if (!d.DivisionInUse || d.DivReportedColumn == 0 || d.DivReportedRow == 0) continue;
        // Divisions of the viewing side set their own shown hex; every other division sets the
        // enemy shown hex.
        if (d.DivisionSide == viewer) {
            d.OwnShownColumn = d.DivReportedColumn;
            d.OwnShownRow = d.DivReportedRow;
        } else {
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
    // The viewing side doubles as the army index. The HQ is shown only for an index in range that
    // has a reported hex.
    if (viewer >= 1 && viewer <= kArmyCount && army.HqReportedColumn != 0) {
        army.HqShownColumn = army.HqReportedColumn;
        army.HqShownRow = army.HqReportedRow;
    }
}

}  // namespace corvel

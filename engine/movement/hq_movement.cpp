#include "hq_movement.h"

#include <algorithm>

#include "engine/command/report_messages.h"
#include "engine/movement/advance_step.h"
#include "engine/movement/force_lookups.h"
#include "engine/movement/route_operations.h"
#include "engine/movement/step_reports.h"
#include "engine/state/corps_divisions.h"
#include "engine/state/forces.h"

namespace corvel {

namespace {

constexpr int kStepChance = 60;
constexpr int kKeptCorpsSteps = 3;
// Offsets of the computer opponent's line-of-communication judgement in the army record.
constexpr std::size_t kLineThreatenedAt = 366;
constexpr std::size_t kOpsCentreThreatAt = 377;

void PlaceCorps(Corps& c, HexPos at) {
    c.CorpsColumn = static_cast<U8>(at.column);
    c.CorpsRow = static_cast<U8>(at.row);
}

void PlaceArmy(Army& a, HexPos at) {
    a.HqColumn = static_cast<U8>(at.column);
    a.HqRow = static_cast<U8>(at.row);
}

// The direction of the step between two neighbouring hexes; 0 when they are not neighbours.
int StepBetween(HexPos from, HexPos to) {
    for (int direction = 1; direction <= 6; ++direction)
        if (NeighbourOf(from.column, from.row, direction) == to) return direction;
    return 0;
}

void WriteTrace(Trace& trace, int hour, HexPos from, HexPos to) {
    if (hour < 1 || hour > kTraceSteps) return;
    TraceEntry& step = trace[static_cast<std::size_t>(hour)];
    step.FromColumn = static_cast<std::int16_t>(from.column);
    step.FromRow = static_cast<std::int16_t>(from.row);
    step.Direction = static_cast<std::int16_t>(StepBetween(from, to));
    step.ToColumn = static_cast<std::int16_t>(to.column);
    step.ToRow = static_cast<std::int16_t>(to.row);
    step.Valid = 1;
}

// The hex of the corps' division that pulls its headquarters hardest; the corps' objective when
// it has no division.
HexPos CorpsHqTarget(Game& game, int corps, const EnemyHexes& enemies,
                     const CorpsDivisions& corpsDivisions) {
    const GameState& gs = game.state;
    const Corps& c = gs.Corps(corps);
    HexPos target = CorpsObjective(c);
    int heaviest = 0;
    bool any = false;
    for (const int i : corpsDivisions.Of(corps)) {
        const Division& d = gs.Division(i);
        int weight = 1;
        if (!d.Detached) {
            weight += d.Stance;
            if (d.UnitType == kArtillery) weight += 10 + game.random.R(4);
            if (d.UnitType == kInfantry) weight += 6 + game.random.R(4);
            if (d.UnitType == kCavalry) weight += 2 + game.random.R(4);
            if (enemies.Within(DivisionHex(d), 1)) weight /= 2;
        }
        if (!any || weight > heaviest) {
            any = true;
            heaviest = weight;
            target = DivisionHex(d);
        }
    }
    return target;
}

// A route for a headquarters: over its own ground if it can, else around the enemy.
void HeadquartersRoute(Game& game, HexPos from, HexPos to, int side) {
    const GameState& gs = game.state;
    if (TerrainRouteOwnGround(game.routes, gs, from, to, side) == 0)
        TerrainRouteSafe(game.routes, gs, from, to, side);
}

void MoveCorpsHq(Game& game, int corps, const EnemyHexes& enemies,
                 const CorpsDivisions& corpsDivisions) {
    GameState& gs = game.state;
    Corps& c = gs.Corps(corps);
    const HexPos at = CorpsHex(c);
    const HexPos target = CorpsHqTarget(game, corps, enemies, corpsDivisions);
    if (!IsHex(target)) return;
    if (target == at) {
        if (gs.Header().TwoPlayer == 0 && gs.Header().FogLevel != kFogReportsOnly) {
            c.CorpsShownColumn = c.CorpsColumn;
            c.CorpsShownRow = c.CorpsRow;
        }
        return;
    }
    if (game.random.R(100) >= kStepChance) return;
    HeadquartersRoute(game, at, target, c.CorpsSide);
    std::fill(std::begin(c.CorpsRoute), std::end(c.CorpsRoute), U8{0});
    for (int k = 1; k <= kKeptCorpsSteps; ++k)
        c.CorpsRoute[k - 1] = static_cast<U8>(game.routes.buffer.Step(k));
    game.walker = at;
    if (!AdvanceStep(game, 0, MoverKind::Headquarters, false)) return;
    PlaceCorps(c, game.walker);
    RecordCorpsStep(game, corps, at);
}

// Under "reports only" the owner learns of a corps headquarters' step only by a report: where
// it now stands and how the corps fares, with the supply city last reported and no division.
void ReportCorpsStep(Game& game, int corps) {
    GameState& gs = game.state;
    const Corps& c = gs.Corps(corps);
    const int army = ArmyInUse(gs, c.CorpsArmy);
    if (army == 0) return;
    const int slot = AllocateCorpsReport(gs);
    if (slot == 0) return;
    CorpsReport& report = gs.CorpsReport(slot);
    StampReport(game, report, army, gs.Army(army).ArmyNation, c.CorpsColumn, c.CorpsRow);
    FillCorpsSummary(gs, report, corps, false);
    report.SupplyCity = c.ReportedSupplyCity;
    report.OnObjective = 0;
}

// The army's corps on the map: in use, of its side and under its command.
bool CorpsOfArmy(const GameState& gs, int corps, int army) {
    const Corps& c = gs.Corps(corps);
    return c.CorpsInUse && c.CorpsArmy == army && c.CorpsSide == army;
}

int NearestEnemyCorps(const GameState& gs, int side, HexPos at) {
    int nearest = 100;
    for (int k = 1; k <= kCorpsCount; ++k) {
        const Corps& e = gs.Corps(k);
        if (!e.CorpsInUse || e.CorpsSide == 0 || e.CorpsSide == side) continue;
        nearest = std::min(nearest, Distance(at, CorpsHex(e)));
    }
    return nearest;
}

// What the computer army's choice of a corps to follow left behind for its jump.
struct Attachment {
    bool reviewed = false;
    bool lastExaminedNearEnemy = false;
};

// A computer army reconsiders, the more often the nearer the enemy, which corps to follow: the
// strongest and nearest the enemy corps.
Attachment ReviewAttachment(Game& game, int army) {
    GameState& gs = game.state;
    Army& a = gs.Army(army);
    Attachment result;
    const int e = NearestEnemyDivision(gs, army, ArmyHqHex(a));
    const int chance = e < 2 ? 100 : e <= 3 ? 80 : e <= 6 ? 60 : 40;
    if (game.random.R(100) >= chance) return result;
    result.reviewed = true;
    int chosen = 0;
    int best = 0;
    for (int k = 1; k <= kCorpsCount; ++k) {
        if (!CorpsOfArmy(gs, k, army)) continue;
        const Corps& c = gs.Corps(k);
        const int nearest = NearestEnemyCorps(gs, army, CorpsHex(c));
        result.lastExaminedNearEnemy = nearest <= 1;
        const int value = (c.InfantryStrength + c.CavalryStrength) / 2 - nearest + 100;
        if (chosen == 0 || value > best) {
            chosen = k;
            best = value;
        }
    }
    if (chosen != 0) a.AttachedCorps = static_cast<std::int16_t>(chosen);
    return result;
}

int AttachedCorpsOf(const GameState& gs, int army) {
    const int k = gs.Army(army).AttachedCorps;
    return k >= 1 && k <= kCorpsCount && CorpsOfArmy(gs, k, army) ? k : 0;
}

// The army's corps nearest the hex, at `minimum` hexes or more; the first on ties, 0 for none.
int NearestOwnCorps(const GameState& gs, int army, HexPos at, int minimum) {
    int chosen = 0;
    int best = 0;
    for (int k = 1; k <= kCorpsCount; ++k) {
        if (!CorpsOfArmy(gs, k, army)) continue;
        const int distance = Distance(at, CorpsHex(gs.Corps(k)));
        if (distance < minimum) continue;
        if (chosen == 0 || distance < best) {
            chosen = k;
            best = distance;
        }
    }
    return chosen;
}

// A computer army whose step failed jumps to a corps, or falls back on its operations centre or
// its supply base.
void JumpComputerArmy(GameState& gs, int army, const Attachment& attachment) {
    Army& a = gs.Army(army);
    const HexPos at = ArmyHqHex(a);
    const int nearest = NearestOwnCorps(gs, army, at, 0);
    const bool withACorps = nearest != 0 && CorpsHex(gs.Corps(nearest)) == at;
    if (attachment.reviewed && attachment.lastExaminedNearEnemy && !withACorps) {
        if (const int far = NearestOwnCorps(gs, army, at, 3))
            a.AttachedCorps = static_cast<std::int16_t>(far);
        if (a.AttachedCorps == 0) return;
    } else if (AttachedCorpsOf(gs, army) == 0) {
        if (nearest != 0) {
            PlaceArmy(a, CorpsHex(gs.Corps(nearest)));
            return;
        }
        const int centre = CityInUse(gs, a.CommCentre);
        if (centre != 0 && gs.City(centre).Owner == army)
            PlaceArmy(a, *CityHex(gs, centre));
        else
            PlaceArmy(a, {a.BaseColumn, a.BaseRow});
        return;
    }
    if (const int attached = AttachedCorpsOf(gs, army)) PlaceArmy(a, CorpsHex(gs.Corps(attached)));
}

void MoveArmyHq(Game& game, int army) {
    GameState& gs = game.state;
    Army& a = gs.Army(army);
    if (a.ArmyNation == 0) a.ArmyInUse = 0;
    if (!a.ArmyInUse) return;
    const bool computer = PlayedByComputer(gs, army);
    Attachment attachment;
    if (computer) attachment = ReviewAttachment(game, army);

    if (const int attached = AttachedCorpsOf(gs, army)) {
        a.ArmyObjectiveColumn = gs.Corps(attached).CorpsColumn;
        a.ArmyObjectiveRow = gs.Corps(attached).CorpsRow;
    }
    if (computer && LineThreatened(gs, army)) {
        // The line to the operations centre is in danger: the headquarters goes to cover it.
        if (OpsCentreThreat(gs, army) != 0) {
            a.ArmyObjectiveColumn = a.BaseColumn;
            a.ArmyObjectiveRow = a.BaseRow;
        } else if (const auto centre = CityHex(gs, a.CommCentre)) {
            a.ArmyObjectiveColumn = static_cast<U8>(centre->column);
            a.ArmyObjectiveRow = static_cast<U8>(centre->row);
        }
    }

    const HexPos at = ArmyHqHex(a);
    const HexPos objective{a.ArmyObjectiveColumn, a.ArmyObjectiveRow};
    if (!IsHex(objective) || objective == at) return;
    HeadquartersRoute(game, at, objective, army);
    game.walker = at;
    if (AdvanceStep(game, 0, MoverKind::Headquarters, false)) {
        PlaceArmy(a, game.walker);
        WriteTrace(a.ArmyTrace, game.hour, at, game.walker);
        return;
    }
    // A person's headquarters waits for the road to open; the computer's jumps.
    if (computer) JumpComputerArmy(gs, army, attachment);
}

// The division of the corps (or of the army) nearest the hex; the first on ties, 0 for none.
int NearestDivision(const GameState& gs, HexPos at, int corps, int army) {
    int chosen = 0;
    int best = 0;
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        if (!d.DivisionInUse) continue;
        if (corps != 0 ? d.DivisionCorps != corps : d.DivisionArmy != army) continue;
        const int distance = Distance(at, DivisionHex(d));
        if (chosen == 0 || distance < best) {
            chosen = i;
            best = distance;
        }
    }
    return chosen;
}

}  // namespace

bool LineThreatened(const GameState& gs, int army) {
    if (army < 1 || army > kArmyCount) return false;
    return gs.ElementBytes(layout::kArmies, army)[kLineThreatenedAt] != 0;
}

int OpsCentreThreat(const GameState& gs, int army) {
    if (army < 1 || army > kArmyCount) return 0;
    const auto bytes = gs.ElementBytes(layout::kArmies, army);
    return static_cast<std::int16_t>(bytes[kOpsCentreThreatAt] |
                                     (bytes[kOpsCentreThreatAt + 1] << 8));
}

void RecordCorpsStep(Game& game, int corps, HexPos left) {
    GameState& gs = game.state;
    if (corps < 1 || corps > kCorpsCount) return;
    Corps& c = gs.Corps(corps);
    if (c.CorpsSide == 0) return;
    if (gs.Header().FogLevel == kFogReportsOnly) {
        if (gs.Header().TwoPlayer) ReportCorpsStep(game, corps);
        return;
    }
    WriteTrace(c.CorpsTrace, game.hour, left, CorpsHex(c));
}

void CorpsHQMove(Game& game) {
    // Headquarters steps move no division: the enemy stands where he stood for every corps, and
    // every corps keeps the divisions it had.
    const EnemyHexes enemiesOf[] = {EnemyHexes(game.state, kSideFrance),
                                    EnemyHexes(game.state, kSideCoalition)};
    const CorpsDivisions corpsDivisions(game.state);
    for (int corps = 1; corps <= kCorpsCount; ++corps) {
        const Corps& c = game.state.Corps(corps);
        if (!c.CorpsInUse || (c.CorpsSide != kSideFrance && c.CorpsSide != kSideCoalition))
            continue;
        MoveCorpsHq(game, corps, enemiesOf[c.CorpsSide - 1], corpsDivisions);
    }
}

void ArmyHQMove(Game& game) {
    for (int army = 1; army <= kArmyCount; ++army)
        MoveArmyHq(game, army);
}

void DisplaceEnemyHeadquarters(Game& game, int division) {
    GameState& gs = game.state;
    if (division < 1 || division > kDivisionCount) return;
    const Division& d = gs.Division(division);
    const int side = d.DivisionSide;
    if (!d.DivisionInUse || side == 0) return;
    const HexPos at = DivisionHex(d);
    // Only an enemy headquarters is displaced: the division's own side's headquarters often
    // share its hex, and looking for enemy divisions there would be wasted.
    bool enemyHeadquartersHere = false;
    for (int k = 1; k <= kCorpsCount; ++k) {
        const Corps& c = gs.Corps(k);
        enemyHeadquartersHere |=
            c.CorpsInUse && c.CorpsSide != 0 && c.CorpsSide != side && CorpsHex(c) == at;
    }
    for (int r = 1; r <= kArmyCount; ++r) {
        const Army& a = gs.Army(r);
        enemyHeadquartersHere |=
            a.ArmyInUse && a.ArmyNation != 0 && a.ArmyNation != side && ArmyHqHex(a) == at;
    }
    if (!enemyHeadquartersHere || EnemyDivisionIn(gs, side, at)) return;

    for (int k = 1; k <= kCorpsCount; ++k) {
        Corps& c = gs.Corps(k);
        if (!c.CorpsInUse || c.CorpsSide == 0 || c.CorpsSide == side || CorpsHex(c) != at) continue;
        if (const int nearest = NearestDivision(gs, at, k, 0)) {
            PlaceCorps(c, DivisionHex(gs.Division(nearest)));
        } else if (const int army = ArmyInUse(gs, c.CorpsArmy)) {
            PlaceCorps(c, {gs.Army(army).BaseColumn, gs.Army(army).BaseRow});
        }
    }
    for (int r = 1; r <= kArmyCount; ++r) {
        Army& a = gs.Army(r);
        if (!a.ArmyInUse || a.ArmyNation == 0 || a.ArmyNation == side || ArmyHqHex(a) != at)
            continue;
        if (const int nearest = NearestDivision(gs, at, 0, r)) {
            PlaceArmy(a, DivisionHex(gs.Division(nearest)));
        } else if (const auto centre = CityHex(gs, a.CommCentre)) {
            PlaceArmy(a, *centre);
        } else {
            // With neither a division nor an operations centre, the supply base takes it in.
            PlaceArmy(a, {a.BaseColumn, a.BaseRow});
        }
    }
}

}  // namespace corvel

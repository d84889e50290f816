#include "corps_command.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/admin/reports.h"
#include "engine/command/messengers.h"
#include "engine/command/report_messages.h"
#include "engine/movement/division_codes.h"
#include "engine/movement/force_lookups.h"
#include "engine/movement/step_reports.h"
#include "engine/state/corps_divisions.h"
#include "engine/state/forces.h"

namespace corvel {

namespace {

constexpr int kMaxSpread = 10;
constexpr int kNoCandidate = 200;

void SetObjective(Corps& c, HexPos at) {
    c.ObjectiveColumn = static_cast<U8>(at.column);
    c.ObjectiveRow = static_cast<U8>(at.row);
}

bool SetObjective2(const Corps& c) {
    return c.Objective2Column != 0 || c.Objective2Row != 0;
}

// A shattered corps falls back on its retreat city, forgetting the rest of its chain.
void ShatteredCorpsFallsBack(const GameState& gs, Corps& c) {
    if (c.CorpsStance != kCorpsShattered) return;
    SetObjective(c, CorpsHex(c));
    if (const auto city = CityHex(gs, c.RetreatCity)) {
        SetObjective(c, *city);
        c.Objective2Column = c.Objective2Row = 0;
        c.Objective3Column = c.Objective3Row = 0;
    }
}

// The retreat city: kept while no enemy is within 3 hexes of it, replaced by the own city that
// lies best between the corps and its army's supply base with no enemy within 4 hexes.
void ReviewRetreatCity(const GameState& gs, Corps& c, const EnemyHexes& enemies) {
    const int side = c.CorpsSide;
    const auto current = CityHex(gs, c.RetreatCity);
    const bool threatened = current && enemies.Within(*current, 3);
    const bool review =
        PlayedByComputer(gs, side) || !current || (c.CorpsStance == kCorpsShattered && threatened);
    if (!review) return;
    if (!current || threatened) c.RetreatCity = 0;

    const int army = ArmyInUse(gs, c.CorpsArmy);
    const HexPos base =
        army != 0 ? HexPos{gs.Army(army).BaseColumn, gs.Army(army).BaseRow} : HexPos{};
    int best = kNoCandidate;
    for (int j = 1; j <= kCityCount; ++j) {
        const City& city = gs.City(j);
        if (!city.InUse || city.Owner != side) continue;
        const HexPos at{city.Column, city.Row};
        int t = Distance(CorpsHex(c), at);
        if (IsHex(base)) t += Distance(base, at);
        if (t >= best || enemies.Within(at, 4)) continue;
        c.RetreatCity = static_cast<std::int16_t>(j);
        best = t;
    }
}

// The chain of objectives moves up once the corps stands on the first; a corps with none holds
// its ground, or makes for its retreat city.
void AdvanceObjectiveChain(const GameState& gs, Corps& c) {
    if (c.ObjectiveColumn == 0 && c.ObjectiveRow == 0 && !SetObjective2(c)) {
        SetObjective(c, CorpsHex(c));
        if (const auto city = CityHex(gs, c.RetreatCity)) SetObjective(c, *city);
    }
    const bool onObjective = CorpsObjective(c) == CorpsHex(c);
    const bool noObjective = c.ObjectiveColumn == 0 && c.ObjectiveRow == 0;
    if ((onObjective || noObjective) && SetObjective2(c)) {
        c.ObjectiveColumn = c.Objective2Column;
        c.ObjectiveRow = c.Objective2Row;
        c.Objective2Column = c.Objective3Column;
        c.Objective2Row = c.Objective3Row;
        c.Objective3Column = c.Objective3Row = 0;
    }
}

// A division in use with a side, where it stands.
struct PlacedDivision {
    int column;
    int row;
    int side;
    int index;
};

// The divisions in use with a side, by column, gathered once for the hour's command (which moves
// nobody).
std::vector<PlacedDivision> PlacedByColumn(const GameState& gs) {
    std::vector<PlacedDivision> placed;
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        if (d.DivisionInUse && d.DivisionSide != 0)
            placed.push_back({d.DivisionColumn, d.DivisionRow, d.DivisionSide, i});
    }
    std::stable_sort(
        placed.begin(), placed.end(),
        [](const PlacedDivision& a, const PlacedDivision& b) { return a.column < b.column; });
    return placed;
}

// A computer corps weighs the odds around its divisions, its losses and its wear, and steps its
// stance down when they are against it.
void ReviewComputerStance(GameState& gs, int corps, const CorpsDivisions& corpsDivisions,
                          const std::vector<PlacedDivision>& placed) {
    Corps& c = gs.Corps(corps);
    if (c.CorpsStance == kCorpsEngage) {
        // The corps' hexes are read once: every division on the map is weighed against them.
        // A hex within one of another is at most one column and one row from it: a division
        // outside the box around the corps' hexes, widened by one, is near none of them.
        std::vector<HexPos> own;
        HexPos low{kMapColumns + 2, kMapRows + 2};
        HexPos high{-2, -2};
        for (const int k : corpsDivisions.Of(corps)) {
            const HexPos at = DivisionHex(gs.Division(k));
            own.push_back(at);
            low = {std::min(low.column, at.column), std::min(low.row, at.row)};
            high = {std::max(high.column, at.column), std::max(high.row, at.row)};
        }
        int f = 0;
        int g = 0;
        auto e =
            std::lower_bound(placed.begin(), placed.end(), low.column - 1,
                             [](const PlacedDivision& p, int column) { return p.column < column; });
        for (; e != placed.end() && e->column <= high.column + 1; ++e) {
            if (e->row < low.row - 1 || e->row > high.row + 1) continue;
            const HexPos at{e->column, e->row};
            const bool near = std::any_of(own.begin(), own.end(), [&](const HexPos& h) {
                return std::abs(at.column - h.column) <= 1 && std::abs(at.row - h.row) <= 1 &&
                       Distance(at, h) <= 1;
            });
            if (!near) continue;
            (e->side == c.CorpsSide ? f : g) += gs.Division(e->index).Strength;
        }
        if (f < g) c.CorpsStance = kCorpsDefend;
        if (3 * f < g) c.CorpsStance = kCorpsWithdraw;
    }
    if (c.CorpsStance > kCorpsWithdraw &&
        ((c.InfantryStrength + c.CavalryStrength) / 2 < c.CorpsStragglers || c.CorpsWounded > 2)) {
        c.CorpsStance = kCorpsWithdraw;
        const int army = ArmyInUse(gs, c.CorpsArmy);
        const int hospital = army != 0 ? CityInUse(gs, gs.Army(army).HospitalCity) : 0;
        if (hospital != 0) {
            c.RetreatCity = static_cast<std::int16_t>(hospital);
            SetObjective(c, *CityHex(gs, hospital));
        }
    }
    if (c.CorpsStance > kCorpsWithdraw && (c.CorpsFatigue > 20 || c.CorpsMorale < 4 ||
                                           (HasStressLimit(c) && c.Stress > c.StressLimit / 2)))
        c.CorpsStance = static_cast<U8>(c.CorpsStance - 1);
}

// A computer corps with the enemy near and its divisions spread too far calls them in.
bool Gathers(const Corps& c, int spread, int nearestEnemy) {
    const int u = c.CorpsMarchUrgency;
    if (nearestEnemy >= u) return false;
    if (u > 6) return spread > 3;
    if (u >= 4) return spread > 2;
    if (u >= 1) return spread > 1;
    return false;
}

// The order for one division, given how far the nearest enemy division stands from the corps'
// headquarters (read only for a corps the computer commands).
DivisionOrder OrderFromCorps(const GameState& gs, int corps, int division, int spread,
                             int nearestEnemy) {
    const Corps& c = gs.Corps(corps);
    const Division& d = gs.Division(division);
    const bool tired = d.Fatigue > 10;
    const HexPos own = DivisionObjective(d);
    const HexPos wanted = CorpsObjective(c);
    DivisionOrder order;
    order.objective = own;
    if (ComputerCommands(c)) {
        order.stance = d.Stance;
        if (d.Stance == kStanceEngage && tired)
            order.stance = d.InContact ? kStanceFallback : kStanceDefend;
        if (c.CorpsStance != kCorpsDefend && d.Fatigue < 11) order.stance = c.CorpsStance;
        if (c.CorpsStance > kCorpsWithdraw) {
            order.objective = wanted;
        } else if (own != wanted) {
            order.objective = wanted;
        } else if (!IsHex(own)) {
            order.objective = CorpsHex(c);
        }
        if (Gathers(c, spread, nearestEnemy)) order.objective = CorpsHex(c);
    } else {
        order.stance = c.CorpsStance;
        if (c.CorpsStance == kCorpsEngage && tired)
            order.stance = d.InContact ? kStanceFallback : kStanceDefend;
        if (own != wanted)
            order.objective = wanted;
        else if (!IsHex(own))
            order.objective = CorpsHex(c);
    }
    return order;
}

void PassOrdersDown(Game& game, int corps, int spread, const EnemyHexes& enemies,
                    const CorpsDivisions& corpsDivisions,
                    const std::vector<PlacedDivision>& placed) {
    GameState& gs = game.state;
    if (ComputerCommands(gs.Corps(corps))) ReviewComputerStance(gs, corps, corpsDivisions, placed);
    const Corps& c = gs.Corps(corps);
    // Sending orders moves nobody: the nearest enemy is looked for once for all the divisions.
    const int nearest = ComputerCommands(c) ? enemies.Nearest(CorpsHex(c)) : kNoEnemyNear;
    for (const int i : corpsDivisions.Of(corps)) {
        const Division& d = gs.Division(i);
        if (d.DivisionSide != c.CorpsSide) continue;
        if (d.Detached || d.DivisionMoved != 0) continue;
        const DivisionOrder order = OrderFromCorps(gs, corps, i, spread, nearest);
        // An order already obeyed is not sent again.
        if (order.stance == d.Stance && order.objective == DivisionObjective(d)) continue;
        SendCorpsOrder(game, corps, i, order);
    }
}

// The own city, more than 3 hexes away and with no enemy within 3, that suits a retreat best:
// near, large, and better still with a hospital and an operations centre behind it.
int SearchRetreatCity(Game& game, const Corps& c, const EnemyHexes& enemies) {
    const GameState& gs = game.state;
    const int army = ArmyInUse(gs, c.CorpsArmy);
    const int hospital = army != 0 ? CityInUse(gs, gs.Army(army).HospitalCity) : 0;
    const bool centre = army != 0 && CityInUse(gs, gs.Army(army).CommCentre) != 0;
    int chosen = 0;
    int best = 0;
    for (int j = 1; j <= kCityCount; ++j) {
        const City& city = gs.City(j);
        if (!city.InUse || city.Owner != c.CorpsSide) continue;
        const HexPos at{city.Column, city.Row};
        const int d = Distance(CorpsHex(c), at);
        if (d <= 3 || enemies.Within(at, 3)) continue;
        int score = (d > 50 ? 0 : 100 - 2 * d) + 3 * city.Size;
        if (hospital != 0) score += 10 + game.random.R(10) + game.random.R(10);
        if (centre) score += 10 + game.random.R(10) + game.random.R(10);
        if (chosen == 0 || score > best) {
            chosen = j;
            best = score;
        }
    }
    return chosen != 0 ? chosen : hospital;
}

void RetreatTo(const GameState& gs, Corps& c, int city) {
    c.RetreatCity = static_cast<std::int16_t>(city);
    if (const auto at = CityHex(gs, city)) SetObjective(c, *at);
}

// A stressed corps looks to its retreat and, once out of danger, rests; stress eases while the
// enemy keeps its distance, faster on a rest day.
void EaseStress(Game& game, int corps, const EnemyHexes& enemies) {
    GameState& gs = game.state;
    Corps& c = gs.Corps(corps);
    const int p = c.CorpsSide == kSideFrance ? 2 : 3;
    int m = 100;
    if (HasStressLimit(c) && c.Stress >= c.StressLimit / 2) {
        int j = CityInUse(gs, c.RetreatCity);
        m = 5;
        if (j != 0) m = std::min(m, enemies.Nearest(*CityHex(gs, j)));
        const bool ours = j != 0 && gs.City(j).Owner == c.CorpsSide;
        if (!PlayedByComputer(gs, c.CorpsSide)) {
            if (!ours) {
                const int army = ArmyInUse(gs, c.CorpsArmy);
                const int hospital = army != 0 ? CityInUse(gs, gs.Army(army).HospitalCity) : 0;
                RetreatTo(gs, c, hospital != 0 ? hospital : SearchRetreatCity(game, c, enemies));
            }
        } else if (!ours || m <= 4) {
            RetreatTo(gs, c, SearchRetreatCity(game, c, enemies));
        }
        m = std::min(m, enemies.Nearest(CorpsHex(c)));
        if (c.CorpsStance == kCorpsShattered && m > p) {
            const auto retreat = CityHex(gs, c.RetreatCity);
            if (ComputerCommands(c) || (retreat && *retreat == CorpsHex(c))) c.RestOrdered = 1;
        }
    }
    if (m < p) return;
    const int tries = c.RestingToday == 1 ? 3 : 1;
    for (int k = 0; k < tries; ++k) {
        if (c.Stress <= 0) break;
        int roll = game.random.R(6) + game.random.R(6) + p;
        if (c.SupplyStock == 0) roll += game.random.R(6);
        if (c.CorpsRatingAdmin + 3 >= roll) c.Stress -= 1;
    }
}

// A shattered corps whose stress is gone and whose divisions owe no more retreat rallies.
void Rally(Game& game, int corps, const CorpsDivisions& corpsDivisions) {
    GameState& gs = game.state;
    Corps& c = gs.Corps(corps);
    if (c.Stress > 0 || c.CorpsStance != kCorpsShattered) return;
    for (const int i : corpsDivisions.Of(corps))
        if (gs.Division(i).BattleWork != 0) return;
    c.CorpsStance = kCorpsWithdraw;
    // Each side played by a person hears of its own rally, whichever side the window shows.
    if (!PlayedByComputer(gs, c.CorpsSide) && gs.Header().FogLevel <= kFogHiddenEnemy) {
        const bool column = c.CorpsSide == kSideCoalition && gs.Header().CurrentDate.Year == 1805;
        const int leader = c.CorpsLeader;
        const std::string name = leader >= 1 && leader <= kLeaderCount
                                     ? gs.Leader(leader).LeaderName.Str()
                                     : c.CorpsName.Str();
        AddReport(game, c.CorpsSide,
                  name + (column ? " has rallied his column!" : " has rallied his corps!"));
    }
}

void CommandCorps(Game& game, int corps, const EnemyHexes& enemies,
                  const CorpsDivisions& corpsDivisions, const std::vector<PlacedDivision>& placed) {
    GameState& gs = game.state;
    Corps& c = gs.Corps(corps);
    ShatteredCorpsFallsBack(gs, c);
    ReviewRetreatCity(gs, c, enemies);
    AdvanceObjectiveChain(gs, c);
    const int hour = game.hour;
    if (gs.Header().FogLevel == kFogReportsOnly && (hour == 9 || hour == 13 || hour == 20))
        SendCorpsSituationReport(game, corps);
    if (c.OrdersReceived == 1)
        PassOrdersDown(game, corps, CorpsSpread(gs, corps, corpsDivisions.Of(corps)), enemies,
                       corpsDivisions, placed);
    EaseStress(game, corps, enemies);
    Rally(game, corps, corpsDivisions);
}

}  // namespace

int CorpsSpread(const GameState& gs, int corps) {
    return CorpsSpread(gs, corps, DivisionsOfCorps(gs, corps));
}

int CorpsSpread(const GameState& gs, int corps, std::span<const int> divisions) {
    const Corps& c = gs.Corps(corps);
    int sum = 0;
    for (const int i : divisions)
        sum += std::min(kMaxSpread, Distance(DivisionHex(gs.Division(i)), CorpsHex(c)));
    const int count = static_cast<int>(divisions.size());
    if (count == 0) return 1;
    return sum / count + (sum % count != 0 ? 1 : 0);
}

DivisionOrder CorpsOrderFor(const GameState& gs, int corps, int division, int spread) {
    const Corps& c = gs.Corps(corps);
    const int nearest =
        ComputerCommands(c) ? NearestEnemyDivision(gs, c.CorpsSide, CorpsHex(c)) : kNoEnemyNear;
    return OrderFromCorps(gs, corps, division, spread, nearest);
}

int SendCorpsOrder(Game& game, int corps, int division, const DivisionOrder& order) {
    GameState& gs = game.state;
    const int slot = AllocateMessenger(gs);
    if (slot == 0) return 0;
    const Corps& c = gs.Corps(corps);
    Messenger& m = gs.Messenger(slot);
    m.MsgInUse = 1;
    m.MsgSide = c.CorpsSide;
    m.MsgColumn = c.CorpsColumn;
    m.MsgRow = c.CorpsRow;
    m.MsgObjectiveColumn = static_cast<U8>(order.objective.column);
    m.MsgObjectiveRow = static_cast<U8>(order.objective.row);
    m.MsgFromArmy = 0;
    m.MsgFromCorps = static_cast<U8>(corps);
    m.MsgToDivision = static_cast<U8>(division);
    m.MsgRetreatCity = c.RetreatCity;
    m.MsgUrgency = static_cast<U8>(c.CorpsMarchUrgency.Get() & 0xFF);
    m.MsgStance = static_cast<std::int16_t>(order.stance);
    // No bridge order: the division keeps the bridge it was sent to.
    m.MsgBridge = kNoNewOrder;
    return slot;
}

void CorpsCommand(Game& game) {
    const GameState& gs = game.state;
    // Commanding moves no division and changes no division's corps: who stands where, and who
    // belongs to which corps, is gathered once for every corps.
    const EnemyHexes enemiesOf[] = {EnemyHexes(gs, kSideFrance), EnemyHexes(gs, kSideCoalition)};
    const CorpsDivisions corpsDivisions(gs);
    const std::vector<PlacedDivision> placed = PlacedByColumn(gs);
    for (int corps = 1; corps <= kCorpsCount; ++corps) {
        const Corps& c = gs.Corps(corps);
        if (!c.CorpsInUse || (c.CorpsSide != kSideFrance && c.CorpsSide != kSideCoalition))
            continue;
        CommandCorps(game, corps, enemiesOf[c.CorpsSide - 1], corpsDivisions, placed);
    }
}

}  // namespace corvel

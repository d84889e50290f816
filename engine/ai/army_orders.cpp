#include "engine/ai/army_orders.h"

#include "engine/ai/opponent_common.h"
#include "engine/command/compose_orders.h"
#include "engine/command/order_codes.h"
#include "engine/command/send_orders.h"
#include "engine/state/forces.h"

namespace corvel {

using namespace opponent;

namespace {

constexpr int kReplacementReach = 6;
constexpr int kLowestQualityCut = 2;
constexpr int kOffTheLine = 2;  // how far a bridge may lie off the enemy's road to the army  //
                                // quality above this drops when many recruits come at once

// The weight of a damaged bridge for a corps by its distance from the bridge.
int BridgeBand(int x) {
    if (x <= 3) return 5;
    if (x <= 7) return 4;
    if (x <= 12) return 3;
    if (x <= 20) return 2;
    if (x <= 100) return 1;
    return 0;
}

// Whether a messenger of the side is already riding to the division.
bool OrderOnTheRoad(const GameState& gs, int division) {
    for (int m = 1; m <= kMessengerCount; ++m) {
        const Messenger& msg = gs.Messenger(m);
        if (msg.MsgInUse && msg.MsgToDivision == division) return true;
    }
    return false;
}

// A retreating army blows the intact bridge that most stands between the enemy's corps and its
// headquarters: a bridge nearer to both than they are to each other, and not far off the line
// between them, weighted by the enemy corps's divisions and its nearness to the bridge.
int BridgeToBlow(GameState& gs, int side) {
    int best = 0;
    int chosen = 0;
    for (int a = 1; a <= kArmyCount; ++a) {
        const Army& army = gs.Army(a);
        if (!army.ArmyInUse || army.ArmyNation != side || !army.RetreatMode) continue;
        for (int k = 1; k <= kCorpsCount; ++k) {
            const Corps& enemy = gs.Corps(k);
            if (!enemy.CorpsInUse || enemy.CorpsSide == side || enemy.CorpsSide == 0) continue;
            const int t = Distance(CorpsHex(enemy), ArmyHqHex(army));
            for (int b = 1; b <= kBridgeCount; ++b) {
                Bridge& bridge = gs.Bridge(b);
                if (bridge.ColumnA == 0 || bridge.Damage != 0) continue;
                const HexPos at{bridge.ColumnA, bridge.RowA};
                const int w = Distance(CorpsHex(enemy), at);
                const int d = Distance(ArmyHqHex(army), at);
                if (w < t && d < t && w + d <= t + kOffTheLine)
                    bridge.AIThreat1 =
                        I16Of(bridge.AIThreat1 + enemy.CorpsDivisionCount * BridgeBand(w));
            }
        }
    }
    for (int b = 1; b <= kBridgeCount; ++b)
        if (gs.Bridge(b).AIThreat1 > best) {
            best = gs.Bridge(b).AIThreat1;
            chosen = b;
        }
    return chosen;
}

}  // namespace

void AttachDivisions(Game& game, int side) {
    GameState& gs = game.state;
    for (int i = 1; i <= kDivisionCount; ++i) {
        Division& d = gs.Division(i);
        if (!d.DivisionInUse || d.DivisionSide != side || d.DivisionCorps != 0 ||
            d.UnitType == kEngineers || !IsHex(DivisionHex(d)))
            continue;
        int best = 0;
        int chosen = 0;
        for (int j = 1; j <= kCorpsCount; ++j) {
            const Corps& c = gs.Corps(j);
            if (!OwnCorps(gs, j, side)) continue;
            const int h = Distance(DivisionHex(d), CorpsHex(c));
            int score = 0;
            if (h < 3)
                score = game.random.R(6) + 7;
            else if (h <= 5)
                score = game.random.R(5) + 6;
            else if (h <= 9)
                score = game.random.R(4) + 5;
            else if (h <= 15)
                score = game.random.R(3) + 3;
            const int count = c.CorpsDivisionCount;
            if (score != 0) {
                if (d.DivisionNation == c.CorpsNation) score += game.random.R(5) + 3;
                auto add = [&](int a, int b) {
                    const int first = game.random.R(a);
                    score += first + game.random.R(b);
                };
                switch (count) {
                    case 0:
                        add(4, 4);
                        break;
                    case 1:
                        add(4, 3);
                        break;
                    case 2:
                        add(3, 3);
                        break;
                    case 3:
                        add(3, 2);
                        break;
                    case 4:
                        add(2, 2);
                        break;
                    default:
                        break;
                }
            } else if (count == 0 && d.DivisionNation == c.CorpsNation) {
                score = game.random.R(3) + 2;
            }
            // A full corps takes no more divisions.
            if (count >= kMaxCorpsDivisions) score = 0;
            if (score > best) {
                best = score;
                chosen = j;
            }
        }
        if (chosen == 0) continue;
        d.DivisionCorps = static_cast<U8>(chosen);
        Corps& corps = gs.Corps(chosen);
        corps.CorpsDivisionCount = I16Of(corps.CorpsDivisionCount + 1);
    }
}

void GiveReplacements(Game& game, int side) {
    GameState& gs = game.state;
    for (int a = 1; a <= kArmyCount; ++a) {
        Army& army = gs.Army(a);
        if (!army.ArmyInUse || army.ArmyNation != side) continue;
        const int centre = CityInUse(gs, army.CommCentre);
        if (centre == 0) continue;
        for (int i = 1; i <= kDivisionCount; ++i) {
            Division& d = gs.Division(i);
            if (!d.DivisionInUse || d.DivisionSide != side || d.DivisionArmy != a ||
                d.UnitType == kEngineers)
                continue;
            const int missing = d.FullStrength - (d.Strength + d.Wounded + d.Stragglers);
            if (missing <= 0 ||
                Distance(DivisionHex(d), CityPos(gs.City(centre))) > kReplacementReach)
                continue;
            const int e = std::min<int>(missing, army.Replacements);
            // An empty pool gives nothing, and costs the division nothing.
            if (e <= 0) continue;
            army.Replacements = I16Of(army.Replacements - e);
            if (e >= d.Strength / 2 && d.Quality > kLowestQualityCut) --d.Quality;
            d.Strength = I16Of(d.Strength + e);
        }
    }
}

void DirectEngineers(Game& game, int side) {
    GameState& gs = game.state;
    // The hex table is only read: through the const view, which leaves its version (and the
    // maps the route searches and the ground marking keep from it) alone.
    const GameState& hexes = gs;
    for (int b = 1; b <= kBridgeCount; ++b) {
        Bridge& bridge = gs.Bridge(b);
        if (bridge.ColumnA != 0 && bridge.RowA != 0) {
            bridge.TerritoryA = hexes.Hex(bridge.ColumnA, bridge.RowA).Territory;
            bridge.TerritoryB = hexes.Hex(bridge.ColumnB, bridge.RowB).Territory;
        }
        bridge.AIThreat1 = 0;
        bridge.AIThreat2 = 0;
    }
    for (int k = 1; k <= kCorpsCount; ++k) {
        const Corps& c = gs.Corps(k);
        if (!OwnCorps(gs, k, side) || c.CorpsStance != kCorpsEngage || c.ObjectiveColumn == 0)
            continue;
        const HexPos objective = CorpsObjective(c);
        if (CorpsHex(c) == objective) continue;
        const int h = Distance(CorpsHex(c), objective);
        for (int b = 1; b <= kBridgeCount; ++b) {
            Bridge& bridge = gs.Bridge(b);
            if (bridge.ColumnA == 0 || bridge.Damage == 0) continue;
            const HexPos a{bridge.ColumnA, bridge.RowA};
            const int x = Distance(CorpsHex(c), a);
            const int y = Distance(objective, a);
            if (x + y > 2 * h)
                bridge.AIThreat2 = I16Of(bridge.AIThreat2 + c.CorpsDivisionCount * BridgeBand(x));
        }
    }
    int best = 0;
    int chosen = 0;
    for (int b = 1; b <= kBridgeCount; ++b)
        if (gs.Bridge(b).AIThreat2 > best) {
            best = gs.Bridge(b).AIThreat2;
            chosen = b;
        }
    const int blow = BridgeToBlow(gs, side);
    // Only engineers in play with an army are ordered, and only when their work changes: a
    // repair goes to engineers not already on their way to one, a return to those not already
    // falling back to the army.
    for (int i = 1; i <= kDivisionCount; ++i) {
        Division& d = gs.Division(i);
        if (!d.DivisionInUse || d.DivisionSide != side || d.UnitType != kEngineers ||
            d.TargetBridge != 0 || !IsHex(DivisionHex(d)))
            continue;
        const int army = ArmyInUse(gs, d.DivisionArmy);
        if (army == 0 || OrderOnTheRoad(gs, i)) continue;
        if (chosen == 0 && blow == 0 && d.Stance == kStanceFallback) continue;
        ClearComposedDivisionOrder(game, i);
        if (blow != 0) {
            const Bridge& bridge = gs.Bridge(blow);
            d.NewStance = kStanceDemolishBridge;
            d.NewMarchUrgency = kDivisionForced;
            d.NewTask = I16Of(blow);
            d.DivNewObjectiveColumn = bridge.ColumnA;
            d.DivNewObjectiveRow = bridge.RowA;
        } else if (chosen != 0) {
            const Bridge& bridge = gs.Bridge(chosen);
            d.NewStance = kStanceBuildBridge;
            d.NewMarchUrgency = kDivisionForced;
            d.NewTask = I16Of(chosen);
            d.DivNewObjectiveColumn = bridge.ColumnA;
            d.DivNewObjectiveRow = bridge.RowA;
        } else {
            d.NewStance = kStanceFallback;
            d.NewMarchUrgency = kDivisionRegular;
            d.NewTask = 0;
            d.DivNewObjectiveColumn = gs.Army(army).HqColumn;
            d.DivNewObjectiveRow = gs.Army(army).HqRow;
        }
        const int messenger = SendDivisionOrders(game, i);
        ClearComposedDivisionOrder(game, i);
        if (messenger != 0 && chosen == 0 && blow == 0)
            gs.Messenger(messenger).MsgRetreatCity = I16Of(CityInUse(gs, gs.Army(army).CommCentre));
    }
}

}  // namespace corvel

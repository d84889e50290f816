#include "receive_orders.h"

#include "engine/admin/reports.h"
#include "engine/command/order_codes.h"
#include "engine/state/forces.h"
#include "engine/supply/supply_source.h"

namespace corvel {

namespace {

constexpr int kShatteredCheckPenalty = 2;
constexpr int kIndependentThreshold = 5;  // the division command check without a corps
constexpr int kCorpsThresholdBonus = 4;   // added to the corps' confidence for its divisions
constexpr int kStressChance = 20;         // in 100, for each division, on delivery
constexpr int kStressMargin = 2;          // stress rises only while this far below the limit

// Two dice of 0..5 each.
int CommandRoll(Game& game) {
    const int first = game.random.R(6);
    return first + game.random.R(6);
}

// Urgencies run from 1 (the most cautious) to 9.
bool IsUrgency(int value) {
    return value >= 1 && value <= 9;
}

bool CarriesObjective(const Messenger& m) {
    return m.MsgObjectiveColumn != kNoNewOrder && m.MsgObjectiveRow != kNoNewOrder;
}

bool IsCity(int city) {
    return city >= 1 && city <= kCityCount;
}

// The objective goes first, or with "Additional" into the first empty place of the chain; with
// the first two filled, it replaces the third.
void PlaceObjective(Corps& c, const Messenger& m) {
    U8* column = &c.ObjectiveColumn;
    U8* row = &c.ObjectiveRow;
    if (m.MsgAdditional) {
        if (c.ObjectiveColumn != 0) {
            column = &c.Objective2Column;
            row = &c.Objective2Row;
            if (c.Objective2Column != 0) {
                column = &c.Objective3Column;
                row = &c.Objective3Row;
            }
        }
    }
    *column = m.MsgObjectiveColumn;
    *row = m.MsgObjectiveRow;
}

// Corps orders stir the corps' divisions: each may add to the corps' stress.
void RaiseStress(Game& game, int corps) {
    GameState& gs = game.state;
    Corps& c = gs.Corps(corps);
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        if (!d.DivisionInUse || d.DivisionCorps != corps || d.Detached) continue;
        if (c.Stress >= c.StressLimit - kStressMargin) continue;
        if (game.random.R(100) < kStressChance) ++c.Stress;
    }
}

}  // namespace

bool ReceiveCorpsOrders(Game& game, int corps, int messenger) {
    GameState& gs = game.state;
    if (corps < 1 || corps > kCorpsCount) return false;
    Corps& c = gs.Corps(corps);
    const Messenger& m = gs.Messenger(messenger);

    const bool shattered = c.CorpsStance == kCorpsShattered;
    const int check =
        CommandRoll(game) + (shattered ? kShatteredCheckPenalty : 0) - c.CorpsConfidence;
    if (c.CorpsRatingAdmin < check) return false;

    const int side = c.CorpsSide;
    const bool humanSide = side >= 1 && side <= kSideCount && gs.Side(side).HumanPlayed;
    // Stamped at every fog level: the reports of "reports only" carry it.
    c.OrdersDate = gs.Header().CurrentDate;
    if (gs.Header().FogLevel != kFogReportsOnly && humanSide)
        AddReport(game, side,
                  gs.Leader(c.CorpsLeader).LeaderName.Str() + " (" + c.CorpsName.Str() + ")" +
                      " has received new orders.");

    if (IsCity(m.MsgRetreatCity)) c.RetreatCity = m.MsgRetreatCity;
    ApplySupplySourceOrder(gs, corps, m.MsgSupplySource);
    if (m.MsgRestDay) c.RestOrdered = 1;
    if (!shattered) {
        c.ToTheGuns = m.MsgToTheGuns;
        if (CarriesObjective(m)) PlaceObjective(c, m);
    }
    c.OrdersReceived = 1;
    if (!shattered) {
        if (IsUrgency(m.MsgUrgency)) c.CorpsMarchUrgency = m.MsgUrgency;
        if (m.MsgStance >= kCorpsWithdraw && m.MsgStance <= kCorpsEngage)
            c.CorpsStance = static_cast<std::uint8_t>(m.MsgStance);
    }
    for (int k = 1; k <= 12; ++k) {
        const int i = m.MsgDivisions[static_cast<std::size_t>(k)];
        if (i < 1 || i > kDivisionCount) continue;
        Division& d = gs.Division(i);
        if (d.DivisionInUse && d.DivisionCorps == corps) d.Detached = 0;
    }
    if (humanSide) RaiseStress(game, corps);
    return true;
}

bool ReceiveDivisionOrders(Game& game, int division, int messenger) {
    GameState& gs = game.state;
    if (division < 1 || division > kDivisionCount) return false;
    Division& d = gs.Division(division);
    const Messenger& m = gs.Messenger(messenger);

    const int corps = d.DivisionCorps;
    const int threshold = corps >= 1 && corps <= kCorpsCount
                              ? gs.Corps(corps).CorpsConfidence + kCorpsThresholdBonus
                              : kIndependentThreshold;
    if (CommandRoll(game) > threshold) return false;

    const bool fromArmy = m.MsgFromArmy != 0;
    const int side = d.DivisionSide;
    if (gs.Header().FogLevel == kFogNone && fromArmy && side >= 1 && side <= kSideCount &&
        gs.Side(side).HumanPlayed)
        AddReport(game, side, d.DivisionName.Str() + " has received new orders.");

    if (CarriesObjective(m)) {
        d.DivObjectiveColumn = m.MsgObjectiveColumn;
        d.DivObjectiveRow = m.MsgObjectiveRow;
    }
    if (IsUrgency(m.MsgUrgency)) d.MarchUrgency = m.MsgUrgency;
    // A routed division takes no new stance, but rallies to fall back while it has morale.
    if (d.Stance != kStanceRout && m.MsgStance >= kStanceRout &&
        m.MsgStance <= kStanceDemolishBridge)
        d.Stance = static_cast<std::uint8_t>(m.MsgStance);
    if (d.Stance == kStanceRout && d.Morale > 0) d.Stance = kStanceFallback;
    // 255 carries no bridge order; 0 ends the one in force.
    if (m.MsgBridge >= 0 && m.MsgBridge <= kBridgeCount) d.TargetBridge = m.MsgBridge;
    if (fromArmy) d.Detached = 1;
    return true;
}

}  // namespace corvel

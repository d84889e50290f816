// Orders for every force of a scenario, as their messengers leave them on delivery: each corps in
// use marches, at regular urgency and ready to engage, on the city of the enemy nearest to it, and
// its divisions with it.
#pragma once

#include "engine/command/messengers.h"
#include "engine/map/hex_geometry.h"
#include "engine/state/game_state.h"

namespace corvel::test {

// The city in use held by the other side nearest to the hex (the first on ties); 0 for none.
inline int NearestEnemyCity(const GameState& gs, int side, HexPos at) {
    int chosen = 0;
    int best = 0;
    for (int j = 1; j <= kCityCount; ++j) {
        const City& city = gs.City(j);
        if (!city.InUse || city.Owner == side || city.Owner == 0) continue;
        const int distance = HexDistance(at.column, at.row, city.Column, city.Row);
        if (chosen == 0 || distance < best) {
            chosen = j;
            best = distance;
        }
    }
    return chosen;
}

inline void OrderEveryCorpsOnTheEnemy(GameState& gs) {
    for (int c = 1; c <= kCorpsCount; ++c) {
        Corps& corps = gs.Corps(c);
        if (!corps.CorpsInUse) continue;
        const int city = NearestEnemyCity(gs, corps.CorpsSide, {corps.CorpsColumn, corps.CorpsRow});
        if (city == 0) continue;
        corps.ObjectiveColumn = gs.City(city).Column;
        corps.ObjectiveRow = gs.City(city).Row;
        corps.CorpsStance = 3;
        corps.CorpsMarchUrgency = 3;
        corps.ToTheGuns = 1;
        corps.OrdersReceived = 1;
        for (int i = 1; i <= kDivisionCount; ++i) {
            Division& d = gs.Division(i);
            if (!d.DivisionInUse || d.DivisionCorps != c) continue;
            d.DivObjectiveColumn = corps.ObjectiveColumn;
            d.DivObjectiveRow = corps.ObjectiveRow;
            d.Stance = 3;
            d.MarchUrgency = 3;
        }
    }
}

// An order from the army headquarters on its way to each corps and division in use.
inline void SendMessengersToEveryForce(GameState& gs) {
    const auto send = [&gs](int side, int toCorps, int toDivision) {
        const int slot = AllocateMessenger(gs);
        if (slot == 0) return;
        const Army& army = gs.Army(side);
        Messenger& m = gs.Messenger(slot);
        m.MsgInUse = 1;
        m.MsgSide = static_cast<U8>(side);
        m.MsgColumn = army.HqColumn;
        m.MsgRow = army.HqRow;
        m.MsgFromArmy = static_cast<U8>(side);
        m.MsgToCorps = static_cast<U8>(toCorps);
        m.MsgToDivision = static_cast<U8>(toDivision);
        m.MsgObjectiveColumn = m.MsgObjectiveRow = 255;
        m.MsgUrgency = 255;
        m.MsgStance = 255;
        m.MsgBridge = 255;
    };
    for (int c = 1; c <= kCorpsCount; ++c)
        if (gs.Corps(c).CorpsInUse) send(gs.Corps(c).CorpsSide, c, 0);
    for (int i = 1; i <= kDivisionCount; ++i)
        if (gs.Division(i).DivisionInUse) send(gs.Division(i).DivisionSide, 0, i);
}

}  // namespace corvel::test

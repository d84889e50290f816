// A small campaign for order tests: a road along row 10 from column 1 to 40 on a hand-drawn
// map, the French army headquarters at its west end, a French corps of two divisions, an
// independent French division, a Coalition army and division, and two French cities.
#pragma once

#include "engine/core/game.h"
#include "movement/route_board.h"

namespace corvel::test {

// Every road hex of the board lies on this row, so a column alone picks a road hex through OnRoad.
inline constexpr int kRoadRow = 10;
// The French headquarters sits on column 1, where the road begins; messengers from ArmyMessenger
// start here.
inline constexpr HexPos kHq{1, kRoadRow};
inline constexpr int kCorps = 1;
inline constexpr int kOtherCorps = 2;
inline constexpr int kCorpsDivision = 1;  // and 2, both of corps 1
inline constexpr int kIndependent = 3;
inline constexpr int kEnemyDivision = 4;
inline constexpr int kCityA = 5;  // on the road at column 20
inline constexpr int kCityB = 6;  // on the road at column 30

// The road hex of a column, e.g. OnRoad(20) is (20,10), where the first city stands.
inline HexPos OnRoad(int column) {
    return {column, kRoadRow};
}

// Builds the whole board on a RouteBoard, then moves its state out, so each call gives a fresh,
// independent campaign.
inline GameState OrderBoard() {
    RouteBoard board;
    board.RoadAlong(EastAlongRow(kRoadRow, 1, 40));
    GameState& gs = board.gs;
    Header& h = gs.Header();
    h.FogLevel = 1;
    h.InputMode = 1;
    // Day 3 is not the first day, so messengers must ride; tests that want arrival in the first
    // hour set DaysElapsed to 1.
    h.DaysElapsed = 3;
    h.ScenarioNumber = 1;
    // Orders received on this board are stamped with this date, which the ReceiveOrders tests
    // compare against.
    h.CurrentDate = MakeDate(1805, 10, 5);
    gs.Side(kSideFrance).HumanPlayed = 1;

    // Each army's nation and leader index equal its side number, so leaders 1 and 2 named below
    // lead the armies of sides 1 and 2.
    for (int side = 1; side <= kSideCount; ++side) {
        Army& a = gs.Army(side);
        a.ArmyInUse = 1;
        a.ArmyNation = static_cast<U8>(side);
        a.ArmyLeader = static_cast<U8>(side);
    }
    gs.Army(kSideFrance).ArmyName.Set("Grande Armee");
    gs.Army(kSideFrance).HqColumn = static_cast<U8>(kHq.column);
    gs.Army(kSideFrance).HqRow = static_cast<U8>(kHq.row);
    gs.Army(kSideCoalition).HqColumn = 40;
    gs.Army(kSideCoalition).HqRow = kRoadRow;
    gs.Leader(1).LeaderName.Set("Napoleon");
    gs.Leader(2).LeaderName.Set("Mack");
    gs.Leader(3).LeaderName.Set("Soult");
    gs.Leader(4).LeaderName.Set("Ney");

    for (const int k : {kCorps, kOtherCorps}) {
        Corps& c = gs.Corps(k);
        c.CorpsInUse = 1;
        c.CorpsSide = kSideFrance;
        c.CorpsArmy = 1;
        // Stance 2 keeps both corps in good order; tests set stance 0 to make a corps shattered.
        c.CorpsStance = 2;
        c.CorpsMarchUrgency = 3;
        c.CorpsRatingAdmin = 9;
        c.StressLimit = 20;
    }
    gs.Corps(kCorps).CorpsName.Set("IV");
    // Leader 3 is Soult, which gives the messages their "IV Corps under Soult" wording.
    gs.Corps(kCorps).CorpsLeader = 3;
    gs.Corps(kCorps).CorpsColumn = 10;
    gs.Corps(kCorps).CorpsRow = kRoadRow;
    gs.Corps(kOtherCorps).CorpsName.Set("VI");
    gs.Corps(kOtherCorps).CorpsLeader = 4;
    gs.Corps(kOtherCorps).CorpsColumn = 25;
    gs.Corps(kOtherCorps).CorpsRow = kRoadRow;

    // A corps of 0 marks a division that belongs to no corps.
    const struct {
        int index;
        const char* name;
        int side;
        int corps;
        int column;
    } divisions[] = {{kCorpsDivision, "St-Hilaire", kSideFrance, kCorps, 10},
                     {kCorpsDivision + 1, "Vandamme", kSideFrance, kCorps, 11},
                     {kIndependent, "Dragoons", kSideFrance, 0, 15},
                     {kEnemyDivision, "Hohenlohe", kSideCoalition, 0, 38}};
    for (const auto& entry : divisions) {
        // The division is placed on its road hex first, and its own fields are filled in after.
        board.Division(entry.index, entry.side, OnRoad(entry.column));
        Division& d = gs.Division(entry.index);
        d.DivisionName.Set(entry.name);
        d.DivisionArmy = static_cast<U8>(entry.side);
        d.DivisionCorps = static_cast<U8>(entry.corps);
        d.UnitType = 1;
        d.Morale = 8;
        d.Stance = 2;
        d.MarchUrgency = 4;
        d.Strength = 10;
        d.FullStrength = 12;
    }
    board.City(kCityA, OnRoad(20));
    board.City(kCityB, OnRoad(30));
    gs.City(kCityA).Name.Set("Ulm");
    gs.City(kCityB).Name.Set("Augsburg");
    for (const int city : {kCityA, kCityB}) {
        gs.City(city).Owner = kSideFrance;
        gs.City(city).Size = 3;
    }
    return std::move(board.gs);
}

// A messenger from the French army headquarters, carrying no order, to the recipient.
inline Messenger& ArmyMessenger(GameState& gs, int slot) {
    Messenger& m = gs.Messenger(slot);
    // Resetting the slot clears every field an earlier test left, so only the recipient set by the
    // caller is addressed.
    m = Messenger{};
    m.MsgInUse = 1;
    m.MsgSide = kSideFrance;
    m.MsgColumn = static_cast<U8>(kHq.column);
    m.MsgRow = static_cast<U8>(kHq.row);
    m.MsgFromArmy = 1;
    // 255 in the objective, urgency, stance and bridge leaves each of them unchanged on receipt,
    // as the ReceiveOrders tests show.
    m.MsgObjectiveColumn = 255;
    m.MsgObjectiveRow = 255;
    m.MsgUrgency = 255;
    m.MsgStance = 255;
    m.MsgBridge = 255;
    return m;
}

}  // namespace corvel::test

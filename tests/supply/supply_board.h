// A small supply theatre for tests: one road along row 10 from column 2 to column 60 on clear
// ground, and the towns, armies, corps, divisions and wagons a test places on it. Hex (c, 10)
// lies c - 2 steps from the west end of the road, so distances read off the columns.
#pragma once

#include <string>
#include <vector>

#include "engine/core/game.h"
#include "engine/state/places.h"
#include "movement/route_board.h"

namespace corvel::test {

// The only road on the board runs along this row, and every town, army, corps, division and wagon
// placed by the helpers stands on it.
inline constexpr int kRoadRow = 10;

inline HexPos OnRoad(int column) {
    return {column, kRoadRow};
}

class SupplyBoard {
  public:
    // The road state built by RouteBoard is moved into the game. Fog is turned off, InputMode 1
    // admits orders, and France is human-played and viewed in orders mode. Seed 7 makes the dice
    // rolls repeat from run to run.
    SupplyBoard() {
        RouteBoard board;
        board.RoadAlong(EastAlongRow(kRoadRow, 2, 60));
        game.state = std::move(board.gs);
        Header& h = game.state.Header();
        h.FogLevel = kFogNone;
        h.CurrentDate = MakeDate(1805, 10, 10);
        h.StartDate = MakeDate(1805, 10, 1);
        h.InputMode = 1;
        game.state.Side(kSideFrance).HumanPlayed = 1;
        game.viewingSide = kSideFrance;
        game.mode = InteractionMode::Orders;
        game.random.Seed(7);
    }

    GameState& gs() { return game.state; }

    // Town fills city slot i and marks its hex with the city index. KnownOwner and KnownStock are
    // copied from the true values for sides 1 through kSideCount, so every side starts out knowing
    // the truth, and fog tests have to overwrite these entries to create a false belief. An empty
    // name becomes "Town" plus the index.
    City& Town(int i, int column, int owner, int stock, int size = 2, std::string name = {}) {
        City& c = gs().City(i);
        c.Name.Set(name.empty() ? "Town" + std::to_string(i) : name);
        c.InUse = 1;
        c.Column = static_cast<U8>(column);
        c.Row = kRoadRow;
        c.Owner = static_cast<U8>(owner);
        c.Size = static_cast<U8>(size);
        c.Stock = static_cast<std::uint16_t>(stock);
        for (std::size_t s = 1; s <= kSideCount; ++s) {
            c.KnownOwner[s] = static_cast<std::int16_t>(owner);
            c.KnownStock[s] = static_cast<std::int16_t>(stock);
        }
        gs().Hex(column, kRoadRow).CityIndex = static_cast<std::int16_t>(i);
        gs().Hex(column, kRoadRow).Terrain = 6;
        return c;
    }

    // Armies are indexed by side, and the army's nation is set to that same side number. A centre
    // of 0 leaves the army without an operations centre.
    Army& ArmyOf(int side, int hqColumn, int baseColumn, int centre) {
        Army& a = gs().Army(side);
        a.ArmyInUse = 1;
        a.ArmyNation = static_cast<U8>(side);
        a.HqColumn = static_cast<U8>(hqColumn);
        a.HqRow = kRoadRow;
        a.BaseColumn = static_cast<U8>(baseColumn);
        a.BaseRow = kRoadRow;
        a.CommCentre = static_cast<U8>(centre);
        return a;
    }

    // The corps is attached to the army numbered like its side, which is why tests clear CorpsArmy
    // to detach it. It gets an admin rating of 5, a default name of "C" plus the index, and leader
    // 0 unless one is given.
    corvel::Corps& CorpsAt(int c, int side, int column, int leader = 0) {
        corvel::Corps& corps = gs().Corps(c);
        corps.CorpsName.Set("C" + std::to_string(c));
        corps.CorpsInUse = 1;
        corps.CorpsSide = static_cast<U8>(side);
        corps.CorpsArmy = static_cast<U8>(side);
        corps.CorpsColumn = static_cast<U8>(column);
        corps.CorpsRow = kRoadRow;
        corps.CorpsRatingAdmin = 5;
        corps.CorpsLeader = static_cast<U8>(leader);
        return corps;
    }

    // A division defaults to 12 strength, unit type 1 and morale 8. Setting corps 0 makes it
    // independent.
    corvel::Division& DivisionAt(int i, int side, int corps, int column, int strength = 12) {
        corvel::Division& d = gs().Division(i);
        d.DivisionName.Set("D" + std::to_string(i));
        d.DivisionInUse = 1;
        d.DivisionSide = static_cast<U8>(side);
        d.DivisionArmy = static_cast<U8>(side);
        d.DivisionCorps = static_cast<U8>(corps);
        d.DivisionColumn = static_cast<U8>(column);
        d.DivisionRow = kRoadRow;
        d.Strength = static_cast<std::int16_t>(strength);
        d.UnitType = 1;
        d.Morale = 8;
        d.Activity[1] = 1;  // marched: the plain ration
        return d;
    }

    // The tests read destination kind 1 as a town and kind 2 as a corps. Wagons start in mode 1.
    corvel::Wagon& WagonAt(int w, int side, int column, int load, int destKind, int destIndex) {
        corvel::Wagon& wagon = gs().Wagon(w);
        wagon.InUse = 1;
        wagon.Army = static_cast<std::int16_t>(side);
        wagon.Nation = static_cast<U8>(side);
        wagon.Column = static_cast<U8>(column);
        wagon.Row = kRoadRow;
        wagon.Mode = 1;
        wagon.Load = static_cast<std::uint16_t>(load);
        wagon.DestKind = static_cast<std::int16_t>(destKind);
        wagon.DestIndex = static_cast<std::int16_t>(destIndex);
        return wagon;
    }

    void Leader(int i, const std::string& name) { gs().Leader(i).LeaderName.Set(name); }

    // Adds up the InUse flags of every wagon slot from 1 to kWagonCount, so the result is a count
    // only while each flag holds 0 or 1.
    int WagonsInUse() {
        int count = 0;
        for (int w = 1; w <= kWagonCount; ++w)
            count += gs().Wagon(w).InUse;
        return count;
    }

    Game game;
};

// The texts of the notices waiting for the side, in list order.
inline std::vector<std::string> NoticesFor(const GameState& gs, int side) {
    std::vector<std::string> texts;
    // Notice slots are indexed from 1, and slots that are out of use or belong to the other side
    // are skipped.
    for (int i = 1; i <= kNoticeCount; ++i) {
        const Notice& n = gs.Report(i);
        if (n.ReportInUse && n.ReportSide == side) texts.push_back(n.ReportText.Str());
    }
    return texts;
}

}  // namespace corvel::test

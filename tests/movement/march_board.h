// A small campaign on clear ground for movement tests: October 1805, a French army with one corps
// of two infantry divisions and a cavalry division at the west end of a road along row 10, a city
// there (its retreat city and operations centre) and a town at the far end of the road.
#pragma once

#include <vector>

#include "engine/core/game.h"
#include "engine/state/forces.h"
#include "movement/route_board.h"

namespace corvel::test {

inline constexpr HexPos kMarchStart{10, 10};
inline constexpr HexPos kMarchTown{18, 10};  // eight road hexes east of the start
inline constexpr int kStartCity = 1;
inline constexpr int kTownCity = 2;

class MarchBoard : public RouteBoard {
  public:
    MarchBoard() {
        RoadAlong(EastAlongRow(10, 4, 24));
        Header& h = gs.Header();
        h.ScenarioNumber = 1;
        h.FormatVersion = static_cast<std::int16_t>(kFormatVersion);
        h.StartDate = MakeDate(1805, 10, 2);
        h.CurrentDate = MakeDate(1805, 10, 4);
        h.EndDate = MakeDate(1805, 12, 31);
        h.DaysElapsed = 2;
        h.TurnNumber = 3;
        h.FogLevel = static_cast<std::int16_t>(kFogNone);
        h.Weather = 1;
        h.GroundDryness = 9;
        h.AtWar = 1;
        // Decisive marks far off, so the game runs to its end date.
        gs.Ledger().DecisiveFrance = 70;
        gs.Ledger().DecisiveCoalition = -50;
        gs.Side(kSideFrance).HumanPlayed = 1;

        City(kStartCity, kMarchStart);
        City(kTownCity, kMarchTown);
        for (const int c : {kStartCity, kTownCity}) {
            gs.City(c).Owner = kSideFrance;
            gs.City(c).Size = 2;
        }
        gs.City(kStartCity).Name.Set("Ulm");
        gs.City(kTownCity).Name.Set("Augsburg");
        gs.Hex(kMarchTown.column, kMarchTown.row).Terrain = 6;
        gs.Hex(kMarchTown.column, kMarchTown.row).CityIndex = kTownCity;

        gs.Leader(1).LeaderName.Set("Napoleon");
        gs.Leader(2).LeaderName.Set("Soult");
        corvel::Army& army = gs.Army(1);
        army.ArmyName.Set("Grande Armee");
        army.ArmyInUse = 1;
        army.ArmyNation = kSideFrance;
        army.ArmyLeader = 1;
        army.ArmyRatingAdmin = 6;
        army.HqColumn = static_cast<U8>(kMarchStart.column - 2);
        army.HqRow = static_cast<U8>(kMarchStart.row);
        army.CommCentre = kStartCity;

        corvel::Corps& corps = gs.Corps(1);
        corps.CorpsName.Set("IV");
        corps.CorpsInUse = 1;
        corps.CorpsSide = kSideFrance;
        corps.CorpsArmy = 1;
        corps.CorpsLeader = 2;
        corps.CorpsRatingA = 5;
        corps.CorpsRatingBattle = 5;
        corps.CorpsRatingAdmin = 5;
        corps.CorpsMarchUrgency = 3;
        corps.CorpsStance = 2;
        corps.StressLimit = 15;
        corps.RetreatCity = kStartCity;
        corps.SupplyStock = 24;
        PlaceCorps(1, kMarchStart);

        for (int i = 1; i <= 3; ++i) {
            Division(i, kSideFrance, kMarchStart);
            corvel::Division& d = gs.Division(i);
            d.DivisionName.Set(i == 3 ? "Margaron" : i == 1 ? "St-Hilaire" : "Vandamme");
            d.DivisionArmy = 1;
            d.DivisionCorps = 1;
            d.DivisionNation = kFrance;
            d.UnitType = static_cast<U8>(i == 3 ? kCavalry : kInfantry);
            d.Strength = 10;
            d.FullStrength = 10;
            d.Morale = 10;
            d.Quality = 2;
            d.Stance = 2;
            d.MarchUrgency = 3;
            d.CounterKind = 3;
        }
    }

    void PlaceCorps(int corps, HexPos at) {
        gs.Corps(corps).CorpsColumn = static_cast<U8>(at.column);
        gs.Corps(corps).CorpsRow = static_cast<U8>(at.row);
        gs.Corps(corps).CorpsShownColumn = static_cast<U8>(at.column);
        gs.Corps(corps).CorpsShownRow = static_cast<U8>(at.row);
    }

    // The corps' orders as its messenger from the army leaves them on delivery, and its
    // divisions' as the corps' own messengers leave them: march on the hex.
    void OrderCorpsTo(HexPos at) {
        corvel::Corps& corps = gs.Corps(1);
        corps.ObjectiveColumn = static_cast<U8>(at.column);
        corps.ObjectiveRow = static_cast<U8>(at.row);
        corps.OrdersReceived = 1;
        corps.OrdersDate = gs.Header().CurrentDate;
        for (int i = 1; i <= 3; ++i) {
            corvel::Division& d = gs.Division(i);
            d.DivObjectiveColumn = static_cast<U8>(at.column);
            d.DivObjectiveRow = static_cast<U8>(at.row);
            d.Stance = corps.CorpsStance;
            d.MarchUrgency = static_cast<U8>(corps.CorpsMarchUrgency.Get());
        }
    }
};

// A division of `side` in use on the hex, of the strength and morale given.
inline void PutDivision(GameState& gs, int i, int side, HexPos at, int strength, int morale) {
    corvel::Division& d = gs.Division(i);
    d.DivisionInUse = 1;
    d.DivisionSide = static_cast<U8>(side);
    d.DivisionColumn = static_cast<U8>(at.column);
    d.DivisionRow = static_cast<U8>(at.row);
    d.Strength = static_cast<std::int16_t>(strength);
    d.Morale = static_cast<U8>(morale);
}

inline HexPos HexOf(const corvel::Division& d) {
    return {d.DivisionColumn, d.DivisionRow};
}
inline HexPos HexOf(const corvel::Corps& c) {
    return {c.CorpsColumn, c.CorpsRow};
}
inline HexPos HexOf(const corvel::Army& a) {
    return {a.HqColumn, a.HqRow};
}

}  // namespace corvel::test

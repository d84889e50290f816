// A small battlefield for combat tests: a road along row 10 from column 5 to 25 on clear
// ground, France's city at its west end and the Coalition's at its east end, one army and one
// corps a side, and divisions placed where a test wants them.
#pragma once

#include "engine/combat/battle_detection.h"
#include "engine/combat/battle_records.h"
#include "engine/combat/battle_setup.h"
#include "engine/core/game.h"
#include "engine/state/forces.h"
#include "movement/route_board.h"

namespace corvel::test {

inline constexpr HexPos kFieldHex{15, 10};
inline constexpr HexPos kFrenchCity{5, 10};
inline constexpr HexPos kCoalitionCity{25, 10};

struct DivisionSetup {
    int side = kSideFrance;
    int type = kInfantry;
    int strength = 10;
    int quality = 2;
    int morale = 10;
    HexPos at = kFieldHex;
};

class CombatBoard {
  public:
    CombatBoard() {
        RouteBoard board;
        board.RoadAlong(EastAlongRow(10, 5, 25));
        for (int c = 5; c <= 25; ++c)
            board.Territory({c, 10}, c <= 15 ? kSideFrance : kSideCoalition);
        board.City(1, kFrenchCity);
        board.City(2, kCoalitionCity);
        game.state = std::move(board.gs);
        GameState& gs = game.state;
        gs.Header().FogLevel = 2;
        gs.City(1).Owner = kSideFrance;
        gs.City(2).Owner = kSideCoalition;
        gs.City(1).Name.Set("Ulm");
        gs.City(2).Name.Set("Munich");
        for (int side = 1; side <= kSideCount; ++side) {
            Army& army = gs.Army(side);
            army.ArmyInUse = 1;
            army.ArmyNation = static_cast<U8>(side);
            army.ArmyLeader = static_cast<U8>(side);
            const HexPos city = side == kSideFrance ? kFrenchCity : kCoalitionCity;
            army.HqColumn = static_cast<U8>(city.column);
            army.HqRow = static_cast<U8>(city.row);
            army.CommCentre = static_cast<U8>(side);
            gs.Leader(side).LeaderName.Set(side == kSideFrance ? "Napoleon" : "Charles");
            gs.Leader(side).RatingBattle = 5;

            Corps& corps = gs.Corps(side);
            corps.CorpsInUse = 1;
            corps.CorpsSide = static_cast<U8>(side);
            corps.CorpsArmy = static_cast<U8>(side);
            corps.CorpsLeader = static_cast<U8>(2 + side);
            corps.CorpsRatingBattle = 3;
            corps.CorpsRatingAdmin = 3;
            corps.CorpsStance = 3;
            corps.StressLimit = 40;
            corps.CorpsConfidence = 2;
            corps.CorpsMorale = 8;
            corps.RetreatCity = static_cast<std::int16_t>(side);
            corps.CorpsColumn = army.HqColumn;
            corps.CorpsRow = army.HqRow;
            gs.Leader(2 + side).LeaderName.Set(side == kSideFrance ? "Soult" : "Hohenzollern");
            gs.Side(side).Confidence = 2;
        }
        gs.Side(kSideFrance).HumanPlayed = 1;
    }

    // Division i as its setup says, of its side's corps and army, in contact when placed with
    // the enemy.
    Division& Place(int i, const DivisionSetup& setup) {
        Division& d = game.state.Division(i);
        d = Division{};
        d.DivisionName.Set((setup.side == kSideFrance ? "French " : "Austrian ") +
                           std::to_string(i));
        d.DivisionInUse = 1;
        d.InContact = 1;
        d.DivisionSide = static_cast<U8>(setup.side);
        d.DivisionNation =
            static_cast<std::int16_t>(setup.side == kSideFrance ? kFrance : kAustria);
        d.DivisionArmy = static_cast<U8>(setup.side);
        d.DivisionCorps = static_cast<U8>(setup.side);
        d.DivisionColumn = static_cast<U8>(setup.at.column);
        d.DivisionRow = static_cast<U8>(setup.at.row);
        d.UnitType = static_cast<U8>(setup.type);
        d.Strength = static_cast<std::int16_t>(setup.strength);
        d.FullStrength = static_cast<std::int16_t>(setup.strength);
        d.Quality = static_cast<U8>(setup.quality);
        d.Morale = static_cast<U8>(setup.morale);
        d.Stance = 3;
        d.MarchUrgency = 4;
        return d;
    }

    // The set-up's first steps: records built and their kinds set. Answers record 1.
    BattleRecord& Classified() {
        BuildBattleRecords(game);
        ClassifyContacts(game);
        return game.state.Battle(1);
    }

    // Record 1 as a pitched battle ready for its first round, as the battle phase leaves it
    // before plans are compared.
    BattleRecord& Prepared() {
        BattleRecord& battle = Classified();
        game.state.Header().CurrentBattle = 1;
        SelectCommanders(game);
        PrepareBattle(game);
        SumBattleStrengths(game.state, 1);
        SetBattleConditions(game);
        MarkEngaged(game);
        RefreshEngaged(game);
        battle.CurrentRound = 1;
        return battle;
    }

    Game game;
};

}  // namespace corvel::test

// The fog of war on hand-made positions: who sees whom, across rivers and at cavalry range, the
// hourly record the replay shows, and the enemy estimates near cities.
#include "engine/admin/visibility.h"

#include <gtest/gtest.h>

#include "engine/state/forces.h"
#include "movement/route_board.h"

namespace corvel {
namespace {

constexpr HexPos kFrenchHex{20, 10};  // an even column: its neighbours lie half a hex lower

struct RiverSide {
    HexPos at;
    int direction = 0;  // 0: no river
    int road = 0;       // the road across it: 0 none, kRoad or kRoadOnBridge
};

struct Placement {
    HexPos at;
    int side;
    int unitType;
};

void Place(GameState& gs, int i, const Placement& p) {
    Division& d = gs.Division(i);
    d.DivisionInUse = 1;
    d.DivisionSide = static_cast<U8>(p.side);
    d.DivisionColumn = static_cast<U8>(p.at.column);
    d.DivisionRow = static_cast<U8>(p.at.row);
    d.UnitType = static_cast<U8>(p.unitType);
    d.Strength = 200;
}

TEST(Visibility, WhoSeesWhom) {
    const struct Case {
        const char* what;
        int fog;
        Placement first;   // division 1
        Placement second;  // division 2
        RiverSide river;
        int firstSpotted, secondSpotted, inContact;
    } cases[] = {
        {"same hex",
         kFogHiddenEnemy,
         {kFrenchHex, 1, kInfantry},
         {kFrenchHex, 2, kInfantry},
         {},
         1,
         1,
         1},
        {"neighbours",
         kFogHiddenEnemy,
         {kFrenchHex, 1, kInfantry},
         {{20, 11}, 2, kInfantry},
         {},
         1,
         1,
         0},
        {"two hexes apart",
         kFogHiddenEnemy,
         {kFrenchHex, 1, kInfantry},
         {{20, 12}, 2, kInfantry},
         {},
         0,
         0,
         0},
        {"French cavalry two hexes off",
         kFogHiddenEnemy,
         {kFrenchHex, 1, kCavalry},
         {{20, 12}, 2, kInfantry},
         {},
         1,
         1,
         0},
        {"Austrian cavalry two hexes off",
         kFogHiddenEnemy,
         {kFrenchHex, 1, kInfantry},
         {{22, 11}, 2, kCavalry},
         {},
         1,
         1,
         0},
        {"cavalry three hexes off",
         kFogHiddenEnemy,
         {kFrenchHex, 1, kCavalry},
         {{20, 13}, 2, kCavalry},
         {},
         0,
         0,
         0},
        {"two friends side by side",
         kFogHiddenEnemy,
         {kFrenchHex, 1, kCavalry},
         {{20, 11}, 1, kInfantry},
         {},
         0,
         0,
         0},
        // Rivers on the side between neighbours, stored in either hex.
        {"river to the south",
         kFogHiddenEnemy,
         {kFrenchHex, 1, kInfantry},
         {{20, 11}, 2, kInfantry},
         {kFrenchHex, 4},
         0,
         0,
         0},
        {"river to the north-east",
         kFogHiddenEnemy,
         {kFrenchHex, 1, kInfantry},
         {{21, 10}, 2, kInfantry},
         {kFrenchHex, 2},
         0,
         0,
         0},
        {"river to the south-west",
         kFogHiddenEnemy,
         {kFrenchHex, 1, kInfantry},
         {{19, 11}, 2, kInfantry},
         {kFrenchHex, 5},
         0,
         0,
         0},
        {"river under a road",
         kFogHiddenEnemy,
         {kFrenchHex, 1, kInfantry},
         {{20, 11}, 2, kInfantry},
         {kFrenchHex, 4, kRoad},
         1,
         1,
         0},
        {"river under a bridge",
         kFogHiddenEnemy,
         {kFrenchHex, 1, kInfantry},
         {{21, 10}, 2, kInfantry},
         {kFrenchHex, 2, kRoadOnBridge},
         1,
         1,
         0},
        // Cavalry looks through the hex between: a river there hides what lies beyond it,
        // unless another hex between leaves a way round.
        {"cavalry with a river beyond the next hex",
         kFogHiddenEnemy,
         {kFrenchHex, 1, kCavalry},
         {{20, 12}, 2, kInfantry},
         {{20, 11}, 4},
         0,
         0,
         0},
        {"cavalry with a way round the river",
         kFogHiddenEnemy,
         {kFrenchHex, 1, kCavalry},
         {{21, 12}, 2, kInfantry},
         {kFrenchHex, 4},
         1,
         1,
         0},
        // Without fog of war everything is seen.
        {"fog none, far apart",
         kFogNone,
         {{5, 5}, 1, kInfantry},
         {{60, 20}, 2, kInfantry},
         {},
         1,
         1,
         0},
    };
    constexpr int kHour = 9;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::RouteBoard board;
        if (c.river.direction != 0) {
            board.River(c.river.at, c.river.direction);
            if (c.river.road != 0) board.Road(c.river.at, c.river.direction, c.river.road);
        }
        Game game;
        game.state = board.gs.Clone();
        game.state.Header().FogLevel = static_cast<std::int16_t>(c.fog);
        game.hour = kHour;
        Place(game.state, 1, c.first);
        Place(game.state, 2, c.second);
        UpdateVisibility(game);

        const Division& first = game.state.Division(1);
        const Division& second = game.state.Division(2);
        EXPECT_EQ(first.Spotted, c.firstSpotted);
        EXPECT_EQ(second.Spotted, c.secondSpotted);
        EXPECT_EQ(first.InContact, c.inContact);
        EXPECT_EQ(second.InContact, c.inContact);
        // What was seen is logged at the hour, for the replay.
        EXPECT_EQ(first.StepSeen[kHour], c.firstSpotted);
        EXPECT_EQ(second.StepSeen[kHour], c.secondSpotted);
        EXPECT_EQ(first.StepSeen[kHour + 1], 0);
    }
}

TEST(Visibility, EachHourKeepsItsOwnRecord) {
    test::RouteBoard board;
    Game game;
    game.state = board.gs.Clone();
    game.state.Header().FogLevel = kFogHiddenEnemy;
    Place(game.state, 1, {kFrenchHex, 1, kInfantry});
    Place(game.state, 2, {{20, 11}, 2, kInfantry});
    game.hour = 3;
    UpdateVisibility(game);
    // The Austrians march off: no longer seen, while hour 3 keeps what it saw.
    game.state.Division(2).DivisionRow = 14;
    game.hour = 4;
    UpdateVisibility(game);
    const Division& austrian = game.state.Division(2);
    EXPECT_EQ(austrian.Spotted, 0);
    EXPECT_EQ(austrian.StepSeen[3], 1);
    EXPECT_EQ(austrian.StepSeen[4], 0);
    EXPECT_EQ(game.state.Division(1).StepSeen[3], 1);
}

// A city's owner learns of enemies beside it, who are then seen; under reports only, each side
// hears of the other's forces within three hexes of any city, as a vague figure.
TEST(Visibility, EnemiesNearCitiesAreEstimated) {
    constexpr int kCity = 46;
    const struct Case {
        const char* what;
        int fog;
        int owner;
        HexPos austrian;
        int frenchLow, frenchHigh;  // the bounds of France's estimate for the city
        int spotted;
    } cases[] = {
        {"beside a French city", kFogHiddenEnemy, 1, {20, 11}, 1, 199, 1},
        {"two hexes from a French city", kFogHiddenEnemy, 1, {20, 12}, 0, 0, 0},
        {"three hexes from an Austrian city, reports only",
         kFogReportsOnly,
         2,
         {20, 13},
         1,
         800,
         0},
        {"four hexes from an Austrian city, reports only", kFogReportsOnly, 2, {20, 14}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::RouteBoard board;
        Game game;
        game.random.Seed(46);
        game.state = board.gs.Clone();
        game.state.Header().FogLevel = static_cast<std::int16_t>(c.fog);
        City& city = game.state.City(kCity);
        city.InUse = 1;
        city.Column = static_cast<U8>(kFrenchHex.column);
        city.Row = static_cast<U8>(kFrenchHex.row);
        city.Owner = static_cast<U8>(c.owner);
        Place(game.state, 2, {c.austrian, 2, kInfantry});
        UpdateVisibility(game);

        const int estimate = game.state.City(kCity).EnemyEstimate[1];
        EXPECT_GE(estimate, c.frenchLow);
        EXPECT_LE(estimate, c.frenchHigh);
        EXPECT_EQ(game.state.City(kCity).EnemyEstimate[2], 0) << "no French forces anywhere";
        EXPECT_EQ(game.state.Division(2).Spotted, c.spotted);
    }
}

}  // namespace
}  // namespace corvel

// The stack lists of the hexes: what goes in, in which order, and how they rotate.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/map/stacks.h"
#include "movement/synthetic_map.h"

namespace corvel {
namespace {

using Entry = std::pair<int, int>;  // kind, index

std::vector<Entry> StackAt(const GameState& gs, int c, int r) {
    std::vector<Entry> entries;
    const HexCell& hex = gs.Hex(c, r);
    for (int k = 1; k <= hex.StackCount; ++k)
        entries.emplace_back(hex.StackKind[static_cast<std::size_t>(k)],
                             hex.StackIndex[static_cast<std::size_t>(k)]);
    return entries;
}

class Stacks : public ::testing::Test {
  protected:
    void SetUp() override { test::SetMapWindow(gs); }
    GameState gs;
};

TEST_F(Stacks, AddDropsTheTwentyFifthEntryAndHexesOffTheMap) {
    for (int i = 1; i <= 25; ++i)
        AddToStack(gs, 4, 4, kStackDivision, i);
    const std::vector<Entry> entries = StackAt(gs, 4, 4);
    ASSERT_EQ(entries.size(), 24u);
    EXPECT_EQ(entries.back(), (Entry{kStackDivision, 24}));
    AddToStack(gs, 0, 4, kStackDivision, 1);
    AddToStack(gs, 77, 4, kStackDivision, 1);
    EXPECT_EQ(gs.Hex(1, 4).StackCount, 0);
    EXPECT_EQ(gs.Hex(76, 4).StackCount, 0);
}

TEST_F(Stacks, RotateAndBringToTop) {
    for (int i = 1; i <= 3; ++i)
        AddToStack(gs, 4, 4, kStackDivision, i);
    RotateStack(gs, 4, 4);
    EXPECT_EQ(StackAt(gs, 4, 4), (std::vector<Entry>{{3, 2}, {3, 3}, {3, 1}}));
    BringToTop(gs, 4, 4, kStackDivision, 1);
    EXPECT_EQ(StackAt(gs, 4, 4), (std::vector<Entry>{{3, 1}, {3, 2}, {3, 3}}));
    // An entry not in the list: BringToTop gives up after 51 rotations, which leaves two
    // entries swapped.
    AddToStack(gs, 5, 5, kStackCorps, 1);
    AddToStack(gs, 5, 5, kStackCorps, 2);
    BringToTop(gs, 5, 5, kStackArmy, 1);
    EXPECT_EQ(StackAt(gs, 5, 5), (std::vector<Entry>{{2, 2}, {2, 1}}));
    // A single entry never rotates.
    AddToStack(gs, 6, 6, kStackWagon, 9);
    RotateStack(gs, 6, 6);
    EXPECT_EQ(StackAt(gs, 6, 6), (std::vector<Entry>{{4, 9}}));
}

TEST_F(Stacks, RebuildAddsEverythingInOrderForTheViewingSide) {
    const HexPos hex{8, 8};
    auto at = [&](U8& column, U8& row, HexPos p) {
        column = static_cast<U8>(p.column);
        row = static_cast<U8>(p.row);
    };
    for (int side = 1; side <= 2; ++side) {
        gs.Army(side).ArmyInUse = 1;
        at(gs.Army(side).HqColumn, gs.Army(side).HqRow, hex);
    }
    // Corps: one on the map, one still to arrive, one with no position.
    gs.Corps(3).CorpsInUse = 1;
    at(gs.Corps(3).CorpsColumn, gs.Corps(3).CorpsRow, hex);
    gs.Corps(4).CorpsInUse = 1;
    gs.Corps(4).ArrivalDay = 5;
    at(gs.Corps(4).CorpsColumn, gs.Corps(4).CorpsRow, hex);
    gs.Corps(5).CorpsInUse = 1;
    // Division 2 of the viewing side stands where its owner sees it; enemy division 6 where it
    // was last seen; division 7 is a reinforcement; enemy division 8 was never seen.
    Division& own = gs.Division(2);
    own.DivisionInUse = 1;
    own.DivisionSide = 1;
    at(own.DivisionColumn, own.DivisionRow, {20, 20});
    at(own.OwnShownColumn, own.OwnShownRow, hex);
    Division& enemy = gs.Division(6);
    enemy.DivisionInUse = 1;
    enemy.DivisionSide = 2;
    at(enemy.DivisionColumn, enemy.DivisionRow, {30, 3});
    at(enemy.OwnShownColumn, enemy.OwnShownRow, {30, 3});
    at(enemy.EnemyShownColumn, enemy.EnemyShownRow, hex);
    gs.Division(7) = own;
    gs.Division(7).ReinforcementDay = 3;
    gs.Division(8) = enemy;
    at(gs.Division(8).EnemyShownColumn, gs.Division(8).EnemyShownRow, {0, 0});
    // Wagons of both sides; a depot that is also a hospital; a city with neither.
    for (int w = 1; w <= 2; ++w) {
        gs.Wagon(w).InUse = 1;
        gs.Wagon(w).Nation = static_cast<U8>(w);
        at(gs.Wagon(w).Column, gs.Wagon(w).Row, hex);
    }
    gs.City(9).InUse = 1;
    gs.City(9).Stock = 300;
    gs.City(9).HospitalLevel = 2;
    at(gs.City(9).Column, gs.City(9).Row, hex);
    gs.City(10).InUse = 1;
    at(gs.City(10).Column, gs.City(10).Row, hex);
    // Stale entries elsewhere are cleared.
    AddToStack(gs, 30, 3, kStackDivision, 6);

    RebuildStacks(gs, 1);
    EXPECT_EQ(StackAt(gs, 8, 8), (std::vector<Entry>{{kStackArmy, 1},
                                                     {kStackCorps, 3},
                                                     {kStackDivision, 2},
                                                     {kStackDivision, 6},
                                                     {kStackWagon, 1},
                                                     {kStackDepot, 9},
                                                     {kStackHospital, 9}}));
    EXPECT_TRUE(StackAt(gs, 30, 3).empty());

    // The other side's turn: its own army and wagon, and division 6 at its owner's view.
    Game game;
    game.state = gs.Clone();
    game.viewingSide = 2;
    RebuildStacks(game);
    EXPECT_EQ(StackAt(game.state, 8, 8), (std::vector<Entry>{{kStackArmy, 2},
                                                             {kStackCorps, 3},
                                                             {kStackWagon, 2},
                                                             {kStackDepot, 9},
                                                             {kStackHospital, 9}}));
    EXPECT_EQ(StackAt(game.state, 30, 3),
              (std::vector<Entry>{{kStackDivision, 6}, {kStackDivision, 8}}));
}

TEST_F(Stacks, SumSideStrengthCountsDivisionsInUseWhereTheyTrulyStand) {
    auto put = [&](int i, int side, HexPos at, int strength, bool inUse) {
        Division& d = gs.Division(i);
        d.DivisionInUse = inUse ? 1 : 0;
        d.DivisionSide = static_cast<U8>(side);
        d.DivisionColumn = static_cast<U8>(at.column);
        d.DivisionRow = static_cast<U8>(at.row);
        d.OwnShownColumn = 1;
        d.OwnShownRow = 1;
        d.Strength = static_cast<std::int16_t>(strength);
    };
    put(1, 1, {5, 5}, 11, true);
    put(2, 1, {5, 5}, 3, true);
    put(3, 2, {5, 5}, 12, true);
    put(4, 2, {5, 5}, 40, false);
    put(5, 2, {0, 0}, 7, true);
    gs.Hex(9, 9).SideStrength[1] = 99;
    SumSideStrength(gs);
    EXPECT_EQ(gs.Hex(5, 5).SideStrength[1], 14);
    EXPECT_EQ(gs.Hex(5, 5).SideStrength[2], 12);
    EXPECT_EQ(gs.Hex(9, 9).SideStrength[1], 0);
    EXPECT_EQ(gs.Hex(1, 1).SideStrength[1], 0);
}

}  // namespace
}  // namespace corvel

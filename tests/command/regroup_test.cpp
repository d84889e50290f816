// Detach, transfer and attach act at once: a transferred division takes its share of its
// corps' stress, and no corps ever holds more than 12 divisions.
#include "engine/command/regroup.h"

#include <gtest/gtest.h>

#include "command/order_board.h"

namespace corvel {
namespace {

class Regroup : public ::testing::Test {
  protected:
    Regroup() {
        game.state = test::OrderBoard();
        game.viewingSide = kSideFrance;
        GameState& gs = game.state;
        // Division 1 holds 40 of the 160 men of corps 1: a quarter.
        Division& first = gs.Division(test::kCorpsDivision);
        first.Strength = 30;
        first.Stragglers = 6;
        first.Wounded = 4;
        Division& second = gs.Division(test::kCorpsDivision + 1);
        second.Strength = 100;
        second.Stragglers = 20;
        gs.Corps(test::kCorps).Stress = 18;
        gs.Corps(test::kOtherCorps).Stress = 2;
        gs.Division(test::kCorpsDivision).Detached = 1;
    }
    Game game;
};

TEST_F(Regroup, ATransferredDivisionTakesItsShareOfTheStress) {
    const struct {
        int to;
        int oldStress, newStress;
    } cases[] = {
        {test::kOtherCorps, 14, 6},  // a quarter of 18 is 4 (4.5 truncated)
        {0, 14, 2},                  // under the army: the stress goes to nobody
        {test::kCorps, 18, 2},       // its own corps: nothing changes but the detachment
    };
    for (const auto& c : cases) {
        Game trial;
        trial.state = game.state.Clone();
        trial.viewingSide = kSideFrance;
        ASSERT_EQ(CanTransferDivision(trial, test::kCorpsDivision, c.to), "");
        TransferDivision(trial, test::kCorpsDivision, c.to);
        const Division& d = trial.state.Division(test::kCorpsDivision);
        EXPECT_EQ(d.DivisionCorps, c.to);
        EXPECT_EQ(d.Detached, 0);
        EXPECT_EQ(trial.state.Corps(test::kCorps).Stress, c.oldStress) << "to " << c.to;
        EXPECT_EQ(trial.state.Corps(test::kOtherCorps).Stress, c.newStress) << "to " << c.to;
    }
}

TEST_F(Regroup, NoTransferTakesACorpsPastTwelveDivisions) {
    GameState& gs = game.state;
    // Corps 2 has 10 divisions in play and one reinforcement still to come: room for one more.
    for (int i = 10; i < 20; ++i) {
        gs.Division(i).DivisionInUse = 1;
        gs.Division(i).DivisionSide = kSideFrance;
        gs.Division(i).DivisionArmy = 1;
        gs.Division(i).DivisionCorps = test::kOtherCorps;
    }
    gs.Division(20).DivisionCorps = test::kOtherCorps;
    gs.Division(20).ReinforcementDay = 3;
    gs.Corps(test::kOtherCorps).CorpsDivisionCount = 10;  // as last counted

    ASSERT_EQ(CanTransferDivision(game, test::kCorpsDivision, test::kOtherCorps), "");
    TransferDivision(game, test::kCorpsDivision, test::kOtherCorps);
    // The count is not redone until the admin phase, but the corps is full now.
    EXPECT_EQ(CanTransferDivision(game, test::kCorpsDivision + 1, test::kOtherCorps),
              "VI Corps under Ney has 12 divisions already");
    std::vector<int> offered;
    for (const TransferTarget& target : TransferTargets(game, test::kCorpsDivision + 1))
        offered.push_back(target.corps);
    EXPECT_EQ(offered, (std::vector<int>{0, test::kCorps}));
    EXPECT_EQ(TransferTargets(game, test::kCorpsDivision + 1).front().text, "Napoleon");
    // A division of the full corps may still be confirmed in it.
    EXPECT_EQ(CanTransferDivision(game, test::kCorpsDivision, test::kOtherCorps), "");

    // A corps last counted at 12 stays closed even after divisions have left it.
    gs.Division(10).DivisionInUse = 0;
    gs.Division(11).DivisionInUse = 0;
    gs.Corps(test::kOtherCorps).CorpsDivisionCount = 12;
    EXPECT_NE(CanTransferDivision(game, test::kCorpsDivision + 1, test::kOtherCorps), "");
}

TEST_F(Regroup, DetachAndReattach) {
    EXPECT_EQ(CanDetachDivision(game, test::kCorpsDivision), "St-Hilaire is detached already");
    ASSERT_EQ(CanReattachDivision(game, test::kCorpsDivision), "");
    ReattachDivision(game, test::kCorpsDivision);
    EXPECT_EQ(game.state.Division(test::kCorpsDivision).Detached, 0);
    ASSERT_EQ(CanDetachDivision(game, test::kCorpsDivision), "");
    DetachDivision(game, test::kCorpsDivision);
    EXPECT_EQ(game.state.Division(test::kCorpsDivision).Detached, 1);
    EXPECT_EQ(CanDetachDivision(game, test::kIndependent), "Dragoons serves under no corps");
}

TEST_F(Regroup, TheArmyHeadquartersFollowsACorpsOfItsArmy) {
    GameState& gs = game.state;
    EXPECT_EQ(AttachTargets(gs, 1), (std::vector<int>{test::kCorps, test::kOtherCorps}));
    ASSERT_EQ(CanAttachArmyHQ(game, 1, test::kOtherCorps), "");
    AttachArmyHQ(game, 1, test::kOtherCorps);
    EXPECT_EQ(gs.Army(1).AttachedCorps, test::kOtherCorps);
    ASSERT_EQ(CanAttachArmyHQ(game, 1, 0), "");
    AttachArmyHQ(game, 1, 0);
    EXPECT_EQ(gs.Army(1).AttachedCorps, 0);
    EXPECT_EQ(CanAttachArmyHQ(game, 1, 3), "Corps 3 is not on the map");

    // In 1809 the French headquarters waits for its commander until 17 April.
    gs.Header().ScenarioNumber = 5;
    gs.Header().CurrentDate = MakeDate(1809, 4, 16);
    EXPECT_EQ(CanAttachArmyHQ(game, 1, test::kCorps),
              "Grande Armee awaits its commander: it follows no corps before 17 April");
    gs.Header().CurrentDate = MakeDate(1809, 4, 17);
    EXPECT_EQ(CanAttachArmyHQ(game, 1, test::kCorps), "");
}

}  // namespace
}  // namespace corvel

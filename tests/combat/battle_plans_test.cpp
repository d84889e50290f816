// Battle plans: the computer's choice, a player's choice and its refusals, the plan-against-plan
// table and the corps factors.
#include <gtest/gtest.h>

#include "combat/combat_board.h"
#include "engine/combat/battle_plans.h"

namespace corvel {
namespace {

using test::CombatBoard;

// France defends on its own ground against the Coalition.
BattleRecord& Planned(CombatBoard& board, int francePlan, int coalitionPlan) {
    // Both divisions are placed at the field hex, which lies on France's side of the road.
    // Prepared then builds record 1 as a pitched battle.
    board.Place(1, {});
    board.Place(2, {.side = kSideCoalition});
    BattleRecord& battle = board.Prepared();
    // France chooses first, because the Coalition may take Miniatures only after France has chosen
    // it.
    ChoosePlan(board.game, kSideFrance, francePlan);
    ChoosePlan(board.game, kSideCoalition, coalitionPlan);
    // The reference points into board.game.state, so the board must outlive the returned record.
    return battle;
}

// Copies entries 1 to 4 of the side's row; entry 0 is left out.
std::array<int, 4> Intensities(const BattleRecord& battle, int side) {
    return {battle.Intensity[side][1], battle.Intensity[side][2], battle.Intensity[side][3],
            battle.Intensity[side][4]};
}
std::array<int, 4> Modifiers(const BattleRecord& battle, int side) {
    return {battle.RoundModifier[side][1], battle.RoundModifier[side][2],
            battle.RoundModifier[side][3], battle.RoundModifier[side][4]};
}

// The table covers x from -5 to 5 at index x+5. For example, x = 3 gives index 8, which is 54.
// Values beyond that range clamp to the ends: -9 gives 35 and 9 gives 62.
TEST(CorpsFactor, TheRollAboveTheDifficultyMakesTheFactor) {
    const std::array<int, 11> factors{35, 38, 41, 44, 47, 50, 50, 50, 54, 58, 62};
    for (int x = -5; x <= 5; ++x)
        EXPECT_EQ(CorpsFactorOf(x), factors[static_cast<std::size_t>(x + 5)]) << x;
    EXPECT_EQ(CorpsFactorOf(-9), 35);
    EXPECT_EQ(CorpsFactorOf(9), 62);
    const std::array<int, 11> difficulty{0, 2, 3, 5, 6, 5, 3, 5, 2, 4, 0};
    for (int plan = 0; plan <= 10; ++plan)
        EXPECT_EQ(PlanDifficulty(plan), difficulty[static_cast<std::size_t>(plan)]) << plan;
}

TEST(CompareAuto, TheTableSetsBothSidesAndPairsOutsideItKeepTheButtonsIntensities) {
    CombatBoard board;
    BattleRecord& battle = Planned(board, kPlanDefend, kPlanFrontalAssault);
    // Before the comparison, the Coalition holds the intensities its own plan choice set.
    // Afterwards, the table gives both sides {2,3,4,3} and France +10 on the first entry.
    EXPECT_EQ(Intensities(battle, kSideCoalition), (std::array<int, 4>{1, 4, 3, 2}));
    CompareAuto(board.game);
    EXPECT_EQ(Intensities(battle, kSideCoalition), (std::array<int, 4>{2, 3, 4, 3}));
    EXPECT_EQ(Intensities(battle, kSideFrance), (std::array<int, 4>{2, 3, 4, 3}));
    EXPECT_EQ(Modifiers(battle, kSideFrance), (std::array<int, 4>{10, 0, 0, 0}));
    // The factor comes from a roll, so the test accepts any of the four table entries from x = -3
    // to 0.
    const int factor = battle.BattleCorps[1][kSideFrance].Factor;
    EXPECT_TRUE(factor == 41 || factor == 44 || factor == 47 || factor == 50) << factor;

    // A pair the table does not hold: the attacker chose a defence plan (as the computer does
    // when all its scores are 0).
    CombatBoard other;
    BattleRecord& odd = Planned(other, kPlanDefenceInDepth, kPlanProbe);
    // The plan is written directly, bypassing ChoosePlan's refusal, and a marker modifier of 7 is
    // set. Since the table has no such pair, the marker must survive the comparison untouched.
    odd.Plan[kSideCoalition] = kPlanDefend;
    odd.RoundModifier[kSideFrance][2] = 7;
    CompareAuto(other.game);
    EXPECT_EQ(Intensities(odd, kSideFrance), (std::array<int, 4>{2, 3, 3, 2}));
    EXPECT_EQ(Intensities(odd, kSideCoalition), (std::array<int, 4>{1, 1, 1, 1}));
    EXPECT_EQ(Modifiers(odd, kSideFrance), (std::array<int, 4>{0, 7, 0, 0}));
}

// For each pair, three fresh boards run the automatic, screen and recorded comparisons separately,
// so no comparison sees another's changes.
TEST(CompareScreen, TheTacticalScreenAndTheRecordedBattleDepartFromTheTable) {
    struct Case {
        int attack;
        int defend;
        std::array<int, 4> autoAttacker, screenAttacker, recordedAttacker;
        std::array<int, 4> autoDefenderModifier, screenDefenderModifier, recordedDefenderModifier;
    };
    for (const Case& c : {Case{kPlanFeint,
                               kPlanDefend,
                               {2, 1, 1, 1},
                               {1, 1, 1, 1},
                               {1, 1, 1, 1},
                               {0, -5, -10, -10},
                               {0, 0, 0, 0},
                               {0, -5, -10, -10}},
                          Case{kPlanQuickAssault,
                               kPlanDefenceInDepth,
                               {3, 2, 1, 1},
                               {3, 2, 1, 1},
                               {3, 2, 1, 1},
                               {5, 0, 10, 15},
                               {5, 10, 10, 15},
                               {5, 10, 10, 15}},
                          Case{kPlanEscalating,
                               kPlanWithdraw,
                               {3, 1, 3, 1},
                               {1, 1, 2, 2},
                               {3, 1, 3, 1},
                               {0, 0, 0, 0},
                               {0, 0, 0, 0},
                               {0, 0, 0, 0}}}) {
        SCOPED_TRACE(std::to_string(c.attack) + " against " + std::to_string(c.defend));
        CombatBoard a, s, r;
        BattleRecord& automatic = Planned(a, c.defend, c.attack);
        CompareAuto(a.game);
        BattleRecord& screen = Planned(s, c.defend, c.attack);
        // Besides changing the record, the screen comparison returns two text lines, and the first
        // is checked for its heading.
        const std::vector<std::string> lines = CompareScreen(s.game);
        BattleRecord& recorded = Planned(r, c.defend, c.attack);
        CompareRecorded(r.game);
        EXPECT_EQ(Intensities(automatic, kSideCoalition), c.autoAttacker);
        EXPECT_EQ(Intensities(screen, kSideCoalition), c.screenAttacker);
        EXPECT_EQ(Intensities(recorded, kSideCoalition), c.recordedAttacker);
        EXPECT_EQ(Modifiers(automatic, kSideFrance), c.autoDefenderModifier);
        EXPECT_EQ(Modifiers(screen, kSideFrance), c.screenDefenderModifier);
        EXPECT_EQ(Modifiers(recorded, kSideFrance), c.recordedDefenderModifier);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].substr(0, 20), "Coalition Plan Mods ");
    }
}

// Seeds 1 to 200, with the last argument alternating by parity, so both of its values are
// exercised.
TEST(ComputerPlan, AnAttackerWithMoreDivisionsNeverFeints) {
    CombatBoard board;
    board.Place(1, {});
    board.Place(2, {.side = kSideCoalition});
    BattleRecord& battle = board.Prepared();
    // The Coalition attacks with more divisions, and far less infantry: with the history, its
    // feint would score up to 18 more.
    battle.DivisionsInBattle[kSideCoalition] = 7;
    battle.DivisionsInBattle[kSideFrance] = 2;
    battle.SideInfantry[kSideCoalition] = 5;
    battle.SideInfantry[kSideFrance] = 50;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        board.game.random.Seed(seed);
        ComputerPlan(board.game, kSideCoalition, seed % 2 == 0);
        const int plan = battle.Plan[kSideCoalition];
        ASSERT_NE(plan, kPlanFeint) << seed;
        // Accepted plans are Withdraw or any plan numbered from Probe upward.
        ASSERT_TRUE(plan == kPlanWithdraw || plan >= kPlanProbe) << seed << ": " << plan;
    }
}

TEST(ComputerPlan, AFarOutnumberedAttackerFeintsAndTheIntensitiesFollowThePlan) {
    CombatBoard board;
    board.Place(1, {});
    board.Place(2, {.side = kSideCoalition});
    BattleRecord& battle = board.Prepared();
    // One division against nine makes the feint the Coalition's choice, and its intensities become
    // {1,1,1,1}.
    battle.DivisionsInBattle[kSideCoalition] = 1;
    battle.DivisionsInBattle[kSideFrance] = 9;
    ComputerPlan(board.game, kSideCoalition);
    EXPECT_EQ(battle.Plan[kSideCoalition], kPlanFeint) << "at least 20 against at most 10";
    EXPECT_EQ(Intensities(battle, kSideCoalition), (std::array<int, 4>{1, 1, 1, 1}));
    ComputerPlan(board.game, kSideFrance);
    // France, as the defender, gets a plan numbered from Withdraw to Counter-attack.
    EXPECT_GE(battle.Plan[kSideFrance], kPlanWithdraw);
    EXPECT_LE(battle.Plan[kSideFrance], kPlanCounterAttack);
}

TEST(CanChoosePlan, EachSideChoosesFromItsOwnPanelAndTheCoalitionFollowsFranceToTheTable) {
    CombatBoard board;
    board.Place(1, {});
    board.Place(2, {.side = kSideCoalition});
    BattleRecord& battle = board.Prepared();
    Game& game = board.game;
    // An empty string means the choice is allowed; otherwise the string gives the reason it is
    // refused.
    EXPECT_EQ(CanChoosePlan(game, kSideFrance, kPlanProbe),
              "Probe is a plan for the attacker, and France is defending.");
    EXPECT_EQ(CanChoosePlan(game, kSideCoalition, kPlanDefend),
              "Defend is a plan for the defender, and the Coalition is attacking.");
    EXPECT_EQ(CanChoosePlan(game, kSideCoalition, kPlanOffGame),
              "Miniatures is open to the Coalition only when France has chosen it.");
    // Eleven lies outside the plans 0 to 10 covered by the difficulty table.
    EXPECT_EQ(CanChoosePlan(game, kSideFrance, 11), "There is no battle plan 11.");
    // Marking the Coalition's majority as blocked rules out the frontal assault.
    battle.BlockedMajority = kSideCoalition;
    EXPECT_EQ(CanChoosePlan(game, kSideCoalition, kPlanFrontalAssault),
              "Frontal assault is not possible: most of the attacking divisions have just "
              "crossed a river.");

    ASSERT_EQ(CanChoosePlan(game, kSideFrance, kPlanOffGame), "");
    // Once France chooses Miniatures, the header flag is set and every other Coalition plan is
    // refused.
    ChoosePlan(game, kSideFrance, kPlanOffGame);
    EXPECT_EQ(game.state.Header().OffGameChosen, 1);
    EXPECT_EQ(CanChoosePlan(game, kSideCoalition, kPlanProbe),
              "France has sent this battle to the table: the Coalition must choose Miniatures "
              "too.");
    EXPECT_EQ(CanChoosePlan(game, kSideCoalition, kPlanOffGame), "");

    ChoosePlan(game, kSideCoalition, kPlanDefend);  // refused: nothing changes
    EXPECT_EQ(battle.Plan[kSideCoalition], 0);
    // With no current battle, every choice is refused with the same message.
    game.state.Header().CurrentBattle = 0;
    EXPECT_EQ(CanChoosePlan(game, kSideFrance, kPlanDefend),
              "No pitched battle is waiting for a plan.");
}

TEST(ListAvailableForces, OneLineADivisionInFixedColumns) {
    CombatBoard board;
    board.Place(1, {.type = kCavalry, .strength = 7, .quality = 3, .morale = 5});
    board.Place(2, {.side = kSideCoalition});
    board.Place(3, {.strength = 12, .quality = 4, .morale = 11});
    board.Prepared();
    board.game.state.Division(1).Fatigue = 6;
    // Division 1's fatigue of 6 shows as "Tired" and the countdown of 2 shows as "Arrive +2"; the
    // Coalition's division 2 is not listed for France.
    board.game.state.Battle(1).Arriving[1][1].Countdown = 2;
    // Fixed columns, with a space at least between words that overrun them.
    EXPECT_EQ(
        ListAvailableForces(board.game.state, kSideFrance),
        (std::vector<std::string>{"French 1       Cav  Strength 7 Veteran Tired Brittle Arrive +2",
                                  "French 3       Inf  Strength 12 Elite Fresh  Confident"}));
}

}  // namespace
}  // namespace corvel

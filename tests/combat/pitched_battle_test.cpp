// A pitched battle from its set-up to its end: who fights from the start, how hard each division
// fires, what hits cost, who leaves the field, and how the battle ends.
#include <gtest/gtest.h>

#include "combat/combat_board.h"
#include "engine/combat/battle_fire.h"
#include "engine/combat/battle_losses.h"
#include "engine/combat/battle_plans.h"
#include "engine/combat/battle_rounds.h"
#include "engine/combat/recorded_battle.h"

namespace corvel {
namespace {

using test::CombatBoard;
using test::kFieldHex;

// The step of hour h into the field hex from its neighbour on the given side.
void ArriveAt(Division& d, int hour, int fromColumn) {
    // Writes the trace entry at index hour as a step from (fromColumn, 10) into the field hex,
    // with Direction taken from RouteBoard between the two hexes. PrepareBattle reads this entry
    // to learn when the division arrived.
    TraceEntry& step = d.DivisionTrace[static_cast<std::size_t>(hour)];
    step.FromColumn = static_cast<std::int16_t>(fromColumn);
    step.FromRow = 10;
    step.Direction =
        static_cast<std::int16_t>(test::RouteBoard::DirectionBetween({fromColumn, 10}, kFieldHex));
    step.ToColumn = static_cast<std::int16_t>(kFieldHex.column);
    step.ToRow = static_cast<std::int16_t>(kFieldHex.row);
}

TEST(PrepareBattle, TheRoundsFollowTheHourMostOfBothSidesHadArrived) {
    // Start steps 0 to 10 give four rounds, 11 to 15 three, 16 to 20 two, and 21 or later one.
    for (const auto& [step, rounds] : std::vector<std::pair<int, int>>{
             {0, 4}, {10, 4}, {11, 3}, {15, 3}, {16, 2}, {20, 2}, {21, 1}, {23, 1}})
        EXPECT_EQ(RoundsFromStartStep(step), rounds) << step;
}

TEST(PrepareBattle, LateComersCountDownAndJoinTheFight) {
    CombatBoard board;
    board.Place(1, {});
    board.Place(2, {});
    // Divisions 1 and 2 have no trace and count as present from the start. Division 3 arrives at
    // hour 9 from column 14, and Coalition division 4 at hour 2 from column 16.
    ArriveAt(board.Place(3, {}), 9, 14);
    ArriveAt(board.Place(4, {.side = kSideCoalition, .strength = 30}), 2, 16);
    const BattleRecord& battle = board.Prepared();
    const GameState& gs = board.game.state;
    EXPECT_EQ(battle.StartStep, 2) << "France from hour 1 (two of three), the Coalition from 2";
    EXPECT_EQ(battle.RoundCount, 4);
    // Division 3 waits in Arriving slot 1 with Countdown 2, outside Engaged. Its BattleSlot is not
    // fighting, although InBattle is already 1.
    EXPECT_EQ(battle.Arriving[3][1].Division, 3);
    EXPECT_EQ(battle.Arriving[3][1].Countdown, 2);
    EXPECT_EQ(battle.Engaged[1][1].Division, 1);
    EXPECT_EQ(battle.Engaged[2][1].Division, 2);
    EXPECT_EQ(battle.Engaged[3][1].Division, 0);
    EXPECT_EQ(gs.Division(3).BattleSlot, kSlotNotFighting);
    EXPECT_EQ(gs.Division(3).InBattle, 1);

    // Each Arrivals call counts down once. The first leaves the countdown at 1 with no message,
    // and the second moves the division into Engaged slot 3 and announces it.
    EXPECT_TRUE(Arrivals(board.game).empty());
    EXPECT_EQ(Arrivals(board.game), std::vector<std::string>{"French 3 has arrived"});
    EXPECT_EQ(battle.Engaged[3][1].Division, 3);
    EXPECT_EQ(gs.Division(3).BattleSlot, kSlotFighting);
}

// Two big divisions a side, so that nobody is routed in a round: the plans decide.
void BigArmies(CombatBoard& board) {
    // Divisions 1 and 2 are French and 3 and 4 Coalition, 100 points each.
    for (int i = 1; i <= 4; ++i)
        board.Place(i, {.side = i <= 2 ? kSideFrance : kSideCoalition, .strength = 100});
}

TEST(EndTest, AFeintOrAWithdrawalLeavesTheFieldAfterTheFirstRound) {
    // On French ground the Coalition attacks.
    struct Case {
        int coalitionPlan;
        int francePlan;
        int winner;
    };
    // With the Coalition attacking: feint against defend gives France the win, probe against
    // withdraw gives the Coalition the win, and feint against withdraw is a draw. In each case
    // CurrentRound = RoundCount + 1 marks the battle as ended after round 1.
    for (const Case c : {Case{kPlanFeint, kPlanDefend, kSideFrance},
                         Case{kPlanProbe, kPlanWithdraw, kSideCoalition},
                         Case{kPlanFeint, kPlanWithdraw, kDraw}}) {
        SCOPED_TRACE(std::to_string(c.coalitionPlan) + " against " + std::to_string(c.francePlan));
        CombatBoard board;
        BigArmies(board);
        BattleRecord& battle = board.Prepared();
        // An empty answer from CanChoosePlan means the attacker may choose both the feint and the
        // probe.
        ASSERT_EQ(CanChoosePlan(board.game, kSideCoalition, c.coalitionPlan), "");
        ChoosePlan(board.game, kSideCoalition, c.coalitionPlan);
        ChoosePlan(board.game, kSideFrance, c.francePlan);
        CompareAuto(board.game);
        FireRound(board.game);
        EndRound(board.game);
        EXPECT_EQ(battle.Winner, c.winner);
        EXPECT_EQ(battle.CurrentRound, battle.RoundCount + 1);
    }
}

TEST(EndTest, GunsAloneLoseAndALastRoundUndecidedIsADraw) {
    CombatBoard board;
    // France has only guns, and it loses after a single round despite its 100 points.
    board.Place(1, {.type = kArtillery, .strength = 100});
    board.Place(2, {.side = kSideCoalition, .strength = 100});
    BattleRecord& battle = board.Prepared();
    ChoosePlan(board.game, kSideCoalition, kPlanProbe);
    ChoosePlan(board.game, kSideFrance, kPlanDefend);
    FireRound(board.game);
    EndRound(board.game);
    EXPECT_EQ(battle.Winner, kSideCoalition);

    CombatBoard last;
    BigArmies(last);
    BattleRecord& drawn = last.Prepared();
    // RoundCount 1 makes round 1 the last. With armies too big for anyone to be routed, no side
    // has won, so the result is a draw.
    drawn.RoundCount = 1;
    ChoosePlan(last.game, kSideCoalition, kPlanProbe);
    ChoosePlan(last.game, kSideFrance, kPlanDefend);
    FireRound(last.game);
    EndRound(last.game);
    EXPECT_EQ(drawn.Winner, kDraw);
}

TEST(FireModifier, EveryEliteDivisionLiftsTheFireOfItsWholeSide) {
    // Regular infantry at intensity 4, corps factor 50, no other modifier: 100 per cent.
    struct Case {
        int firingQuality;
        int otherElites;
        int modifier;
        int dice;
    };
    // The dice are the modifier divided by ten with the remainder dropped, as in 125 to 12, 156 to
    // 15 and 90 to 9. Each other elite division multiplies the fire by 1.25, so 100 becomes 125
    // and then 156.
    for (const Case c : {Case{2, 0, 100, 10}, Case{2, 1, 125, 12}, Case{2, 2, 156, 15},
                         Case{4, 0, 162, 16}, Case{4, 1, 200, 20}, Case{1, 0, 90, 9}}) {
        SCOPED_TRACE(std::to_string(c.firingQuality) + " with " + std::to_string(c.otherElites));
        CombatBoard board;
        board.Place(1, {.quality = c.firingQuality});
        for (int e = 0; e < c.otherElites; ++e)
            board.Place(2 + e, {.quality = 4});
        board.Place(9, {.side = kSideCoalition, .strength = 30});
        BattleRecord& battle = board.Prepared();
        battle.BattleCorps[1][1].Factor = 50;
        battle.Intensity[1][1] = 4;
        const FireModifierResult fire = FireModifier(board.game, 1, kSideFrance);
        EXPECT_EQ(fire.modifier, c.modifier);
        EXPECT_EQ(fire.dice, c.dice);
    }
}

TEST(FireModifier, TheCorpsFactorTheRoundModifierAndFatigueScaleTheFire) {
    CombatBoard board;
    board.Place(1, {});
    board.Place(9, {.side = kSideCoalition});
    BattleRecord& battle = board.Prepared();
    battle.BattleCorps[1][1].Factor = 62;
    battle.RoundModifier[1][1] = 10;
    battle.Intensity[1][1] = 3;
    board.game.state.Division(1).Fatigue = 5;
    // 100 x 75/100 = 75; x 62/50 = 93; x 60/50 = 111; less 4 x 5 fatigue = 91.
    EXPECT_EQ(FireModifier(board.game, 1, kSideFrance).modifier, 91);
    // A feint on either side halves the fire and holds it at 30.
    battle.Plan[2] = kPlanFeint;
    EXPECT_EQ(FireModifier(board.game, 1, kSideFrance).modifier, 30);
}

TEST(SetBattleConditions, CavalrySuperiorityByTheRatioOfHorsemen) {
    struct Case {
        int france;
        int coalition;
        int side;
        int degree;
    };
    // Worked ratios: 8/2 = 4 gives degree 4, 6/2 gives 3, 4/2 gives 2, and 3/2, under two, gives
    // no superiority. Horsemen against none give degree 2, and none on either side gives nothing.
    for (const Case c : {Case{8, 2, 1, 4}, Case{6, 2, 1, 3}, Case{4, 2, 1, 2}, Case{3, 2, 0, 0},
                         Case{5, 0, 1, 2}, Case{0, 9, 2, 2}, Case{0, 0, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.france) + " against " + std::to_string(c.coalition));
        CombatBoard board;
        board.Place(1, {});
        board.Place(2, {.side = kSideCoalition});
        BattleRecord& battle = board.Prepared();
        // The totals are set after Prepared so that SetBattleConditions reads these numbers rather
        // than the placed divisions.
        battle.SideCavalry[1] = static_cast<std::int16_t>(c.france);
        battle.SideCavalry[2] = static_cast<std::int16_t>(c.coalition);
        SetBattleConditions(board.game);
        EXPECT_EQ(battle.CavalrySuperiorSide, c.side);
        EXPECT_EQ(battle.CavalrySuperiority, c.degree);
    }
}

TEST(AddFatigue, FiringNeverLeavesFatigueAboveTwelve) {
    CombatBoard board;
    Division& tired = board.Place(1, {});
    tired.Fatigue = 30;
    // Fatigue is brought down to 12 from any higher start, and cavalry starting at 3 gains one
    // point with argument 0.
    AddFatigue(board.game, 1, 0);
    EXPECT_EQ(tired.Fatigue, 12);
    Division& horse = board.Place(2, {.type = kCavalry});
    horse.Fatigue = 3;
    AddFatigue(board.game, 2, 0);
    EXPECT_EQ(horse.Fatigue, 4) << "horsemen tire one more";
}

TEST(ApplyLosses, HitsBecomeKilledWoundedAndStragglersAndCountAsCasualties) {
    CombatBoard board;
    Division& elite = board.Place(1, {.strength = 20, .quality = 4, .morale = 12});
    Division& green =
        board.Place(2, {.type = kCavalry, .strength = 40, .quality = 0, .morale = 12});
    // Division 3 loses both its points, so it ends at strength 0 and morale 0 and is counted in
    // ShatteredCount.
    Division& broken = board.Place(3, {.strength = 2});
    board.Place(9, {.side = kSideCoalition});
    board.Prepared();
    elite.BattleLosses = 10;
    green.BattleLosses = 30;
    broken.BattleLosses = 2;
    // ApplyLosses turns each BattleLosses into lost strength and then zeroes it. Casualties come
    // to 10 + 2×30 + 2 = 72 because the cavalry counts its hits twice.
    ApplyLosses(board.game);
    const GameState& gs = board.game.state;

    EXPECT_EQ(elite.Strength, 10);
    EXPECT_EQ(elite.Stragglers, 0) << "elite men never straggle";
    EXPECT_GT(elite.Wounded, 0);
    EXPECT_EQ(green.Strength, 10);
    EXPECT_GT(green.Stragglers, 0);
    EXPECT_GT(green.Wounded, 0);
    EXPECT_LT(green.Stragglers + green.Wounded, 30) << "some fell for good";
    for (const Division* d : {&elite, &green, &broken})
        EXPECT_EQ(d->BattleLosses, 0);
    EXPECT_EQ(broken.Strength, 0);
    EXPECT_EQ(broken.Morale, 0);
    EXPECT_EQ(gs.Losses().ShatteredCount[1], 1);
    // Infantry counts its hits once, cavalry twice.
    EXPECT_EQ(gs.Side(kSideFrance).Casualties, 10 + 60 + 2);
    EXPECT_LT(elite.Morale, 12);
}

TEST(CorpsStress, TheWinnerWithSuppliesFeelsAThirdLess) {
    CombatBoard board;
    board.Place(1, {});
    board.Place(2, {.side = kSideCoalition});
    BattleRecord& battle = board.Prepared();
    Corps& corps = board.game.state.Corps(1);
    corps.SupplyStock = 5;
    // Before any winner is set, the corps takes the full 9. As the winner with supplies it takes
    // 6, from 9 to 15, and as the winner without supplies the full 9 again, from 15 to 24.
    CorpsStress(board.game, 1, 9);
    EXPECT_EQ(corps.Stress, 9);
    battle.Winner = kSideFrance;
    CorpsStress(board.game, 1, 9);
    EXPECT_EQ(corps.Stress, 15);
    corps.SupplyStock = 0;
    CorpsStress(board.game, 1, 9);
    EXPECT_EQ(corps.Stress, 24);
}

TEST(RoutCheck, BrokenDivisionsLeaveTheFieldWhereverTheirOwnerLastSawThem) {
    for (const bool twoPlayer : {false, true}) {
        SCOPED_TRACE(twoPlayer);
        CombatBoard board;
        // The TwoPlayer flag decides where the lines go: back to the caller in solitaire, into the
        // battle log in two-player.
        board.game.state.Header().TwoPlayer = twoPlayer ? 1 : 0;
        Division& routed = board.Place(1, {});
        Division& destroyed = board.Place(2, {});
        board.Place(3, {.side = kSideCoalition});
        BattleRecord& battle = board.Prepared();
        routed.OwnShownColumn = 3;  // stale: the owner saw it elsewhere
        // Morale 0 routs division 1 and strength 0 destroys division 2. Both leave the battle, and
        // UnitsLost[1] counts 2.
        routed.Morale = 0;
        destroyed.Strength = 0;
        const std::vector<std::string> lines = RoutCheck(board.game);
        const std::vector<std::string> expected{"French 1 has been routed off the field",
                                                "French 2 has been destroyed"};
        EXPECT_EQ(lines, twoPlayer ? std::vector<std::string>{} : expected);
        EXPECT_EQ(LogLines(battle), twoPlayer ? expected : std::vector<std::string>{});
        EXPECT_EQ(routed.InBattle, 0);
        EXPECT_EQ(routed.BattleSlot, kSlotNotFighting);
        EXPECT_EQ(destroyed.InBattle, 0);
        EXPECT_EQ(battle.UnitsLost[1], 2);
    }
}

TEST(RefreshEngaged, ListsNoMoreThanFiftyDivisionsASide) {
    CombatBoard board;
    for (int i = 1; i <= 55; ++i)
        board.Place(i, {.strength = 1});
    board.Place(60, {.side = kSideCoalition, .strength = 55});
    BattleRecord& battle = board.Prepared();
    const GameState& gs = board.game.state;
    // Past the fiftieth, the set-up listed none; these fight all the same.
    for (int i = 51; i <= 55; ++i)
        board.game.state.Division(i).BattleSlot = kSlotFighting;
    // RefreshEngaged lists only the first fifty divisions a side. Division 55, left unlisted,
    // loses InBattle even though its slot says it is fighting.
    RefreshEngaged(board.game);
    EXPECT_EQ(battle.Engaged[50][1].Division, 50);
    EXPECT_EQ(battle.Engaged[1][2].Division, 60);
    EXPECT_EQ(battle.Engaged[2][2].Division, 0);
    EXPECT_EQ(gs.Division(55).InBattle, 0);
}

TEST(EndBattle, TheLoserFallsBackTheWinnerRecoversAndOnlyCorpsInUseAreTouched) {
    CombatBoard board;
    for (int i = 1; i <= 4; ++i)
        board.Place(i, {.side = i <= 2 ? kSideFrance : kSideCoalition});
    BattleRecord& battle = board.Prepared();
    GameState& gs = board.game.state;
    // A listing for a corps no longer in use, and one for the independent divisions.
    battle.CorpsInBattle[2] = 3;
    battle.BattleCorps[2][2].Corps = 7;
    battle.BattleCorps[3][2].Corps = 0;
    // Corps 7 keeps stance 3 only if EndBattle skips listings whose corps is not in use. The corps
    // 0 listing stands for the independent divisions.
    gs.Corps(7).CorpsStance = 3;
    gs.Corps(1).Stress = 20;
    battle.Winner = kSideFrance;
    // France wins, so Coalition corps 2 takes stance 1, French corps 1's stress drops from 20 to
    // 15, and Coalition divisions 3 and 4 step back to column 16.
    EndBattle(board.game);
    EXPECT_EQ(gs.Corps(2).CorpsStance, 1);
    EXPECT_EQ(gs.Corps(7).CorpsStance, 3);
    EXPECT_EQ(gs.Corps(1).Stress, 15);
    for (int i = 3; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gs.Division(i).Stance, 1);
        EXPECT_EQ(gs.Division(i).DivisionColumn, 16) << "one step back towards Munich";
        EXPECT_EQ(gs.Division(i).BattleWork, 0);
        EXPECT_EQ(gs.Division(i).BattleSlot, kSlotNotFighting);
    }
    EXPECT_EQ(gs.Division(1).BattleSlot, kSlotNotFighting);
}

TEST(EndBattle, ADestroyedDivisionLeavesPlayAndEveryBattleList) {
    CombatBoard board;
    BigArmies(board);
    board.Prepared();
    GameState& gs = board.game.state;
    // A division at strength 0 when the battle ends is taken out of play, with BattleSlot and
    // InBattle both 0.
    gs.Division(3).Strength = 0;
    gs.Battle(1).Winner = kSideFrance;
    EndBattle(board.game);
    EXPECT_EQ(gs.Division(3).DivisionInUse, 0);
    EXPECT_EQ(gs.Division(3).BattleSlot, 0);
    EXPECT_EQ(gs.Division(3).InBattle, 0);
}

TEST(ResolveBattle, FightsEveryRoundToAResultAndKeepsItsCounts) {
    CombatBoard board;
    // A fixed seed makes the run repeatable. Divisions 3 and 6 are cavalry and the rest infantry,
    // 12 points each.
    board.game.random.Seed(21);
    for (int i = 1; i <= 6; ++i)
        board.Place(i, {.side = i <= 3 ? kSideFrance : kSideCoalition,
                        .type = i % 3 == 0 ? kCavalry : kInfantry,
                        .strength = 12});
    BattleRecord& battle = board.Prepared();
    // The computer chooses both plans before the battle is resolved.
    ComputerPlan(board.game, kSideFrance);
    ComputerPlan(board.game, kSideCoalition);
    ResolveBattle(board.game);
    const GameState& gs = board.game.state;
    EXPECT_NE(battle.Winner, kUndecided);
    EXPECT_GT(battle.CurrentRound, battle.RoundCount);
    // For each side, TotalHits must equal the sum over rounds 1 to kBattleRounds of its infantry,
    // cavalry and artillery hits.
    for (int side = 1; side <= kSideCount; ++side) {
        int blocks = 0;
        for (int r = 1; r <= kBattleRounds; ++r)
            blocks += battle.InfantryHits[side][r] + battle.CavalryHits[side][r] +
                      battle.ArtilleryHits[side][r];
        EXPECT_EQ(battle.TotalHits[side], blocks);
    }
    EXPECT_GT(battle.TotalHits[1] + battle.TotalHits[2], 0);
    for (int i = 1; i <= 6; ++i) {
        if (gs.Division(i).DivisionInUse) {
            EXPECT_EQ(gs.Division(i).BattleSlot, kSlotNotFighting);
        }
    }
    // The French corps factor must end between 35 and 62.
    EXPECT_GE(battle.BattleCorps[1][1].Factor, 35);
    EXPECT_LE(battle.BattleCorps[1][1].Factor, 62);
}

TEST(ResolveRecorded, WritesTheWholeBattleIntoItsLog) {
    CombatBoard board;
    // Two-player mode, where the battle's lines are written to its log.
    board.game.state.Header().TwoPlayer = 1;
    BigArmies(board);
    BattleRecord& battle = board.Prepared();
    ChoosePlan(board.game, kSideFrance, kPlanDefend);
    ChoosePlan(board.game, kSideCoalition, kPlanFrontalAssault);
    ResolveRecorded(board.game);
    const std::vector<std::string> log = LogLines(battle);
    ASSERT_GT(log.size(), 12u);
    // France defending gets 10 in its first plan modifier, while the Coalition's frontal assault
    // shows 0 in all four.
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 9),
              (std::vector<std::string>{
                  "Battle 60 miles from Ulm", "Coalition Plan Mods 1st(0) 2nd(0) 3rd(0) 4th(0)",
                  "French Plan Mods 1st(10) 2nd(0) 3rd(0) 4th(0)",
                  "Clear (Terrain) Effect On Artillery +20%",
                  "Clear (Terrain) Effect On Cavalry 0%", "France : Defend",
                  "Coalition : Frontal Assault", "*** ROUND 1", " French Intensity 2"}));
    EXPECT_EQ(log[9], " Coalition Intensity 2");
    EXPECT_EQ(log[10].substr(0, 28), "French 1 Str:100 Ftg:0  Mod:");
    EXPECT_EQ(log.back(), BattleResultText(battle.Winner));
    // The log's last line is the result text for the winner, and CurrentRound goes back to 0
    // afterwards.
    EXPECT_EQ(battle.CurrentRound, 0);
}

TEST(AddLogLine, AFullLogTakesNoMoreLines) {
    BattleRecord battle{};
    // At a count of 199 one more line fits, at index 199, and the count becomes 200; the next line
    // is dropped.
    battle.LogCount = 199;
    AddLogLine(battle, "the last line");
    AddLogLine(battle, "one too many");
    EXPECT_EQ(battle.LogCount, 200);
    EXPECT_EQ(battle.BattleLog[199].Str(), "the last line");
    battle.LogCount = -3;  // a damaged file
    AddLogLine(battle, "nowhere");
    EXPECT_EQ(battle.LogCount, -3);
}

}  // namespace
}  // namespace corvel

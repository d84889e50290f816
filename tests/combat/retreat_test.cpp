// Retreats, surrender, the aftermath of a battle, guns left alone with the enemy, and corps that
// break under their stress.
#include <gtest/gtest.h>

#include "combat/combat_board.h"
#include "engine/combat/artillery_overrun.h"
#include "engine/combat/corps_break.h"
#include "engine/combat/retreat.h"

namespace corvel {
namespace {

using test::CombatBoard;
using test::DivisionSetup;
using test::kFieldHex;

// Collects the text of every in-use report that belongs to the given side, scanning report slots 1
// to kNoticeCount inclusive, so the tests can compare all of a side's notices at once.
std::vector<std::string> NoticesFor(const GameState& gs, int side) {
    std::vector<std::string> texts;
    for (int i = 1; i <= kNoticeCount; ++i)
        if (gs.Report(i).ReportInUse && gs.Report(i).ReportSide == side)
            texts.push_back(gs.Report(i).ReportText.Str());
    return texts;
}

// A hex far from any road: nowhere to go from there.
constexpr HexPos kCutOff{15, 3};

// A division placed with the defaults stands at column 15, as the blocked retreat below shows.
// Owing two steps, it moves two hexes west to 13,10. BattleWork is cleared, Stance becomes 1, the
// French city becomes its objective and Fatigue reaches 4. DivRoute[1] already points on from
// 13,10 towards 12,10.
TEST(RetreatDivision, SpendsTheOwedStepsAlongTheSafeRouteToTheRetreatCity) {
    CombatBoard board;
    Division& d = board.Place(1, {});
    d.BattleWork = 2;
    // A return of 0 means no hits: a division that can step away loses no men.
    EXPECT_EQ(RetreatDivision(board.game, 1), 0);
    EXPECT_EQ(d.DivisionColumn, 13);
    EXPECT_EQ(d.DivisionRow, 10);
    EXPECT_EQ(d.BattleWork, 0);
    EXPECT_EQ(d.Stance, 1);
    EXPECT_EQ(d.DivObjectiveColumn, test::kFrenchCity.column);
    EXPECT_EQ(d.Fatigue, 4);
    // The road keeps WorkDone at 0.
    EXPECT_EQ(d.WorkDone, 0) << "along the road";
    EXPECT_EQ(d.DivRoute[1], test::RouteBoard::DirectionBetween({13, 10}, {12, 10}));
}

// The first nonzero of corps retreat city, army hospital and army operations centre picks the
// objective. On this board city 2 lies at column 25 and city 1 at column 5. Case {0,1,2} shows
// that the hospital is chosen before the centre.
TEST(RetreatDivision, WithoutACorpsRetreatCityFallsBackOnTheHospitalThenTheOperationsCentre) {
    struct Case {
        int corpsCity;
        int hospital;
        int centre;
        int objectiveColumn;
    };
    for (const Case c : {Case{2, 1, 0, 25}, Case{0, 1, 2, 5}, Case{0, 0, 1, 5}}) {
        // The corps city and hospital digits alone ("21", "01", "00") already tell the three cases
        // apart.
        SCOPED_TRACE(std::to_string(c.corpsCity) + std::to_string(c.hospital));
        CombatBoard board;
        GameState& gs = board.game.state;
        gs.Corps(1).RetreatCity = static_cast<std::int16_t>(c.corpsCity);
        gs.Army(1).HospitalCity = static_cast<U8>(c.hospital);
        gs.Army(1).CommCentre = static_cast<U8>(c.centre);
        board.Place(1, {}).BattleWork = 1;
        RetreatDivision(board.game, 1);
        EXPECT_EQ(gs.Division(1).DivObjectiveColumn, c.objectiveColumn);
    }
}

// The two strength-100 divisions at 14,10 leave no room. The division stays at column 15, yet all
// three owed steps are written off, and it keeps its 10 men because it is not cut off.
TEST(RetreatDivision, ARefusedStepStillUsesUpTheStepOwed) {
    CombatBoard board;
    // Two strong divisions of the corps fill the next hex west: no room to fall back into.
    board.Place(2, {.strength = 100, .at = {14, 10}});
    board.Place(3, {.strength = 100, .at = {14, 10}});
    Division& d = board.Place(1, {});
    d.BattleWork = 3;
    RetreatDivision(board.game, 1);
    EXPECT_EQ(d.DivisionColumn, 15);
    EXPECT_EQ(d.BattleWork, 0);
    EXPECT_EQ(d.Strength, 10) << "a route exists: the division is not cut off";
}

// From kCutOff no route exists. The division stays put and gives up its owed steps. Each hit
// removes one man and is counted in the French side's Casualties.
TEST(RetreatDivision, CutOffItLosesMenWhereItStandsAndSurrendersWithNoneLeft) {
    CombatBoard board;
    GameState& gs = board.game.state;
    Division& strong = board.Place(1, {.strength = 20, .at = kCutOff});
    strong.BattleWork = 2;
    const int hits = RetreatDivision(board.game, 1);
    EXPECT_GT(hits, 0);
    EXPECT_EQ(strong.Strength + hits, 20 + 0) << "every hit cost a man while men were left";
    EXPECT_EQ(strong.DivisionColumn, kCutOff.column);
    EXPECT_EQ(strong.BattleWork, 0);
    EXPECT_EQ(gs.Side(kSideFrance).Casualties, hits);

    struct Case {
        int side;
        int nation;
        std::string notice;
        int victoryPoints;
    };
    // Each case pairs a side and nation with the notice expected and the Ledger VictoryPoints
    // afterwards. A French surrender gives -1 and a Coalition surrender gives +1. Only France and
    // Austria get a bracketed nation prefix on the notice.
    for (const Case& c :
         {Case{kSideFrance, kFrance, "(French) French 2 at 15,3 has surrendered!", -1},
          Case{kSideCoalition, kAustria, "(Austrian) Austrian 2 at 15,3 has surrendered!", 1},
          Case{kSideFrance, kFrenchAllies, "French 2 at 15,3 has surrendered!", -1}}) {
        SCOPED_TRACE(c.notice);
        CombatBoard weak;
        GameState& state = weak.game.state;
        // With one man and quality 0, the single owed step ends the division. It is removed,
        // counted in SurrenderedCount for its side, and reported with its number and hex.
        weak.Place(2, {.side = c.side, .strength = 1, .quality = 0, .at = kCutOff}).DivisionNation =
            static_cast<std::int16_t>(c.nation);
        state.Division(2).BattleWork = 1;
        RetreatDivision(weak.game, 2);
        EXPECT_EQ(state.Division(2).DivisionInUse, 0);
        EXPECT_EQ(state.Losses().SurrenderedCount[c.side], 1);
        EXPECT_EQ(state.Ledger().VictoryPoints, c.victoryPoints);
        EXPECT_EQ(NoticesFor(state, c.side), std::vector<std::string>{c.notice});
    }
}

// Division 1 has no men, wounded or stragglers and is removed. The remnant keeps its wounded and
// stragglers, so it stays in use, loses all morale and retreats only three of the six steps its
// men would owe, from 15 to 12. Division 3 owed five steps and ends at column 13. The Coalition
// division 9 is left at 15.
TEST(BattleAftermath, TheDestroyedLeaveThoseWithWoundedOrStragglersRetreatOwingAtMostThree) {
    CombatBoard board;
    GameState& gs = board.game.state;
    Division& gone = board.Place(1, {});
    Division& remnant = board.Place(2, {});
    Division& beaten = board.Place(3, {});
    board.Place(9, {.side = kSideCoalition});
    // Prepared is called before strengths are zeroed, so the battle is set up with full divisions.
    board.Prepared();
    gone.Strength = 0;
    remnant.Strength = 0;
    remnant.Wounded = 4;
    remnant.Stragglers = 2;
    beaten.BattleWork = 5;
    BattleAftermath(board.game);
    EXPECT_EQ(gs.Division(1).DivisionInUse, 0);
    EXPECT_EQ(remnant.DivisionInUse, 1);
    EXPECT_EQ(remnant.DivisionColumn, 12) << "six owed for its men, three taken";
    EXPECT_EQ(remnant.Morale, 0);
    EXPECT_EQ(beaten.DivisionColumn, 13);
    EXPECT_EQ(gs.Division(9).DivisionColumn, 15);
}

// RemoveDivision keeps engineers in play at full strength. When the army base hex's Territory is
// the engineers' own side they go to the base at 8,10; otherwise they go to the French city's
// column.
TEST(RemoveDivision, EngineersGoBackToTheirBaseOnOwnGroundElseToTheirHeadquarters) {
    for (const bool ownGround : {true, false}) {
        SCOPED_TRACE(ownGround);
        CombatBoard board;
        GameState& gs = board.game.state;
        gs.Army(1).BaseColumn = 8;
        gs.Army(1).BaseRow = 10;
        gs.Hex(8, 10).Territory =
            static_cast<std::int16_t>(ownGround ? kSideFrance : kSideCoalition);
        Division& engineers = board.Place(1, {.type = kEngineers, .strength = 6});
        RemoveDivision(board.game, 1);
        EXPECT_EQ(engineers.DivisionInUse, 1);
        EXPECT_EQ(engineers.Strength, 6);
        EXPECT_EQ(engineers.DivisionColumn, ownGround ? 8 : test::kFrenchCity.column);
    }
}

// An artillery division sharing its hex with only a Coalition division steps from 15 to 14. One
// man turns into a straggler, and its BattleWork is cleared.
TEST(ArtilleryOverrun, GunsAloneWithTheEnemyFallBackOnTheirHeadquarters) {
    CombatBoard board;
    GameState& gs = board.game.state;
    Division& guns = board.Place(1, {.type = kArtillery, .strength = 6});
    board.Place(2, {.side = kSideCoalition});
    ArtilleryOverrun(board.game);
    EXPECT_EQ(guns.DivisionColumn, 14) << "a step towards the corps at Ulm";
    EXPECT_EQ(guns.Strength, 5);
    EXPECT_EQ(guns.Stragglers, 1);
    EXPECT_EQ(guns.BattleWork, 0);

    // With infantry of their own beside them nothing happens.
    board.Place(3, {.type = kArtillery, .strength = 6, .at = {20, 10}});
    board.Place(4, {.strength = 1, .at = {20, 10}});
    board.Place(5, {.side = kSideCoalition, .at = {20, 10}});
    ArtilleryOverrun(board.game);
    EXPECT_EQ(gs.Division(3).Strength, 6);
}

// With no way out, the first call takes two men, 3 to 1, without recording them as BattleLosses.
// The second call takes the guns below zero: they surrender, SurrenderedCount[1] rises, and a
// notice goes to the French side.
TEST(ArtilleryOverrun, GunsWithNoWayOutLoseTwoMenAnHourAndSurrenderAtTheLast) {
    CombatBoard board;
    GameState& gs = board.game.state;
    Division& guns = board.Place(1, {.type = kArtillery, .strength = 3, .at = kCutOff});
    board.Place(2, {.side = kSideCoalition, .at = kCutOff});
    ArtilleryOverrun(board.game);
    EXPECT_EQ(guns.Strength, 1);
    EXPECT_EQ(guns.BattleLosses, 0) << "the man lost is no hit of a later battle";
    ArtilleryOverrun(board.game);
    EXPECT_EQ(gs.Division(1).DivisionInUse, 0);
    EXPECT_EQ(gs.Losses().SurrenderedCount[1], 1);
    EXPECT_EQ(NoticesFor(gs, kSideFrance),
              std::vector<std::string>{"French 1 forced to surrender"});
}

// Stress 40 forces a break in every case, so CorpsStance always ends at 0. Confidence then drops
// by one. At -2 it drops only when the ratings lose the roll, as with ratings 0, and -3 is the
// floor.
TEST(CorpsBreakCheck, AConfidenceAtMinusTwoFallsOnlyOnTheRollAndAtMinusThreeNotAtAll) {
    struct Case {
        int confidence;
        int ratings;  // CorpsRatingA + CorpsRatingAdmin; 19 x 4 beats every roll
        int after;
    };
    for (const Case c :
         {Case{2, 19, 1}, Case{-1, 19, -2}, Case{-2, 19, -2}, Case{-2, 0, -3}, Case{-3, 0, -3}}) {
        SCOPED_TRACE(std::to_string(c.confidence) + " with " + std::to_string(c.ratings));
        CombatBoard board;
        Corps& corps = board.game.state.Corps(1);
        corps.CorpsConfidence = static_cast<I8>(c.confidence);
        // The rating total is split between the two fields, for example 19 into 9 and 10.
        corps.CorpsRatingA = static_cast<U8>(c.ratings / 2);
        corps.CorpsRatingAdmin = static_cast<U8>(c.ratings - c.ratings / 2);
        corps.Stress = 40;
        CorpsBreakCheck(board.game);
        EXPECT_EQ(corps.CorpsStance, 0);
        EXPECT_EQ(corps.CorpsConfidence, c.after);
    }
}

// The break sends the corps' notice and takes three points of morale from division 1 (10 to 7),
// while division 2 stays at 2. Division 1 is given 4 steps of BattleWork and withdraws one hex.
// The new StressLimit falls between 3 and 7.
TEST(CorpsBreakCheck, ABrokenCorpsFallsBackOnceWithAStressLimitOfAtLeastOne) {
    CombatBoard board;
    GameState& gs = board.game.state;
    Corps& corps = gs.Corps(1);
    board.Place(1, {.morale = 10});
    board.Place(2, {.morale = 2});
    corps.Stress = 40;
    CorpsBreakCheck(board.game);
    EXPECT_EQ(NoticesFor(gs, kSideFrance), std::vector<std::string>{"Soult has been shattered."});
    EXPECT_EQ(gs.Division(1).Morale, 7);
    EXPECT_EQ(gs.Division(2).Morale, 2);
    EXPECT_EQ(gs.Division(1).BattleWork, 4);
    EXPECT_EQ(gs.Division(1).DivisionColumn, 14) << "the corps withdraws a hex";
    EXPECT_GE(corps.StressLimit, 2 + 1);
    EXPECT_LE(corps.StressLimit, 6 + 1);

    // A second check under the same stress adds no second notice.
    CorpsBreakCheck(board.game);
    EXPECT_EQ(NoticesFor(gs, kSideFrance).size(), 1u) << "a shattered corps does not break again";

    // A corps with a limit of 0 or below has no stress gauge: however stressed, it never breaks.
    Corps& allied = gs.Corps(3);
    // Corps 3 becomes a copy of corps 2, so it starts with corps 2's stance of 3.
    allied = gs.Corps(2);
    for (const int limit : {0, -2}) {
        allied.StressLimit = static_cast<std::int16_t>(limit);
        allied.Stress = 5;
        CorpsBreakCheck(board.game);
        EXPECT_EQ(allied.CorpsStance, 3) << limit;
    }

    // A corps with no division left and no confidence still gets a limit it can rally under.
    Corps& empty = gs.Corps(2);
    empty.CorpsConfidence = -3;
    empty.Stress = 50;
    empty.StressLimit = 50;
    CorpsBreakCheck(board.game);
    EXPECT_EQ(empty.StressLimit, 1);
}

// Guns overrun and a corps breaking move divisions in another's turn: the step goes into the
// trace of the hour it is made, so that the replay shows it; after the day's hours nothing is
// written.
TEST(DisplacementTrace, AStepMadeInAnotherTurnIsTracedInItsHour) {
    // Hours 7 and 6 lie inside the day and are traced. Hour 25, and hour 0 before the first hour,
    // leave every trace entry empty.
    enum class Cause { Overrun, Break };
    const struct {
        Cause cause;
        int hour;
        bool traced;
    } kCases[] = {{Cause::Overrun, 7, true},
                  {Cause::Break, 6, true},
                  {Cause::Break, 25, false},
                  {Cause::Overrun, 0, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.cause) << " at hour " << c.hour);
        CombatBoard board;
        board.game.hour = c.hour;
        Division& d = c.cause == Cause::Overrun
                          ? board.Place(1, {.type = kArtillery, .strength = 6})
                          : board.Place(1, {.morale = 10});
        // The start hex is taken before the displacement, so the traced FromColumn and FromRow can
        // be checked against it.
        const HexPos from{d.DivisionColumn, d.DivisionRow};
        if (c.cause == Cause::Overrun) {
            board.Place(2, {.side = kSideCoalition});
            ArtilleryOverrun(board.game);
        } else {
            board.game.state.Corps(1).Stress = 40;
            CorpsBreakCheck(board.game);
        }
        const HexPos to{d.DivisionColumn, d.DivisionRow};
        ASSERT_EQ(to.column, 14) << "one step back";
        // Entries 1 through 25 are scanned. An empty entry has ToColumn 0, so this shows that only
        // the entry for the current hour was written.
        for (int h = 1; h <= 25; ++h) {
            const TraceEntry& step = d.DivisionTrace[static_cast<std::size_t>(h)];
            if (!c.traced || h != c.hour) {
                EXPECT_EQ(step.ToColumn, 0) << h;
                continue;
            }
            EXPECT_EQ((HexPos{step.FromColumn, step.FromRow}), from);
            // The recorded Direction must lead from the start hex to the hex the division ended
            // in.
            EXPECT_EQ(NeighbourOf(from.column, from.row, step.Direction), to);
            EXPECT_EQ((HexPos{step.ToColumn, step.ToRow}), to);
        }
    }
}

TEST(CorpsBreakCheck, AlliedAndSwedishDivisionsBringAShareOfTheNewStressLimit) {
    for (const int nation : {kFrenchAllies, kSweden}) {
        SCOPED_TRACE(nation);
        CombatBoard board;
        GameState& gs = board.game.state;
        Corps& corps = gs.Corps(1);
        board.Place(1, {}).DivisionNation = static_cast<std::int16_t>(nation);
        board.Place(2, {}).DivisionNation = static_cast<std::int16_t>(nation);
        // Confident enough to stay confident through the break: the limit then lies above the
        // floor of 1, and shows the shares.
        corps.CorpsConfidence = 4;
        corps.Stress = 40;
        CorpsBreakCheck(board.game);
        // These asserts confirm that the corps broke and kept confidence of at least 2. The limit
        // bounds below then show the divisions' shares and not the floor of 1.
        ASSERT_EQ(corps.CorpsStance, 0);
        ASSERT_GE(corps.CorpsConfidence, 2);
        // 1 + a roll of 0..1 for each of the two divisions, and the corps' confidence.
        EXPECT_GE(corps.StressLimit, 2 + corps.CorpsConfidence);
        EXPECT_LE(corps.StressLimit, 4 + corps.CorpsConfidence);
    }
}

}  // namespace
}  // namespace corvel

// A corps commander's hour: the chain of objectives, orders down to the divisions by messenger,
// the computer's review of the odds, stress, rest days, the retreat city and the rally.
#include "engine/movement/corps_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/admin/reports.h"
#include "movement/march_board.h"

namespace corvel {
namespace {

using test::kMarchStart;
using test::kMarchTown;
using test::MarchBoard;

// The constructor moves the board into the game before any test runs, so tests edit `game.state`
// directly. Tests that loop over cases restart from `MarchBoard().gs`. The seed 21 and hour 3 fix
// the random draws and the report hour.
class CorpsCommandTest : public ::testing::Test {
  protected:
    CorpsCommandTest() {
        game.state = std::move(board.gs);
        game.random.Seed(21);
        game.hour = 3;
    }
    Corps& C() { return game.state.Corps(1); }
    Division& D(int i) { return game.state.Division(i); }
    // The messengers in use, in index order.
    std::vector<const Messenger*> Messengers() const {
        std::vector<const Messenger*> found;
        for (int i = 1; i <= kMessengerCount; ++i)
            if (game.state.Messenger(i).MsgInUse) found.push_back(&game.state.Messenger(i));
        return found;
    }
    // A default `HexPos{}` stands for an empty slot in the chain of three objectives.
    void SetChain(HexPos a, HexPos b, HexPos c) {
        C().ObjectiveColumn = static_cast<U8>(a.column);
        C().ObjectiveRow = static_cast<U8>(a.row);
        C().Objective2Column = static_cast<U8>(b.column);
        C().Objective2Row = static_cast<U8>(b.row);
        C().Objective3Column = static_cast<U8>(c.column);
        C().Objective3Row = static_cast<U8>(c.row);
    }
    // The objectives are read back in the same order SetChain writes them, so a whole chain can be
    // compared in one check.
    std::vector<HexPos> Chain() {
        return {{C().ObjectiveColumn, C().ObjectiveRow},
                {C().Objective2Column, C().Objective2Row},
                {C().Objective3Column, C().Objective3Row}};
    }

    MarchBoard board;
    Game game;
};

TEST_F(CorpsCommandTest, TheObjectiveChainMovesUpAsTheCorpsReachesEachObjective) {
    const HexPos a = kMarchStart, b{14, 10}, c = kMarchTown, none{};
    struct Case {
        const char* what;
        std::vector<HexPos> before;
        HexPos corpsAt;
        int retreatCity;
        std::vector<HexPos> after;
    };
    // The chain shifts up when the corps stands on its first objective: (A,B,C) on A becomes
    // (B,C,none). A last objective stays once reached. An empty first slot is filled from the
    // second. With nothing ordered, the first objective becomes the retreat city's hex (city 1 at
    // kMarchStart), or the corps' own hex {12,10} when it has no retreat city.
    const std::vector<Case> cases = {
        {"on A of (A, B, C)", {a, b, c}, a, 1, {b, c, none}},
        {"on B of (B, C)", {b, c, none}, b, 1, {c, none, none}},
        {"on C, the last", {c, none, none}, c, 1, {c, none, none}},
        {"on the way to A", {a, b, c}, {12, 10}, 1, {a, b, c}},
        {"no first objective but a second", {none, b, none}, {12, 10}, 1, {b, none, none}},
        {"nothing ordered, a retreat city", {none, none, none}, {12, 10}, 1, {a, none, none}},
        {"nothing ordered, no retreat city",
         {none, none, none},
         {12, 10},
         0,
         {{12, 10}, none, none}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        SetChain(k.before[0], k.before[1], k.before[2]);
        C().CorpsColumn = static_cast<U8>(k.corpsAt.column);
        C().CorpsRow = static_cast<U8>(k.corpsAt.row);
        C().RetreatCity = static_cast<std::int16_t>(k.retreatCity);
        game.state.Side(kSideFrance).HumanPlayed = 1;
        // With no retreat city the corps picks one first: let it find none.
        if (k.retreatCity == 0)
            for (int city = 1; city <= 2; ++city)
                game.state.City(city).Owner = kSideCoalition;
        CorpsCommand(game);
        EXPECT_EQ(Chain(), k.after);
        // Both cities go back to France so the next case's corps can again find its retreat city.
        for (int city = 1; city <= 2; ++city)
            game.state.City(city).Owner = kSideFrance;
    }
}

TEST_F(CorpsCommandTest, AnOrderedCorpsSendsEachDivisionThatDiffersAMessengerFromItsHeadquarters) {
    SetChain(kMarchTown, {}, {});
    C().CorpsStance = 3;
    C().CorpsMarchUrgency = 5;
    C().OrdersReceived = 1;
    // Divisions 4 and 5 join corps 1 at kMarchStart. Only division 5's Detached flag keeps it from
    // receiving a messenger.
    test::PutDivision(game.state, 4, kSideFrance, kMarchStart, 8, 8);
    test::PutDivision(game.state, 5, kSideFrance, kMarchStart, 8, 8);
    for (int i = 4; i <= 5; ++i)
        D(i).DivisionCorps = 1;
    D(1).Fatigue = 11;  // tired: defends
    D(2).Fatigue = 11;
    D(2).InContact = 1;  // tired and in a fight: falls back
    D(3).Fatigue = 10;   // fit to engage
    D(4).Stance = 3;     // already obeys: no messenger
    D(4).DivObjectiveColumn = static_cast<U8>(kMarchTown.column);
    D(4).DivObjectiveRow = static_cast<U8>(kMarchTown.row);
    D(5).Detached = 1;  // answers to the army now
    CorpsCommand(game);

    const std::vector<const Messenger*> sent = Messengers();
    // Three messengers go out, to divisions 1, 2 and 3 in index order, with stances 2, 1 and 3. A
    // fatigue of 11 defends, 11 while in contact falls back, and 10 engages. Division 4 already
    // matches the corps order.
    ASSERT_EQ(sent.size(), 3u);
    const int stances[] = {2, 1, 3};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const Messenger& m = *sent[static_cast<std::size_t>(k)];
        EXPECT_EQ(m.MsgToDivision, k + 1);
        EXPECT_EQ(m.MsgStance, stances[k]);
        EXPECT_EQ(m.MsgSide, kSideFrance);
        EXPECT_EQ((HexPos{m.MsgColumn, m.MsgRow}), kMarchStart) << "from the corps' true hex";
        EXPECT_EQ((HexPos{m.MsgObjectiveColumn, m.MsgObjectiveRow}), kMarchTown);
        EXPECT_EQ(m.MsgFromArmy, 0);
        EXPECT_EQ(m.MsgFromCorps, 1);
        EXPECT_EQ(m.MsgToCorps, 0);
        EXPECT_EQ(m.MsgToCity, 0);
        EXPECT_EQ(m.MsgRetreatCity, 1);
        EXPECT_EQ(m.MsgUrgency, 5);
        EXPECT_EQ(m.MsgBridge, 255) << "no bridge order: the division keeps its own";
        EXPECT_EQ(m.MsgSupplySource, 0);
        EXPECT_EQ(m.MsgAge, 0);
    }

    // Without orders received this day, nothing more goes out.
    C().OrdersReceived = 0;
    // This second call shows the test's claim that the earlier orders went out because
    // OrdersReceived was 1.
    CorpsCommand(game);
    EXPECT_EQ(Messengers().size(), 3u);
}

TEST_F(CorpsCommandTest, AComputerCorpsStepsItsStanceDownAgainstTheOddsAroundIt) {
    struct Case {
        const char* what;
        int enemyStrength;  // beside its divisions, which total 30
        int stance;
    };
    // The corps' own strength is 20 infantry plus 10 cavalry, which is 30. An enemy of 30 still
    // allows engaging. Anything more, up to 90 (three to one), steps down to defend, and 91 steps
    // down to fall back.
    const Case cases[] = {
        {"even odds: it engages", 30, 3},
        {"outnumbered: it defends", 31, 2},
        {"three to one: it still defends", 90, 2},
        {"more than three to one: it falls back", 91, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.state = MarchBoard().gs;
        game.state.Side(kSideFrance).HumanPlayed = 0;
        SetChain(kMarchTown, {}, {});
        C().CorpsDissolved = 1;  // commanded by the computer
        C().CorpsStance = 3;
        C().OrdersReceived = 1;
        C().InfantryStrength = 20;
        C().CavalryStrength = 10;
        C().CorpsMorale = 10;
        // The enemy stands one hex east of the corps at kMarchStart {10,10}. Division 61, at
        // column 14, is four hexes off and is left out of the odds.
        test::PutDivision(game.state, 60, kSideCoalition, {11, 10}, c.enemyStrength, 8);
        // One enemy division four hexes off, which does not count.
        test::PutDivision(game.state, 61, kSideCoalition, {14, 10}, 50, 8);
        CorpsCommand(game);
        EXPECT_EQ(C().CorpsStance, c.stance);
    }
}

TEST_F(CorpsCommandTest, AComputerCorpsCallsInItsDivisionsWhenTheEnemyIsNearAndItIsSpread) {
    for (const int spreadOut : {3, 2}) {
        SCOPED_TRACE(spreadOut);
        game.state = MarchBoard().gs;
        game.state.Side(kSideFrance).HumanPlayed = 0;
        SetChain(kMarchTown, {}, {});
        C().CorpsDissolved = 1;
        C().CorpsStance = 2;
        C().CorpsMarchUrgency = 5;
        C().CorpsMorale = 10;
        C().OrdersReceived = 1;
        // The divisions stand `spreadOut` hexes east of the headquarters; the enemy 4 hexes west.
        for (int i = 1; i <= 3; ++i)
            D(i).DivisionColumn = static_cast<U8>(kMarchStart.column + spreadOut);
        test::PutDivision(game.state, 60, kSideCoalition, {6, 10}, 5, 8);
        // This confirms the spread matches the offset before the test checks its effect. With the
        // enemy near, a spread of 3 sends messengers back to the headquarters hex, while a spread
        // of 2 keeps the town as the objective.
        EXPECT_EQ(CorpsSpread(game.state, 1), spreadOut);
        CorpsCommand(game);
        const std::vector<const Messenger*> sent = Messengers();
        ASSERT_EQ(sent.size(), 3u);
        const HexPos wanted = spreadOut == 3 ? kMarchStart : kMarchTown;
        EXPECT_EQ((HexPos{sent[0]->MsgObjectiveColumn, sent[0]->MsgObjectiveRow}), wanted);
    }
}

TEST_F(CorpsCommandTest, CorpsSpreadAveragesCappedDistancesAndRoundsUp) {
    // The distances are measured from the headquarters column 10.
    D(1).DivisionColumn = 11;  // 1
    D(2).DivisionColumn = 12;  // 2
    D(3).DivisionColumn = 40;  // 30, counted as 10
    // The distances are 1 + 2 + min(30, 10) = 13, and 13 / 3 = 4.33 rounds up to 5.
    EXPECT_EQ(CorpsSpread(game.state, 1), 5) << "13 / 3 rounded up";
    for (int i = 1; i <= 3; ++i)
        D(i).DivisionInUse = 0;
    // With no division in use, the spread comes out as 1 rather than 0.
    EXPECT_EQ(CorpsSpread(game.state, 1), 1);
}

// A shattered corps with stress at half its limit, its retreat city Ulm far from the enemy.
TEST_F(CorpsCommandTest, AStressedShatteredCorpsRestsOnlyOutOfReachOfTheEnemy) {
    struct Case {
        const char* what;
        int side;
        int computer;
        int corpsAt;  // column on row 10
        int enemyAt;
        int rest;
    };
    // A French computer corps rests once the enemy is more than 2 hexes away, and a Coalition one
    // only at more than 3. A person's corps rests only while it stands on its retreat city at
    // column 10.
    const Case cases[] = {
        {"French computer corps, enemy at 3 > 2", kSideFrance, 1, 14, 17, 1},
        {"Coalition computer corps, enemy at 3, not > 3", kSideCoalition, 1, 14, 17, 0},
        {"Coalition computer corps, enemy at 4", kSideCoalition, 1, 14, 18, 1},
        {"a person's corps away from its retreat city", kSideFrance, 0, 14, 18, 0},
        {"a person's corps on its retreat city", kSideFrance, 0, 10, 14, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.state = MarchBoard().gs;
        GameState& gs = game.state;
        // The corps' side is given a copy of army 1 with its own nation, so that either side has
        // an army to answer to.
        gs.Army(c.side) = gs.Army(1);
        gs.Army(c.side).ArmyNation = static_cast<U8>(c.side);
        // HumanPlayed is 1 - computer, so a person plays the side exactly when the corps is not
        // run by the computer.
        gs.Side(c.side).HumanPlayed = static_cast<U8>(1 - c.computer);
        C().CorpsSide = static_cast<U8>(c.side);
        C().CorpsArmy = static_cast<U8>(c.side);
        C().CorpsDissolved = static_cast<U8>(c.computer);
        C().CorpsColumn = static_cast<U8>(c.corpsAt);
        C().CorpsStance = 0;
        C().StressLimit = 10;
        C().Stress = 5;
        // Both cities belong to the corps' side, so the retreat city search settles on city 1, Ulm
        // at kMarchStart.
        for (int city = 1; city <= 2; ++city)
            gs.City(city).Owner = static_cast<U8>(c.side);
        for (int i = 1; i <= 3; ++i) {
            D(i).DivisionSide = static_cast<U8>(c.side);
            D(i).BattleWork = 2;  // still owed retreat: no rally yet
        }
        const int other = c.side == kSideFrance ? kSideCoalition : kSideFrance;
        test::PutDivision(gs, 60, other, {c.enemyAt, 10}, 5, 8);
        CorpsCommand(game);
        EXPECT_EQ(C().RestOrdered, c.rest);
        EXPECT_EQ(C().RetreatCity, 1);
        EXPECT_EQ(C().ObjectiveColumn, kMarchStart.column) << "it falls back on Ulm";
    }
}

TEST_F(CorpsCommandTest, ACorpsWithoutAStressLimitNeitherRestsNorLooksForARetreat) {
    // A limit of zero or below switches off both resting and the retreat search.
    for (const int limit : {0, -3}) {
        SCOPED_TRACE(limit);
        game.state = MarchBoard().gs;
        game.state.Side(kSideFrance).HumanPlayed = 0;
        C().CorpsDissolved = 1;
        C().CorpsStance = 0;
        C().StressLimit = static_cast<std::int16_t>(limit);
        C().Stress = 0;
        // City 2 lies at kMarchTown, so the objective staying at the town column shows the corps
        // did not look for a new retreat city.
        C().RetreatCity = 2;  // the town, far from the enemy
        for (int i = 1; i <= 3; ++i)
            D(i).BattleWork = 1;
        CorpsCommand(game);
        EXPECT_EQ(C().RestOrdered, 0);
        EXPECT_EQ(C().CorpsStance, 0) << "still owes its retreat";
        EXPECT_EQ(C().ObjectiveColumn, kMarchTown.column) << "it falls back on its city";
    }
}

TEST_F(CorpsCommandTest, StressEasesWhileTheEnemyKeepsItsDistanceAndFasterOnARestDay) {
    int eased[2] = {0, 0};
    // Each case runs 40 differently seeded hours from stress 3, which is below half the limit of
    // 20. Easing is at most 1 an hour without rest and at most 3 on a rest day. The total must be
    // positive, and larger when resting.
    for (int resting = 0; resting <= 1; ++resting) {
        for (int hour = 0; hour < 40; ++hour) {
            game.state = MarchBoard().gs;
            game.random.Seed(static_cast<std::uint64_t>(100 + hour));
            C().StressLimit = 20;
            C().Stress = 3;  // below half the limit
            C().RestingToday = static_cast<U8>(resting);
            CorpsCommand(game);
            eased[resting] += 3 - C().Stress;
            EXPECT_LE(3 - C().Stress, resting ? 3 : 1);
        }
    }
    EXPECT_GT(eased[0], 0);
    EXPECT_GT(eased[1], eased[0]);
}

TEST_F(CorpsCommandTest, ARalliedCorpsIsToldToItsOwnSideWhicheverSideTheWindowShows) {
    struct Case {
        const char* what;
        int side;
        int humanPlayed;
        int year;
        const char* notice;  // nullptr: none
    };
    // The word "column" appears only for a Coalition corps before 1809. A French corps, or a
    // Coalition corps of 1809, has "corps". The computer's corps gets no notice at all.
    const Case cases[] = {
        {"a French player's corps", kSideFrance, 1, 1805, "Soult has rallied his corps!"},
        {"a Coalition player's column of 1805", kSideCoalition, 1, 1805,
         "Soult has rallied his column!"},
        {"a Coalition player's corps of 1809", kSideCoalition, 1, 1809,
         "Soult has rallied his corps!"},
        {"the computer's corps", kSideCoalition, 0, 1805, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.state = MarchBoard().gs;
        GameState& gs = game.state;
        // The window stays on France, so a Coalition notice showing up under France would mean it
        // went to the window's side rather than the corps' side.
        game.viewingSide = kSideFrance;  // the window shows France's side throughout
        gs.Header().CurrentDate = MakeDate(c.year, 10, 4);
        gs.Side(c.side).HumanPlayed = static_cast<U8>(c.humanPlayed);
        C().CorpsSide = static_cast<U8>(c.side);
        for (int i = 1; i <= 3; ++i)
            D(i).DivisionSide = static_cast<U8>(c.side);
        C().CorpsStance = 0;
        C().Stress = 0;
        // From stance 0 and stress 0 the corps rallies to stance 1 in every case, whether or not a
        // notice is written.
        CorpsCommand(game);
        EXPECT_EQ(C().CorpsStance, 1);
        // FindReport returns the index of a report for that side and hour, or 0 when there is
        // none.
        const int notice = FindReport(gs, c.side, game.hour);
        if (c.side != kSideFrance) {
            EXPECT_EQ(FindReport(gs, kSideFrance, game.hour), 0) << "not to the window's side";
        }
        if (c.notice == nullptr) {
            EXPECT_EQ(notice, 0);
        } else {
            ASSERT_NE(notice, 0);
            EXPECT_EQ(gs.Report(notice).ReportText.Str(), c.notice);
        }
    }
}

}  // namespace
}  // namespace corvel

// Divisions marching to the sound of the guns: how far the guns are heard in each weather, for the
// fighting of their own corps and of another, and what turning towards them sets.
#include "engine/movement/march_to_the_guns.h"

#include <gtest/gtest.h>

#include "movement/march_board.h"

namespace corvel {
namespace {

using test::HexOf;

// In clear weather a division hears its own corps' fight up to 3 hexes away and another corps' up
// to 2. Snow allows 2 for its own corps and at least 2 for another. Rain allows only 1 for either.
TEST(MarchToTheGuns, HowFarTheGunsAreHeardByWeatherAndCorps) {
    struct Case {
        const char* what;
        int weather;
        bool sameCorps;
        int distance;
        bool marches;
    };
    const Case cases[] = {
        {"clear, own corps at 3", 1, true, 3, true},
        {"clear, own corps at 4", 1, true, 4, false},
        {"clear, another corps at 2", 1, false, 2, true},
        {"clear, another corps at 3", 1, false, 3, false},
        {"snow, own corps at 2", 3, true, 2, true},
        {"snow, own corps at 3", 3, true, 3, false},
        {"snow, another corps at 2", 3, false, 2, true},
        {"rain, own corps at 1", 2, true, 1, true},
        {"rain, own corps at 2", 2, true, 2, false},
        {"rain, another corps at 1", 2, false, 1, true},
        {"rain, another corps at 2", 2, false, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game game;
        test::MarchBoard board;
        game.state = std::move(board.gs);
        GameState& gs = game.state;
        gs.Header().Weather = static_cast<U8>(c.weather);
        // Without this order no division goes, whatever the distance, as the next test's "not
        // ordered" case shows.
        gs.Corps(1).ToTheGuns = 1;
        // Division 2 is in a fight c.distance hexes east along row 10; division 1 hears it.
        const HexPos fight{10 + c.distance, 10};
        gs.Division(2).DivisionColumn = static_cast<U8>(fight.column);
        gs.Division(2).InContact = 1;
        // Handing division 2 to corps 2 turns the fight into another corps' fight, which in clear
        // weather is heard one hex less far.
        if (!c.sameCorps) gs.Division(2).DivisionCorps = 2;
        gs.Division(3).DivisionInUse = 0;
        MarchToTheGuns(game);
        const Division& d = gs.Division(1);
        EXPECT_EQ(d.DivisionMoved, c.marches ? 1 : 0);
        // A division that turns takes the fight's hex as its objective and urgency 9. One that
        // does not keeps the board's urgency 3 and no objective, since the board never ordered the
        // corps anywhere.
        if (c.marches) {
            EXPECT_EQ((HexPos{d.DivObjectiveColumn, d.DivObjectiveRow}), fight);
            EXPECT_EQ(d.MarchUrgency, 9);
        } else {
            EXPECT_EQ(d.DivObjectiveColumn, 0);
            EXPECT_EQ(d.MarchUrgency, 3);
        }
    }
}

TEST(MarchToTheGuns, OnlySteadyDivisionsOfCorpsOrderedToTheGunsAndOutOfTheFightGo) {
    struct Case {
        const char* what;
        int toTheGuns;
        int morale;
        int inContact;
        int corps;
        bool marches;
    };
    // Morale 6 goes and 5 does not, so the bar lies between them. Corps 0 stands for a division of
    // no corps.
    const Case cases[] = {
        {"ordered, steady, free", 1, 6, 0, 1, true},
        {"not ordered", 0, 10, 0, 1, false},
        {"wavering", 1, 5, 0, 1, false},
        {"in a fight of its own", 1, 10, 1, 1, false},
        {"independent of any corps", 1, 10, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game game;
        test::MarchBoard board;
        game.state = std::move(board.gs);
        GameState& gs = game.state;
        gs.Corps(1).ToTheGuns = static_cast<U8>(c.toTheGuns);
        Division& d = gs.Division(1);
        d.Morale = static_cast<U8>(c.morale);
        d.InContact = static_cast<U8>(c.inContact);
        d.DivisionCorps = static_cast<U8>(c.corps);
        // Setting the flag beforehand shows that each failing case clears it rather than merely
        // leaving it unset.
        d.DivisionMoved = 1;  // yesterday's march is forgotten unless the guns still call
        // Division 2's fight is two hexes east, within reach of its own corps in clear weather.
        gs.Division(2).DivisionColumn = 12;
        gs.Division(2).InContact = 1;
        MarchToTheGuns(game);
        EXPECT_EQ(d.DivisionMoved, c.marches ? 1 : 0);
    }
}

TEST(MarchToTheGuns, TheLastFightInReachDecidesAndTheObjectiveOutlastsTheFight) {
    Game game;
    test::MarchBoard board;
    game.state = std::move(board.gs);
    GameState& gs = game.state;
    gs.Corps(1).ToTheGuns = 1;
    // Two fights, both in reach of division 1: two hexes east and two hexes west.
    test::PutDivision(gs, 4, kSideFrance, {12, 10}, 5, 8);
    test::PutDivision(gs, 5, kSideFrance, {8, 10}, 5, 8);
    for (int i = 4; i <= 5; ++i) {
        gs.Division(i).DivisionCorps = 1;
        gs.Division(i).InContact = 1;
    }
    MarchToTheGuns(game);
    EXPECT_EQ(gs.Division(1).DivObjectiveColumn, 8) << "division 5 is the last in reach";

    // Once the fights end, DivisionMoved is cleared, but the objective and urgency 9 stay. The
    // division has not moved: MarchToTheGuns sets orders only.
    gs.Division(4).InContact = gs.Division(5).InContact = 0;
    MarchToTheGuns(game);
    EXPECT_EQ(gs.Division(1).DivisionMoved, 0);
    EXPECT_EQ(gs.Division(1).DivObjectiveColumn, 8);
    EXPECT_EQ(gs.Division(1).MarchUrgency, 9);
    EXPECT_EQ(HexOf(gs.Division(1)), test::kMarchStart);
}

}  // namespace
}  // namespace corvel

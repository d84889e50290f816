// The game-type set-up after a new scenario: who plays, the two-player flags, the viewing side and
// France's password in the games two people share.
#include <gtest/gtest.h>

#include "engine/scenarios/build_scenario.h"
#include "engine/scenarios/game_type_setup.h"

namespace corvel {
namespace {

// One row per game type with the flags it should write. markFrance holds only France's two-player
// mark, because the Coalition's mark is expected to be 0 in every case.
struct TypeCase {
    GameType type;
    int humanFrance, humanCoalition;
    int markFrance;
    int twoPlayer, byEmail;
    int viewingSide;
};

TEST(SetUpGameType, WritesTheFlagsOfEachGameType) {
    const TypeCase cases[] = {
        {GameType::FranceSolitaire, 1, 0, 0, 0, 0, 1},
        {GameType::CoalitionSolitaire, 0, 1, 0, 0, 0, 2},
        {GameType::Hotseat, 1, 1, 1, 1, 0, 1},
        {GameType::ByEmail, 1, 1, 1, 1, 1, 1},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE("game type " + std::to_string(static_cast<int>(c.type)));
        Game game;
        ASSERT_TRUE(BuildScenario(game, 5));
        const bool twoPlayer = c.twoPlayer == 1;
        // Fog level 3 is passed in and must come back unchanged. A password is supplied only for
        // the two-player types; the solitaire rows pass an empty one.
        SetUpGameType(game, c.type, 3, twoPlayer ? "Wagram1809" : "");
        const GameState& gs = game.state;
        EXPECT_EQ(gs.Side(1).HumanPlayed, c.humanFrance);
        EXPECT_EQ(gs.Side(2).HumanPlayed, c.humanCoalition);
        EXPECT_EQ(gs.Side(1).TwoPlayerMark, c.markFrance);
        EXPECT_EQ(gs.Side(2).TwoPlayerMark, 0);
        EXPECT_EQ(gs.Header().TwoPlayer, c.twoPlayer);
        EXPECT_EQ(gs.Header().ByEmail, c.byEmail);
        EXPECT_EQ(game.viewingSide, c.viewingSide);
        EXPECT_EQ(gs.Header().FogLevel, 3);
        EXPECT_EQ(gs.Header().ExchangeStep, 1);
        EXPECT_EQ(gs.Header().PlaybackStep, 0);
        // Only France stores a password, and only in the games two people share; the Coalition
        // side never has one set.
        EXPECT_EQ(gs.Side(1).PasswordSet, c.twoPlayer);
        EXPECT_EQ(gs.Side(1).Password(), twoPlayer ? "Wagram1809" : "");
        EXPECT_EQ(gs.Side(2).PasswordSet, 0);
    }
}

TEST(PasswordIsStorable, OnlyOneToTenLettersAndDigitsCanBeTypedBack) {
    // Accepts 1 to 10 ASCII letters and digits: "Austerlitz" is exactly 10, so "Austerlitz5" (11)
    // is refused. An empty string, a space, a hyphen or a byte above 127 is refused too.
    EXPECT_TRUE(PasswordIsStorable("a"));
    EXPECT_TRUE(PasswordIsStorable("Austerlitz"));
    EXPECT_TRUE(PasswordIsStorable("0123456789"));
    EXPECT_FALSE(PasswordIsStorable(""));
    EXPECT_FALSE(PasswordIsStorable("Austerlitz5"));
    EXPECT_FALSE(PasswordIsStorable("my word"));
    EXPECT_FALSE(PasswordIsStorable("Lob-au"));
    EXPECT_FALSE(PasswordIsStorable("Ess\xE9ling"));
}

}  // namespace
}  // namespace corvel

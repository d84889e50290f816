// Side passwords: what can be chosen (and why not, in words), the case-sensitive check, and old
// files whose password was stored without the characters that could not be kept.
#include <gtest/gtest.h>

#include "engine/shell/passwords.h"
#include "support/record_fixtures.h"

namespace corvel {
namespace {

TEST(Passwords, OnlyWhatCanBeTypedBackIsChosen) {
    const struct {
        const char* password;
        const char* confirmation;
        const char* reason;  // words of the refusal; "" when accepted
    } cases[] = {
        {"Ney1", "Ney1", ""},
        {"A1b2C3d4E5", "A1b2C3d4E5", ""},
        {"", "", "Type a password"},
        {"Austerlitz5", "Austerlitz5", "at most 10"},
        {"two words", "two words", "' ' cannot be used"},
        {"Murat!", "Murat!", "'!' cannot be used"},
        {"Lannes", "lannes", "differ"},
        {"Lannes", "", "differ"},
    };
    for (const auto& c : cases) {
        const std::string why = CanSetPassword(c.password, c.confirmation);
        if (std::string_view(c.reason).empty())
            EXPECT_EQ(why, "") << c.password;
        else
            EXPECT_NE(why.find(c.reason), std::string::npos) << c.password << ": " << why;
    }
}

TEST(Passwords, TheCheckIsExactAndCaseSensitive) {
    Game game;
    game.state = test::CraftedRecord();
    EXPECT_FALSE(HasPassword(game.state, kSideCoalition));
    SetPassword(game, kSideCoalition, "Karl2");
    EXPECT_EQ(game.viewingSide, kSideCoalition);
    EXPECT_EQ(game.state.Side(kSideCoalition).PasswordSet, 1);
    EXPECT_TRUE(CheckPassword(game.state, kSideCoalition, "Karl2"));
    for (const char* wrong : {"karl2", "KARL2", "Karl", "Karl22", "", "Karl3"})
        EXPECT_FALSE(CheckPassword(game.state, kSideCoalition, wrong)) << wrong;
    EXPECT_FALSE(CheckPassword(game.state, kSideFrance, "Karl2"));

    // A password the form refuses is not stored.
    SetPassword(game, kSideFrance, "bad pass");
    EXPECT_FALSE(HasPassword(game.state, kSideFrance));
}

// A file from a program that stored "a-b c" as its letters "abc" with gaps: typing the same
// text opens it, as it was typed when chosen; before, the prompt came back for ever.
TEST(Passwords, AnOldPasswordStoredWithoutItsOtherCharactersStillOpens) {
    GameState gs = test::CraftedRecord();
    gs.Side(kSideFrance).SetPassword("a-b c");
    gs.Side(kSideFrance).PasswordSet = 1;
    ASSERT_EQ(gs.Side(kSideFrance).Password(), "abc");
    EXPECT_TRUE(CheckPassword(gs, kSideFrance, "a-b c"));
    EXPECT_TRUE(CheckPassword(gs, kSideFrance, "abc"));
    EXPECT_FALSE(CheckPassword(gs, kSideFrance, "ABC"));
    // Marked set but holding nothing: chosen again rather than asked for.
    gs.Side(kSideCoalition).PasswordSet = 1;
    EXPECT_FALSE(HasPassword(gs, kSideCoalition));
}

}  // namespace
}  // namespace corvel

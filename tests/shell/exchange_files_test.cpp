// The names of the files a game writes, made safe from whatever a received file holds; saving
// under the player's name; and the refusal of a stale exchange file.
#include <gtest/gtest.h>

#include "engine/shell/autosave.h"
#include "engine/shell/exchange_files.h"
#include "engine/state/record_io.h"
#include "support/record_fixtures.h"
#include "support/temp_folder.h"

namespace corvel {
namespace {

// GameName comes from a file someone else wrote: nothing in it may reach outside the folder.
TEST(ExchangeFiles, AGameNameBecomesASafeFileName) {
    const struct {
        std::string name;
        std::string safe;
    } cases[] = {
        {"PBEMGame_1809E", "PBEMGame_1809E"},
        {"../x", "___x"},
        {"..", "__"},
        {"/etc/passwd", "_etc_passwd"},
        {"a\\b:c", "a_b_c"},
        {"two words", "two_words"},
        {"\xC9lan-2", "_lan-2"},  // a letter with an accent, in the record's code page
        {"", "Game"},
        {std::string(79, 'n'), std::string(60, 'n')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SafeGameName(c.name), c.safe) << c.name;

    test::TempFolder folder;
    GameState gs = test::CraftedRecord();
    gs.Header().GameName.Set("../../outside");
    gs.Header().TwoPlayer = 1;
    gs.Header().ByEmail = 1;
    Game game;
    game.state = std::move(gs);
    std::filesystem::path written;
    ASSERT_EQ(WriteExchangeFile(game, folder / "SavedGames", kSideFrance, &written), "");
    EXPECT_EQ(written, folder / "SavedGames" / "______outside3F.ADX");
    EXPECT_TRUE(std::filesystem::exists(written));
    EXPECT_FALSE(std::filesystem::exists(folder / "outside3F.ADX"));
}

TEST(ExchangeFiles, TheDocumentedNames) {
    GameState gs = test::CraftedRecord();
    Header& h = gs.Header();
    h.ScenarioNumber = 5;
    h.GameName.Set("1809E");
    h.TurnNumber = 1;
    h.TwoPlayer = 1;
    h.ByEmail = 1;
    // The exchange name goes in front once, at the set-up of a game by e-mail.
    ApplyExchangeName(gs, "");
    EXPECT_EQ(h.GameName.View(), "PBEMGame_1809E");
    ApplyExchangeName(gs, "Other");
    EXPECT_EQ(h.GameName.View(), "PBEMGame_1809E");
    EXPECT_EQ(ExchangeFileName(gs, kSideFrance), "PBEMGame_1809E1F.ADX");
    h.TurnNumber = 12;
    EXPECT_EQ(ExchangeFileName(gs, kSideCoalition), "PBEMGame_1809E12C.ADX");
    h.OffGameResultsPending = 1;
    EXPECT_EQ(ExchangeFileName(gs, kSideCoalition), "PBEMGame_1809E_MiniBtl.ADX");

    GameState hotseat = test::CraftedRecord();
    hotseat.Header().ScenarioNumber = 5;
    hotseat.Header().GameName.Set("1809E");
    hotseat.Header().TwoPlayer = 1;
    ApplyExchangeName(hotseat, "Duel");
    EXPECT_EQ(hotseat.Header().GameName.View(), "1809E") << "only games by e-mail exchange files";

    Game game;
    game.state = test::CraftedRecord();
    game.state.Header().TurnNumber = 12;
    game.viewingSide = kSideFrance;
    EXPECT_EQ(AutosaveName(game), "Autosave12F.ADX");

    EXPECT_EQ(WithSaveExtension("SavedGames/Austerlitz"), "SavedGames/Austerlitz.ADX");
    EXPECT_EQ(WithSaveExtension("SavedGames/Austerlitz.adx"), "SavedGames/Austerlitz.adx");
    EXPECT_EQ(WithSaveExtension("Ulm.day3"), "Ulm.day3");
}

TEST(ExchangeFiles, SavingWritesTheRecordByteForByteIntoANewFolder) {
    test::TempFolder folder;
    Game game;
    game.state = test::CraftedRecord();
    game.state.Bytes()[kRecordSize - 1] = 0x5A;
    const auto path = folder / "SavedGames" / "campaign.ADX";
    ASSERT_EQ(SaveGame(game, path), "");
    const RecordRead read = ReadRecord(path);
    ASSERT_TRUE(read.state) << read.error;
    EXPECT_TRUE(*read.state == game.state);
    EXPECT_NE(SaveGame(game, folder / "SavedGames" / "campaign.ADX" / "inside.ADX"), "");
}

// The same half-turn sent twice would be played again with new dice: a file older than the game
// it belongs to is refused, whether that game is in memory or is the later file in the folder.
TEST(ExchangeFiles, AStaleFileOfTheSameGameIsRefused) {
    GameState sent = test::CraftedRecord();
    sent.Header().TwoPlayer = 1;
    sent.Header().ByEmail = 1;
    sent.Header().GameName.Set("Duel_1805U");
    sent.Side(kSideFrance).SetPassword("Ney1");
    sent.Header().HandOvers = 7;
    GameState later = sent.Clone();
    later.Header().HandOvers = 8;

    EXPECT_EQ(StaleFileRefusal(sent, later), "");
    EXPECT_EQ(StaleFileRefusal(sent, sent), "") << "the same half-turn taken up again";
    const std::string why = StaleFileRefusal(later, sent);
    EXPECT_NE(why.find("older than the game"), std::string::npos) << why;
    // Another game, even of the same name and scenario: nothing to compare.
    GameState other = later.Clone();
    other.Side(kSideFrance).SetPassword("Soult3");
    EXPECT_EQ(StaleFileRefusal(other, sent), "");
    GameState solitaire = later.Clone();
    solitaire.Header().TwoPlayer = 0;
    EXPECT_EQ(StaleFileRefusal(solitaire, sent), "");

    test::TempFolder folder;
    ASSERT_EQ(WriteRecord(sent, folder / "Duel_1805U3C.ADX"), "");
    EXPECT_EQ(LaterExchangeFile(sent, folder.path()), "");
    ASSERT_EQ(WriteRecord(other, folder / "Duel_1805U4F.ADX"), "");
    ASSERT_EQ(WriteRecord(later, folder / "notes.adx"), "");  // not an exchange file's name
    EXPECT_EQ(LaterExchangeFile(sent, folder.path()), "");
    ASSERT_EQ(WriteRecord(later, folder / "Duel_1805U3F.ADX"), "");
    EXPECT_EQ(LaterExchangeFile(sent, folder.path()), folder / "Duel_1805U3F.ADX");
    EXPECT_EQ(LaterExchangeFile(later, folder.path()), "");
    EXPECT_EQ(LaterExchangeFile(sent, folder / "missing"), "");
}

}  // namespace
}  // namespace corvel

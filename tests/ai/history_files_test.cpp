// The history files: written whole and atomically for each computer-played side, read back
// exactly, and any file that is not a good history file leaves the default plans.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

#include "engine/ai/history_files.h"
#include "engine/ai/history_setup.h"
#include "engine/scenarios/build_scenario.h"
#include "engine/scenarios/game_type_setup.h"
#include "engine/state/record_io.h"
#include "engine/turn/game_start.h"
#include "support/recording_frontend.h"
#include "support/temp_folder.h"

namespace corvel {
namespace {

namespace fs = std::filesystem;

// Reads every byte of the file in binary mode, so the bytes compared are exactly the bytes on
// disk, with no newline translation.
std::vector<std::uint8_t> FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncates before writing, so a shorter damaged file fully replaces a longer one written earlier
// in the same loop.
void WriteBytes(const fs::path& path, std::span<const std::uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Copies the buffer's byte view into a vector so it can be compared with file contents by == or
// std::equal.
std::vector<std::uint8_t> BufferBytes(const HistoryBuffer& buffer) {
    const auto bytes = buffer.Bytes();
    return {bytes.begin(), bytes.end()};
}

// Each test gets its own temporary folder: saved games go under SavedGames, and the history files
// go to the sibling folder scenarios that HistoryFolder derives from it.
class HistoryFiles : public ::testing::Test {
  protected:
    // Scenario 1 (1805) or 5 (1809), its saved games under the temporary folder.
    void NewGame(Game& game, int scenario, GameType type) {
        ASSERT_TRUE(BuildScenario(game, scenario));
        SetUpGameType(game, type, 1);
        // Without a saved games folder no history file is read or written (see the headless case
        // below), so every test that touches files sets it here.
        game.savedGamesFolder = folder.path() / "SavedGames";
    }
    fs::path File(const char* name) const { return folder.path() / "scenarios" / name; }

    test::TempFolder folder;
};

// Sets one field in each of the plan, slot, day, battle plan and outcome tables, so the round trip
// covers every table and not only the defaults.
TEST_F(HistoryFiles, ASavedHistoryIsReadBackAsItWasWritten) {
    Game game;
    NewGame(game, 1, GameType::FranceSolitaire);
    HistoryBuffer& h = *game.history;
    h.Plan(kSideCoalition, 7).PlanDays() = 6;
    h.Slot(kSideCoalition, 7, 2).SlotWeight = 1234;
    h.Day(3, 46) = {2, 150, 80};
    h.BattlePlan(1) = {1, 9};
    h.BattlePlan(2) = {1, 5};
    h.BattleEntryCount = 2;
    h.Outcome(9, 2) = -12;

    // An empty string means success; SaveHistory, LoadHistory and WriteRecord all report failure
    // as a non-empty message.
    ASSERT_EQ(SaveHistory(game), "");
    // Only the Coalition is computer-played: only its file of 1805, 45,753 bytes.
    const std::vector<std::uint8_t> file = FileBytes(File("1805AIC.his"));
    ASSERT_EQ(file.size(), 45'753u);
    EXPECT_FALSE(fs::exists(File("1805AIF.his")));
    const std::vector<std::uint8_t> written = BufferBytes(h);
    // The three-iterator std::equal reads only file.size() bytes of the buffer, so the file must
    // match the start of the buffer, which may run longer than 45,753 bytes.
    EXPECT_TRUE(std::equal(file.begin(), file.end(), written.begin()));
    // A single entry in scenarios shows that the temporary file used for the whole, atomic write
    // was renamed away and none is left behind.
    for (const auto& entry : fs::directory_iterator(folder.path() / "scenarios"))
        EXPECT_EQ(entry.path().filename(), "1805AIC.his") << "no temporary file left";

    // The game continued in another run takes the history up as it was.
    ASSERT_EQ(WriteRecord(game.state, folder / "game.adx"), "");
    Game continued;
    RecordRead read = LoadGameFile(folder / "game.adx");
    ASSERT_TRUE(read.state) << read.error;
    continued.state = std::move(*read.state);
    // The history folder is derived from the saved games folder, so without this line the
    // continued game would start from the default plans instead of the file.
    continued.savedGamesFolder = game.savedGamesFolder;
    StartGame(continued, GameOrigin::Loaded);
    ASSERT_TRUE(continued.history);
    EXPECT_EQ(BufferBytes(*continued.history), written);

    // A game loaded during play keeps the history in use.
    continued.history->Plan(kSideCoalition, 7).PlanDays() = 8;
    // A second Loaded start, with a history already in memory, keeps that buffer: PlanDays stays 8
    // rather than returning to the 6 stored in the file.
    StartGame(continued, GameOrigin::Loaded);
    EXPECT_EQ(continued.history->Plan(kSideCoalition, 7).PlanDays(), 8);
}

TEST_F(HistoryFiles, ADamagedFileLeavesTheDefaultPlans) {
    Game game;
    NewGame(game, 5, GameType::FranceSolitaire);
    // After every refused file the buffer must equal these defaults byte for byte.
    const std::vector<std::uint8_t> defaults = BufferBytes(*DefaultHistoryBuffer());
    // The good file is the first 45,753 bytes of the defaults, the length a saved history file
    // has.
    std::vector<std::uint8_t> good(defaults.begin(), defaults.begin() + 45'753);
    good[41'471 + 464] = 5;  // a learned change: Coalition plan 7 has been in force 5 days

    // Writes a 16-bit value little-endian: 10 gives bytes 0A 00, and 0xFFFF gives FF FF, the -1
    // the label names.
    const auto patched = [&](std::size_t offset, std::uint16_t value) {
        std::vector<std::uint8_t> bytes = good;
        bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
        bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
        return bytes;
    };
    // Truncates, or pads with zero bytes, so that the length is the only thing wrong in these
    // cases.
    const auto resized = [&](std::size_t size) {
        std::vector<std::uint8_t> bytes = good;
        bytes.resize(size, 0);
        return bytes;
    };
    // Each case differs from the good file in one respect only, which its label names and
    // SCOPED_TRACE prints on failure.
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } damaged[] = {
        {"empty", {}},
        {"one byte short", resized(45'752)},
        {"the whole buffer, one byte long", resized(45'754)},
        {"far too long", resized(100'000)},
        {"France plan 1 switches to plan 10", patched(31'400, 10)},
        {"Coalition plan 7 names city 53", patched(42'034, 53)},
        {"a way out names city -1", patched(31'408, 0xFFFF)},
        {"a previous plan 12", patched(31'400 + 530, 12)},
        {"battle entry 1 of side 3", patched(43'352, 3)},
        {"battle entry 500 with plan 11", patched(43'348 + 2000 + 2, 11)},
    };
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.what);
        // Nothing has created the scenarios folder yet on the first pass; create_directories does
        // nothing on later passes.
        fs::create_directories(folder.path() / "scenarios");
        WriteBytes(File("1809AIC.his"), d.bytes);
        // Dropping the buffer first shows that LoadHistory itself installs the defaults after a
        // refusal, not that an earlier buffer was simply left in place.
        game.history.reset();
        EXPECT_NE(LoadHistory(game), "") << "the refusal is reported";
        ASSERT_TRUE(game.history);
        EXPECT_EQ(BufferBytes(*game.history), defaults);
    }

    // The good file is taken; a missing one gives the defaults without a word.
    WriteBytes(File("1809AIC.his"), good);
    EXPECT_EQ(LoadHistory(game), "");
    EXPECT_EQ(game.history->Plan(kSideCoalition, 7).PlanDays(), 5);
    // A missing file is not an error: the message is empty, unlike a damaged file, which is
    // reported.
    fs::remove(File("1809AIC.his"));
    EXPECT_EQ(LoadHistory(game), "");
    EXPECT_EQ(BufferBytes(*game.history), defaults);

    // A named pipe is refused at once, never waited on.
    ASSERT_EQ(::mkfifo(File("1809AIC.his").c_str(), 0600), 0);
    EXPECT_NE(LoadHistory(game), "");
    EXPECT_EQ(BufferBytes(*game.history), defaults);
}

TEST_F(HistoryFiles, BothComputerSidesShareOneBufferAndTheCoalitionFileWins) {
    Game game;
    NewGame(game, 5, GameType::FranceSolitaire);
    // With HumanPlayed set to 0, France is computer-played too, so one save writes a file for each
    // side, both from the one shared buffer.
    game.state.Side(kSideFrance).HumanPlayed = 0;
    game.history->Plan(kSideFrance, 2).PlanDays() = 3;
    ASSERT_EQ(SaveHistory(game), "");
    EXPECT_EQ(FileBytes(File("1809AIF.his")), FileBytes(File("1809AIC.his")));

    // Different files: the Coalition's is kept; when it is damaged, France's.
    game.history->Plan(kSideFrance, 2).PlanDays() = 4;
    // Moving the Coalition file aside lets the second save write 4 into both files; renaming it
    // back restores the Coalition file with 3, leaving the two files different.
    fs::rename(File("1809AIC.his"), folder.path() / "coalition.his");
    ASSERT_EQ(SaveHistory(game), "");
    fs::rename(folder.path() / "coalition.his", File("1809AIC.his"));
    EXPECT_EQ(LoadHistory(game), "");
    EXPECT_EQ(game.history->Plan(kSideFrance, 2).PlanDays(), 3);
    // Cut to 100 bytes, the Coalition file is refused; the load still reports it, but takes
    // France's file, which holds 4.
    fs::resize_file(File("1809AIC.his"), 100);
    EXPECT_NE(LoadHistory(game), "");
    EXPECT_EQ(game.history->Plan(kSideFrance, 2).PlanDays(), 4);
}

TEST_F(HistoryFiles, NothingIsReadOrWrittenWithoutAFolderOrAComputerSide) {
    Game game;
    // A hotseat game has no computer side, so the save creates nothing, not even the scenarios
    // folder.
    NewGame(game, 1, GameType::Hotseat);
    ASSERT_EQ(SaveHistory(game), "");
    EXPECT_FALSE(fs::exists(folder.path() / "scenarios")) << "a two-player game";
    game.history.reset();
    EXPECT_EQ(LoadHistory(game), "");
    EXPECT_FALSE(game.history) << "no computer side, no history";

    // A run without a saved games folder (the command line) writes nothing and plays from the
    // defaults.
    Game headless;
    ASSERT_TRUE(BuildScenario(headless, 1));
    SetUpGameType(headless, GameType::FranceSolitaire, 1);
    EXPECT_EQ(SaveHistory(headless), "");
    headless.history.reset();
    EXPECT_EQ(LoadHistory(headless), "");
    ASSERT_TRUE(headless.history);
    EXPECT_EQ(BufferBytes(*headless.history), BufferBytes(*DefaultHistoryBuffer()));
    // FreeHistory drops the buffer, leaving the pointer empty.
    FreeHistory(headless);
    EXPECT_FALSE(headless.history);
}

TEST_F(HistoryFiles, AHistoryThatCannotBeWrittenIsReported) {
    Game game;
    NewGame(game, 1, GameType::FranceSolitaire);
    // A file where the folder should be.
    WriteBytes(folder.path() / "scenarios", std::vector<std::uint8_t>{1});
    EXPECT_NE(SaveHistory(game), "");
}

// The name is the campaign year followed by AIF or AIC for the side; any other year or side number
// gives an empty name.
TEST(HistoryFileNames, OnePerCampaignYearAndSide) {
    EXPECT_EQ(HistoryFileName(kSideFrance, 1805), "1805AIF.his");
    EXPECT_EQ(HistoryFileName(kSideFrance, 1809), "1809AIF.his");
    EXPECT_EQ(HistoryFileName(kSideCoalition, 1805), "1805AIC.his");
    EXPECT_EQ(HistoryFileName(kSideCoalition, 1809), "1809AIC.his");
    EXPECT_EQ(HistoryFileName(kSideFrance, 1806), "");
    EXPECT_EQ(HistoryFileName(3, 1805), "");
    Game game;
    game.savedGamesFolder = "/games/corvel/SavedGames/";
    // The trailing separator on the saved games folder is ignored, and scenarios is taken beside
    // SavedGames, not inside it.
    EXPECT_EQ(HistoryFolder(game), fs::path("/games/corvel/scenarios"));
}

}  // namespace
}  // namespace corvel

// Saved games on disk: byte-for-byte round trips, and every kind of bad file refused with one
// clear line.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <random>
#include <vector>

#include "engine/shell/settings_file.h"
#include "engine/state/record_io.h"
#include "support/record_fixtures.h"
#include "support/temp_folder.h"

namespace corvel {
namespace {

using test::TempFolder;

TEST(RecordIo, WriteThenReadGivesTheSameBytes) {
    TempFolder folder;
    GameState gs = test::CraftedRecord();
    gs.Header().TurnNumber = 0x0101;  // an odd-offset 16-bit field
    gs.Bytes()[kRecordSize - 1] = 0xAB;
    ASSERT_EQ(WriteRecord(gs, folder / "game.adx"), "");
    EXPECT_EQ(std::filesystem::file_size(folder / "game.adx"), kRecordSize);
    // An ordinary document: the player's other programs (mail, backup) can read it.
    EXPECT_EQ(std::filesystem::status(folder / "game.adx").permissions(),
              std::filesystem::perms(0644));

    const RecordRead read = ReadRecord(folder / "game.adx");
    ASSERT_TRUE(read.state) << read.error;
    EXPECT_TRUE(*read.state == gs);
    EXPECT_EQ(read.state->Header().TurnNumber, 0x0101);
}

TEST(RecordIo, OverwritingLeavesNoTemporaryFileBehind) {
    TempFolder folder;
    GameState gs = test::CraftedRecord();
    ASSERT_EQ(WriteRecord(gs, folder / "game.adx"), "");
    gs.Header().TurnNumber = 9;
    ASSERT_EQ(WriteRecord(gs, folder / "game.adx"), "");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
        ++files;
    EXPECT_EQ(files, 1);
    EXPECT_EQ(ReadRecord(folder / "game.adx").state->Header().TurnNumber, 9);
}

TEST(RecordIo, AFailedWriteKeepsThePreviousFile) {
    TempFolder folder;
    // The target is a folder: the rename must fail, and the folder and its contents stay.
    std::filesystem::create_directory(folder / "game.adx");
    test::WriteBytes(folder / "game.adx" / "keep", reinterpret_cast<const std::uint8_t*>("k"), 1);
    const std::string error = WriteRecord(test::CraftedRecord(), folder / "game.adx");
    EXPECT_NE(error, "");
    EXPECT_TRUE(std::filesystem::exists(folder / "game.adx" / "keep"));
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
        ++files;
    EXPECT_EQ(files, 1) << "the temporary file is removed";

    EXPECT_NE(WriteRecord(test::CraftedRecord(), folder / "no-such-folder" / "game.adx"), "");
}

// A disk that fills up part-way through a save over an earlier one: the earlier game stays
// whole, and no part of the new one is left beside it. The file size limit stands in for the
// full disk, the same failed write for any user, root included.
TEST(RecordIo, AFailedWriteOverAFileKeepsThatFile) {
    TempFolder folder;
    GameState previous = test::CraftedRecord();
    previous.Header().TurnNumber = 7;
    ASSERT_EQ(WriteRecord(previous, folder / "game.adx"), "");

    GameState next = test::CraftedRecord();
    next.Header().TurnNumber = 8;
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 4096;
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string error = WriteRecord(next, folder / "game.adx");
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    const RecordRead read = ReadRecord(folder / "game.adx");
    ASSERT_TRUE(read.state) << read.error;
    EXPECT_TRUE(*read.state == previous);
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
        ++files;
    EXPECT_EQ(files, 1) << "the temporary file is removed";
}

TEST(RecordIo, ALongerFileIsReadUpToTheRecordSize) {
    TempFolder folder;
    const GameState gs = test::CraftedRecord();
    std::vector<std::uint8_t> bytes(gs.Bytes().begin(), gs.Bytes().end());
    bytes.resize(kRecordSize + 100, 0xEE);
    test::WriteBytes(folder / "long.adx", bytes.data(), bytes.size());
    const RecordRead read = ReadRecord(folder / "long.adx");
    ASSERT_TRUE(read.state) << read.error;
    EXPECT_TRUE(*read.state == gs);
}

TEST(RecordIo, BadFilesAreRefusedWithOneClearLine) {
    TempFolder folder;
    const GameState good = test::CraftedRecord();
    std::vector<std::uint8_t> bytes(good.Bytes().begin(), good.Bytes().end());

    test::WriteBytes(folder / "empty.adx", bytes.data(), 0);
    test::WriteBytes(folder / "short.adx", bytes.data(), kRecordSize - 1);
    std::vector<std::uint8_t> old = bytes;
    old[121] = 48;  // FormatVersion 304
    old[122] = 1;
    test::WriteBytes(folder / "old.adx", old.data(), old.size());
    std::filesystem::create_directory(folder / "folder.adx");
    const std::vector<std::uint8_t> zeros(kRecordSize);
    test::WriteBytes(folder / "zeros.adx", zeros.data(), zeros.size());
    std::vector<std::uint8_t> noise(kRecordSize);
    std::mt19937 generator(5);
    for (auto& byte : noise)
        byte = static_cast<std::uint8_t>(generator());
    test::WriteBytes(folder / "noise.adx", noise.data(), noise.size());
    // A game but for a map window that no game has.
    std::vector<std::uint8_t> window = bytes;
    window[91] = 80;  // MapMaxColumn
    test::WriteBytes(folder / "window.adx", window.data(), window.size());

    const struct {
        const char* file;
        const char* words;
    } cases[] = {
        {"missing.adx", "no such file"},
        {"folder.adx", "is a folder"},
        {"empty.adx", "too short"},
        {"short.adx", "too short"},
        {"old.adx", "format version 304 is older than 305"},
        {"zeros.adx", "not a Corvel saved game"},
        {"noise.adx", "not a Corvel saved game"},
        {"window.adx", "not a Corvel saved game"},
    };
    for (const auto& c : cases) {
        const RecordRead read = ReadRecord(folder / c.file);
        EXPECT_FALSE(read.state) << c.file;
        EXPECT_NE(read.error.find(c.words), std::string::npos) << c.file << ": " << read.error;
        EXPECT_EQ(read.error.find('\n'), std::string::npos) << c.file;
    }
}

TEST(RecordIo, LoadingRefusesRandomBytesOfTheRightSize) {
    TempFolder folder;
    std::vector<std::uint8_t> noise(kRecordSize);
    std::mt19937 generator(7);
    for (auto& byte : noise)
        byte = static_cast<std::uint8_t>(generator());
    // The header of a game, so that the validator must catch the rest.
    const GameState header = test::CraftedRecord();
    std::copy_n(header.Bytes().begin(), 135, noise.begin());
    test::WriteBytes(folder / "noise.adx", noise.data(), noise.size());

    EXPECT_TRUE(ReadRecord(folder / "noise.adx").state)
        << "the raw reader only checks size and header";
    const RecordRead load = LoadGameFile(folder / "noise.adx");
    EXPECT_FALSE(load.state);
    EXPECT_NE(load.error.find("not a sound game"), std::string::npos) << load.error;

    ASSERT_EQ(WriteRecord(test::CraftedRecord(), folder / "good.adx"), "");
    EXPECT_TRUE(LoadGameFile(folder / "good.adx").state) << LoadGameFile(folder / "good.adx").error;
}

// A named pipe put where a game or the settings file was expected is refused at once; reading
// it would wait for a writer for ever. Should the refusal regress, the guard below plays the
// writer, so the test fails instead of hanging.
TEST(RecordIo, ANamedPipeIsRefusedWithoutWaiting) {
    TempFolder folder;
    const std::filesystem::path pipe = folder / "game.adx";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    auto read = std::async(std::launch::async, [&] { return ReadRecord(pipe); });
    auto settings = std::async(std::launch::async, [&] { return ReadSettings(pipe); });
    const auto unblock = [&](auto& pending) {
        if (pending.wait_for(std::chrono::seconds(20)) == std::future_status::ready) return true;
        const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
        return false;
    };
    EXPECT_TRUE(unblock(read)) << "reading a saved game waited on a pipe";
    EXPECT_TRUE(unblock(settings)) << "reading the settings file waited on a pipe";
    const RecordRead result = read.get();
    EXPECT_FALSE(result.state);
    EXPECT_EQ(result.error, pipe.string() + ": is a named pipe, not a file");
    EXPECT_EQ(settings.get().playbackSpeed, 0) << "no settings read: the defaults";
}

}  // namespace
}  // namespace corvel

// Crash-safe writes: a write killed part-way keeps the previous file whole and leaves nothing
// beside it, and what earlier killed writes left is cleared the next time the folder is written.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <vector>

#include "engine/core/atomic_file.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace corvel {
namespace {

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files.push_back(entry.path().filename());
    std::sort(files.begin(), files.end());
    return files;
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The process is killed in the middle of the write, as by a power cut or kill -9: the size
// limit stands in, its signal ending the process at the first byte past 4 KB.
TEST(AtomicFile, AWriteKilledPartWayKeepsThePreviousFileAndLeavesNothingElse) {
    test::TempFolder folder;
    const auto path = folder / "game.ADX";
    const std::vector<std::uint8_t> previous(910'157, 0x11);
    ASSERT_EQ(WriteFileAtomically(path, previous), "");
    const std::vector<std::uint8_t> next(910'157, 0x22);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit small{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &small);
        WriteFileAtomically(path, next);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the write was not cut short";
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);

    EXPECT_EQ(FilesIn(folder.path()), std::vector<std::filesystem::path>{"game.ADX"});
    const std::string bytes = test::FileBytes(path);
    EXPECT_EQ(bytes, std::string(previous.begin(), previous.end()));
}

TEST(AtomicFile, LeftoversOfKilledWritesAreClearedWhenTheFolderIsWrittenAgain) {
    test::TempFolder folder;
    WriteText(folder / "Austerlitz.ADX.tmpAb3XyZ", "part of a game");
    WriteText(folder / "Init.ini.tmp09azAZ", "part of the settings");
    WriteText(folder / "Ulm.ADX.tmpQ1w2E3", "a save being written now");
    WriteText(folder / "notes.tmp", "not a save's");
    WriteText(folder / "Jena.ADX.tmpAB", "not a save's either");
    const auto hourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* old :
         {"Austerlitz.ADX.tmpAb3XyZ", "Init.ini.tmp09azAZ", "notes.tmp", "Jena.ADX.tmpAB"})
        std::filesystem::last_write_time(folder / old, hourAgo);

    const std::vector<std::uint8_t> bytes(100, 7);
    ASSERT_EQ(WriteFileAtomically(folder / "Wagram.ADX", bytes), "");
    EXPECT_EQ(FilesIn(folder.path()),
              (std::vector<std::filesystem::path>{"Jena.ADX.tmpAB", "Ulm.ADX.tmpQ1w2E3",
                                                  "Wagram.ADX", "notes.tmp"}));
}

}  // namespace
}  // namespace corvel

/*
 * Finds, reads, checks and writes the files that carry the computer's plan and battle memory
 * between games. A file's path is built from the saved games folder, the side and the campaign
 * year; an empty path means no file is used. ReadHistoryFile checks the file's size, runs
 * HistoryIndexProblem over both sides' plans and the battle table, and then recounts the battle
 * entries. LoadHistory puts the last accepted buffer, or the defaults, into game.history.
 * SaveHistory writes that one buffer to the file of each computer-played side.
 */
#include "engine/ai/history_files.h"

#include <algorithm>
#include <span>
#include <system_error>

#include "engine/ai/history_setup.h"
#include "engine/core/atomic_file.h"
#include "engine/state/record_layout.h"

namespace corvel {

namespace {

bool Within(int value, int first, int last) {
    return value >= first && value <= last;
}

// A side whose HumanPlayed is 0 is played by the computer.
bool ComputerPlayed(const Game& game, int side) {
    return game.state.Side(side).HumanPlayed == 0;
}

// The path is empty when there is no saved games folder or when the year is not 1805 or 1809; both
// callers skip that side.
std::filesystem::path HistoryFilePath(const Game& game, int side) {
    const std::filesystem::path folder = HistoryFolder(game);
    const std::string name = HistoryFileName(side, game.state.Header().StartDate.Year);
    if (folder.empty() || name.empty()) return {};
    return folder / name;
}

// Returns the first fault found. Zero passes every check, as do the empty slots WriteDefaultPlans
// leaves.
std::string PlanProblem(const HistoryPlan& plan) {
    if (!Within(plan.PreviousPlan(), 0, history::kPlans)) return "a previous plan out of range";
    for (int k = 1; k <= history::kWaysOut; ++k) {
        const history::SwitchSlot& slot = plan.Slot(k);
        if (!Within(slot.NextPlan, 0, history::kPlans)) return "a way out to no plan";
        for (int m = 1; m <= history::kSlotItems; ++m)
            if (!Within(slot.Item(m).ItemCity, 0, kCityCount)) return "a way out names no city";
    }
    for (int k = 1; k <= history::kEntries; ++k)
        if (!Within(plan.Entry(k).EntryCity, 0, kCityCount)) return "a plan names no city";
    return {};
}

// A slot with BattleEntryPlan 0 counts as free; RecordBattle fills the first such slot.
int UsedBattleEntries(HistoryBuffer& buffer) {
    int used = 0;
    for (int i = 1; i <= history::kBattlePlans; ++i)
        if (buffer.BattlePlan(i).BattleEntryPlan != 0) ++used;
    return used;
}

}  // namespace

std::filesystem::path HistoryFolder(const Game& game) {
    std::filesystem::path saved = game.savedGamesFolder;
    if (saved.empty()) return {};
    // For example, "/data/saved/" becomes "/data/saved", so the folder is "/data/scenarios" and
    // not "/data/saved/scenarios".
    if (!saved.has_filename()) saved = saved.parent_path();  // a trailing separator
    return saved.parent_path() / "scenarios";
}

std::string HistoryFileName(int side, int year) {
    if (year != 1805 && year != 1809) return {};
    if (side == kSideFrance) return std::to_string(year) + "AIF.his";
    if (side == kSideCoalition) return std::to_string(year) + "AIC.his";
    return {};
}

// Checks both sides' plans first, then the battle table, and names the place of the first fault,
// for example "a way out to no plan (Coalition plan 3)".
std::string HistoryIndexProblem(HistoryBuffer& buffer) {
    for (int side = kSideFrance; side <= kSideCount; ++side)
        for (int p = 1; p <= history::kPlans; ++p)
            if (std::string problem = PlanProblem(buffer.Plan(side, p)); !problem.empty())
                return problem + " (" + (side == kSideFrance ? "France" : "Coalition") + " plan " +
                       std::to_string(p) + ")";
    for (int i = 1; i <= history::kBattlePlans; ++i) {
        const history::BattlePlanEntry& entry = buffer.BattlePlan(i);
        if (!Within(entry.BattleEntrySide, 0, kSideCount) ||
            !Within(entry.BattleEntryPlan, 0, history::kBattlePlanCodes))
            return "battle entry " + std::to_string(i) + " out of range";
    }
    return {};
}

// A path with nothing at it counts as missing and produces no error. A file that exists but cannot
// be read, or has the wrong size or bad numbers, is refused with a message.
HistoryRead ReadHistoryFile(const std::filesystem::path& path) {
    HistoryRead result;
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
        result.missing = true;
        return result;
    }
    auto buffer = std::make_unique<HistoryBuffer>();
    const std::span<std::uint8_t> bytes = buffer->Bytes();
    // The zero fill leaves the buffer's last byte, which a file does not hold, at 0.
    std::fill(bytes.begin(), bytes.end(), std::uint8_t{0});
    // One byte more than a history file holds would fill the buffer: it is read to tell a long
    // file from a good one, and never lands beyond the buffer.
    const FilePrefix read = ReadFilePrefix(path, bytes);
    if (!read.error.empty()) {
        result.error = read.error;
        return result;
    }
    // Requiring both the reported size and the bytes actually read to equal kFileSize turns away
    // short files as well as long ones.
    if (read.fileSize != HistoryBuffer::kFileSize || read.bytesRead != HistoryBuffer::kFileSize) {
        result.error = path.string() + ": " + std::to_string(read.fileSize) +
                       " bytes where a history file has " +
                       std::to_string(HistoryBuffer::kFileSize);
        return result;
    }
    if (std::string problem = HistoryIndexProblem(*buffer); !problem.empty()) {
        result.error = path.string() + ": " + problem;
        return result;
    }
    // The stored count is replaced by the number of used battle slots.
    buffer->BattleEntryCount = static_cast<std::int16_t>(UsedBattleEntries(*buffer));
    result.buffer = std::move(buffer);
    return result;
}

// France's side is read first and the Coalition's second, so when both are computer-played and
// both files are accepted, the Coalition's buffer wins. game.history is left alone when no side is
// computer-played.
std::string LoadHistory(Game& game) {
    bool computerSide = false;
    std::unique_ptr<HistoryBuffer> kept;
    std::string refused;
    for (int side = kSideFrance; side <= kSideCount; ++side) {
        if (!ComputerPlayed(game, side)) continue;
        computerSide = true;
        const std::filesystem::path path = HistoryFilePath(game, side);
        if (path.empty()) continue;
        HistoryRead read = ReadHistoryFile(path);
        if (read.buffer)
            kept = std::move(read.buffer);
        else if (!read.missing)
            refused += (refused.empty() ? "" : "\n") + read.error;
    }
    if (!computerSide) return {};
    game.history = kept ? std::move(kept) : DefaultHistoryBuffer();
    return refused;
}

std::string SaveHistory(Game& game) {
    if (!game.history) return {};
    std::string errors;
    for (int side = kSideFrance; side <= kSideCount; ++side) {
        if (!ComputerPlayed(game, side)) continue;
        const std::filesystem::path path = HistoryFilePath(game, side);
        if (path.empty()) continue;
        std::error_code ec;
        // A failure here is reported, and the write for that side is skipped.
        std::filesystem::create_directories(path.parent_path(), ec);
        std::string error =
            ec ? "cannot create " + path.parent_path().string() + ": " + ec.message()
               : WriteFileAtomically(path, game.history->Bytes().first<HistoryBuffer::kFileSize>());
        if (!error.empty()) errors += (errors.empty() ? "" : "\n") + error;
    }
    return errors;
}

void FreeHistory(Game& game) {
    game.history.reset();
}

}  // namespace corvel

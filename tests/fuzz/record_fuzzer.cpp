// A saved game may come by e-mail from anyone: a mutated record goes through what loading does
// (the header check, then the validator) and, when the game would take it, is taken up and
// played for one whole day without a window. A crash, a sanitizer report or a hang is a finding;
// so is a day that leaves a record the loader would refuse, for the player could not load the
// game he saves next.
//
// A record is 910,157 bytes, too large for libFuzzer to keep thousands of them in memory, so an
// input names its record compactly: its first byte picks one of the base records (the saved
// games in the folder $CORVEL_FUZZ_RECORDS, in name order; without it, the seven scenarios as
// built for France solitaire), and the rest is a list of patches. A patch names a place in the
// record as the game does, so that a small region such as the header is hit as often as the map:
// a region byte, a little-endian 16-bit element number and 16-bit offset within the element (each
// taken modulo what the region has), a length byte, then that many bytes written there. An input
// of exactly 910,157 bytes is taken as a whole record instead.
//
// With $CORVEL_FUZZ_WRITE set, the record an input makes is also written to that file, so that
// a finding can be inspected with corvel-cli and turned into a fixture.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game.h"
#include "engine/scenarios/build_scenario.h"
#include "engine/scenarios/game_type_setup.h"
#include "engine/scenarios/scenario_data.h"
#include "engine/state/forces.h"
#include "engine/state/record_io.h"
#include "engine/state/record_validator.h"
#include "engine/turn/game_start.h"
#include "engine/turn/headless_day.h"

namespace {

using namespace corvel;

std::vector<std::unique_ptr<GameState>>& Bases() {
    static std::vector<std::unique_ptr<GameState>> bases;
    return bases;
}

void LoadBases() {
    if (const char* folder = std::getenv("CORVEL_FUZZ_RECORDS")) {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() == ".adx") files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            RecordRead read = LoadGameFile(file);
            if (!read.state) {
                std::fprintf(stderr, "record_fuzzer: %s\n", read.error.c_str());
                std::exit(1);
            }
            Bases().push_back(std::make_unique<GameState>(std::move(*read.state)));
        }
    }
    if (!Bases().empty()) return;
    for (int scenario = 1; scenario <= kScenarioCount; ++scenario) {
        Game game;
        BuildScenario(game, scenario);
        ApplyCampaignOption(game.state, false);
        InitReportedPositions(game, true);
        SetUpGameType(game, GameType::FranceSolitaire, kMinFogLevel);
        Bases().push_back(std::make_unique<GameState>(std::move(game.state)));
    }
}

void MakeRecord(const std::uint8_t* data, std::size_t size, GameState& into) {
    if (size == kRecordSize) {
        std::memcpy(into.Bytes().data(), data, kRecordSize);
        return;
    }
    const std::vector<std::unique_ptr<GameState>>& bases = Bases();
    const GameState& base = *bases[size == 0 ? 0 : data[0] % bases.size()];
    const auto bytes = into.Bytes();
    std::memcpy(bytes.data(), base.Bytes().data(), kRecordSize);
    constexpr std::size_t kPatchHead = 6;
    std::size_t at = 1;
    while (at + kPatchHead <= size) {
        const Region& region = layout::kAll[data[at] % layout::kAll.size()];
        const std::size_t element = (data[at + 1] | (data[at + 2] << 8)) % region.count;
        const std::size_t within = (data[at + 3] | (data[at + 4] << 8)) % region.elementSize;
        const std::size_t offset = region.first + element * region.elementSize + within;
        const std::size_t length = std::min(
            {static_cast<std::size_t>(data[at + 5]), size - at - kPatchHead, kRecordSize - offset});
        std::memcpy(bytes.data() + offset, data + at + kPatchHead, length);
        at += kPatchHead + length;
    }
}

[[noreturn]] void FailWith(const char* what, const std::vector<std::string>& problems) {
    std::fprintf(stderr, "record_fuzzer: %s: %s\n", what,
                 problems.empty() ? "" : problems.front().c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    LoadBases();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A longer file is read up to the record's size and a shorter one is refused unread, so only
    // the record's own bytes matter.
    if (size > kRecordSize) return -1;
    Game game;
    MakeRecord(data, size, game.state);
    if (const char* path = std::getenv("CORVEL_FUZZ_WRITE")) WriteRecord(game.state, path);
    if (!HeaderRefusal(game.state).empty()) return 0;
    if (!ValidateRecord(game.state).empty()) return 0;

    game.random.Seed(1805);
    StartGame(game, GameOrigin::Loaded);
    const std::vector<std::string> afterStart = ValidateRecord(game.state);
    if (!afterStart.empty()) FailWith("taking the game up made it unloadable", afterStart);
    PlayDay(game);
    const std::vector<std::string> afterDay = ValidateRecord(game.state);
    if (!afterDay.empty()) FailWith("a day of play made the game unloadable", afterDay);
    return 0;
}

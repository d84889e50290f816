// Loading a saved game (read, then validate) and saving one: each should take well under 10 ms.
#include <benchmark/benchmark.h>

#include "engine/state/record_io.h"
#include "engine/state/record_validator.h"
#include "support/record_fixtures.h"
#include "support/temp_folder.h"

namespace corvel {
namespace {

// Writes the crafted record to a temporary file once, then times only loading that same file on
// each iteration.
void BM_ReadAndValidateRecord(benchmark::State& state) {
    test::TempFolder folder;
    const auto path = folder / "game.adx";
    // A non-empty result from WriteRecord is taken as failure, which marks the benchmark skipped
    // instead of timing a missing file.
    if (!WriteRecord(test::CraftedRecord(), path).empty()) state.SkipWithError("cannot write");
    for (auto _ : state) {
        RecordRead read = LoadGameFile(path);
        benchmark::DoNotOptimize(read.state);
    }
}
BENCHMARK(BM_ReadAndValidateRecord)->Unit(benchmark::kMillisecond);

// Times validation alone on a record held in memory, with no file reading.
void BM_ValidateRecord(benchmark::State& state) {
    const GameState gs = test::CraftedRecord();
    for (auto _ : state)
        benchmark::DoNotOptimize(ValidateRecord(gs));
}
BENCHMARK(BM_ValidateRecord)->Unit(benchmark::kMillisecond);

// Each iteration overwrites the same file, so the time covers a full save and not the growth of a
// new file.
void BM_WriteRecord(benchmark::State& state) {
    test::TempFolder folder;
    const auto path = folder / "game.adx";
    const GameState gs = test::CraftedRecord();
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteRecord(gs, path));
}
BENCHMARK(BM_WriteRecord)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvel

// Stored settings and atomic whole-file writes on the real disk of the data folder.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/storage/FileStorage.h"
#include "platform/storage/Settings.h"
#include "tests/support/TempDir.h"

namespace {

// Times bulk sets and gets on a Settings object and repeated writes of one file, each benchmark in
// its own temporary folder. The folder is declared before the object that uses it, so it is
// destroyed after it. Keys are built ahead of the timed loops, leaving string building out of the
// figures.
constexpr int kSettings = 10000;

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kSettings; ++i) keys.push_back("key_" + std::to_string(i));
    return keys;
}

void BM_SettingsSet10000(benchmark::State& state) {
    testkit::TempDir dir;
    engine::Settings settings(dir.Path() / engine::Settings::kFileName);
    const auto keys = Keys();
    int round = 0;
    for (auto _ : state) {
        // Every key gets the round number, so a further round would store a changed value, not the
        // same one again.
        for (const auto& key : keys) settings.SetInt(key, round);
        ++round;
    }
    state.SetItemsProcessed(state.iterations() * kSettings);
}
BENCHMARK(BM_SettingsSet10000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SettingsGet10000(benchmark::State& state) {
    testkit::TempDir dir;
    engine::Settings settings(dir.Path() / engine::Settings::kFileName);
    const auto keys = Keys();
    // Filled outside the timed loop, so each lookup finds a stored key.
    for (const auto& key : keys) settings.SetInt(key, 1);
    for (auto _ : state) {
        int64_t sum = 0;
        for (const auto& key : keys) sum += settings.GetInt(key);
        // Using the sum keeps the compiler from dropping the reads.
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kSettings);
}
BENCHMARK(BM_SettingsGet10000)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_AtomicWrite100kB(benchmark::State& state) {
    testkit::TempDir dir;
    engine::FileStorage files(dir.Path());
    // 102,400 bytes; the throughput below is computed from this size.
    const std::vector<uint8_t> bytes(100 * 1024, 0x5a);
    for (auto _ : state) {
        if (!files.WriteBytes("save/game.dat", bytes)) state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_AtomicWrite100kB)->Unit(benchmark::kMillisecond);

}  // namespace

// Reading the largest built-in level: its text into the board model, and the same level in the
// downloaded file form (Base64 of Brotli) from the persistent data folder through the catalogue.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "gameplay/GameLevelConfigs.h"
#include "gameplay/GameplayAssets.h"
#include "gameplay/GameplayLevelConfigs.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileStorage.h"
#include "shell/BinaryUtility.h"
#include "tests/support/TempDir.h"

namespace {

// The shipped catalogue entry with the longest text.
std::pair<int, std::string> LargestShippedLevel() {
    GameplayAssets::SetRoot(std::filesystem::path(KELVORA_SOURCE_DIR) / "resources");
    const auto catalogue = GameLevelConfigs::Instance();
    std::pair<int, std::string> largest{0, ""};
    if (!catalogue) return largest;
    for (const GameLevelConfig& entry : catalogue->levels) {
        std::string text = catalogue->LoadLevelJsonContentLocal(&entry);
        if (text.size() > largest.second.size()) largest = {entry.level, std::move(text)};
    }
    return largest;
}

void BM_ParseLargestShippedLevel(benchmark::State& state) {
    const auto [level, text] = LargestShippedLevel();
    if (text.empty()) return state.SkipWithError("no shipped level");
    for (auto _ : state) {
        auto model = GameplayLevelConfigs::FromText(text);
        benchmark::DoNotOptimize(model);
    }
    state.SetLabel("level " + std::to_string(level) + ", " + std::to_string(text.size()) + " bytes");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseLargestShippedLevel);

void BM_LevelFileLookupAndParse(benchmark::State& state) {
    const auto [level, text] = LargestShippedLevel();
    if (text.empty()) return state.SkipWithError("no shipped level");
    testkit::TempDir data;
    engine::DataFolder::SetPath(data.Path());
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    engine::FileStorage().WriteText(
        GameLevelConfigs::ServerLevelFilePath(level),
        BinaryUtility::CompressBinaryBrotliToBase64({bytes, text.size()}, 0).value());
    engine::Log::SetStderr(false);  // the lookup logs a line per call
    const auto catalogue = GameLevelConfigs::Instance();
    for (auto _ : state) {
        auto model = GameplayLevelConfigs::FromText(catalogue->GetLevelJson(level));
        benchmark::DoNotOptimize(model);
    }
    engine::Log::SetStderr(true);
    engine::DataFolder::Reset();
}
BENCHMARK(BM_LevelFileLookupAndParse);

}  // namespace

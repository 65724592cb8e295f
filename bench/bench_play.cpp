// Whole levels played headless by the game logic as fast as it goes: the first garage level and
// the largest shipped level, each laid out and played with the winning tap order the level checker
// finds, a tap as soon as the board is still, to the win (frames of game logic per second of the
// machine's time); and the level checker itself, per level, over every shipped level.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tools/LevelCheck.h"

namespace {

const std::filesystem::path kLevels = std::filesystem::path(KELVORA_SOURCE_DIR) / "resources" / "Levels";

std::string LevelText(int level) {
    std::ifstream in(kLevels / ("Level " + std::to_string(level) + ".json"), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

levelcheck::LevelChecker& Checker() {
    static levelcheck::LevelChecker checker;
    return checker;
}

void BM_PlayLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const std::string text = LevelText(level);
    const levelcheck::LevelReport report = Checker().Check("Level " + std::to_string(level), text);
    if (!report.winnable) return state.SkipWithError("the level cannot be won");
    long frames = 0;
    double gameSeconds = 0;
    for (auto _ : state) {
        long played = 0;
        const std::string outcome = Checker().Play(text, LevelType::NORMAL, report.taps, gameSeconds, played);
        if (!outcome.empty()) return state.SkipWithError(outcome.c_str());
        frames += played;
    }
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames) / state.iterations());
    state.counters["game_s"] = gameSeconds;
    state.SetLabel(std::to_string(report.taps.size()) + " taps");
}
BENCHMARK(BM_PlayLevel)->Arg(7)->Arg(24)->Unit(benchmark::kMillisecond);

void BM_CheckShippedLevels(benchmark::State& state) {
    std::vector<std::string> texts;
    for (int level = 1; std::filesystem::exists(kLevels / ("Level " + std::to_string(level) + ".json"));
         ++level)
        texts.push_back(LevelText(level));
    if (texts.empty()) return state.SkipWithError("no shipped levels");
    const levelcheck::RatingOptions options;  // rated as the shipped check rates them
    for (auto _ : state) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const levelcheck::LevelReport report =
                Checker().Check("Level " + std::to_string(i + 1), texts[i], LevelType::NORMAL, &options);
            benchmark::DoNotOptimize(report.winnable);
        }
    }
    state.counters["s/level"] =
        benchmark::Counter(static_cast<double>(texts.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetLabel(std::to_string(texts.size()) + " levels");
}
BENCHMARK(BM_CheckShippedLevels)->Unit(benchmark::kMillisecond);

void BM_CheckLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const std::string text = LevelText(level);
    const levelcheck::RatingOptions options;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Checker().Check("Level " + std::to_string(level), text, LevelType::NORMAL, &options).winnable);
}
BENCHMARK(BM_CheckLevel)->Arg(1)->Arg(7)->Arg(24)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

// Number texts a player sees: 100,000 values through GameUtils::ToIddleUnitString (64-bit whole
// numbers and doubles, spread over every magnitude it names) and FormatMoney.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "shell/GameUtils.h"

namespace {

constexpr int kValues = 100000;

// Spread over 1 to about 10^17, so every unit letter and the plain form are hit.
std::vector<int64_t> WholeNumbers() {
    std::vector<int64_t> values;
    values.reserve(kValues);
    uint64_t x = 88172645463325252ull;
    for (int i = 0; i < kValues; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        const int digits = 1 + static_cast<int>(x % 17);
        int64_t limit = 1;
        for (int d = 0; d < digits; ++d) limit *= 10;
        values.push_back(static_cast<int64_t>(x % static_cast<uint64_t>(limit)));
    }
    return values;
}

void BM_ToIddleUnitStringWhole(benchmark::State& state) {
    const auto values = WholeNumbers();
    for (auto _ : state)
        for (int64_t v : values) benchmark::DoNotOptimize(GameUtils::ToIddleUnitString(v));
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_ToIddleUnitStringWhole)->Unit(benchmark::kMillisecond);

void BM_ToIddleUnitStringDouble(benchmark::State& state) {
    std::vector<double> values;
    for (int64_t v : WholeNumbers()) values.push_back(static_cast<double>(v) + 0.25);
    for (auto _ : state)
        for (double v : values) benchmark::DoNotOptimize(GameUtils::ToIddleUnitString(v));
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_ToIddleUnitStringDouble)->Unit(benchmark::kMillisecond);

void BM_FormatMoney(benchmark::State& state) {
    const auto values = WholeNumbers();
    for (auto _ : state)
        for (int64_t v : values) benchmark::DoNotOptimize(GameUtils::FormatMoney(v));
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_FormatMoney)->Unit(benchmark::kMillisecond);

}  // namespace

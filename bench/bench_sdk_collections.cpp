// The SDK dictionary's keyed Compute against the plain alternative, one std::mutex around one
// std::unordered_map: on one key (every thread on the same entry) and on many keys (threads
// spread over 1024 entries), uncontended (one thread) and contended (4 and 8 threads).
#include <benchmark/benchmark.h>

#include <mutex>
#include <unordered_map>

#include "online/sdk/FConcurrentDict.h"

namespace {

constexpr int kKeys = 1024;

FConcurrentDict<int, int>& Dict() {
    static FConcurrentDict<int, int> dict;
    return dict;
}

struct MutexMap {
    std::mutex mutex;
    std::unordered_map<int, int> map;
    int Compute(int key) {
        std::lock_guard lock(mutex);
        return ++map[key];
    }
};

MutexMap& Plain() {
    static MutexMap map;
    return map;
}

int KeyOf(const benchmark::State& state, int i, bool manyKeys) {
    return manyKeys ? (state.thread_index() * 131 + i * 7) % kKeys : 0;
}

void BM_FConcurrentDict_Compute(benchmark::State& state, bool manyKeys) {
    auto& dict = Dict();
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            dict.Compute(KeyOf(state, i++, manyKeys), [](bool, int v) { return v + 1; }));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_MutexMap_Compute(benchmark::State& state, bool manyKeys) {
    auto& map = Plain();
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(map.Compute(KeyOf(state, i++, manyKeys)));
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(BM_FConcurrentDict_Compute, OneKey, false)
    ->Threads(1)
    ->Threads(4)
    ->Threads(8)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_MutexMap_Compute, OneKey, false)->Threads(1)->Threads(4)->Threads(8)->UseRealTime();
BENCHMARK_CAPTURE(BM_FConcurrentDict_Compute, ManyKeys, true)
    ->Threads(1)
    ->Threads(4)
    ->Threads(8)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_MutexMap_Compute, ManyKeys, true)->Threads(1)->Threads(4)->Threads(8)->UseRealTime();

}  // namespace

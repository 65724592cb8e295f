// Warehouse records: building and serialising 10,000 of them; reading a typed A/B record.
#include <benchmark/benchmark.h>

#include "analytics/WarehouseLogs.h"
#include "online/config/ConfigRecords.h"
#include "online/sdk/FDeviceInfoRepo.h"
#include "platform/storage/DataFolder.h"
#include "tests/support/TempDir.h"

namespace {

void Prepare() {
    static testkit::TempDir dir;
    // The comma expression sets the data folder before Init runs, and the static makes both happen
    // once per process, although each benchmark calls Prepare. The directory is static too, so it
    // outlives the first call.
    static bool once = (engine::DataFolder::SetPath(dir.Path()), FDeviceInfoRepo::Init(), true);
    (void)once;
}

void BM_BuildAndSerialise10kRecords(benchmark::State& state) {
    Prepare();
    for (auto _ : state) {
        std::vector<DataWrapper> wrappers;
        // Reserving up front keeps vector growth and the moves it causes out of the measured time.
        wrappers.reserve(10'000);
        for (int i = 0; i < 10'000; ++i) wrappers.emplace_back(FPropertyLog("p", std::to_string(i), 0, 0));
        BatchWrapper batch(wrappers);
        benchmark::DoNotOptimize(batch.data);
    }
}
BENCHMARK(BM_BuildAndSerialise10kRecords)->Unit(benchmark::kMillisecond);

// The two halves apart: the records with their header and wrapper, then the batch body alone.
void BM_Build10kRecords(benchmark::State& state) {
    Prepare();
    for (auto _ : state) {
        std::vector<DataWrapper> wrappers;
        wrappers.reserve(10'000);
        for (int i = 0; i < 10'000; ++i) wrappers.emplace_back(FPropertyLog("p", std::to_string(i), 0, 0));
        benchmark::DoNotOptimize(wrappers.data());
    }
}
BENCHMARK(BM_Build10kRecords)->Unit(benchmark::kMillisecond);

// The wrappers are built once before the timed loop, so an iteration covers constructing one
// BatchWrapper from the same 10,000 records.
void BM_Serialise10kBatch(benchmark::State& state) {
    Prepare();
    std::vector<DataWrapper> wrappers;
    wrappers.reserve(10'000);
    for (int i = 0; i < 10'000; ++i) wrappers.emplace_back(FPropertyLog("p", std::to_string(i), 0, 0));
    for (auto _ : state) {
        BatchWrapper batch(wrappers);
        benchmark::DoNotOptimize(batch.data);
    }
}
BENCHMARK(BM_Serialise10kBatch)->Unit(benchmark::kMillisecond);

void BM_ReadTypedRecord100k(benchmark::State& state) {
    Prepare();
    for (auto _ : state) {
        // The sum gives the reads a visible result; without it and the DoNotOptimize below, the
        // compiler could drop the loop. Instance is called on each pass, so the lookup is timed
        // along with the field read.
        double sum = 0;
        for (int i = 0; i < 100'000; ++i)
            sum += OrvexConfig::Instance<OrvexMediationConfig>().f_ecpm_show_inter;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReadTypedRecord100k)->Unit(benchmark::kMillisecond);

}  // namespace

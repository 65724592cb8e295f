// The match log's analytics JSON of one level's match with 200 taps, and the close of a level
// played ten times (each close is one deep copy of the record).
#include <benchmark/benchmark.h>

#include "data/UserGameMatchLogDatas.h"

namespace {

std::unique_ptr<LogMatchData> Match(int attempt) {
    auto record = LogMatchData::CreateInitial(12, attempt, LevelType::NORMAL, 0);
    for (int tap = 0; tap < 200; ++tap) record->AddSuccessVehicleClickRecord(tap % 37);
    for (int b = 0; b < 4; ++b) record->AddBoosterUsageRecord("SortCar", b, "BoostGame", "Own");
    record->UnlockNewParkingSlot(4, 3);
    record->SetResultTemporary("Lose", 5);
    record->AddBoosterUsageRecord("Revive", 5, "Revive", "Monetize");
    record->SetResultTemporary("Win", -1);
    record->TakeSnapshotOfGame(std::string(2000, 'x'));
    return record;
}

void BM_MatchLogJson200Taps(benchmark::State& state) {
    auto record = Match(0);
    for (auto _ : state) benchmark::DoNotOptimize(record->ToJson());
}
BENCHMARK(BM_MatchLogJson200Taps);

void BM_MatchLogTenAttemptsJson(benchmark::State& state) {
    for (auto _ : state) {
        auto history = LogLevelData::Create(12, LevelType::NORMAL, 0);
        std::size_t bytes = 0;
        for (int attempt = 0; attempt < 10; ++attempt) {
            auto playing = Match(attempt);
            LogMatchData* stored = history->LogNewMatch(LogMatchData::Clone(*playing));
            bytes += stored->ToJson().size();
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_MatchLogTenAttemptsJson);

}  // namespace

// Analytics on its two sinks: 100,000 events with six text parameters through the catalogue to
// the desktop service's events file (escaped, rotated), each with a warehouse resource record
// built and queued; and the events file alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "analytics/LogGameAnalytics.h"
#include "analytics/LogSendService.h"
#include "analytics/WarehouseLogs.h"
#include "online/backend/CFirebaseManager.h"
#include "online/sdk/FDeviceInfoRepo.h"
#include "platform/services/AnalyticsService.h"
#include "platform/storage/DataFolder.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kEvents = 100'000;

// A headless run with the backend manager up and the desktop service writing into a folder of
// its own.
class AnalyticsRun {
public:
    AnalyticsRun() {
        engine::DataFolder::SetPath(dir_.Path());
        FDeviceInfoRepo::Init();
        engine::AnalyticsService::Install(service_);
        CFirebaseManager::Create()->SetFirebaseInitialized(true);
    }
    ~AnalyticsRun() {
        engine::AnalyticsService::Install(nullptr);
        engine::DataFolder::Reset();
    }
    engine::LocalAnalyticsService& service() { return *service_; }

private:
    testkit::TempDir dir_;
    testkit::HeadlessApp kit_;
    std::shared_ptr<engine::LocalAnalyticsService> service_ =
        std::make_shared<engine::LocalAnalyticsService>();
};

AnalyticsRun& Run() {
    static AnalyticsRun run;
    return run;
}

LogGameAnalytics::Pairs Spending(int i) {
    return {{"SESSION", "3"},
            {"LOG_SOURCE_TYPE", "Sink"},
            {"LOG_VALUE_AMOUNT", std::to_string(i % 500)},
            {"LOG_WHERE", "Shop_Booster_\"Sort\"\n"},
            {"LOG_VALUE_REMAIN", std::to_string(10'000 - i % 500)},
            {"LOG_ITEM_ID", "-1"}};
}

void BM_Log100kEventsToBothSinks(benchmark::State& state) {
    AnalyticsRun& run = Run();
    for (auto _ : state) {
        for (int i = 0; i < kEvents; ++i) {
            LogGameAnalytics::LogEvent("O_GEM", Spending(i));
            FResourceLog(FlowType::Sink, "Shop_Booster_Sort", "Gem", "Gem", i % 500, 12).Send();
        }
        run.service().ClearCalls();
    }
    const std::size_t queued = LogSendService::Instance().Queued().size();
    benchmark::DoNotOptimize(queued);
    state.SetItemsProcessed(state.iterations() * kEvents);
}
BENCHMARK(BM_Log100kEventsToBothSinks)->Unit(benchmark::kMillisecond);

void BM_Log100kEventsToTheEventsFile(benchmark::State& state) {
    AnalyticsRun& run = Run();
    for (auto _ : state) {
        for (int i = 0; i < kEvents; ++i) LogGameAnalytics::LogEvent("O_GEM", Spending(i));
        run.service().ClearCalls();
    }
    state.SetItemsProcessed(state.iterations() * kEvents);
}
BENCHMARK(BM_Log100kEventsToTheEventsFile)->Unit(benchmark::kMillisecond);

}  // namespace

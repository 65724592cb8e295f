// The economy's hot paths on a loaded fresh profile: claiming rewards through the reward-kind
// registry, checking and paying prices, and the lives check the top bar runs every refresh.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "data/CostConfig.h"
#include "data/GameDatas.h"
#include "data/GameStartup.h"
#include "data/RewardConfig.h"
#include "data/SaveManager.h"
#include "data/UniversalFileIO.h"
#include "data/UserBoosters.h"
#include "data/UserGameDatas.h"
#include "platform/storage/DataFolder.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/TempDir.h"

namespace {

// A headless game with its data loaded from a fresh profile in a folder of its own.
class LoadedGame {
public:
    // The data folder is set before the managers exist, so the load finds the temporary folder.
    // Loading is spread over frames, hence the stepping until the done flag is up, for 100 frames
    // at most.
    LoadedGame() {
        engine::DataFolder::SetPath(dir_.Path());
        UniversalFileIO::isInitialized = false;
        manager_ = GameStartup::CreateManagers();
        kit_.FramesUntil([] { return SaveManager::isLoadDataDone; }, 100);
        kit_.Frames(2);
    }
    // The flag and the folder are process-wide, and every benchmark here builds its own
    // LoadedGame, so both are put back for the next one.
    ~LoadedGame() {
        UniversalFileIO::isInitialized = false;
        engine::DataFolder::Reset();
    }
    void Frame() { kit_.Frames(1); }

private:
    // Declared before the app, so it is destroyed after it: the folder outlasts whatever the app
    // does while closing.
    testkit::TempDir dir_;
    testkit::HeadlessApp kit_;
    SaveManager* manager_ = nullptr;
};

void BM_ClaimRewardsThroughTheRegistry(benchmark::State& state) {
    LoadedGame game;
    RewardList rewards;
    // Alternates 0 and 1 while the amount runs from 1 to 7: i = 8 gives 0 and 2.
    for (int i = 0; i < 10000; ++i)
        rewards.emplace_back(RewardType::Booster, i % 2 == 0 ? 0 : 1, 1 + i % 7, 0);
    for (auto _ : state) {
        for (const RewardConfig& reward : rewards) benchmark::DoNotOptimize(reward.ClaimReward("Bench"));
        game.Frame();  // the frame's one write of the save
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(rewards.size()));
}
BENCHMARK(BM_ClaimRewardsThroughTheRegistry)->Unit(benchmark::kMillisecond);

void BM_CheckAndPayPrices(benchmark::State& state) {
    LoadedGame game;
    std::vector<CostConfig> prices;
    for (int i = 0; i < 10000; ++i) prices.emplace_back(CostType::BOOSTER, i % 2 == 0 ? 0 : 1, 1);
    int paid = 0;
    for (auto _ : state) {
        // Refilled off the clock, so each pass starts from the same balances. 10,000 prices of 1
        // take 10,000 at most, far below 1e9.
        state.PauseTiming();
        UserBoosters::Instance()->SetValueBooster(BoosterType::Coin, 1e9);
        UserBoosters::Instance()->SetValueBooster(BoosterType::Gem, 1e9);
        state.ResumeTiming();
        for (const CostConfig& price : prices)
            if (price.IsCanUse()) price.Use("Bench", [&paid](bool ok) { paid += ok ? 1 : 0; });
        // Inside the timed part, so the figure covers the frame that follows the payments too.
        game.Frame();
    }
    benchmark::DoNotOptimize(paid);
    // Counts each price checked, whether or not it was paid.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(prices.size()));
}
BENCHMARK(BM_CheckAndPayPrices)->Unit(benchmark::kMillisecond);

void BM_CheckLive(benchmark::State& state) {
    LoadedGame game;
    UserLiveDatas* lives = UserLiveDatas::Instance();
    // Set once and not restored between passes, so a change made by CheckLive would carry over to
    // the calls after it.
    lives->currentLive = 2;
    for (auto _ : state) {
        // No frame is stepped in this loop, so the figure is for the check alone.
        for (int i = 0; i < 100000; ++i) {
            lives->CheckLive();
            benchmark::DoNotOptimize(lives->currentLive);
        }
    }
    // The factor must stay equal to the inner loop's count.
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_CheckLive)->Unit(benchmark::kMillisecond);

}  // namespace

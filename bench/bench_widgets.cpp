// The reward pop-up with 20 rewards opened and closed 100 times (each cycle runs its 0.2 s show,
// the 0.3 s wait before Continue and the 0.2 s hide frame by frame), and the frame cost while a
// fly effect of 10 coin icons is in the air.
#include <benchmark/benchmark.h>

#include "data/UserBoosters.h"
#include "platform/core/Application.h"
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "shell/GameManager.h"
#include "shell/LoaderUtility.h"
#include "widgets/PoolBoosterRewardManager.h"
#include "widgets/RewardDialogs.h"
#include "widgets/WidgetsStartup.h"

namespace {

constexpr int kCycles = 100;

bool Prepare(benchmark::State& state) {
    WidgetsStartup::RegisterComponents();
    engine::GameObject::Create("LoaderUtility")->AddComponent<LoaderUtility>();
    auto canvas = engine::Assets::Get<engine::Template>("Prefabs/DialogCanvas");
    if (!canvas || !canvas->Instantiate()) {
        state.SkipWithError("no dialog canvas in the resources");
        return false;
    }
    return true;
}

RewardList TwentyRewards() {
    RewardList rewards;
    for (int i = 0; i < 20; ++i)
        rewards.emplace_back(
            RewardType::Booster,
            i % 2 == 0 ? static_cast<int32_t>(BoosterType::Coin) : static_cast<int32_t>(BoosterType::Gem),
            100 + i, 0);
    return rewards;
}

void BM_RewardPopup20RewardsOpenClose100(benchmark::State& state) {
    engine::Application app;
    if (!Prepare(state)) return;
    const RewardList rewards = TwentyRewards();
    for (auto _ : state) {
        for (int i = 0; i < kCycles; ++i) {
            RewardDialogs* dialog = RewardDialogs::ShowDialog(rewards);
            if (!dialog) {
                state.SkipWithError("the pop-up did not open");
                return;
            }
            app.StepFrames(12 + 19);  // show, then the wait before Continue works
            dialog->ClickContinue();
            app.StepFrames(13);
        }
    }
    state.SetItemsProcessed(state.iterations() * kCycles);
}
BENCHMARK(BM_RewardPopup20RewardsOpenClose100)->Unit(benchmark::kMillisecond);

void BM_FrameWhileTenIconsFly(benchmark::State& state) {
    engine::Application app;
    if (!Prepare(state)) return;
    auto layer = engine::Assets::Get<engine::Template>(WidgetsStartup::kFlyLayerTemplate);
    engine::GameObject* root = layer ? layer->Instantiate() : nullptr;
    auto* manager = root ? root->GetComponentInChildren<PoolBoosterRewardManager>() : nullptr;
    if (!manager) {
        state.SkipWithError("no fly effect layer in the resources");
        return;
    }
    auto* target = engine::GameObject::Create("Target");
    target->transform()->SetPosition({100, 1800, 0});
    const RewardConfig coins(RewardType::Booster, static_cast<int32_t>(BoosterType::Coin), 1, 0);
    int frame = 0;
    for (auto _ : state) {
        // A new flight as the last icon is back in the pool (2.3 s), so the ten icons are in
        // the air on every measured frame and the pool stays at ten.
        if (frame % 140 == 0) manager->ShowReward(target->transform(), &coins, 10);
        app.StepFrames(1);
        ++frame;
    }
    state.counters["pool"] =
        static_cast<double>(manager->availablePools.size() + manager->unavailablePools.size());
}
BENCHMARK(BM_FrameWhileTenIconsFly)->Unit(benchmark::kMicrosecond);

}  // namespace

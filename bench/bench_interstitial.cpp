// The interstitial decision at the end of a level, 100,000 times: the level and remote rule
// lists, the ad facade's cool-down and readiness, and the mediation's eCPM floor, which here
// refuses every ad so that only the decision is measured.
#include <benchmark/benchmark.h>

#include <memory>

#include "ads/AdsManager.h"
#include "ads/OrvexMediation.h"
#include "ads/OrvexMediationSettings.h"
#include "gameplay/EndGameHandler.h"
#include "online/config/ConfigResponse.h"
#include "online/config/FConfigRepo.h"
#include "online/config/OrvexConfig.h"
#include "platform/core/GameObject.h"
#include "platform/services/MediationSdk.h"
#include "platform/storage/DataFolder.h"
#include "tests/support/HeadlessApp.h"

namespace {

void BM_InterstitialDecision100k(benchmark::State& state) {
    testkit::HeadlessApp kit;
    engine::DataFolder::SetPath(kit.dataDir().Path());
    auto sdk = engine::ScriptedMediationSdk::InstallNew();
    sdk->readyRevenue = 0.0001;
    auto settings = std::make_shared<OrvexMediationSettings>();
    settings->_interstitialIrs = settings->_rewardedIrs = true;
    OrvexMediationSettings::Override(settings);
    ConfigResponse response;
    response.configs["f_ecpm_show_inter"] = 5.0;
    FConfigRepo::Save(response);
    OrvexConfig::ClearRecords();
    AdsManager* ads = engine::GameObject::Create("AdsManager")->AddComponent<AdsManager>();
    OrvexMediation::InitMediation(true);
    kit.Frames(3);
    int wanted = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100'000; ++i) {
            const int level = 5 + i % 40;
            if (!EndGameHandler::WantsInterstitial(level)) continue;
            ++wanted;
            ads->ShowInterstitial("Win_NORMAL", nullptr);
        }
    }
    benchmark::DoNotOptimize(wanted);
    OrvexMediationCore::ResetForRun();
    OrvexMediationSettings::Override(nullptr);
    engine::MediationSdk::Install(nullptr);
    engine::DataFolder::Reset();
}
BENCHMARK(BM_InterstitialDecision100k)->Unit(benchmark::kMillisecond);

}  // namespace

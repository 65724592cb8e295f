// The start-up opening of the progression parts for a profile that has every feature in use:
// daily and pass missions, achievements, a running battle-pass season with its steps, four bags,
// both wheels, the ads-bonus ladder, the point chest, VIP, the piggy bank, idle income and the
// login calendar. Measured on the same day (nothing resets) and on a new day each time (every
// daily list is drawn again).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "data/FeatureConfigs.h"
#include "data/FeatureSeams.h"
#include "data/GameDatas.h"
#include "data/GameStartup.h"
#include "data/MissionConfigs.h"
#include "data/SaveManager.h"
#include "data/UniversalFileIO.h"
#include "platform/core/Assets.h"
#include "platform/core/Clock.h"
#include "platform/storage/DataFolder.h"
#include "shell/LoaderUtility.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/TempDir.h"

namespace {

class BusyProfile {
public:
    BusyProfile() : kit_(testkit::HeadlessOptions{"2026-12-21T02:00:00Z", 7 * 60}) {
        engine::Assets::SetRoot(std::filesystem::path(KELVORA_SOURCE_DIR) / "resources");
        engine::DataFolder::SetPath(dir_.Path());
        UniversalFileIO::isInitialized = false;
        MissionHandler::Install();
        GameStartup::CreateManagers();
        engine::GameObject::Create("Loader")->AddComponent<LoaderUtility>();
        kit_.FramesUntil([] { return SaveManager::isLoadDataDone; }, 100);
        kit_.Frames(2);
        UserLevelDatas::Instance()->SetCurrentLevelUi(12);
        UserBattlePassDatas::Instance()->Unlock(true);
        UserBattlePassDatas::Instance()->AddBattlePassPoint(1234);
        UserWheelDatas::Instance()->Unlock(true);
        UserIdleIncomeDatas::Instance()->Unlock(true);
        for (int bag = 1; bag <= 3; ++bag) UserBagDatas::Instance()->ClaimBag(bag);
        UserBagDatas::Instance()->ClaimBag(1);
        UserBagDatas::Instance()->UnlockBag(0);
        UserAdsBonusDatas::Instance()->ClaimStep(0);
        UserChestPointDatas::Instance()->AddPoint(150);
        UserVIPDatas::Instance()->AddVP(2500);
        UserPiggyBankData::Instance()->AddGem(300);
        UserDailyRewardDatas::Instance()->OnClaimDailyReward(0);
        MissionHandler::DoMissionStep(MissionType::WIN_GAME, 3);
        kit_.Frames(1);
    }
    ~BusyProfile() {
        MissionRouter::Install({}, {});
        UniversalFileIO::isInitialized = false;
        engine::DataFolder::Reset();
    }

    // One start's opening of the parts of the progression features, in the root's order.
    static void OpenProgressionParts() {
        GameDatas* root = GameDatas::Instance();
        root->BattlePassDatas()->OpenGame();
        root->MissionDatas()->OpenGame();
        root->WheelDatas()->OpenGame();
        root->BagDatas()->OpenGame();
        root->AchievementDatas()->OpenGame();
        root->DailyRewardDatas()->OpenGame();
        root->AdsBonusDatas()->OpenGame();
        root->PointChestDatas()->OpenGame();
        root->UserPiggyBankData()->OpenGame();
        root->UserIdleData()->OpenGame();
        root->UserVIPData()->OpenGame();
    }
    void Frame() { kit_.Frames(1); }

private:
    testkit::TempDir dir_;
    testkit::HeadlessApp kit_;
};

void BM_OpenGameSameDay(benchmark::State& state) {
    BusyProfile profile;
    for (auto _ : state) {
        BusyProfile::OpenProgressionParts();
        state.PauseTiming();
        PrivilegeBoostHandler::Reset();  // each opening informs the VIP boosts once
        profile.Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenGameSameDay)->Unit(benchmark::kMicrosecond);

void BM_OpenGameNewDay(benchmark::State& state) {
    BusyProfile profile;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Clock::Advance(86400.0);
        state.ResumeTiming();
        BusyProfile::OpenProgressionParts();
        state.PauseTiming();
        PrivilegeBoostHandler::Reset();
        profile.Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenGameNewDay)->Unit(benchmark::kMicrosecond);

}  // namespace

#include "data/GameStartup.h"

#include "data/FeatureConfigs.h"
#include "data/LevelConfigs.h"
#include "data/MessagePackStartup.h"
#include "data/MissionConfigs.h"
#include "data/PrivilegeBoostHandler.h"
#include "data/SaveManager.h"
#include "data/UserLevelDatas.h"
#include "online/config/CRemoteConfigManager.h"
#include "data/UserBattlePassDatas.h"
#include "data/UserIdleIncomeDatas.h"
#include "data/UserWheelDatas.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/StartupHooks.h"

namespace {

// The feature unlocks of the player-level track that switch on a progression part. The shop
// unlocks through the store data itself.
void UnlockProgressionFeature(const UnlockLevelConfig& config) {
    switch (static_cast<LevelUnlockFeature>(config.id)) {
        case LevelUnlockFeature::Wheel:
            if (auto* wheels = UserWheelDatas::Instance()) wheels->Unlock(true);
            break;
        case LevelUnlockFeature::BattlePass:
            if (auto* pass = UserBattlePassDatas::Instance()) {
                pass->Unlock(true);
                if (!pass->ShowNewPassDialog()) pass->SetShowNewPassSession();
            }
            break;
        case LevelUnlockFeature::IdleIncome:
            if (auto* idle = UserIdleIncomeDatas::Instance()) idle->Unlock(true);
            break;
        default:
            break;
    }
}

const int onDataLoadedTag = 0;

void OnDataLoaded() {
    MissionHandler::CheckNewDay();
    // The wheel controller's start: both wheel states exist from the first run on.
    if (auto* wheels = UserWheelDatas::Instance()) {
        wheels->GetUserWheelData(EventWheelType::LUCKY_SPIN);
        wheels->GetUserWheelData(EventWheelType::SUPER_SPIN);
    }
    SaveManager::UnRegisterCallbackOnDataLoaded(engine::EventKey::Tag(&onDataLoadedTag));
}

}  // namespace

void GameStartup::RegisterStartupHooks() {
    engine::StartupHooks::AddBeforeFirstScene(&MessagePackStartup::Initialize);
    MissionHandler::Install();
    LevelUnlockAction::Install(LevelUnlockType::FEATURE, &UnlockProgressionFeature);
    InstallPlayerLevel();
}

void GameStartup::InstallPlayerLevel() {
    // The remote rule lists sit below the player data; before the data exists the player is on
    // the first shown level.
    CRemoteConfigManager::currentLevelUI = [] { return UserLevelDatas::ShownLevel(); };
}

SaveManager* GameStartup::CreateManagers() {
    // The feature controllers of the first scene; their operations are the class's own, so a
    // caller reaches them before and after this object exists alike.
    auto* handlers = engine::GameObject::Create("FeatureHandlers");
    engine::DontDestroyOnLoad(handlers);
    handlers->AddComponent<BagHandler>();
    handlers->AddComponent<DailyRewardHandler>();
    handlers->AddComponent<MissionHandler>();
    handlers->AddComponent<PrivilegeBoostHandler>();
    handlers->AddComponent<WheelHandler>();
    auto* holder = engine::GameObject::Create("SaveManager");
    engine::DontDestroyOnLoad(holder);
    SaveManager::RegisterCallbackOnDataLoaded(engine::EventKey::Tag(&onDataLoadedTag), &OnDataLoaded);
    return holder->AddComponent<SaveManager>();
}

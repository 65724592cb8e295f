#include "data/GameStartup.h"

#include "data/MessagePackStartup.h"
#include "data/SaveManager.h"
#include "data/UserLevelDatas.h"
#include "online/config/CRemoteConfigManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/StartupHooks.h"

void GameStartup::RegisterStartupHooks() {
    engine::StartupHooks::AddBeforeFirstScene(&MessagePackStartup::Initialize);
    InstallPlayerLevel();
}

void GameStartup::InstallPlayerLevel() {
    // The remote rule lists sit below the player data; before the data exists the player is on
    // the first shown level.
    CRemoteConfigManager::currentLevelUI = [] {
        const UserLevelDatas* level = UserLevelDatas::Instance();
        return level ? level->CurrentLevelUI() : 1;
    };
}

SaveManager* GameStartup::CreateManagers() {
    auto* holder = engine::GameObject::Create("SaveManager");
    engine::DontDestroyOnLoad(holder);
    return holder->AddComponent<SaveManager>();
}

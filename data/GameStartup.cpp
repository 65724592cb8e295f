#include "data/GameStartup.h"

#include "data/MessagePackStartup.h"
#include "data/SaveManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/StartupHooks.h"

void GameStartup::RegisterStartupHooks() {
    engine::StartupHooks::AddBeforeFirstScene(&MessagePackStartup::Initialize);
}

SaveManager* GameStartup::CreateManagers() {
    auto* holder = engine::GameObject::Create("SaveManager");
    engine::DontDestroyOnLoad(holder);
    return holder->AddComponent<SaveManager>();
}

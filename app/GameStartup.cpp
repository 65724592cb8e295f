#include "app/GameStartup.h"

#include "data/GameStartup.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"

void RegisterGameStartupHooks() {
    engine::Assets::InstallSceneFileLoader();
    GameStartup::RegisterStartupHooks();
}

void StartGame(const AppOptions& options) {
    engine::Log::Info(options.headless ? "kelvora: headless run" : "kelvora: window run");
    GameStartup::CreateManagers();
}

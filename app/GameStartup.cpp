#include "app/GameStartup.h"

#include "app/EndGameCommands.h"
#include "app/GameplayCommands.h"
#include "data/GameStartup.h"
#include "gameplay/GameplayStartup.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"

void RegisterGameStartupHooks() {
    engine::Assets::InstallSceneFileLoader();
    GameStartup::RegisterStartupHooks();
    GameplayStartup::Register();
    RegisterGameplayCommands();
    RegisterEndGameCommands();
}

void StartGame(const AppOptions& options) {
    engine::Log::Info(options.headless ? "kelvora: headless run" : "kelvora: window run");
    GameStartup::CreateManagers();
    if (options.level) GameplayStartup::PlayLevel(*options.level);
}

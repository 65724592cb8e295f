#include "app/GameStartup.h"

#include "app/DialogLayer.h"
#include "app/EndGameCommands.h"
#include "app/GameplayCommands.h"
#include "data/GameStartup.h"
#include "data/SaveManager.h"
#include "gameplay/GameplayStartup.h"
#include "analytics/WarehouseServices.h"
#include "online/config/OrvexConfig.h"
#include "online/sdk/OrvexMain.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "shell/SaveHooks.h"

void RegisterGameStartupHooks() {
    engine::Assets::InstallSceneFileLoader();
    GameStartup::RegisterStartupHooks();
    GameplayStartup::Register();
    RegisterGameplayCommands();
    RegisterEndGameCommands();
    OrvexConfig::Register();
    AnalyticsStartup::Register();
    OrvexMain::RegisterStartupHooks();
}

namespace {

// The dialog manager writes the save once the data has loaded; it reaches the save manager here.
void HandSaveCallsToTheShell() {
    SaveHooks::Set({
        .registerCallbackOnDataLoaded =
            [](const engine::EventKey& key, std::function<void()> callback) {
                SaveManager::RegisterCallbackOnDataLoaded(key, std::move(callback));
            },
        .saveDataInstantly =
            [] {
                SaveManager* save = SaveManager::Instance();
                return save && save->SaveDataInstantly();
            },
    });
}

}  // namespace

void StartGame(const AppOptions& options) {
    engine::Log::Info(options.headless ? "kelvora: headless run" : "kelvora: window run");
    GameStartup::CreateManagers();
    HandSaveCallsToTheShell();
    DialogLayer::Create();
    DialogLayer::RegisterScriptCommands();
    if (options.level) GameplayStartup::PlayLevel(*options.level);
}

/*
 * Points the engine's process-wide assets, data folder, locale and audio at test values, then runs
 * the start-up phases on the application held by kit_. Settings that start-up should read have to
 * be stored between construction and Start. After that, UntilTheLevelPlays steps frames until the
 * board is open, and RunScript drives the same application.
 */
#include "tests/app/InProcessGame.h"

#include <memory>

#include "app/AppOptions.h"
#include "app/Run.h"
#include "app/scripting/EconomyScriptCommands.h"
#include "app/scripting/ScreenScriptCommands.h"
#include "app/scripting/ScriptRunner.h"
#include "app/scripting/ShopCommands.h"
#include "app/scripting/UiScriptCommands.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/NullAudioMixer.h"
#include "platform/core/Assets.h"
#include "platform/services/DeviceLocale.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Settings.h"
#include "shell/GameDefine.h"
#include "shell/LoadingManager.h"
#include "shell/TempSceneManager.h"

namespace apptest {

InProcessGame::InProcessGame(std::filesystem::path resources) : kit_({.instant = "2026-03-02T10:00:00Z"}) {
    engine::Assets::SetRoot(resources.empty() ? std::filesystem::path(KELVORA_SOURCE_DIR) / "resources"
                                              : std::move(resources));
    engine::DataFolder::SetPath(kit_.dataDir().Path());
    engine::DeviceLocale::SetOverride("en_US");
    engine::AudioMixer::Install(std::make_unique<engine::NullAudioMixer>());
    // Goes through the shared settings, so it comes after the data folder has been pointed at the
    // kit's own directory.
    StoreSetting(GameDefine::_KEY_ADS_CONSENT, 1);
}

void InProcessGame::StoreSetting(const std::string& key, int value) {
    engine::Settings::Shared().SetInt(key, value);
    engine::Settings::Shared().Save();
}

void InProcessGame::Start() {
    StartUpBeforeApplication();
    StartUpBeforeFirstScene();
    AppOptions options;
    options.headless = true;
    StartUpGame(options);
}

// Waits in two stages of at most 600 frames each, so a stuck start gives false after 600 or 1200
// frames rather than hanging. If the game screen never comes, the second wait is skipped.
bool InProcessGame::UntilTheLevelPlays() {
    const bool onGameScreen = kit_.FramesUntil(
        [] {
            // Both singletons may still be null in early frames; that counts as not ready yet.
            TempSceneManager* screens = TempSceneManager::Instance();
            return screens && screens->CurrentSceneName() == TempSceneManager::kGameScene;
        },
        600);
    const bool uncovered =
        onGameScreen && kit_.FramesUntil(
                            [] {
                                LoadingManager* loading = LoadingManager::Instance();
                                return loading && !loading->imgLoadingScene->gameObject()->activeSelf();
                            },
                            600);
    // Play begins two frames and a second after the board is laid out.
    if (uncovered) kit_.Seconds(2);
    return uncovered;
}

int InProcessGame::RunScript(const std::string& text) {
    // The commands a run registers for its --script, once per process.
    static const bool registered = [] {
        RegisterUiScriptCommands();
        RegisterEconomyScriptCommands();
        RegisterShopCommands();
        RegisterScreenScriptCommands();
        return true;
    }();
    (void)registered;
    ScriptContext context{kit_.app(), nullptr};
    return ScriptRunner::RunText("in-process", text, context);
}

}  // namespace apptest

#include "gameplay/WorldLoader.h"

#include <memory>

#include "gameplay/EnviromentManager.h"
#include "gameplay/LevelLoader.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace {

// Loads a scene next to the open ones and waits for it; false when nothing can build it (the
// scene manager has logged why).
engine::Task<bool> LoadAdditive(const char* name) {
    std::shared_ptr<engine::AsyncOperation> operation =
        engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive);
    if (!operation) co_return false;
    co_await engine::WaitForOperation(operation);
    co_return engine::SceneManager::GetSceneByName(name) != nullptr;
}

}  // namespace

void WorldLoader::Start() {
    IsInitialized = false;  // a new run of the world scene waits for its own scenes
    LoadWorld().Forget();
}

engine::Task<> WorldLoader::LoadWorld() {
    if (!co_await LoadAdditive(kGameplayScene)) co_return;
    if (!co_await LoadAdditive(kGameplayUiScene)) co_return;
    IsInitialized = true;
}

void WorldLoader::LoadEnviroment() {
    LoadEnviromentAsync().Forget();
}

engine::Task<> WorldLoader::LoadEnviromentAsync() {
    if (!isEnviromentLoaded) {
        // A level that starts while the scene is still loading shows its environment when the
        // first load is done.
        if (environmentLoading_) co_return;
        environmentLoading_ = true;
        const bool loaded = co_await LoadAdditive(kEnvironmentScene);
        environmentLoading_ = false;
        if (!loaded) co_return;
        isEnviromentLoaded = true;
    }
    EnviromentManager* environments = EnviromentManager::Instance();
    LevelLoader* loader = LevelLoader::Instance();
    if (environments && loader) environments->OnLoadLevel(loader->LevelType);
}

void WorldLoaderScope::Configure(engine::ContainerBuilder& builder) {
    builder.RegisterMessageBroker<WorldLoaderMsg>();
    builder.RegisterEntryPoint<WorldLoader>();
}

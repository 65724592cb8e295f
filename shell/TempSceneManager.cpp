/*
 * Builds screens from templates, keeps them by name and switches them on and off. CreateScene has
 * to come before ShowScene or UnLoadScene, which act only on screens already in the map. Showing
 * one screen does not hide another, so the caller unloads the old one itself.
 */
#include "shell/TempSceneManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "shell/LoaderUtility.h"

BaseScene* TempSceneManager::GetScene(const std::string& sceneName) const {
    auto found = scenes.find(sceneName);
    return found == scenes.end() ? nullptr : found->second.Get();
}

// The name is taken by value because the routine suspends before using it, and a reference could
// outlive the caller's string.
engine::Routine TempSceneManager::PreLoadScene(std::string sceneName) {
    co_await engine::WaitForEndOfFrame();
    if (BaseScene* scene = CreateScene(sceneName)) scene->UnloadScene();
    co_await engine::WaitForEndOfFrame();
}

BaseScene* TempSceneManager::CreateScene(const std::string& sceneName) {
    // A screen already built is not copied again, but InitScene runs on it each time, so it has to
    // stand repeated calls.
    if (BaseScene* built = GetScene(sceneName)) {
        built->gameObject()->SetActive(true);
        built->InitScene();
        return built;
    }
    // "GameScene" loads from "Scenes/GameScene", while the map key stays the bare name.
    std::shared_ptr<BaseScene> sceneTemplate = LoaderUtility::GetAsset<BaseScene>(kFolder + sceneName);
    if (!sceneTemplate) return nullptr;
    BaseScene* scene = engine::Instantiate(sceneTemplate.get(), gameObject());
    if (!scene) return nullptr;
    scene->gameObject()->SetName(sceneTemplate->gameObject()->name());
    scene->gameObject()->SetActive(true);
    scene->InitScene();
    scenes[sceneName] = scene;
    return scene;
}

void TempSceneManager::ShowScene(const std::string& sceneName) {
    BaseScene* scene = GetScene(sceneName);
    if (!scene) return;
    scene->gameObject()->SetAsLastSibling();
    scene->gameObject()->SetActive(true);
    scene->StartScene();
    // Changes only when a screen is really shown; UnLoadScene leaves it as it is.
    curSceneName = sceneName;
}

void TempSceneManager::UnLoadScene(const std::string& sceneName) {
    BaseScene* scene = GetScene(sceneName);
    if (!scene) return;
    scene->UnloadScene();
    scene->gameObject()->SetActive(false);
}

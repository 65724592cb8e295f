/*
 * Runs the base scene's start first, then raises the init event, and last calls the one installed
 * handler, which lives in a function-local static and is skipped while it is empty.
 */
#include "gameplay/HomeScene.h"
#include "platform/core/FreshGame.h"

namespace {

HomeScene::LoadSceneDone& OnLoadSceneDone() {
    static engine::Fresh<HomeScene::LoadSceneDone> handler;
    return handler;
}

}  // namespace

void HomeScene::SetOnLoadSceneDone(LoadSceneDone handler) {
    OnLoadSceneDone() = std::move(handler);
}

bool HomeScene::HasOnLoadSceneDone() {
    return static_cast<bool>(OnLoadSceneDone());
}

void HomeScene::InitScene() {
    BaseScene::InitScene();
}

void HomeScene::StartScene(std::function<void()> callback) {
    BaseScene::StartScene(std::move(callback));
    onSceneInitCallback.Invoke();
    if (const LoadSceneDone& handler = OnLoadSceneDone()) handler();
}

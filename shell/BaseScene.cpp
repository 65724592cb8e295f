/*
 * Shows and hides a screen by switching its canvas group's alpha, raycasts and interactivity
 * together in SetShown, which the init, start and unload steps share.
 */
#include "shell/BaseScene.h"

#include "platform/core/GameObject.h"

engine::CanvasGroup* BaseScene::canvasGroup() {
    if (!_canvasGroup) _canvasGroup = GetComponent<engine::CanvasGroup>();
    return _canvasGroup.Get();
}

engine::Routine BaseScene::PreLoadScene() {
    co_await engine::WaitForEndOfFrame();
}

void BaseScene::InitScene() {
    SetShown(false);
}

void BaseScene::StartScene(std::function<void()> callback) {
    SetShown(true);
    // Runs even when the screen has no canvas group and SetShown changed nothing.
    if (callback) callback();
}

void BaseScene::UnloadScene() {
    SetShown(false);
}

void BaseScene::SetShown(bool shown) {
    engine::CanvasGroup* group = canvasGroup();
    if (!group) return;
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetBlocksRaycasts(shown);
    group->SetInteractable(shown);
}

/*
 * Runs two loading displays, a fading cover and a panel with a time-out, which share the isLoading
 * flag and the progress bar. LoadScene starts a fade that finishes in EndFade, where the flag is
 * cleared and the caller is told. ShowLoading switches the panel and keeps at most one time-out
 * coroutine in routineHideLoading. Progress arrives through callbackProgress or by direct call.
 */
#include "shell/LoadingManager.h"

// The cover's content is part of the same template; its type must be known wherever it is built.
#include "shell/LoadingCoverContent.h"

#include "platform/tween/ShortcutExtensions.h"

engine::Event<float> LoadingManager::callbackProgress;

void LoadingManager::Init() {
    callbackProgress.Add(this, [this](float progress) { ProgressLoading(progress); });
}

void LoadingManager::LoadScene(bool isShow, std::function<void()> callback) {
    engine::Image* cover = imgLoadingScene.Get();
    // The older fade ends here, as if its time had run out.
    if (cover) engine::DOKill(cover, true);
    // Set only after the older fade has been completed, because its EndFade clears this flag and
    // may deactivate the cover that is shown next.
    isLoading = true;
    if (cover) cover->gameObject()->SetActive(true);
    if (isShow) SetFill(0.0f);
    if (!cover) {
        EndFade(isShow, callback);
        return;
    }
    engine::DOFade(cover, isShow ? 1.0f : 0.0f, kFadeSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self = engine::Ref<LoadingManager>(this), isShow, callback = std::move(callback)] {
            // The Ref is tested because the manager may be gone by the time the fade completes.
            if (self) self->EndFade(isShow, callback);
        });
}

void LoadingManager::EndFade(bool isShow, const std::function<void()>& callback) {
    // Cleared before the callback, so the callback sees IsLoading() as false and a
    // ShowLoading(true) made from it keeps its flag.
    isLoading = false;
    if (callback) callback();
    if (isShow) return;
    if (imgLoadingScene) imgLoadingScene->gameObject()->SetActive(false);
    SetFill(kFillAfterHide);
}

void LoadingManager::ShowLoading(bool isShow, std::function<void()> callbackFail) {
    UpdateLoading(isShow);
    if (routineHideLoading) {
        StopCoroutine(routineHideLoading);
        routineHideLoading = {};
    }
    if (isShow) routineHideLoading = StartCoroutine(HideLoadingAfterTimeout(std::move(callbackFail)));
}

engine::Routine LoadingManager::HideLoadingAfterTimeout(std::function<void()> callbackFail) {
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForSeconds(kPanelTimeoutSeconds);
    // Forgets this coroutine before callbackFail runs, so a ShowLoading call made from there does
    // not try to stop the routine it is running in.
    routineHideLoading = {};
    if (!isLoading) co_return;
    UpdateLoading(false);
    if (callbackFail) callbackFail();
}

void LoadingManager::UpdateLoading(bool isShow) {
    isLoading = isShow;
    SetFill(0.0f);
    if (panelLoading) panelLoading->SetActive(isShow);
}

void LoadingManager::ProgressLoading(float progress) {
    SetFill(progress);
    // The cast cuts and does not round: 0.456 shows "45%", and "100%" appears only once progress
    // reaches 1.
    if (txtProgress) txtProgress->SetText(std::to_string(static_cast<int>(progress * 100.0f)) + "%");
}

void LoadingManager::ForceUpdateProgress(const std::string& msg, float progress) {
    if (txtDetailLoad) txtDetailLoad->SetText(msg);
    ProgressLoading(progress);
}

void LoadingManager::SetFill(float amount) {
    if (imgProgress) imgProgress->SetFillAmount(amount);
}

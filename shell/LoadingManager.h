#pragma once
// LoadingManager: the full-screen loading cover that fades in and out around screen changes,
// and the loading panel (progress bar, percentage, detail text) shown while the game waits for
// an ad, a purchase or a font, which gives up after 5 s. Cover and panel share one loading flag,
// so the end of a cover fade clears it even while the panel is up.
//
// A MonoSingleton of the first scene, with its images and texts set by "Prefabs/LoadingCanvas".
// A bare instance (none of them set) still ends every call: a fade without a cover ends at once
// and calls back, so nothing waiting on it hangs. Main thread only.
#include <functional>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/MonoSingleton.h"

class LoadingManager : public MonoSingleton<LoadingManager> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/LoadingCanvas";
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kPanelTimeoutSeconds = 5.0f;
    // Where the bar stands once the cover has gone, ready for the next load to fill it.
    static constexpr float kFillAfterHide = 0.1f;

    // Loading progress, 0 to 1; the manager shows it on its bar and percentage.
    static engine::Event<float> callbackProgress;

    engine::Ref<engine::Image> imgLoadingScene;  // the cover, whose alpha fades
    engine::Ref<engine::GameObject> panelLoading;
    engine::Ref<engine::Image> imgProgress;  // its fill amount is the progress
    engine::Ref<engine::Text> txtProgress;
    engine::Ref<engine::Text> txtDetailLoad;
    bool isLoading = false;
    engine::Coroutine routineHideLoading;  // the panel's running time-out, or none

    FIELDS(LoadingManager, engine::Behaviour, imgLoadingScene, panelLoading, imgProgress, txtProgress,
           txtDetailLoad)

    bool IsLoading() const { return isLoading; }

    // Fades the cover in (true) or out, then calls back (callback may be none). A fade asked for
    // while another runs first finishes that one at once, callback and all, so the cover never
    // ends in the state of the older request.
    void LoadScene(bool isShow, std::function<void()> callback = nullptr);
    // Shows or hides the panel; showing (again) starts a fresh time-out after which a panel still
    // up is hidden and callbackFail (may be none) runs.
    void ShowLoading(bool isShow, std::function<void()> callbackFail = nullptr);
    void UpdateLoading(bool isShow);
    // Bar fill and "{0}%" of the progress cut to a whole percent.
    void ProgressLoading(float progress);
    void ForceUpdateProgress(const std::string& msg, float progress);

    void Init() override;

private:
    engine::Routine HideLoadingAfterTimeout(std::function<void()> callbackFail);
    void EndFade(bool isShow, const std::function<void()>& callback);
    void SetFill(float amount);
};

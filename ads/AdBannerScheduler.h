#pragma once
// AdBannerScheduler: when the banner shows. It shows it after the home screen's start and at the
// start of every level, when ads are not removed, the remote "banner_enable" holds and the player
// has reached the remote "banner_show_at_level"; it hides it on request and brings it back after
// the remote banner delay. Every show waits 2 s of scaled time first. The hidden state is also
// handed to the home screen's banner reader (home/AdBannerSeam.h). A scene manager made with the
// first scene's managers; all ads go through AdsManager.
#include <functional>

#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "shell/MonoSingleton.h"

class AdBannerScheduler : public MonoSingleton<AdBannerScheduler> {
public:
    static constexpr double kShowDelaySeconds = 2.0;

    bool _inited = false;
    float currentTimerPausedAds = 0;
    static inline bool isBannerHidden = false;
    static inline bool isBannerHiddenForever = false;
    static inline engine::Event<bool> onChangeStateHiddenBanner;

    static bool IsCanShowBanner();
    void ShowBanner();
    void HideBanner();
    void HideBannerForever();
    static void AssignAndInvokeCallback(const engine::EventKey& key, std::function<void(bool)> cb);
    void OnLevelUp(int) { ShowBanner(); }
    static bool IsBannerHidden() { return isBannerHidden; }
    static bool IsBannerHiddenForever() { return isBannerHiddenForever; }

    // Back to a fresh run's flags (tests).
    static void ResetForRun();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine ShowAfterDelay();
    void RaiseHidden(bool hidden);
};

#pragma once
// What the home screen reads of the banner ad's scheduler (AdBannerScheduler::isBannerHidden and
// its onChangeStateHiddenBanner event): whether a banner covers the top of the screen now, and
// the change of that state. No banner exists in this build, so the banner reads hidden until the
// ads layer takes the state over with SetHidden; the level map lays itself out again on a change.
#include "platform/core/Event.h"

class AdBannerSeam {
public:
    static bool isBannerHidden() { return hidden_; }
    // Raised with the new state when it changes.
    static inline engine::Event<bool> onChangeStateHiddenBanner;

    static void SetHidden(bool hidden) {
        if (hidden == hidden_) return;
        hidden_ = hidden;
        onChangeStateHiddenBanner.Invoke(hidden);
    }

private:
    static inline bool hidden_ = true;
};

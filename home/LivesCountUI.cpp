/*
 * Writes the number of lives into one text when the widget is enabled and again on each lives or
 * scene-init signal, dropping both subscriptions when it is disabled.
 */
#include "home/LivesCountUI.h"

#include <string>

#include "data/HomeSceneSignals.h"
#include "data/UserGameDatas.h"

void LivesCountUI::OnEnable() {
    engine::Ref<LivesCountUI> self(this);
    UserLiveDatas::onCallbackLive.Remove(this);
    UserLiveDatas::onCallbackLive.Add(this, [self](int64_t, float) {
        if (self) self->Refresh();
    });
    HomeSceneSignals::onSceneInitCallback.Remove(this);
    HomeSceneSignals::onSceneInitCallback.Add(this, [self] {
        if (self) self->Refresh();
    });
    Refresh();
}

void LivesCountUI::OnDisable() {
    UserLiveDatas::onCallbackLive.Remove(this);
    HomeSceneSignals::onSceneInitCallback.Remove(this);
}

void LivesCountUI::Refresh() {
    if (!txtValue) return;
    const UserLiveDatas* lives = UserLiveDatas::Instance();
    // Without a lives part to read, the text falls back to 5.
    txtValue->SetText(lives ? std::to_string(lives->currentLive) : "5");
}

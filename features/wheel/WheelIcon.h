#pragma once
// The wheel's home button: locked with its unlock level until the wheel unlocks, then the badge
// (a ticket spin or a bonus ticket waits), the ad badge otherwise, and the bonus-ticket progress.
// A click opens the wheel dialog. The home page places it; GetWheelIcon finds it for the home
// walk-through.
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "widgets/BaseButton.h"
#include "widgets/ProgressWidgets.h"
#include "widgets/SmallWidgets.h"

class WheelIcon : public BaseButton {
public:
    engine::Ref<engine::GameObject> adsNoti;
    engine::Ref<UnlockAnimation> unlockAnimation;
    engine::Ref<ProgressUI> progressUI;
    engine::Ref<engine::Text> tmpUnlockLv;
    FIELDS(WheelIcon, BaseButton, adsNoti, unlockAnimation, progressUI, tmpUnlockLv)

    // The wheel icon of the loaded screens, or none.
    static WheelIcon* GetWheelIcon();

    void ClickButton() override;
    void CheckNoti() override;
    void OnHomeInit();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/*
 * Keeps the wheel button's look in step with the wheel's data while the object is enabled.
 * OnEnable subscribes to two events under this object as key, and OnDisable drops both. Home
 * start-up runs OnHomeInit, which sets the lock views and then calls CheckNoti; a wheel data
 * change runs CheckNoti alone, so the lock views change only at home start-up.
 */
#include "features/wheel/WheelIcon.h"

#include "data/FeatureConfigs.h"
#include "data/HomeSceneSignals.h"
#include "data/UserWheelDatas.h"
#include "features/wheel/WheelDialog.h"
#include "platform/core/Scene.h"
#include "shell/GameManager.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"

namespace {
bool IsUnlocked() {
    // Without wheel data the wheel counts as locked.
    UserWheelDatas* wheels = UserWheelDatas::Instance();
    return wheels && wheels->IsUnlock();
}
}  // namespace

WheelIcon* WheelIcon::GetWheelIcon() {
    return engine::SceneManager::FindFirstObjectOfType<WheelIcon>();
}

void WheelIcon::OnEnable() {
    engine::Ref<WheelIcon> self(this);
    WheelHandler::AssignOnWheelDataChangeCallback(EventWheelType::LUCKY_SPIN, engine::EventKey(this), [self] {
        if (self) self->CheckNoti();
    });
    // Removing first keeps a single listener for this button if it is enabled again.
    HomeSceneSignals::onSceneInitCallback.Remove(this);
    HomeSceneSignals::onSceneInitCallback.Add(this, [self] {
        if (self) self->OnHomeInit();
    });
}

void WheelIcon::OnDisable() {
    WheelHandler::UnassignOnWheelDataChangeCallback(EventWheelType::LUCKY_SPIN, engine::EventKey(this));
    HomeSceneSignals::onSceneInitCallback.Remove(this);
}

void WheelIcon::OnHomeInit() {
    const bool unlocked = IsUnlocked();
    if (tmpUnlockLv) {
        if (engine::Transform* parent = tmpUnlockLv->transform()->parent())
            parent->gameObject()->SetActive(!unlocked);
        if (!unlocked) {
            UserWheelDatas* wheels = UserWheelDatas::Instance();
            // The text shows the stored level plus one: a LevelUnlock of 9 reads as level 10, and
            // missing wheel data reads as level 1.
            tmpUnlockLv->SetText(LanguageManager::GetStringFormat("DES_LEVEL_FM", LanguageCategory::Common,
                                                                  (wheels ? wheels->LevelUnlock() : 0) + 1));
        }
    }
    if (unlockAnimation) unlockAnimation->gameObject()->SetActive(!unlocked);
    CheckNoti();
}

void WheelIcon::CheckNoti() {
    const bool unlocked = IsUnlocked();
    UserWheelData* data = WheelHandler::GetWheelData(EventWheelType::LUCKY_SPIN);
    const bool bonus = data && data->CanClaimFreeTicketBonus();
    const bool canSpin = unlocked && WheelHandler::IsCanSpin(EventWheelType::LUCKY_SPIN);
    if (progressUI) {
        // A claimable bonus ticket hides the progress.
        progressUI->gameObject()->SetActive(unlocked && !bonus);
        if (unlocked && data) {
            progressUI->UpdateFill(data->FillProcess());
            progressUI->UpdateProgress(data->ProgressText());
        }
    }
    ShowNoti(canSpin);
    // Once the wheel is unlocked, exactly one of the two badges is asked for; while it is locked,
    // neither is.
    if (adsNoti) adsNoti->SetActive(unlocked && !canSpin);
}

void WheelIcon::ClickButton() {
    BaseButton::ClickButton();
    // The base click has already run by now; a locked wheel only skips the dialog and the click
    // event.
    if (!IsUnlocked()) return;
    WheelDialog::Button_ShowDialog();
    GameManager::OnButtonClicked.Invoke("Popup_Wheel");
}

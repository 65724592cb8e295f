/*
 * Drives two dialogs: the request to rate the game and the offer to refill a life. IsUserShowRate
 * decides whether to ask, from the player's level, the stored rating and two static values that
 * the answers and earlier calls leave behind. The refill is paid with a cost or an ad, and both
 * ways end in GrantLife.
 */
#include "settings/RatingDialogs.h"

#include "data/UserGameDatas.h"
#include "data/UserLevelDatas.h"
#include "online/config/CRemoteConfigManager.h"
#include "platform/core/FreshGame.h"
#include "platform/services/DeviceServices.h"
#include "shell/GameDefine.h"
#include "shell/GameManager.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"
#include "shell/MessageBox.h"
#include "widgets/UiBind.h"

int RateGameDialog::_askedTime = 0;
bool RateGameDialog::_rejectedOnce = false;

using widgets::Bind;
using widgets::PlayClick;

bool RateGameDialog::IsUserShowRate() {
    // Counted before any test, so calls that end in a refusal also move the count towards the next
    // multiple of five.
    ++_askedTime;
    const UserLevelDatas* track = UserLevelDatas::Instance();
    if (!track || track->CurrentLevelUI() < CRemoteConfigManager::ShowAppReviewAtLevel()) return false;
    if (IsUserRated()) return false;
    // After a low rating or a dismissal only every fifth call may ask: if the player declines at
    // call 3, calls 4 and 6 to 9 say no, while 5 and 10 say yes.
    if (_rejectedOnce) return _askedTime % 5 == 0;
    return true;
}

bool RateGameDialog::IsUserRated() {
    const UserGameDatas* game = UserGameDatas::Instance();
    return game && game->isUserRate5Stars;
}

void RateGameDialog::UserRate() {
    if (auto* game = UserGameDatas::Instance()) game->UserRate5Stars();
}

void RateGameDialog::Awake() {
    BaseDialog::Awake();
    Bind(btnFiveStars, this, &RateGameDialog::OnClick5Stars);
    Bind(btnLowStars, this, &RateGameDialog::OnClick4Stars);
}

void RateGameDialog::OnClick5Stars() {
    GameManager::OnButtonClicked.Invoke("Popup_Rate_5Star");
    engine::DeviceServices::Current().OpenUrl(GameDefine::rateUrl());
    UserRate();
    // Closes through OnCloseDialog, not ClickCloseDialog, which would report a decline and set
    // _rejectedOnce.
    OnCloseDialog();
    PlayClick();
}

void RateGameDialog::OnClick4Stars() {
    if (auto* box = MessageBox::Instance())
        box->ShowMessageBox(LanguageManager::GetString("RATE_GAME_4_TITLE", LanguageCategory::Feature),
                            LanguageManager::GetString("RATE_GAME_4_DES", LanguageCategory::Feature));
    OnCloseDialog();
    PlayClick();
    // A low rating is not stored as rated; it only makes later requests rarer.
    _rejectedOnce = true;
    GameManager::OnButtonClicked.Invoke("Popup_Rate_Low");
}

void RateGameDialog::ClickCloseDialog() {
    BaseDialog::ClickCloseDialog();
    GameManager::OnButtonClicked.Invoke("Popup_Rate_Decline");
    _rejectedOnce = true;
}

void ReFillLiveDialog::Awake() {
    BaseDialog::Awake();
    Bind(btnCoins, this, &ReFillLiveDialog::ClickUseBooster);
    Bind(btnAds, this, &ReFillLiveDialog::ClickAds);
}

void ReFillLiveDialog::ParseData(std::function<void()> callback) {
    callbackRefill = std::move(callback);
    if (tmpCost) tmpCost->SetText(costBooster().GetCost());
}

void ReFillLiveDialog::ClickUseBooster() {
    const CostConfig price = costBooster();
    engine::Ref<ReFillLiveDialog> self(this);
    if (price.IsCanUse()) {
        // The result comes through a callback, so the dialog is held by a Ref and may be gone by
        // then. An unpaid result leaves it open and grants nothing.
        price.Use(kWhere, [self](bool paid) {
            if (self && paid) self->GrantLife();
        });
        return;
    }
    PlayClick();
    if (auto* box = MessageBox::Instance())
        // The store page belongs to the home screen, which is not built yet: yes closes the refill.
        box->ShowMessageBox("Opps!", "Enough Coin!, Go to store")
            .SetEvent(
                [self] {
                    if (self) self->ClickCloseDialog();
                },
                [] {});
}

void ReFillLiveDialog::ClickAds() {
    engine::Ref<ReFillLiveDialog> self(this);
    costAds().Use(kWhere, [self](bool paid) {
        if (self && paid) self->GrantLife();
    });
}

// Shared end of both payments, to be called only once paid. The life is added before the callback
// runs, so the callback sees the new count, and the dialog closes last.
void ReFillLiveDialog::GrantLife() {
    if (auto* lives = UserLiveDatas::Instance()) lives->Reward(oneLive());
    if (callbackRefill) callbackRefill();
    ClickCloseDialog();
}

namespace {
// A fresh game is a fresh launch for the rating ask.
const engine::FreshGame::Entry freshGame{&RateGameDialog::ResetLaunchState};
}  // namespace

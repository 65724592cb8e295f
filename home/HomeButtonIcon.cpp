/*
 * Drives the home screen's buttons from signals and saved player data. The scene-init signal makes
 * a tab set its lock and the battle-pass button redraw, while the pager's page number decides
 * which tab looks selected. A click goes the other way: it moves the pager, or calls a feature
 * through its hook and then reports the placement. The Play button's look follows the level
 * signal, or the loaded save when it is enabled. Callbacks hold a Ref to their component and test
 * it, because a signal may arrive after the component is gone.
 */
#include "home/HomeButtonIcon.h"

#include "data/FeatureConfigs.h"
#include "data/GameAssetsConfigs.h"
#include "data/HomeSceneSignals.h"
#include "data/SaveManager.h"
#include "data/UserBattlePassDatas.h"
#include "data/UserLevelDatas.h"
#include "data/UserStoreDatas.h"
#include "gameplay/GameLevelConfigs.h"
#include "home/HomeFeatureSeams.h"
#include "home/HomePage.h"
#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "platform/tween/DOTween.h"
#include "shell/BlockerEveryThing.h"
#include "shell/GameManager.h"
#include "shell/GameUtils.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"
#include "shell/Notification.h"
#include "shell/SoundManager.h"
#include "widgets/Shown.h"

namespace {
using widgets::Show;

}  // namespace

// ---------------------------------------------------------------- tabs

void HomeButtonIcon::OnEnable() {
    engine::Ref<HomeButtonIcon> self(this);
    // Removing first keeps a single listener under this key, so enabling twice cannot make
    // LoadDataDone run twice per signal.
    HomeSceneSignals::onSceneInitCallback.Remove(this);
    HomeSceneSignals::onSceneInitCallback.Add(this, [self] {
        if (self) self->LoadDataDone();
    });
}

void HomeButtonIcon::OnDisable() {
    HomeSceneSignals::onSceneInitCallback.Remove(this);
}

void HomeButtonIcon::Start() {
    if (!scrollSnap) return;
    engine::Ref<HomeButtonIcon> self(this);
    // OnDisable leaves this listener in place, so a disabled tab still follows page changes; the
    // Ref test covers a destroyed one.
    scrollSnap->onPageChanged.AddListener(engine::EventKey(this), [self](int index) {
        if (self) self->OnPageChanged(index);
    });
}

void HomeButtonIcon::LoadDataDone() {
    // The argument is the lock's visibility, hence the negation: an unlocked tab passes false and
    // its lock panel is hidden.
    SetUnlock(!IsUnlock());
}

void HomeButtonIcon::OnPageChanged(int index) {
    Show(panelSelect, index == tabIndex);
}

void HomeButtonIcon::SetUnlock(bool isOn) {
    Show(panelLock, isOn);
}

void HomeButtonIcon::ClickButton() {
    // A locked tab neither moves the pager nor reaches the base click.
    if (!IsUnlock()) return;
    if (scrollSnap) scrollSnap->GoToScreen(tabIndex);
    BaseButton::ClickButton();
}

// The base has no unlock to show and drops the callback, so a caller that gets false must carry on
// by itself.
bool HomeButtonIcon::CheckShowUnlock(std::function<void()>) {
    return false;
}

// Input stays blocked from here until the sequence completes. Without an unlockAnim the sequence
// is just the one-second interval, so the callback still comes and the block is still lifted. The
// callback runs before the block is released.
void HomeButtonIcon::AnimationUnlock(std::function<void()> callbackDone) {
    BlockerEveryThing::Block(true);
    auto sequence = engine::DOTween::Sequence().AppendInterval(1.0f);
    if (unlockAnim) sequence.Append(unlockAnim->DoAnimation(2.0f));
    sequence.OnComplete([callbackDone] {
        if (callbackDone) callbackDone();
        BlockerEveryThing::Block(false);
    });
}

ShopButtonIcon* ShopButtonIcon::GetShopButton() {
    return engine::SceneManager::FindFirstObjectOfType<ShopButtonIcon>();
}

bool ShopButtonIcon::GetUnlock() {
    const UserStoreDatas* store = UserStoreDatas::Instance();
    return store && store->isUnlock;
}

void ShopButtonIcon::ClickButton() {
    HomeButtonIcon::ClickButton();
    // Runs after the pager has been sent to the shop tab. The hook's answer is not used; false is
    // merely the fallback Call needs when the hook is unset.
    HomeFeatureSeams::Call<bool>(HomeFeatureSeams::Get().storeMoveToFreeItem, false);
    GameManager::OnButtonClicked.Invoke(kPlacement);
}

bool ShopButtonIcon::CheckShowUnlock(std::function<void()> callback) {
    const UserStoreDatas* store = UserStoreDatas::Instance();
    // With no store data, a locked store or an effect already shown, nothing starts and the
    // callback is not called.
    if (!store || !store->isUnlock || store->isShowFxUnlock) return false;
    engine::Ref<ShopButtonIcon> self(this);
    AnimationUnlock([self, callback] {
        // The store is told at the end of the animation, not at its start, and is looked up again
        // because time has passed since the check.
        if (UserStoreDatas* saved = UserStoreDatas::Instance()) saved->ShowFxUnlockStore(true);
        if (self) self->SetUnlock(!self->IsUnlock());
        if (callback) callback();
    });
    return true;
}

void ShopButtonIcon::EditorShowAnimUnlock() {
    AnimationUnlock([] {});
}

EventButtonIcon* EventButtonIcon::GetEventButton() {
    return engine::SceneManager::FindFirstObjectOfType<EventButtonIcon>();
}

void EventButtonIcon::ClickButton() {
    // Calls BaseButton directly: HomeButtonIcon's version would return at once, since IsUnlock is
    // false here. The pager therefore stays where it is.
    BaseButton::ClickButton();
    if (auto* toast = Notification::Instance())
        toast->ShowNotificationIcon(LanguageManager::GetString("DES_COMING_SOON", LanguageCategory::Common));
}

// ---------------------------------------------------------------- battle pass

BattlePassButtonIcon* BattlePassButtonIcon::GetBattlePassButtonIcon() {
    return engine::SceneManager::FindFirstObjectOfType<BattlePassButtonIcon>();
}

void BattlePassButtonIcon::OnEnable() {
    engine::Ref<BattlePassButtonIcon> self(this);
    UserBattlePassDatas::onBattePassChangeProgress.Add(this, [self] {
        if (self) self->OnProgressChange();
    });
    HomeSceneSignals::onSceneInitCallback.Remove(this);
    HomeSceneSignals::onSceneInitCallback.Add(this, [self] {
        if (self) self->OnHomeInit();
    });
}

void BattlePassButtonIcon::OnDisable() {
    UserBattlePassDatas::onBattePassChangeProgress.Remove(this);
    HomeSceneSignals::onSceneInitCallback.Remove(this);
}

void BattlePassButtonIcon::OnHomeInit() {
    UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
    const bool unlocked = pass && pass->isUnlock;
    if (canvasGroup) {
        // The button is hidden through its canvas group instead of being deactivated, so it stays
        // enabled and keeps receiving the signals that can reveal it later.
        canvasGroup->SetAlpha(unlocked ? 1.0f : 0.0f);
        canvasGroup->SetInteractable(unlocked);
        canvasGroup->SetBlocksRaycasts(unlocked);
    }
    if (!unlocked) return;
    timeRemain = pass->GetTotalTimeRemain();
    if (const BattlePassConfig* next = pass->GetNextBattlePassConfig()) {
        // The step's display reward is the first of its free track.
        if (imgNextReward && !next->freeConfigs.empty())
            if (auto icon = next->freeConfigs.front().GetSpriteIconReward()) imgNextReward->SetSprite(icon);
        if (progressUI) {
            progressUI->UpdateFill(pass->ProgressFill());
            progressUI->UpdateProgress(pass->Progress());
        }
    } else {
        // No next step means the track is finished: full bar, the COMPLETE! text and the base icon
        // in place of a reward.
        if (progressUI) {
            progressUI->UpdateFill(1.0f);
            progressUI->UpdateProgress(kComplete);
        }
        if (imgNextReward) imgNextReward->SetSprite(baseIconSpr);
    }
    // Applies to both branches, so the claim badge can show even when no next step is left.
    ShowNoti(pass->IsCanClaimRewardStep());
}

// Refreshes the claim badge alone; the bar and reward icon are redrawn in OnHomeInit.
void BattlePassButtonIcon::OnProgressChange() {
    const UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
    ShowNoti(pass && pass->IsCanClaimRewardStep());
}

void BattlePassButtonIcon::ShowNoti(bool isOn) {
    BaseButton::ShowNoti(isOn);
    Show(imgBgClaim, isOn);
}

void BattlePassButtonIcon::Update() {
    // Stays at zero until OnHomeInit finds an unlocked pass, so a locked button does no timer
    // work. After that the countdown runs locally by frame time and is set afresh from the pass at
    // the next OnHomeInit.
    if (timeRemain <= 0) return;
    timeRemain -= engine::Time::deltaTime();
    if (tmpTimer) tmpTimer->SetText(GameUtils::ConvertFloatToTimeLargestTwoUnit(timeRemain));
}

void BattlePassButtonIcon::ClickButton() {
    BaseButton::ClickButton();
    HomeFeatureSeams::Call<BaseDialog*>(HomeFeatureSeams::Get().battlePassShowDialog, nullptr);
    GameManager::OnButtonClicked.Invoke(kPlacement);
}

// ---------------------------------------------------------------- play button

void ButtonPlayNormalGame::OnEnable() {
    engine::Ref<ButtonPlayNormalGame> self(this);
    UserLevelDatas::onLevelCallback.Remove(this);
    UserLevelDatas::onLevelCallback.Add(this, [self](int32_t level, int64_t, int64_t) {
        // The signal's level is one below the number Refresh expects: a signal with 4 refreshes
        // for level 5.
        if (self) self->Refresh(level + 1);
    });
    // Once the save is loaded the level can be read right away; before that, the refresh waits for
    // the load callback, which OnDisable withdraws.
    if (SaveManager::isLoadDataDone) {
        Refresh(UserLevelDatas::ShownLevel());
        return;
    }
    SaveManager::RegisterCallbackOnDataLoaded(this, [self] {
        if (self) self->Refresh(UserLevelDatas::ShownLevel());
    });
}

void ButtonPlayNormalGame::OnDisable() {
    UserLevelDatas::onLevelCallback.Remove(this);
    SaveManager::UnRegisterCallbackOnDataLoaded(this);
}

void ButtonPlayNormalGame::Refresh(int levelUI) {
    auto catalogue = GameLevelConfigs::Instance();
    // Without the catalogue the level counts as EASY, which also hides the hard icon below.
    const LevelDifficulty d = catalogue ? catalogue->GetLevelDifficulty(levelUI) : LevelDifficulty::EASY;
    auto sprites = GameDiffultyConfigs::Instance();
    if (_imgBtn && sprites) _imgBtn->SetSprite(sprites->GetSpriteButton(d));
    if (!_gIconHard) return;
    _gIconHard->gameObject()->SetActive(d == LevelDifficulty::HARD || d == LevelDifficulty::VERY_HARD);
    if (sprites) _gIconHard->SetSprite(sprites->GetSpriteIcon(d));
}

/*
 * Decides when the banner may be on screen and tells its listeners and the home screen's seam. A
 * show request must pass the show rule, then waits in a coroutine before AdsManager is asked; a
 * hide request acts at once. While the banner is hidden, but not forever, Update counts up to the
 * remote delay and then tries ShowBanner again. The hidden flags and the event are static and can
 * be used without an instance; the timer and _inited belong to the instance.
 */
#include "ads/AdBannerScheduler.h"

#include "ads/AdsManager.h"
#include "ads/MediationService.h"
#include "data/UserLevelDatas.h"
#include "data/UserStoreDatas.h"
#include "gameplay/CoreGameManager.h"
#include "gameplay/HomeScene.h"
#include "home/AdBannerSeam.h"
#include "online/config/CRemoteConfigManager.h"
#include "platform/core/Application.h"
#include "platform/core/FreshGame.h"
#include "platform/core/Log.h"

// A missing store counts as ads not removed. The level test is inclusive: with a remote level of
// 3, shown level 2 gives false and 3 gives true.
bool AdBannerScheduler::IsCanShowBanner() {
    UserStoreDatas* store = UserStoreDatas::Instance();
    if (store && store->isRemoveAds) return false;
    if (!CRemoteConfigManager::BannerEnable()) return false;
    const int levelUI = UserLevelDatas::ShownLevel();
    return levelUI >= CRemoteConfigManager::BannerShowAtLevel();
}

void AdBannerScheduler::RaiseHidden(bool hidden) {
    onChangeStateHiddenBanner.Invoke(hidden);
    AdBannerSeam::SetHidden(hidden);
}

void AdBannerScheduler::ShowBanner() {
    if (!IsCanShowBanner()) {
        // Refusal leaves isBannerHidden true and the timer at 0, so Update tests the rule again
        // after each full delay.
        HideBanner();
        return;
    }
    // The listeners hear the state from before the wait; the show itself follows it.
    RaiseHidden(isBannerHidden);
    engine::Log::Info("ShowBanner");
    // isBannerHidden may stay true until the coroutine's wait ends, so without this reset Update
    // would call ShowBanner again on the next frame.
    currentTimerPausedAds = 0;
    isBannerHiddenForever = false;
    StartCoroutine(ShowAfterDelay());
}

engine::Routine AdBannerScheduler::ShowAfterDelay() {
    co_await engine::WaitForSeconds(kShowDelaySeconds);
    isBannerHidden = false;
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
    // The home screen keeps room only for a banner the network really displays.
    AdBannerSeam::SetHidden(!MediationService::isBannerShowing);
}

void AdBannerScheduler::HideBanner() {
    engine::Log::Info("HideBanner");
    currentTimerPausedAds = 0;
    isBannerHidden = true;
    if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
    RaiseHidden(true);
}

void AdBannerScheduler::HideBannerForever() {
    engine::Log::Info("HideBannerForever");
    currentTimerPausedAds = 0;
    isBannerHidden = true;
    // Stops Update's retries. The flag holds until a ShowBanner call passes the show rule, for
    // example at the next level start.
    isBannerHiddenForever = true;
    if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
    RaiseHidden(true);
}

void AdBannerScheduler::AssignAndInvokeCallback(const engine::EventKey& key, std::function<void(bool)> cb) {
    // Removing first keeps one registration per key. The direct call below gives a late subscriber
    // the current state without waiting for a change.
    onChangeStateHiddenBanner.Remove(key);
    onChangeStateHiddenBanner.Add(key, cb);
    if (cb) cb(isBannerHidden);
}

void AdBannerScheduler::OnEnable() {
    HomeScene::onSceneInitCallback.Remove(this);
    HomeScene::onSceneInitCallback.Add(this, [this] {
        _inited = true;
        ShowBanner();
    });
    CoreGameManager::OnStartGame.Remove(this);
    CoreGameManager::OnStartGame.Add(this, [this] {
        _inited = true;
        ShowBanner();
    });
    UserStoreDatas::onRemoveAdsCallback.Remove(this);
    // The event's value is ignored: either value hides the banner.
    UserStoreDatas::onRemoveAdsCallback.Add(this, [this](bool) { HideBanner(); });
}

void AdBannerScheduler::OnDisable() {
    HomeScene::onSceneInitCallback.Remove(this);
    CoreGameManager::OnStartGame.Remove(this);
    UserStoreDatas::onRemoveAdsCallback.Remove(this);
}

void AdBannerScheduler::Update() {
    if (!_inited || isBannerHiddenForever || !isBannerHidden) return;
    // With a delay of 10 s and frames of 0.5 s, twenty frames fill the timer and the twenty-first
    // calls ShowBanner, which resets it on both of its paths.
    if (currentTimerPausedAds < CRemoteConfigManager::TimeFloatDelayShowBanner()) {
        currentTimerPausedAds += static_cast<float>(engine::Time::deltaTime());
        return;
    }
    ShowBanner();
}

// Resets the static state only. Clearing the event drops every listener, so each has to subscribe
// again.
void AdBannerScheduler::ResetForRun() {
    isBannerHidden = false;
    isBannerHiddenForever = false;
    onChangeStateHiddenBanner.Clear();
}

namespace {
// A fresh game has shown no banner yet.
const engine::FreshGame::Entry freshGame{&AdBannerScheduler::ResetForRun};
}  // namespace

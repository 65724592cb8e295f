/*
 * Switches the home pager's pages and decides which pop-ups a visit to the home screen queues.
 * LoadHomeSceneDone starts a routine that fills the action queue, waits a frame, starts the runner
 * and only then listens for page changes. AddActionShowInHome applies the gates and FeaturePick
 * chooses at most one further pop-up. Page changes trigger the store's first layout and the event
 * page's data.
 */
#include "home/HomePageManager.h"

#include <memory>

#include "data/LevelConfigs.h"
#include "data/SaveManager.h"
#include "data/UserLevelDatas.h"
#include "data/UserStoreDatas.h"
#include "home/DoActionManager.h"
#include "home/HomeFeatureSeams.h"
#include "home/HomePopupActions.h"
#include "home/TutorialManager.h"
#include "platform/core/Random.h"
#include "settings/RatingDialogs.h"

namespace {

int CurrentLevel() {
    const UserLevelDatas* level = UserLevelDatas::Instance();
    return level ? level->CurrentLevel() : 0;
}

int BattlePassUnlockPosition() {
    auto track = LevelConfigs::Instance();
    // Without a track the result is -1, which makes the threshold in AddActionShowInHome 0, so any
    // level above 0 passes it.
    return track ? track->GetLevelUnlockFeature(static_cast<int32_t>(LevelUnlockFeature::BattlePass)) : -1;
}

float Draw() {
    return HomePageManager::drawUniform ? HomePageManager::drawUniform() : engine::Random::Value();
}

template <class T>
void Queue() {
    DoActionManager::AddAction(std::make_shared<T>());
}

}  // namespace

void HomePageManager::Init() {
    // The pager opens on the home page.
    if (scrollSnap) scrollSnap->startingScreen = HOME_PAGE;
}

void HomePageManager::SetPage(int index) {
    if (scrollSnap) scrollSnap->GoToScreen(index);
}

HomePage* HomePageManager::MoveToHome() {
    SetPage(HOME_PAGE);
    return homePage.Get();
}

StorePage* HomePageManager::MoveToStore() {
    SetPage(STORE_PAGE);
    return storePage.Get();
}

engine::GameObject* HomePageManager::MoveToEventPage() {
    SetPage(EVENT_PAGE);
    return eventPage.Get();
}

engine::GameObject* HomePageManager::MoveToBattlePassPage() {
    SetPage(BATTLE_PASS_PAGE);
    return battlePassPage.Get();
}

void HomePageManager::LoadHomeSceneDone() {
    StartCoroutine(OnLoadSceneDone());
}

// Self is tested after each wait because the manager can be gone when the routine resumes. Actions
// are queued before RunningAction so that the runner starts with the queue filled.
engine::Routine HomePageManager::OnLoadSceneDone() {
    engine::Ref<HomePageManager> self(this);
    co_await engine::WaitForEndOfFrame();
    if (!self) co_return;
    AddActionShowInHome();
    co_await engine::WaitForEndOfFrame();
    if (!self) co_return;
    DoActionManager::RunningAction();
    if (scrollSnap) {
        // The routine runs for each showing of the home screen; removing the old listener first
        // keeps one per manager, so a page change is not handled twice.
        scrollSnap->onPageChanged.RemoveListener(engine::EventKey(this));
        scrollSnap->onPageChanged.AddListener(engine::EventKey(this), [self](int page) {
            if (self) self->OnPageChange(page);
        });
    }
}

void HomePageManager::OnDisable() {
    if (scrollSnap) scrollSnap->onPageChanged.RemoveListener(engine::EventKey(this));
}

void HomePageManager::AddActionShowInHome() {
    // Nothing may be chosen before the save is loaded, since the checks below read player data.
    if (!SaveManager::isLoadDataDone) return;
    HomeFeatureSeams::Run(HomeFeatureSeams::Get().rushHourToggleEventIcon);
    if (!TutorialManager::IsCompleteTutorial()) return;
    Queue<DoLevelProgressOpenAnim>();
    // With an unlock position of 9, levels up to 10 stop here and 11 is the first to get offers.
    if (CurrentLevel() <= BattlePassUnlockPosition() + 1) return;
    // The limit leaves room for actions queued earlier, such as unlock walk-throughs: two pending
    // go on, three end the selection.
    if (DoActionManager::AmountActionPending() > 2) return;
    if (Draw() < 0.5f) {
        const UserStoreDatas* store = UserStoreDatas::Instance();
        if (store && store->isRemoveAds)
            Queue<DoShowStorePackage>();
        else
            Queue<DoShowStoreNoAds>();
    }
    FeaturePick();
    Queue<DoNotifyRushHourEvent>();
}

// The order is the priority: daily reward, rating, offer, ads bonus. Each hit returns, so at most
// one is queued.
void HomePageManager::FeaturePick() {
    const HomeFeatureSeams::Hooks& hooks = HomeFeatureSeams::Get();
    if (HomeFeatureSeams::Call(hooks.dailyRewardCanClaim, false)) {
        Queue<DoShowDailyReward>();
        return;
    }
    // Counts only visits without a claimable daily reward.
    ++askRateHome;
    // Asked on every visit that gets here: the rating rule keeps a count of its own.
    const bool mayRate = RateGameDialog::IsUserShowRate();
    // The count starts at 0, so the first visit makes it 1 and never asks; the second makes it 2
    // and asks if the rule allows.
    if (mayRate && askRateHome % 2 == 0) {
        Queue<DoShowRate>();
        return;
    }
    if (Draw() < 0.5f && DoShowOfferPackage::CanShowNoti()) {
        Queue<DoShowOfferPackage>();
        return;
    }
    // This is a fresh draw. With a package to announce, the odds are 0.5 for the offer, 0.5 x 0.75
    // = 0.375 for the ads bonus and 0.125 for nothing; without one, the ads bonus has 0.75.
    if (Draw() < 0.75f) Queue<DoShowAdsBonus>();
}

void HomePageManager::OnPageChange(int pageIndex) {
    // Runs on every arrival at the store page; StorePage itself ignores repeats.
    if (pageIndex == STORE_PAGE && storePage) storePage->RebuildLayout();
    if (pageIndex == EVENT_PAGE) HomeFeatureSeams::Run(HomeFeatureSeams::Get().eventPageParseData);
}

#pragma once
// The home pager (store, home, battle-pass and event pages) and the home start flow: each time
// the home screen is shown it lets every widget refresh, chooses the pop-ups to queue for the
// player (the level-map opening, offers, daily reward, rating, ads bonus, rush-hour notice) and
// starts the home action runner. One per home screen template; the count of rating asks lives
// as long as it does.
#include <functional>

#include "home/HomePage.h"
#include "platform/core/Routine.h"
#include "platform/ui/ScrollSnap.h"
#include "shell/MonoSingleton.h"
#include "platform/core/FreshGame.h"

class HomePageManager : public MonoSingleton<HomePageManager> {
public:
    static constexpr int STORE_PAGE = 1;
    static constexpr int HOME_PAGE = 2;
    static constexpr int BATTLE_PASS_PAGE = 3;
    static constexpr int EVENT_PAGE = 4;

    engine::Ref<engine::ScrollSnap> scrollSnap;
    engine::Ref<HomePage> homePage;
    engine::Ref<StorePage> storePage;
    // The event and battle-pass pages belong to their features; the pager only shows them.
    engine::Ref<engine::GameObject> eventPage;
    engine::Ref<engine::GameObject> battlePassPage;

    FIELDS(HomePageManager, MonoSingleton<HomePageManager>, scrollSnap, homePage, storePage, eventPage,
           battlePassPage)

    int askRateHome = 0;
    // The chooser's uniform draws in [0, 1]: the shared generator unless a test sets its own.
    static inline engine::Fresh<std::function<float()>> drawUniform;

    HomePage* MoveToHome();
    StorePage* MoveToStore();
    engine::GameObject* MoveToEventPage();
    engine::GameObject* MoveToBattlePassPage();
    HomePage* GetHomePage() const { return homePage.Get(); }
    bool DoHaveBag() const { return homePage && homePage->DoHaveBag(); }

    void LoadHomeSceneDone();
    engine::Routine OnLoadSceneDone();
    void AddActionShowInHome();
    void OnPageChange(int pageIndex);

    void Init() override;

protected:
    void OnDisable() override;

private:
    void SetPage(int index);
    void FeaturePick();
};

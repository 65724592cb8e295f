/*
 * Connects the home screen's code to the engine and to the game's start. Install registers the
 * component types, then the unlock handlers, then a callback that HomeScene runs when its loading
 * step is done. That callback finds the page manager and starts its pop-up flow.
 */
#include "home/HomeScreenStartup.h"

#include "gameplay/HomeScene.h"
#include "home/HomeButtonIcon.h"
#include "home/HomeLevelUnlocks.h"
#include "home/HomePage.h"
#include "home/HomePageManager.h"
#include "home/LevelMapLayout.h"
#include "home/LevelRewardDialogs.h"
#include "home/LivesCountUI.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Scene.h"
#include "platform/ui/ScrollSnap.h"

// Templates refer to components by type, so a component newly used in a home template has to be
// added here, and before such a template is built.
void HomeScreenStartup::RegisterComponents() {
    using engine::ComponentRegistry;
    // The pager has no serialised fields of its own; the home template still names it.
    ComponentRegistry::Register<engine::ScrollSnap>();
    ComponentRegistry::Register<LivesCountUI>();
    ComponentRegistry::Register<LevelMapItem>();
    ComponentRegistry::Register<LevelProgressLayoutGroup>();
    ComponentRegistry::Register<LevelMapSnapItem>();
    ComponentRegistry::Register<LevelMapLayout>();
    ComponentRegistry::Register<HomePageManager>();
    ComponentRegistry::Register<HomePage>();
    ComponentRegistry::Register<StorePage>();
    ComponentRegistry::Register<HomeButtonIcon>();
    ComponentRegistry::Register<ShopButtonIcon>();
    ComponentRegistry::Register<EventButtonIcon>();
    ComponentRegistry::Register<RoomButtonIcon>();
    ComponentRegistry::Register<BattlePassButtonIcon>();
    ComponentRegistry::Register<ButtonMenuIcon>();
    ComponentRegistry::Register<ButtonPlayNormalGame>();
    ComponentRegistry::Register<LevelUnlockItem>();
    ComponentRegistry::Register<LevelRewardStepItem>();
    ComponentRegistry::Register<LevelRewardDialogs>();
    ComponentRegistry::Register<LevelUpDialogs>();
}

void HomeScreenStartup::Install() {
    RegisterComponents();
    HomeLevelUnlocks::Install();
    // The lambda captures nothing and looks the manager up on each call, because every home screen
    // brings its own; a pointer kept from one screen would not fit the next. When no manager is
    // found the callback does nothing.
    HomeScene::SetOnLoadSceneDone([] {
        if (auto* pages = engine::SceneManager::FindFirstObjectOfType<HomePageManager>())
            pages->LoadHomeSceneDone();
    });
}

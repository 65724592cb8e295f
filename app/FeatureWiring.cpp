#include "app/FeatureWiring.h"

#include <memory>
#include <utility>

#include "app/EventsStartup.h"
#include "data/FeatureConfigs.h"
#include "data/LevelConfigs.h"
#include "data/RoomConfigs.h"
#include "data/StoreConfigs.h"
#include "events/common/HomePageSeam.h"
#include "events/page/EventLayout.h"
#include "events/ranking/RegionRanking.h"
#include "events/rushhour/EventRushHourHandler.h"
#include "features/bags/BagDialogs.h"
#include "features/bags/BagSlots.h"
#include "features/progression/BattlePassScreens.h"
#include "features/progression/DailyRewardScreens.h"
#include "features/progression/SavingsScreens.h"
#include "features/rooms/RoomScreens.h"
#include "features/wheel/WheelDialog.h"
#include "gameplay/BoosterUnlockSeam.h"
#include "gameplay/HomeScene.h"
#include "gameplay/TutorialManagerSeam.h"
#include "home/DoActionManager.h"
#include "home/HomeFeatureSeams.h"
#include "home/HomePage.h"
#include "home/HomePageManager.h"
#include "home/HomePopupActions.h"
#include "home/MissionDialogs.h"
#include "home/TutorialManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "shell/GameManager.h"
#include "shop/FlashOffers.h"
#include "shop/OfferPackages.h"
#include "shop/ShopDialogs.h"
#include "shop/ShopSeams.h"
#include "shop/StoreWidgets.h"

namespace {

// Looked up on each call rather than through the singletons' Instance(), which would make a
// stand-in object when the home screen is not loaded.
template <class T>
T* Find() {
    return engine::SceneManager::FindFirstObjectOfType<T>();
}

template <class T>
T* InPage(engine::GameObject* page) {
    return page ? page->GetComponentInChildren<T>(true) : nullptr;
}

StoreLayout* HomeStore() {
    HomePageManager* pages = Find<HomePageManager>();
    return pages && pages->storePage ? InPage<StoreLayout>(pages->storePage->gameObject()) : nullptr;
}

EventPage* HomeEvents() {
    HomePageManager* pages = Find<HomePageManager>();
    return pages ? InPage<EventPage>(pages->eventPage.Get()) : nullptr;
}

HomePage* CurrentHomePage() {
    HomePageManager* pages = Find<HomePageManager>();
    return pages ? pages->GetHomePage() : nullptr;
}

// The template's page shells carry a placeholder panel; the feature's page takes its place.
void ReplaceShell(engine::GameObject* page) {
    if (engine::GameObject* shell = page->Find("Panel")) shell->SetActive(false);
}

// The store and event pages are built once per home screen, the first time it is set up.
void BuildHomePages(HomePageManager& pages) {
    if (pages.storePage && !InPage<StoreLayout>(pages.storePage->gameObject())) {
        engine::GameObject* page = pages.storePage->gameObject();
        if (StoreLayout::CreateIn(page)) ReplaceShell(page);
    }
    if (engine::GameObject* page = pages.eventPage.Get(); page && !InPage<EventPage>(page)) {
        if (EventsStartup::BuildEventPage(page)) ReplaceShell(page);
    }
}

void InstallHomeFeatureHooks() {
    HomeFeatureSeams::Hooks& hooks = HomeFeatureSeams::Get();
    hooks.dailyRewardCanClaim = [] { return DailyRewardHandler::IsCanClaim(); };
    hooks.dailyRewardShowDialog = []() -> BaseDialog* { return DailyRewardDialog::ShowDialog(); };
    hooks.salePackageShowDialog = [](bool showNoads) -> BaseDialog* {
        return SalePackageInGameDialog::ShowDialog(showNoads);
    };
    hooks.offerPackageShowDialog = []() -> BaseDialog* { return OfferPackageDialog::ShowDialog(nullptr); };
    hooks.adsBonusShowDialog = []() -> BaseDialog* { return AdsBonusDialog::ShowDialog(); };
    // The handler's own ShowDialog keeps the dialog to itself; the queue waits on its close.
    hooks.idleIncomeShowDialog = []() -> BaseDialog* {
        GameManager* manager = GameManager::Instance();
        return manager ? manager->OnShowDialog<IdleIncomeDialog>(IdleIncomeHandler::kDialogPath) : nullptr;
    };
    hooks.flashOfferShowAndParseDialog = []() -> BaseDialog* {
        FlashOfferIcon* icon = FlashOfferIcon::Instance();
        return icon ? icon->ShowAndParseDialog() : nullptr;
    };
    hooks.piggyBankAnimateCollectGems = [](const RewardConfig& reward) {
        PiggyBankIcon::AniamateCollectGemsDelay(&reward);
    };
    hooks.rushHourExists = [] { return EventRushHourHandler::Existing() != nullptr; };
    hooks.rushHourToggleEventIcon = [] {
        if (EventRushHourHandler* rush = EventRushHourHandler::Existing()) rush->ToggleEventIcon();
    };
    hooks.rushHourOnLoadHomeSceneDone = [] {
        if (EventRushHourHandler* rush = EventRushHourHandler::Existing()) rush->OnLoadHomeSceneDone();
    };
    hooks.eventPageParseData = [] {
        if (EventPage* page = HomeEvents()) page->ParseData();
    };
    hooks.storeDelayRebuildLayout = [] {
        if (StoreLayout* store = HomeStore()) store->DelayRebuildLayout();
    };
    hooks.storeMoveToCoin = [] {
        if (StoreLayout* store = HomeStore()) store->MoveToCoin();
    };
    hooks.storeMoveToSkipit = [] {
        if (StoreLayout* store = HomeStore()) store->MoveToSkipit();
    };
    hooks.storeMoveToFreeItem = [] {
        StoreLayout* store = HomeStore();
        return store && store->MoveToFreeItem() != nullptr;
    };
    // The home screen has no room list of its own: the room button opens the rooms dialog.
    hooks.roomJoinRoom = [] {
        if (RoomLayout* rooms = Find<RoomLayout>())
            rooms->JoinRoom();
        else
            RoomDialogs::ShowDialog();
    };
    hooks.roomCheckCanUnlockRoom = [] {
        if (RoomLayout* rooms = Find<RoomLayout>()) rooms->CheckCanUnlockRoom();
    };
    hooks.bagDoHaveBag = [] {
        BagManagerUI* bags = Find<BagManagerUI>();
        return bags && bags->DoHaveBag();
    };
    hooks.battlePassShowDialog = []() -> BaseDialog* { return BattlePassDialog::ShowDialog(); };
    hooks.regionRankingParseData = [](BaseDialog* dialog) {
        if (auto* ranking = dynamic_cast<RegionRankingDialog*>(dialog)) ranking->ParseData();
    };
}

void InstallHomeSetUp() {
    HomeScene::SetOnLoadSceneDone([] {
        HomePageManager* pages = Find<HomePageManager>();
        if (!pages) return;
        BuildHomePages(*pages);
        pages->LoadHomeSceneDone();
    });
}

void InstallMissionRoutes() {
    MissionRoutes::Get().wheelShowDialog = [] { WheelDialog::Button_ShowDialog(); };
    MissionRoutes::Get().battlePassPurchaseShowDialog = [] { BattlePassPurchaseDialog::ShowDialog(); };
}

void InstallIdleIncomeQueue() {
    IdleIncomeHandler::SetQueuePresenter([] {
        DoActionManager::AddAction(std::make_shared<DoShowIdleIncome>());
        DoActionManager::RunningAction();
    });
}

void InstallGameplaySeams() {
    TutorialManagerSeam::Install([](int step) {
        if (TutorialManager* tutorial = Find<TutorialManager>()) tutorial->CompleteTutorial(step);
    });
    BoosterUnlockSeam::Install([](int boosterType) {
        auto track = LevelConfigs::Instance();
        return track ? track->GetLevelUnlockGameBooster(boosterType) : 0;
    });
}

void InstallEventsHomePage() {
    HomePageSeam::Install(
        [] {
            if (HomePage* home = CurrentHomePage()) home->Button_PlayGame();
        },
        [](engine::DateTime now) {
            if (HomePage* home = CurrentHomePage()) home->Button_PlayGameDaily(now);
        });
}

void InstallShopSeams() {
    HomeStorePageSeam::Install([](bool toCoins) {
        HomePageManager* pages = Find<HomePageManager>();
        if (!pages) {
            engine::Log::Info("No home store page to move to");
            return;
        }
        pages->MoveToStore();
        if (!toCoins) return;
        if (StoreLayout* store = HomeStore()) store->MoveToCoin();
    });
    BagDialogSeam::Install([](const BagConfig& bag, const CostConfig& price) {
        GameManager* manager = GameManager::Instance();
        BagDialogs* dialog = manager ? manager->OnShowDialog<BagDialogs>(BagDialogs::kPath) : nullptr;
        if (!dialog) return;
        dialog->ParseData(&bag);
        dialog->ParseAction({price});
    });
    StoreBagLookup::Install([](int32_t bagId) -> std::optional<StoreBagLookup::Entry> {
        auto store = StoreConfigs::Instance();
        const StoreBagConfig* config = store ? store->GetBagConfig(bagId) : nullptr;
        if (!config) return std::nullopt;
        return StoreBagLookup::Entry{config->cost, config->costOpenWait};
    });
}

}  // namespace

bool FeatureWiring::StoreFreeItem(bool highlight, std::function<void()> onClick) {
    StoreLayout* store = HomeStore();
    StoreItem* item = store ? store->MoveToFreeItem() : nullptr;
    if (!item) return false;
    if (highlight) item->AddTutorialHightLight();
    if (!onClick) return true;
    auto tag = std::make_shared<char>();
    engine::Ref<StoreItem> row(item);
    item->AssignClick(engine::EventKey::Tag(tag.get()), [row, tag, onClick] {
        if (row) row->UnassignClick(engine::EventKey::Tag(tag.get()));
        onClick();
    });
    return true;
}

void FeatureWiring::Install() {
    InstallHomeFeatureHooks();
    InstallHomeSetUp();
    InstallMissionRoutes();
    InstallIdleIncomeQueue();
    InstallGameplaySeams();
    InstallGameplayQueue();
    InstallEventsHomePage();
    InstallShopSeams();
}

#include "app/FeatureWiring.h"

#include <memory>
#include <utility>

#include "app/EventsStartup.h"
#include "data/FeatureConfigs.h"
#include "data/LevelConfigs.h"
#include "data/RoomConfigs.h"
#include "data/StoreConfigs.h"
#include "data/UserBattlePassDatas.h"
#include "events/common/HomePageSeam.h"
#include "events/leaderboard/LeaderBoardLayout.h"
#include "events/page/EventLayout.h"
#include "events/ranking/RegionRanking.h"
#include "events/rushhour/EventRushHourHandler.h"
#include "features/bags/BagDialogs.h"
#include "features/bags/BagOpenDialogs.h"
#include "features/bags/BagSlots.h"
#include "features/progression/BattlePassScreens.h"
#include "features/progression/DailyRewardScreens.h"
#include "features/progression/HomeSeasonActions.h"
#include "features/progression/HomeWalkThroughSeam.h"
#include "features/progression/LeaderBoardLayoutSeam.h"
#include "features/progression/SavingsScreens.h"
#include "features/rooms/RoomScreens.h"
#include "features/wheel/WheelDialog.h"
#include "features/wheel/WheelIcon.h"
#include "gameplay/BoosterUnlockSeam.h"
#include "gameplay/GameScene.h"
#include "gameplay/GameTutorialManager.h"
#include "gameplay/HomeScene.h"
#include "gameplay/TutorialManagerSeam.h"
#include "home/DoActionManager.h"
#include "home/HomeButtonIcon.h"
#include "home/HomeFeatureSeams.h"
#include "home/HomePage.h"
#include "home/HomePageManager.h"
#include "home/HomePopupActions.h"
#include "home/LevelMapLayout.h"
#include "home/MissionDialogs.h"
#include "home/TutorialManager.h"
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "settings/LevelMapLayoutSeam.h"
#include "platform/core/Template.h"
#include "shell/BlockerEveryThing.h"
#include "shell/GameManager.h"
#include "shell/TempDialogManager.h"
#include "shop/FlashOffers.h"
#include "shop/OfferPackages.h"
#include "shop/ShopDialogs.h"
#include "shop/ShopSeams.h"
#include "shop/StoreWidgets.h"
#include "widgets/BoosterWidgets.h"
#include "widgets/HomeStorePagerSeam.h"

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

constexpr const char* kBattlePassPageView = "Prefabs/BattlePassPage";
constexpr const char* kRoomPageView = "Prefabs/RoomPage";

// The template's page shells carry a placeholder panel; the feature's page takes its place.
void ReplaceShell(engine::GameObject* page) {
    if (engine::GameObject* shell = page->Find("Panel")) shell->SetActive(false);
}

// A page's feature view from its template, once: none when the template is missing.
engine::GameObject* BuildPageView(engine::GameObject* page, const char* path) {
    auto found = engine::Assets::Get<engine::Template>(path);
    engine::GameObject* view = found ? found->Instantiate(page) : nullptr;
    if (view) ReplaceShell(page);
    return view;
}

// The pass page shows the running season once the pass is unlocked; until then its shell says
// when the pass opens. Its layout fills on every later home set-up by itself.
void BuildBattlePassPage(engine::GameObject* page) {
    const UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
    if (!page || InPage<BattlePassPage>(page) || !pass || !pass->IsUnlock()) return;
    if (!BuildPageView(page, kBattlePassPageView)) return;
    if (auto* view = InPage<BattlePassPage>(page); view && view->battlePassLayout)
        view->battlePassLayout->ParseData();
}

// The store, event and rooms pages are built once per home screen, the first time it is set up;
// the pass page once the pass is unlocked.
void BuildHomePages(HomePageManager& pages) {
    if (pages.storePage && !InPage<StoreLayout>(pages.storePage->gameObject())) {
        engine::GameObject* page = pages.storePage->gameObject();
        if (StoreLayout::CreateIn(page)) ReplaceShell(page);
    }
    if (engine::GameObject* page = pages.eventPage.Get(); page && !InPage<EventPage>(page)) {
        if (EventsStartup::BuildEventPage(page)) ReplaceShell(page);
    }
    BuildBattlePassPage(pages.battlePassPage.Get());
    // The rooms' list is read again on every set-up: a room unlocked meanwhile shows so.
    if (engine::GameObject* page = pages.gameObject()->Find("Pages/Content/RoomPage")) {
        if (!InPage<RoomLayout>(page)) BuildPageView(page, kRoomPageView);
        if (RoomLayout* rooms = InPage<RoomLayout>(page)) rooms->ParseData();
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
    // The rooms page's list, else (no home screen built) the rooms dialog.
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

// The level start's offers belong to the shop and the ads-bonus ladder, its wait to the rush-hour
// event; the game screen sits below all three.
void InstallGameSceneHooks() {
    GameScene::SetHooks({
        .showSalePackageInGame = [](bool isNoAds) { SalePackageInGameDialog::ShowDialog(isNoAds); },
        .showAdsBonus = [] { AdsBonusDialog::ShowDialog(); },
        .onBeginGameMatch = []() -> engine::Routine {
            if (EventRushHourHandler* handler = EventRushHourHandler::Instance())
                co_await handler->OnBeginGameMatch();
        },
    });
}

// The home screen's wallet counters open the store at their currency; the game screen's open the
// shop dialog (its menu wires those). Under the counter's key, so once however often home shows.
void WireWalletCounters() {
    HomeScene* home = Find<HomeScene>();
    if (!home) return;
    for (CurrencyBoosterUI* counter : home->gameObject()->GetComponentsInChildren<CurrencyBoosterUI>(true)) {
        auto* button = counter->gameObject()->GetComponent<engine::Button>();
        if (!button) continue;
        engine::Ref<CurrencyBoosterUI> self(counter);
        button->onClick.AddListener(counter, [self] {
            if (self) self->ClickBooster();
        });
    }
}

void InstallHomeSetUp() {
    HomeScene::SetOnLoadSceneDone([] {
        HomePageManager* pages = Find<HomePageManager>();
        if (!pages) return;
        BuildHomePages(*pages);
        WireWalletCounters();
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

// ---------------------------------------------------------------- the walk-throughs

TutorialManager* HomeTutorial() {
    return Find<TutorialManager>();
}

engine::Component* HomeButton(HomeButtonKind kind) {
    switch (kind) {
        case HomeButtonKind::Shop:
            return ShopButtonIcon::GetShopButton();
        case HomeButtonKind::Wheel:
            return WheelIcon::GetWheelIcon();
        case HomeButtonKind::BattlePass:
            return BattlePassButtonIcon::GetBattlePassButtonIcon();
        case HomeButtonKind::Event:
            return EventButtonIcon::GetEventButton();
    }
    return nullptr;
}

std::optional<HomeButtonPlace> ButtonPlace(HomeButtonKind kind) {
    engine::Component* button = HomeButton(kind);
    if (!button || !button->gameObject()->activeInHierarchy()) return std::nullopt;
    HomeButtonPlace place;
    place.position = button->transform()->position();
    if (auto* rect = dynamic_cast<engine::RectTransform*>(button->transform())) {
        place.width = rect->rect().width;
        place.height = rect->rect().height;
    }
    return place;
}

bool PlayUnlock(HomeButtonKind kind, std::function<void()> done) {
    if (kind == HomeButtonKind::Shop)
        if (ShopButtonIcon* shop = ShopButtonIcon::GetShopButton())
            return shop->CheckShowUnlock(std::move(done));
    if (kind == HomeButtonKind::Event)
        if (EventButtonIcon* events = EventButtonIcon::GetEventButton())
            return events->CheckShowUnlock(std::move(done));
    return false;
}

// The in-level highlight draws the hand on the home tutorial's layer while the walk-through
// points; it goes back to the level's overlay when the hand hides.
struct HandHolder {
    engine::Ref<GameTutorialHighLight> highlight;
    engine::Ref<engine::Transform> homeParent;
    engine::Ref<TutorialFaceImage> face;  // whose own hand stays hidden while this one points
};

HandHolder& Hand() {
    static HandHolder hand;
    return hand;
}

void ShowHand(const engine::Vector3& position) {
    GameTutorialHighLight* highlight =
        engine::SceneManager::FindFirstObjectOfType<GameTutorialHighLight>(true);
    TutorialManager* tutorial = HomeTutorial();
    if (!highlight || !tutorial) return;
    HandHolder& hand = Hand();
    if (hand.highlight.Get() != highlight) {
        hand.highlight = highlight;
        hand.homeParent = highlight->transform()->parent();
    }
    highlight->gameObject()->SetActive(true);
    highlight->transform()->SetParent(tutorial->transform(), false);
    highlight->DoLeftSideTutorialAnim(position);
    // The walk-through's hand is the step's pointer; the overlay keeps only its ring.
    hand.face = tutorial->panelFace;
    if (hand.face) hand.face->ShowFrameHand(false);
}

void HideHand() {
    HandHolder& hand = Hand();
    if (!hand.highlight) return;
    hand.highlight->ShowHand(false, engine::Vector3());
    if (hand.homeParent) hand.highlight->transform()->SetParent(hand.homeParent.Get(), false);
    hand.highlight = {};
    if (hand.face) hand.face->ShowFrameHand(true);
    hand.face = {};
}

void InstallWalkThroughs() {
    DoActionManager::InstallHomeQueueSeam();
    HomeFeatureSeams::Get().makeUnlockAction =
        [](const std::string& className) -> std::shared_ptr<IDoAction> {
        std::shared_ptr<HomeQueueAction> action = HomeSeasonActions::Make(className);
        return action ? std::make_shared<DoHomeQueueAction>(std::move(action)) : nullptr;
    };
    HomeWalkThroughSeam::Hooks hooks;
    hooks.beginTutorial = [](int step) {
        if (TutorialManager* tutorial = HomeTutorial()) tutorial->BeginTutorial(step);
    };
    // Every step of the sequence needs something on the home screen to tap through.
    hooks.hasTutorialTarget = [](int step) {
        TutorialManager* tutorial = HomeTutorial();
        auto configs = TutorialConfigs::Instance();
        if (!tutorial || !configs) return false;
        for (int guard = 0; step != -1 && guard < 16; ++guard) {
            auto found = tutorial->dicHightLights.find(step);
            bool live = false;
            if (found != tutorial->dicHightLights.end())
                for (const auto& highlight : found->second)
                    live = live || (highlight && highlight->gameObject()->activeInHierarchy());
            if (!live) return false;
            const TutorialConfig* config = configs->GetTutorialByStep(step);
            step = config ? config->nextStep : -1;
        }
        return true;
    };
    hooks.isTutorialShow = [] { return !IDoAction::IsNoTutorial(); };
    hooks.isTutorialRunning = [] {
        TutorialManager* tutorial = HomeTutorial();
        return tutorial && tutorial->NextStepTutorial() != -1;
    };
    hooks.isAnyDialog = [] { return TempDialogManager::AnyDialogOnline(); };
    hooks.isInputFree = [] { return IDoAction::IsInputFree(); };
    hooks.moveToHome = [] {
        if (HomePageManager* pages = Find<HomePageManager>()) pages->MoveToHome();
    };
    hooks.buttonPlace = &ButtonPlace;
    hooks.playUnlock = &PlayUnlock;
    hooks.freeStoreItem = &FeatureWiring::StoreFreeItem;
    hooks.openBagDialog = []() -> BaseDialog* {
        GameManager* manager = GameManager::Instance();
        BagOpenDialogs* dialog = nullptr;
        return manager && manager->TryGetActiveDialog(dialog) ? dialog : nullptr;
    };
    // The room list leaves the blocker on when it holds no item of the room to unlock, and the
    // home screen has no room list of its own: a false answer turns it off here, or every touch
    // would stay blocked and the queue would wait for ever.
    hooks.checkCanUnlockRoom = [] {
        RoomLayout* rooms = Find<RoomLayout>();
        if (!rooms || !rooms->CheckCanUnlockRoom()) BlockerEveryThing::Block(false);
    };
    hooks.showHand = &ShowHand;
    hooks.hideHand = &HideHand;
    HomeWalkThroughSeam::Install(std::move(hooks));
}

void InstallLeaderBoards() {
    LeaderBoardLayoutSeam::Install([](engine::GameObject* board, const std::string& key, int64_t score) {
        LeaderBoardLayout* layout = board ? board->GetComponent<LeaderBoardLayout>() : nullptr;
        if (!layout) return false;
        layout->ParseKey(key, score);
        return true;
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

// The developer panel's full-map switch reaches the home screen's map, shown or not (a map never
// built has nothing to lay out).
void InstallLevelMapSeam() {
    LevelMapLayoutSeam::Install([](int amount) {
        auto* map = engine::SceneManager::FindFirstObjectOfType<LevelMapLayout>(true);
        if (map) map->SetAmountLevelShow(amount);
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
    // The top bar's wallet counters on the home screen open the store at their currency.
    HomeStorePagerSeam::Install([](BoosterType section) {
        HomePageManager* pages = Find<HomePageManager>();
        if (StorePage* store = pages ? pages->MoveToStore() : nullptr) store->MoveToShop(section);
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
    InstallGameSceneHooks();
    InstallHomeSetUp();
    InstallMissionRoutes();
    InstallIdleIncomeQueue();
    InstallWalkThroughs();
    InstallLeaderBoards();
    InstallGameplaySeams();
    InstallEventsHomePage();
    InstallLevelMapSeam();
    InstallShopSeams();
}

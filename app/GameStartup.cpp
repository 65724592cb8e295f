/*
 * Puts the game together in two phases around the application's creation. RegisterGameStartupHooks
 * runs before the application exists and hands over component types, start-up hooks, script
 * commands and callbacks that let a lower layer reach a higher one. StartGame runs once the
 * platform services are installed; it creates the managers, fills the remaining seams and last of
 * all starts the loading. The order of calls inside StartGame matters, because later steps use
 * objects, seams and listeners set up by earlier ones.
 */
#include "app/GameStartup.h"

#include "ads/AdWarehouseSeam.h"
#include "ads/AdsStartup.h"
#include "analytics/LogGameAnalytics.h"
#include "analytics/OrvexFirebase.h"
#include "analytics/OrvexLogAnalytics.h"
#include "analytics/Test_LogHistoryHandler.h"
#include "analytics/WarehouseLogs.h"
#include "analytics/WarehouseServices.h"
#include "app/DialogLayer.h"
#include "app/EventsStartup.h"
#include "app/FeatureWiring.h"
#include "app/ScreenStartup.h"
#include "app/scripting/EconomyCommands.h"
#include "app/scripting/EndGameCommands.h"
#include "app/scripting/EventCommands.h"
#include "app/scripting/FeatureCommands.h"
#include "app/scripting/GameplayCommands.h"
#include "app/scripting/HomeScreenCommands.h"
#include "app/scripting/LevelFlowCommands.h"
#include "app/scripting/MissionCommands.h"
#include "app/scripting/OnlineCommands.h"
#include "app/scripting/ProgressionCommands.h"
#include "app/scripting/SeasonCommands.h"
#include "app/scripting/WidgetCommands.h"
#include "data/GameStartup.h"
#include "data/SaveManager.h"
#include "features/bags/BagsStartup.h"
#include "features/progression/ProfileScreens.h"
#include "features/progression/ProgressionStartup.h"
#include "features/rooms/RoomsStartup.h"
#include "features/vip/VIPDialogs.h"
#include "features/vip/VipStartup.h"
#include "features/wheel/WheelStartup.h"
#include "gameplay/GameplaySignalsRelay.h"
#include "gameplay/GameplayStartup.h"
#include "gameplay/InGameMenuManager.h"
#include "home/HomeScreenStartup.h"
#include "home/HomeStartup.h"
#include "online/backend/BackendStartup.h"
#include "online/backend/Debugger.h"
#include "online/config/OrvexConfig.h"
#include "online/sdk/OrvexMain.h"
#include "online/server/GameServerStartup.h"
#include "platform/core/Assets.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "settings/RatingDialogs.h"
#include "settings/SettingsDialogs.h"
#include "settings/SettingsStartup.h"
#include "shell/CLanguageLocalizeItem.h"
#include "shell/LanguageManager.h"
#include "shell/LoadingManager.h"
#include "shell/SaveHooks.h"
#include "shell/SoundManager.h"
#include "shop/IAPManager.h"
#include "shop/ShopStartup.h"
#include "widgets/WidgetsStartup.h"

// StartUpBeforeApplication calls RunBeforeSplash straight after this, so a hook meant for that
// phase has to be registered here; StartGame would be too late for it.
void RegisterGameStartupHooks() {
    engine::Assets::InstallSceneFileLoader();
    // Named only by the first scene's templates.
    engine::ComponentRegistry::Register<LanguageManager>();
    engine::ComponentRegistry::Register<Debugger>();
    engine::ComponentRegistry::Register<CLanguageLocalizeItem>();
    GameStartup::RegisterStartupHooks();
    GameplayStartup::Register();
    GameplayStartup::hudTemplate = GameplayStartup::kGameplayHud;
    GameplaySignalsRelay::Install();
    // The lives widget opens the refill dialog of the settings layer above the puzzle.
    LiveTopBarUI::parseRefill = [](BaseDialog* dialog, std::function<void()> callback) {
        // A null dialog or one of another type fails the cast, and the callback is then dropped
        // without being called.
        if (auto* refill = dynamic_cast<ReFillLiveDialog*>(dialog)) refill->ParseData(std::move(callback));
    };
    // The settings' restore entry reaches the store of the shop layer above them.
    SettingsDialog::restorePurchases = [](std::function<void(bool)> done) {
        // The store is looked up at each restore, not when the callback is set, since no manager
        // exists yet at this point. False tells the settings that no store took the request, and
        // done is then never called; true means only that the request was passed on, with the
        // outcome left to done.
        IAPManager* store = IAPManager::IsInitialized() ? IAPManager::Instance() : nullptr;
        if (!store) return false;
        store->RestorePurchase(std::move(done));
        return true;
    };
    // These commands are registered on every run, with or without a script. RunOnce adds a further
    // set after StartGame, and only when a script was given.
    RegisterGameplayCommands();
    RegisterEndGameCommands();
    // More than script commands: this also attaches the end-of-level and match-log handlers, which
    // act in an ordinary game too. Leaving it out of runs without a script would stop a win from
    // raising onEndGame through them.
    RegisterLevelFlowCommands();
    RegisterEconomyCommands();
    RegisterOnlineCommands();
    RegisterProgressionCommands();
    RegisterHomeScreenCommands();
    RegisterMissionCommands();
    RegisterSeasonCommands();
    RegisterFeatureCommands();
    OrvexConfig::Register();
    AnalyticsStartup::Register();
    LogGameAnalytics::Install();
    OrvexMain::RegisterStartupHooks();
    ScreenStartup::Register();
    SettingsStartup::RegisterStartupHooks();
    ShopStartup::Register();
    EventsStartup::Register();
    RegisterEventCommands();
    AdsStartup::Register();
}

namespace {

// The mediation's ad records go to the warehouse, which sits above the ads in the build.
void HandAdRecordsToTheWarehouse() {
    AdWarehouseSeam::Install({
        .sendAdLog =
            [](const AdWarehouseSeam::AdRecord& r) {
                // FAdLog takes the record's type first and its level before the lifetime value;
                // the banner log below takes neither type nor level. The argument orders differ,
                // so a field added to one call cannot simply be copied to the other.
                FAdLog(r.type, r.adWhere, r.adPrecision, r.adCountry, r.adRev, r.adNetwork, r.adMediation,
                       r.level, r.adLtv)
                    .Send();
            },
        .logBanner =
            [](const AdWarehouseSeam::AdRecord& r) {
                BannerLogStatistic::Instance().Log(r.adWhere, r.adPrecision, r.adCountry, r.adRev,
                                                   r.adNetwork, r.adMediation, r.adLtv);
            },
        .analyticsModuleReady = [] { return OrvexFirebase::isInitialize.load(); },
    });
}

// The dialog manager writes the save once the data has loaded; it reaches the save manager here.
void HandSaveCallsToTheShell() {
    SaveHooks::Set({
        .registerCallbackOnDataLoaded =
            [](const engine::EventKey& key, std::function<void()> callback) {
                SaveManager::RegisterCallbackOnDataLoaded(key, std::move(callback));
            },
        .saveDataInstantly =
            [] {
                // Looked up at each call instead of being captured once. Without a save manager
                // the answer is false, the same as when SaveDataInstantly itself returns false.
                SaveManager* save = SaveManager::Instance();
                return save && save->SaveDataInstantly();
            },
    });
}

// The first scene's managers that every subsystem calls (sounds, texts, the loading cover), kept
// across the world scene's load like the other first-scene managers.
void CreateShellManagers() {
    // Each path is handled on its own: if the first template cannot be built, the error is logged
    // and the second is still tried. The game then goes on without the missing managers, so the
    // log is the only sign from here.
    for (const char* path : {kShellManagersTemplate, LoadingManager::kTemplatePath}) {
        auto found = engine::Assets::Get<engine::Template>(path);
        // A template that is not found and one that cannot be instantiated both end as a null root
        // and share the error below.
        engine::GameObject* root = found ? found->Instantiate() : nullptr;
        if (!root) {
            engine::Log::Error(std::string("cannot build the first scene's managers from ") + path);
            continue;
        }
        // The copy carries the name of the template's own root, whatever Instantiate called it.
        root->SetName(found->root()->name());
        engine::DontDestroyOnLoad(root);
    }
}

}  // namespace

// Expects RegisterGameStartupHooks to have run and the platform services to be installed, as
// StartUpGame does. The hooks for the phase after the first scene run when this returns, so they
// find the managers made here.
void StartGame(const AppOptions& options) {
    engine::Log::Info(options.headless ? "kelvora: headless run" : "kelvora: window run");
    GameStartup::CreateManagers();
    CreateShellManagers();
    BackendStartup::CreateManagers();
    GameServerStartup::CreateManagers();
    // The warehouse's purchase log listens from the first scene on, before any shop can open.
    engine::GameObject* purchaseLog = engine::GameObject::Create("OrvexLogAnalytics");
    engine::DontDestroyOnLoad(purchaseLog);
    purchaseLog->AddComponent<OrvexLogAnalytics>();
    // The catalogue hears the data-loaded event, so it is there before the save is read.
    LogGameAnalytics::Create();
    Test_LogHistoryHandler::Create();
    ShopStartup::CreateManagers();
    // The seam is filled before the ad managers exist, so no record of theirs can come up against
    // an empty one.
    HandAdRecordsToTheWarehouse();
    AdsStartup::CreateManagers();
    // This comes before the dialog layer, whose manager reaches the save through these hooks.
    HandSaveCallsToTheShell();
    DialogLayer::Create();
    DialogLayer::RegisterScriptCommands();
    WidgetsStartup::Install();
    // Types are registered before the same subsystem creates its managers or installs itself, so
    // that whatever it builds can already name them; progression below keeps the same order.
    SettingsStartup::RegisterComponents();
    SettingsStartup::CreateManagers();
    ProgressionStartup::RegisterComponents();
    ProgressionStartup::Install();
    WheelStartup::RegisterComponents();
    BagsStartup::Install();
    VipStartup::Install();
    // The profile opens the VIP levels, a feature its library cannot reach.
    UserProfileDialog::SetVipDialogOpener([] { VIPLevelsDialogs::ShowDialow(); });
    RoomsStartup::Install();
    WidgetsStartup::CreateFlyLayer();
    RegisterWidgetCommands();
    GameplayStartup::CreateRoadManagers();
    HomeStartup::CreateManagers();
    HomeScreenStartup::Install();
    ScreenStartup::CreateManagers();
    EventsStartup::CreateManagers();
    FeatureWiring::Install();
    // A given level wins over noStartup: with level 5 and noStartup both set, level 5 is still
    // loaded. With noStartup alone nothing is loaded and the managers simply stand ready, which
    // leaves it to a script or a test to go on.
    if (options.level)
        ScreenStartup::StartLoading(*options.level);
    else if (!options.noStartup)
        ScreenStartup::StartLoading();
}

// The analytics catalogue over a fresh profile, the backend manager and the desktop analytics
// service: what reaches the events file (names, parameter order, text forms), the warehouse
// records it queues, the behaviour counters' records on the same road, and the debug viewer's
// record of logged events.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/AdsManager.h"
#include "analytics/LogGameAnalytics.h"
#include "analytics/TestScript.h"
#include "analytics/Test_LogHistoryDialog.h"
#include "analytics/Test_LogHistoryHandler.h"
#include "data/CostConfig.h"
#include "data/GameStartup.h"
#include "data/LogGameAnalyticsSeam.h"
#include "data/SaveManager.h"
#include "data/UniversalFileIO.h"
#include "data/UserBattlePassDatas.h"
#include "data/UserBoosters.h"
#include "data/UserGameMatchLogDatas.h"
#include "data/UserLevelDatas.h"
#include "data/UserStoreDatas.h"
#include "gameplay/CoreGameManager.h"
#include "gameplay/JoinGameManager.h"
#include "gameplay/LoadingScenes.h"
#include "home/TutorialManager.h"
#include "online/backend/BackendStartup.h"
#include "online/backend/CFirebaseManager.h"
#include "platform/core/Assets.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/services/AnalyticsService.h"
#include "platform/storage/Settings.h"
#include "settings/SettingsDialogs.h"
#include "shell/CLanguageLocalizeItem.h"
#include "shell/CloseDialogButton.h"
#include "shell/LoaderUtility.h"
#include "shop/PackageHandler.h"
#include "tests/analytics/WarehouseTestKit.h"
#include "widgets/TextInputField.h"

namespace {

using nlohmann::ordered_json;
using Pairs = LogGameAnalytics::Pairs;

// One parsed line of the events file. The value is kept as ordered_json because the tests compare
// the order of the parameters, which the plain json type would sort by name.
struct Line {
    std::string kind, name;
    ordered_json value;
};

// Every test begins after a completed first start: data loaded, session events written, managers
// alive. Tests therefore take a mark or empty the warehouse queue before they act, and look at
// what was added since.
class GameAnalyticsTest : public warehousetest::WarehouseTest {
protected:
    void SetUp() override {
        WarehouseTest::SetUp();
        savedRoot = engine::Assets::Root();
        engine::Assets::SetRoot(std::filesystem::path(KELVORA_SOURCE_DIR) / "resources");
        // The file layer's flag and the load callback are static and outlive a test. Both are put
        // back so that this test's load runs from the beginning and calls no listeners left by an
        // earlier one.
        UniversalFileIO::isInitialized = false;
        SaveManager::onDataLoaded.Clear();
        service = std::make_shared<engine::LocalAnalyticsService>();
        service->answerAtOnce = true;
        // The service is installed before the managers are created, because they already log while
        // starting: "login" and "loading_start" come ahead of the session events.
        engine::AnalyticsService::Install(service);
        CFirebaseManager::ResetForRun();
        BackendStartup::CreateManagers();
        LogGameAnalytics::Install();
        catalogue = LogGameAnalytics::Create();
        Test_LogHistoryHandler::Create();
        GameStartup::CreateManagers()->pathSaveGameDatas = "save/player.dat";
        engine::GameObject::Create("Loader")->AddComponent<LoaderUtility>();
        // The first start counts as done once the save data is loaded. If that does not happen
        // within the limit, the fatal assertion ends the set-up here.
        ASSERT_TRUE(FramesUntil([] { return SaveManager::isLoadDataDone; }, 30));
        Frames(2);
    }
    void TearDown() override {
        // An empty seam cuts the data layer off from this catalogue, so a later test that logs
        // through the seam does not reach an object of this one.
        LogGameAnalyticsSeam::Install({});
        engine::AnalyticsService::Install(nullptr);
        CFirebaseManager::ResetForRun();
        SaveManager::onDataLoaded.Clear();
        WarehouseTest::TearDown();
        // The asset root is shared by the process, so the value saved in SetUp is put back for the
        // tests that follow.
        engine::Assets::SetRoot(savedRoot);
    }

    // The events file as written, in order.
    std::vector<Line> Lines() const {
        // Reads the whole file again on each call, so the result is always current. Lines are
        // appended and never rewritten here, which is what lets a line count serve as a mark.
        std::vector<Line> lines;
        std::ifstream in(engine::DataFolder::Path() / engine::LocalAnalyticsService::FileName);
        for (std::string text; std::getline(in, text);) {
            auto j = ordered_json::parse(text);
            lines.push_back({j["kind"], j["name"], j["value"]});
        }
        return lines;
    }
    // Names of the events (and "property:" user properties) logged since the mark.
    std::vector<std::string> Since(std::size_t mark) const {
        std::vector<std::string> names;
        const auto lines = Lines();
        for (std::size_t i = mark; i < lines.size(); ++i)
            if (lines[i].kind == "event")
                names.push_back(lines[i].name);
            else if (lines[i].kind == "user_property")
                names.push_back("property:" + lines[i].name);
        return names;
    }
    std::size_t Mark() const { return Lines().size(); }
    // The last event of that name.
    ordered_json Event(const std::string& name) const {
        // Later matches overwrite earlier ones, so the newest event wins. If none has the name the
        // result is a null JSON value, which compares unequal to any expected object.
        ordered_json found;
        for (const auto& l : Lines())
            if (l.kind == "event" && l.name == name) found = l.value;
        return found;
    }
    // Lists the keys in the order they were written, which holds because ordered_json keeps
    // insertion order.
    static std::vector<std::string> Keys(const ordered_json& object) {
        std::vector<std::string> keys;
        for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
        return keys;
    }
    // The queued warehouse records of one kind, as JSON.
    static std::vector<nlohmann::json> Records(const std::string& event) {
        // Covers what has been queued since the last LogSendService::Reset, so tests that count
        // records reset first. Each record's data is itself JSON text and is parsed here; its key
        // order is lost, so tests compare values only.
        std::vector<nlohmann::json> out;
        for (const auto& w : LogSendService::Instance().Queued())
            if (w.event == event) out.push_back(nlohmann::json::parse(w.data));
        return out;
    }
    // Builds a match record on its second attempt, the 2 that comes back as "Attemp". With details
    // at 0 the list of attempts exists but is empty, which is a different case from having no
    // list.
    static std::unique_ptr<LogMatchData> Match(int level, LevelType type, const char* result, int details) {
        auto record = LogMatchData::CreateInitial(level, 2, type, 0);
        record->_finalResult = result;
        for (int i = 0; i < details; ++i) {
            auto& detail = record->_detailedResult->emplace_back(std::in_place);
            detail->_result = result;
        }
        return record;
    }

    std::shared_ptr<engine::LocalAnalyticsService> service;
    LogGameAnalytics* catalogue = nullptr;
    std::filesystem::path savedRoot;
};

TEST_F(GameAnalyticsTest, TheFirstStartLogsItsSessionAndTheNextStartCountsOn) {
    // The backend manager's own start-up events ("login", "loading_start") come first.
    const auto lines = Lines();
    std::vector<std::string> sessionEvents;
    // The two start-up events of the backend manager are filtered out by name, so the check covers
    // the order of the session events alone.
    for (const auto& l : lines)
        if (l.kind == "event" && l.name != "login" && l.name != "loading_start")
            sessionEvents.push_back(l.name);
    EXPECT_EQ(sessionEvents, (std::vector<std::string>{"First_Session", "Start_Session"}));
    EXPECT_EQ(Event("Start_Session"), (ordered_json{{"SESSION", "1"}}));
    LoadingScenes::onLoadingFinish.Invoke();
    EXPECT_EQ(Event("loading_finish"), (ordered_json{{"SESSION", "1"}}));
    // The setting holds the number for the next start. The first start logs 1 and leaves 2; the
    // second, further down, logs 2 and leaves 3.
    EXPECT_EQ(engine::Settings::Shared().GetInt(LogGameAnalytics::KEY_SESSION, 0), 2);
    EXPECT_TRUE(catalogue->isFirstSesion);

    // A later start reads the stored counter: no first-session event.
    catalogue->currentSession = -1;
    const auto mark = Mark();
    catalogue->OnStartSession();
    EXPECT_EQ(Since(mark), (std::vector<std::string>{"Start_Session"}));
    EXPECT_EQ(Event("Start_Session"), (ordered_json{{"SESSION", "2"}}));
    EXPECT_FALSE(catalogue->isFirstSesion);
    EXPECT_EQ(engine::Settings::Shared().GetInt(LogGameAnalytics::KEY_SESSION, 0), 3);
}

TEST_F(GameAnalyticsTest, ClosedMatchesLogTheirEventsLevelRecordAndProperties) {
    struct Case {
        int level;
        LevelType type;
        const char* result;
        std::vector<std::string> names;
        const char* status;
    };
    // A win adds two completion events ahead of the end event; a loss has the end event alone. For
    // a normal level the completion name carries the level number, for other types the type. The
    // three match properties follow in each case.
    const std::vector<Case> cases = {
        {12,
         LevelType::NORMAL,
         "Win",
         {"game_level_complete", "level_complete_12", "level_end_NORMAL", "property:matches_started",
          "property:matches_completed", "property:matches_won"},
         "Pass"},
        {3,
         LevelType::DAILY,
         "Win",
         {"game_level_complete", "level_complete_DAILY", "level_end_DAILY", "property:matches_started",
          "property:matches_completed", "property:matches_won"},
         "Pass"},
        {4,
         LevelType::RANKING,
         "Lose",
         {"level_end_RANKING", "property:matches_started", "property:matches_completed",
          "property:matches_won"},
         "Fail"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // Empties the queue so that the single level record found below comes from this case.
        LogSendService::Reset();
        auto record = Match(c.level, c.type, c.result, 1);
        // Plants a snapshot in the record. The one that is logged must be the second argument of
        // the callback, and the record's own copy must come back empty.
        record->_gameSnapshot = "stale";
        const auto mark = Mark();
        UserGameMatchLogDatas::_onGameLogComplete.Invoke(*record, R"({"board":1})");
        EXPECT_EQ(Since(mark), c.names);
        const auto levels = Records("f_sdk_level_data");
        ASSERT_EQ(levels.size(), 1u);
        EXPECT_EQ(levels[0]["currentLevel$"], c.level);
        EXPECT_EQ(levels[0]["status$"], c.status);
        EXPECT_EQ(levels[0]["wave"], 0);
        EXPECT_EQ(record->_gameSnapshot, "") << "the record goes out without its snapshot";
    }

    const ordered_json complete = Event("game_level_complete");
    EXPECT_EQ(Keys(complete),
              (std::vector<std::string>{"Level_Type", "game_level", "GAME_RESULT", "Attemp", "Continue_time",
                                        "SlotXtra_Open", "Result_Mob_Index", "Touch_Count", "Time",
                                        "GameDetail", "GameSnapshot", "Start_Game_Boost"}));
    // The newest completion event is that of the DAILY case, since the RANKING loss logged none.
    // Hence level 3, although level 12 was completed as well. Numbers are logged as text.
    EXPECT_EQ(complete["Level_Type"], "DAILY");
    EXPECT_EQ(complete["game_level"], "3");
    EXPECT_EQ(complete["GAME_RESULT"], "Win");
    EXPECT_EQ(complete["Attemp"], "2");
    EXPECT_EQ(complete["GameSnapshot"], R"({"board":1})");
    EXPECT_EQ(complete, Event("level_complete_DAILY"));
    const ordered_json ended = Event("level_end_RANKING");
    // The end event has no level type and no level number among its parameters; the type is
    // carried by the event's name.
    EXPECT_EQ(Keys(ended), (std::vector<std::string>{
                               "GAME_RESULT", "Attemp", "Continue_time", "SlotXtra_Open", "Result_Mob_Index",
                               "Touch_Count", "Time", "GameDetail", "GameSnapshot", "Start_Game_Boost"}));
    EXPECT_EQ(ended["GAME_RESULT"], "Lose");
}

TEST_F(GameAnalyticsTest, LossesLogTheFailEventOfTheirLevelType) {
    // A normal match still without a result and without attempts counts as a loss here. The record
    // marked "Win" logs nothing, so three calls give two events.
    auto normal = Match(7, LevelType::NORMAL, "", 0);
    auto ranking = Match(4, LevelType::RANKING, "Lose", 1);
    auto won = Match(5, LevelType::NORMAL, "Win", 1);
    const auto mark = Mark();
    UserGameMatchLogDatas::_onGameFailLogComplete.Invoke(*normal, "{}");
    UserGameMatchLogDatas::_onGameFailLogComplete.Invoke(*ranking, "{}");
    UserGameMatchLogDatas::_onGameFailLogComplete.Invoke(*won, "{}");
    // The normal type has the bare event name, while ranking adds its type as a suffix.
    EXPECT_EQ(Since(mark), (std::vector<std::string>{"game_level_fail", "game_level_fail_RANKING"}));
    EXPECT_EQ(Keys(Event("game_level_fail")),
              (std::vector<std::string>{"Level_Type", "game_level", "Touch_Count", "Time", "GameDetail",
                                        "GameSnapshot", "Start_Game_Boost"}));
    EXPECT_EQ(Event("game_level_fail_RANKING")["Level_Type"], "RANKING");
}

TEST_F(GameAnalyticsTest, ContinueTimeCountsTheAttemptDetailsButOne) {
    struct Case {
        const char* label;
        int details;  // -1: no list at all
        std::string expected;
    };
    // The value is the number of attempts less one: three attempts mean two continues, one means
    // none. An empty list gives -1 by the same sum, while a missing list is reported as 0.
    for (const Case& c : {Case{"no list", -1, "0"}, Case{"empty list", 0, "-1"}, Case{"one", 1, "0"},
                          Case{"three", 3, "2"}}) {
        SCOPED_TRACE(c.label);
        auto record = Match(9, LevelType::NORMAL, "Lose", std::max(0, c.details));
        // Removes the list itself, which the helper cannot do. Match always creates one, so the -1
        // case is first built with zero entries.
        if (c.details < 0) record->_detailedResult.reset();
        UserGameMatchLogDatas::_onGameLogComplete.Invoke(*record, "{}");
        EXPECT_EQ(Event("level_end_NORMAL")["Continue_time"], c.expected);
    }
}

TEST_F(GameAnalyticsTest, StartGameBoostNamesThePaidPassAndTheRemovedAds) {
    struct Case {
        bool pass, noAds;
        std::string expected;
    };
    UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
    UserStoreDatas* store = UserStoreDatas::Instance();
    // All four combinations are run on the same two objects, so each case sets every flag again.
    // The underscore appears only when both names are present.
    for (const Case& c : {Case{false, false, ""}, Case{true, false, "Pass"}, Case{false, true, "NoAds"},
                          Case{true, true, "Pass_NoAds"}}) {
        pass->isUnlock = c.pass;
        // The pass is given both flags together; the paid pass in these cases is one that is
        // unlocked and purchased.
        pass->isPurchase = c.pass;
        store->isRemoveAds = c.noAds;
        EXPECT_EQ(LogGameAnalytics::GetStartGameBoosting(), c.expected);
    }
}

TEST_F(GameAnalyticsTest, LevelStartsLogTheirTypeAndNormalOnesTheStartFunnel) {
    JoinGameManager* launcher = engine::GameObject::Create("Launcher")->AddComponent<JoinGameManager>();
    auto mark = Mark();
    // The launcher exists but holds no game data yet. The start callback has to cope with that and
    // log nothing.
    CoreGameManager::OnStartGame.Invoke();  // no record yet
    EXPECT_TRUE(Since(mark).empty());

    launcher->gameData = std::make_unique<JoinPuzzleGame>(12, LevelType::NORMAL);
    CoreGameManager::OnStartGame.Invoke();
    EXPECT_EQ(Since(mark), (std::vector<std::string>{"game_level_start"}));
    EXPECT_EQ(Event("game_level_start"),
              (ordered_json{{"game_level", "12"}, {"Level_Type", "NORMAL"}, {"Start_Game_Boost", ""}}));
    auto funnels = Records("f_sdk_funnel_data");
    ASSERT_EQ(funnels.size(), 1u);
    EXPECT_EQ(funnels[0]["funnelName$"], "start_funnel");
    // The started level appears in both the action and the priority. The record's own currentLevel
    // is a separate value and is still 0 on this profile.
    EXPECT_EQ(funnels[0]["action"], "start_lv_12");
    EXPECT_EQ(funnels[0]["priority$"], 12);
    EXPECT_EQ(funnels[0]["currentLevel"], 0);

    mark = Mark();
    // The level type passed in is NORMAL, yet the event is logged as DAILY: the kind of game
    // object decides, not this argument.
    launcher->gameData = std::make_unique<JoinPuzzleMonthlyChallengeGame>(3, LevelType::NORMAL);
    CoreGameManager::OnStartGame.Invoke();
    EXPECT_EQ(Since(mark), (std::vector<std::string>{"game_level_start_DAILY"}));
    EXPECT_EQ(Event("game_level_start_DAILY")["Level_Type"], "DAILY");
    // The queue was not reset in between, so the 1 is the record of the normal start and the
    // challenge added none.
    EXPECT_EQ(Records("f_sdk_funnel_data").size(), 1u) << "no funnel for other modes";
}

TEST_F(GameAnalyticsTest, BoostersTutorialStepsAndLevelUpsLogTheirEvents) {
    auto mark = Mark();
    // The index of -1 must be passed on as the text "-1" and not left out of the event.
    CoreGameManager::OnBoostingUsed.Invoke(12, LevelType::NORMAL, "Helicopter", -1, "BoostGame", "Own");
    EXPECT_EQ(Event("Use_Boosting"), (ordered_json{{"Level_Type", "NORMAL"},
                                                   {"game_level", "12"},
                                                   {"Boost_Type", "Helicopter"},
                                                   {"Boos_Reason", "BoostGame"},
                                                   {"Boos_Sink", "Own"},
                                                   {"Boost_Mob_Index", "-1"},
                                                   {"Start_Game_Boost", ""}}));

    mark = Mark();
    TutorialManager::tutorialCallback.Invoke(301);
    TutorialManager::tutorialCompleteCallback.Invoke(301);
    // The step callback and the completion callback each log the same pair of events, so one step
    // gives four names.
    EXPECT_EQ(Since(mark), (std::vector<std::string>{"Tutorial", "Tutorial_Complete_Step_301", "Tutorial",
                                                     "Tutorial_Complete_Step_301"}));
    EXPECT_EQ(Keys(Event("Tutorial")), (std::vector<std::string>{"Tut_Step", "Touch_Count", "Time"}));
    EXPECT_EQ(Event("Tutorial")["Tut_Step"], "301");

    mark = Mark();
    LogSendService::Reset();
    UserLevelDatas::onLevelCallback.Invoke(10, 0, 0);
    UserLevelDatas::onLevelCallback.Invoke(11, 0, 0);
    // Both levels log Level_Up, and level 10 also logs a Pass_Level event that level 11 does not
    // get. The funnel makes no such difference and has a record for each of them.
    EXPECT_EQ(Since(mark), (std::vector<std::string>{"Level_Up", "Pass_Level_10", "Level_Up"}));
    const auto funnels = Records("f_sdk_funnel_data");
    ASSERT_EQ(funnels.size(), 2u);
    EXPECT_EQ(funnels[0]["funnelName$"], "lv_funnel");
    EXPECT_EQ(funnels[0]["action"], "complete_lv_10");
    EXPECT_EQ(funnels[1]["action"], "complete_lv_11");
    EXPECT_EQ(funnels[1]["priority$"], 11);
}

TEST_F(GameAnalyticsTest, PayingGemsLogsTheSpendingAndQueuesItsSinkRecord) {
    UserBoosters::Instance()->SetValueBooster(BoosterType::Gem, 100);
    // Comes after the gems are granted, so that a record queued by the grant cannot be mistaken
    // for the one of the spending.
    LogSendService::Reset();
    // Pays 30 of the 100 gems, which leaves the 70 checked below as the remaining amount. The
    // place name given to Use becomes the item type of the sink record.
    CostConfig(CostType::BOOSTER, static_cast<int>(BoosterType::Gem), 30).Use("Shop_Booster_Sort", nullptr);
    const ordered_json spent = Event("O_GEM");
    EXPECT_EQ(spent["LOG_VALUE_AMOUNT"], "30");
    EXPECT_EQ(spent["LOG_VALUE_REMAIN"], "70");
    EXPECT_EQ(spent["LOG_ITEM_ID"], "-1");
    const auto sinks = Records("f_sdk_resource_data");
    ASSERT_EQ(sinks.size(), 1u);
    EXPECT_EQ(sinks[0]["flowType$"], "Sink");
    EXPECT_EQ(sinks[0]["itemType$"], "Shop_Booster_Sort");
    EXPECT_EQ(sinks[0]["currency$"], "Gem");
    EXPECT_EQ(sinks[0]["itemId"], "Gem");
    EXPECT_EQ(sinks[0]["amount"], 30);
}

TEST_F(GameAnalyticsTest, TheCountersHearTheOffersTheSignInAndTheAds) {
    StoreFlashOfferConfig offer;
    offer.id = 900;
    // The counters take their session number from the behaviour data, not from the catalogue's
    // stored setting, so the expected text is read from there.
    const std::string session = std::to_string(UserBehaviorDatas::Instance()->_sessionSinceInstall);
    const auto mark = Mark();
    PackageHandler::onNewFlashOfferRefresh.Invoke(offer);
    PackageHandler::onFlashOfferClaimed.Invoke(offer);
    SettingsDialog::onLinkAccountCallback.Invoke("Google");
    AdsManager::onInterstitialShowCallback.Invoke("Win_5");
    AdsManager::onRewardAdsShowCallback.Invoke("Revive_Player");
    // The order is part of the check. The sign-in property is set before its event, and the
    // rewarded ad updates its five properties before its two events, while the interstitial
    // changes no property.
    EXPECT_EQ(Since(mark),
              (std::vector<std::string>{"SHOW_FLASHOFFER", "CLAIM_FLASHOFFER", "property:signin_platform",
                                        "COMPLETE_LINK_ACCOUNT", "O_ADS", "ad_interstitial_Win_5",
                                        "property:total_rew_ads", "property:session_first_ads",
                                        "property:last_rew_ads", "property:avg_rew_ads_day",
                                        "property:ads_loss", "O_ADS", "ad_rewarded_Revive_Player"}));
    EXPECT_EQ(Event("ad_interstitial_Win_5"),
              (ordered_json{{"SESSION", session}, {"LOG_ADS_TYPE", "Inter"}, {"LOG_ADS_WHERE", "Win_5"}}));
    // Two ads were shown but the total is 1: the interstitial is not counted as a watched ad.
    EXPECT_EQ(UserBehaviorDatas::Instance()->_totalAdsWatch, 1);
    EXPECT_EQ(Event("SHOW_FLASHOFFER"), (ordered_json{{"SESSION", session}, {"SHOP_ITEM_ID", "900"}}));
    EXPECT_EQ(Event("COMPLETE_LINK_ACCOUNT"), (ordered_json{{"SESSION", session}, {"LOG_WHERE", "Google"}}));
}

TEST_F(GameAnalyticsTest, BadCallsAndAnUnreadyServiceSendNothing) {
    auto mark = Mark();
    // Two keys with one value: the call is refused as a whole and leaves an error in the log,
    // instead of sending the pair that would match.
    LogGameAnalytics::LogEvent("zipped", std::vector<std::string>{"a", "b"}, std::vector<std::string>{"1"});
    EXPECT_TRUE(Since(mark).empty());
    EXPECT_TRUE(headless->log().Contains("The number of keys must be the same as the number of values."));
    LogGameAnalytics::LogEvent("zipped", std::vector<std::string>{"a", "b"},
                               std::vector<std::string>{"1", "2"});
    EXPECT_EQ(Event("zipped"), (ordered_json{{"a", "1"}, {"b", "2"}}));

    // Switches the backend off after a normal start. Events and user properties both depend on
    // this flag, so neither of the next two calls writes a line.
    CFirebaseManager::Instance()->SetFirebaseInitialized(false);
    mark = Mark();
    LogGameAnalytics::LogEvent("early", "SESSION", "1");
    LogGameAnalytics::SetUserPropertyAndValue("early_property", "x");
    EXPECT_TRUE(Since(mark).empty()) << "dropped, not queued";
    // The viewer's record is filled apart from the sending, so its newest entry is the event that
    // was dropped. The property is not listed there, or it would be the last entry.
    const auto& record = *Test_LogHistoryHandler::Instance()->logs;
    EXPECT_EQ(record.back().eventName, "early") << "the viewer still lists what the game logged";
    EXPECT_EQ(record.back().parameters, R"({"SESSION":"1"})");
}

TEST_F(GameAnalyticsTest, TheWarehouseDemoSendsOneSampleRecordPerButton) {
    auto* demo = engine::GameObject::Create("Demo")->AddComponent<TestScript>();
    // The game's start may have queued records of its own. After this reset, each kind can hold
    // just the one its button sends.
    LogSendService::Reset();
    demo->SendResourceLog();
    demo->SendInAppLog();
    demo->SendLevelLog();
    demo->SendAdLog();
    const auto resource = Records("f_sdk_resource_data");
    const auto purchase = Records("f_sdk_in_app_data");
    const auto level = Records("f_sdk_level_data");
    const auto ad = Records("f_sdk_ads_data");
    ASSERT_EQ(resource.size(), 1u);
    ASSERT_EQ(purchase.size(), 1u);
    ASSERT_EQ(level.size(), 1u);
    ASSERT_EQ(ad.size(), 1u);
    EXPECT_EQ(resource[0]["itemType$"], "campaign_dropingame");
    EXPECT_EQ(resource[0]["amount"], 186);
    EXPECT_EQ(purchase[0]["productId$"], "inapp_gem_50usd");
    // The price travels as text with two decimals, while amounts and durations in these records
    // are numbers.
    EXPECT_EQ(purchase[0]["price"], "60000.00");
    EXPECT_EQ(purchase[0]["purchaseToken"].get<std::string>().size(), 123u);
    EXPECT_EQ(level[0]["duration"], 154);
    EXPECT_EQ(level[0]["wave"], 3);
    EXPECT_EQ(ad[0]["type$"], "Reward");
    EXPECT_EQ(ad[0]["adWhere$"], "Revive_Player");
}

class LogViewerTest : public GameAnalyticsTest {
protected:
    void SetUp() override {
        GameAnalyticsTest::SetUp();
        // The component types are registered before the template is instantiated, because building
        // the dialog from its asset relies on the registry knowing them.
        engine::ComponentRegistry::Register<CloseDialogButton>();
        engine::ComponentRegistry::Register<CLanguageLocalizeItem>();
        engine::ComponentRegistry::Register<TextInputField>();
        auto found = engine::Assets::Get<engine::Template>(Test_LogHistoryDialog::kPath);
        ASSERT_TRUE(found);
        engine::GameObject* root = found->Instantiate();
        ASSERT_NE(root, nullptr);
        dialog = root->GetComponent<Test_LogHistoryDialog>();
        ASSERT_NE(dialog, nullptr);
        handler = Test_LogHistoryHandler::Instance();
        // The start-up events are already recorded by now. Dropping the whole list gives the state
        // in which nothing was ever logged, which is not the same as an empty list.
        handler->logs.reset();
    }
    std::vector<std::string> ShownRows() const {
        std::vector<std::string> rows;
        // The dialog can keep rows that are switched off, and its list may hold null entries, so
        // only active rows count as shown.
        for (const auto& row : dialog->items)
            if (row && row->gameObject()->activeSelf()) rows.push_back(row->_tmp->text());
        return rows;
    }
    // Puts the text into the field and then calls the change handler directly, so the dialog sees
    // the same text in both places.
    void Type(const std::string& text) {
        dialog->_inputTopLog->SetText(text);
        dialog->OnChangeTopLog(text);
    }

    Test_LogHistoryDialog* dialog = nullptr;
    Test_LogHistoryHandler* handler = nullptr;
};

TEST_F(LogViewerTest, ShowsTheNewestEntriesUpToItsLimit) {
    // With no record at all, a refresh has to leave the dialog empty instead of reading a missing
    // list.
    dialog->ParseData();
    EXPECT_TRUE(ShownRows().empty()) << "nothing logged yet";

    for (int i = 1; i <= 12; ++i)
        LogGameAnalytics::LogEvent("evt_" + std::to_string(i), "n", std::to_string(i));
    // A valid limit takes effect at once, without a separate ParseData call.
    Type("5");
    auto rows = ShownRows();
    ASSERT_EQ(rows.size(), 5u);
    // The newest 5 of 12 entries run from 12 - 5 + 1 = 8 to 12 and are shown oldest first, so
    // evt_8 is at the top and evt_12 at the bottom.
    EXPECT_NE(rows.front().find("<br>evt_8<br>"), std::string::npos) << rows.front();
    EXPECT_NE(rows.back().find("<br>evt_12<br>Params:<br><color=#FFEEA0>{\"n\":\"12\"}</color>"),
              std::string::npos)
        << rows.back();

    Type("many");  // not a number: nothing changes
    EXPECT_EQ(ShownRows().size(), 5u);
    Type("");  // empty: the default limit from the next refresh on
    EXPECT_EQ(ShownRows().size(), 5u);
    dialog->ParseData();
    // The default limit is at least 12, so all the logged entries appear again.
    EXPECT_EQ(ShownRows().size(), 12u);

    dialog->OnClickClear();
    EXPECT_TRUE(ShownRows().empty());
    // Clearing leaves an empty list in place; it does not return the handler to the state without
    // a list.
    ASSERT_TRUE(handler->logs.has_value());
    EXPECT_TRUE(handler->logs->empty());
}

TEST_F(LogViewerTest, TheRecordKeepsOnlyItsNewestEntries) {
    // Logs five entries more than the limit, numbered from e0. The list starts out missing, so the
    // first OnLog also has to create it.
    for (std::size_t i = 0; i < Test_LogHistoryHandler::kMaxLogs + 5; ++i)
        handler->OnLog("e" + std::to_string(i), "{}");
    ASSERT_EQ(handler->logs->size(), Test_LogHistoryHandler::kMaxLogs);
    // The oldest five, e0 to e4, have been dropped from the front, which leaves e5 as the first
    // entry.
    EXPECT_EQ(handler->logs->front().eventName, "e5");
}

}  // namespace

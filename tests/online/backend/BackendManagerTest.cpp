// The analytics-and-messaging manager against the scripted services: what it starts when the
// services are usable and what it drops when they are not, the one remote fetch of a run, push
// messages, and the social faces it listens to.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "online/backend/BackendStartup.h"
#include "online/backend/CFirebaseManager.h"
#include "online/backend/CPSocialManager.h"
#include "online/backend/CSocialManager.h"
#include "online/backend/SocialRecords.h"
#include "platform/core/GameObject.h"
#include "platform/services/GameServicesService.h"
#include "tests/online/config/ConfigTestKit.h"

namespace {

using engine::AnalyticsService;

// Scripted analytics, remote values and push replace the real services, and each test sets their
// answers before StartManager. It then reads the calls they recorded, the log, and loads, which
// counts the remote-load events.
class BackendManagerTest : public configtest::ConfigTest {
protected:
    void SetUp() override {
        ConfigTest::SetUp();
        analytics = std::make_shared<engine::LocalAnalyticsService>();
        remote = std::make_shared<engine::ScriptedRemoteConfigService>();
        push = std::make_shared<engine::LocalPushService>();
        // The services must be installed before the manager exists, because it starts using them
        // in its first frames.
        AnalyticsService::Install(analytics);
        engine::RemoteConfigService::Install(remote);
        engine::PushService::Install(push);
        CRemoteConfigManager::OnLoadRemoteSuccess.Add(engine::EventKey::Tag(this), [this] { ++loads; });
    }
    void TearDown() override {
        // Outstanding push work is waited for before the base class tears down, since its
        // completions write to the log that goes away there.
        push->Join();
        ConfigTest::TearDown();
    }
    // The manager on its kept object, through its first start step and the services' answers.
    CFirebaseManager* StartManager() {
        BackendStartup::CreateManagers();
        // The frames carry the manager through its start; the join then waits for the push
        // answers, so tests can check the log without racing them.
        Frames(3);
        push->Join();
        return CFirebaseManager::Instance();
    }
    // Flattens the recorded calls to one text each, the kind alone or kind:name, so a single
    // comparison checks both the set of calls and their order.
    std::vector<std::string> Kinds() const {
        std::vector<std::string> out;
        for (const auto& call : analytics->Calls())
            out.push_back(call.kind + (call.name.empty() ? "" : ":" + call.name));
        return out;
    }

    std::shared_ptr<engine::LocalAnalyticsService> analytics;
    std::shared_ptr<engine::ScriptedRemoteConfigService> remote;
    std::shared_ptr<engine::LocalPushService> push;
    int loads = 0;
};

TEST_F(BackendManagerTest, AvailableServicesStartAnalyticsFetchRemoteValuesAndRegisterPush) {
    remote->fetchedValues = {{"level_not_back_to_main", 9}, {"banner_enable", false}};
    CFirebaseManager* manager = StartManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->FirebaseInitialized());

    // The order matters: collection is switched on first, and the user's property and id are set
    // before the first event, so that both events belong to that user.
    const std::vector<std::string> expected = {"collection", "user_property:sign_up_method", "user_id",
                                               "event:login", "event:loading_start"};
    EXPECT_EQ(Kinds(), expected);
    EXPECT_EQ(analytics->Calls()[1].value, "Google");
    // Only checked for being present, as the test does not fix its value.
    EXPECT_FALSE(analytics->Calls()[2].value.get<std::string>().empty());

    EXPECT_EQ(remote->fetches, 1);
    // A zero expiry means that no cached values count as fresh, so the fetch goes to the service.
    EXPECT_EQ(remote->lastCacheExpiration, engine::TimeSpan::Zero());
    EXPECT_TRUE(CRemoteConfigManager::isLoadRemoteConfig);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(CRemoteConfigManager::Level_Not_Back_To_Main(), 9);
    // The flag false is stored as the integer 0. The default of 7 tells a stored 0 from a key that
    // was never written.
    EXPECT_EQ(engine::Settings::Shared().GetInt(CRemoteConfigKey::KEY_banner_enable, 7), 0);
    EXPECT_TRUE(headless->log().ContainsSubstring("Remote data loaded and ready (last fetch time "));

    EXPECT_EQ(push->Topics(), std::vector<std::string>{"TestTopic"});
    EXPECT_TRUE(push->TokenRegistrationOnInitEnabled());
    EXPECT_TRUE(headless->log().Contains("FirebaseManager SubscribeAsync completed"));
    EXPECT_TRUE(headless->log().Contains("FirebaseManager RequestPermissionAsync completed"));

    // Many more frames pass to show that the fetch is not repeated by the update loop.
    Frames(30);
    EXPECT_EQ(remote->fetches, 1) << "one fetch a run";
}

TEST_F(BackendManagerTest, UnavailableServicesStartNothingAndDropEvents) {
    // Has to be set before the manager starts, as the status decides there whether anything is
    // started at all.
    analytics->status = engine::DependencyStatus::UnavailableMissing;
    CFirebaseManager* manager = StartManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(
        headless->log().Contains("@LOG Could not resolve all Firebase dependencies: UnavailableMissing"));
    // Game code may call these whatever the services' state, so they must drop the data quietly.
    // The empty call list below also shows that collection was never switched on.
    manager->LogEvent("level_start", "level", int32_t{3});
    manager->SetUserProperty("game_level", "3");
    manager->AnalyticsPurchase("coins", 1.99f);
    EXPECT_TRUE(analytics->Calls().empty());
    EXPECT_EQ(remote->fetches, 0);
    EXPECT_FALSE(CRemoteConfigManager::isLoadRemoteConfig);
    EXPECT_TRUE(push->Topics().empty());
}

TEST_F(BackendManagerTest, FailedFetchesLoadNothingThisRun) {
    struct Case {
        const char* name;
        engine::FetchTaskState task;
        engine::LastFetchStatus status;
        engine::FetchFailureReason reason;
        const char* logged;
    };
    // Each case pairs a task result with the service's own report. The log line expected depends
    // on the status and, for a failure, on the reason.
    const Case cases[] = {
        {"throttled", engine::FetchTaskState::Faulted, engine::LastFetchStatus::Failure,
         engine::FetchFailureReason::Throttled, "Fetch throttled until "},
        {"error", engine::FetchTaskState::Faulted, engine::LastFetchStatus::Failure,
         engine::FetchFailureReason::Error, "Fetch failed for unknown reason"},
        {"pending", engine::FetchTaskState::Canceled, engine::LastFetchStatus::Pending,
         engine::FetchFailureReason::Invalid, "Latest Fetch call still pending."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        configtest::NewRun();
        // The counter is added again because a new run starts here; without a live listener, the
        // zero expected below would prove nothing.
        CRemoteConfigManager::OnLoadRemoteSuccess.Add(engine::EventKey::Tag(this), [this] { ++loads; });
        loads = 0;
        // Cleared so that a message from an earlier case cannot satisfy this one.
        headless->log().Clear();
        remote->fetchState = c.task;
        remote->info.lastFetchStatus = c.status;
        remote->info.lastFetchFailureReason = c.reason;
        remote->info.throttledEndTime = engine::DateTime(2030, 1, 2, 3, 4, 5);
        CFirebaseManager* manager = StartManager();
        ASSERT_NE(manager, nullptr);
        EXPECT_TRUE(headless->log().ContainsSubstring(c.logged));
        EXPECT_FALSE(CRemoteConfigManager::isLoadRemoteConfig);
        EXPECT_EQ(loads, 0);
        // The manager object is destroyed and its run state reset, so that the next case starts a
        // new one and fetches again.
        engine::DestroyImmediate(manager->gameObject());
        CFirebaseManager::ResetForRun();
        push->Join();
    }
}

TEST_F(BackendManagerTest, AnActivationWithoutChangeStillLoads) {
    remote->fetchedValues = nlohmann::json::object();  // what is active already: no change
    StartManager();
    EXPECT_TRUE(CRemoteConfigManager::isLoadRemoteConfig);
    // Success is about the fetch and not about new values, so listeners waiting for the remote
    // data are still told.
    EXPECT_EQ(loads, 1);
}

TEST_F(BackendManagerTest, EventOverloadsSendTextsAsTheServiceTakesThem) {
    CFirebaseManager* manager = StartManager();
    ASSERT_NE(manager, nullptr);
    // Drops the five startup calls, so that the indices below count only the calls made here.
    analytics->ClearCalls();

    manager->AnalyticsPurchase("com.kelvora.coins", 1.99f);
    // The mixed dictionary goes out as texts: null becomes an empty text, true becomes True with a
    // capital, and 3 becomes "3".
    manager->LogEvent("ad_show", CFirebaseManager::ObjectDictionary{
                                     {"where", "Win_5"}, {"network", nullptr}, {"rewarded", true}, {"n", 3}});
    manager->LogEvent("level_up_check", CFirebaseManager::StringDictionary{{"b", "2"}, {"a", "1"}});
    manager->AnalyticsLevelUp(4, "bus");

    const auto calls = analytics->Calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].name, AnalyticsService::EventPurchase);
    // The amount is sent twice, as price and as value, and reads 1.99 without the extra digits of
    // a float. The outer parentheses are needed because braces do not shield commas from the
    // macro.
    EXPECT_EQ(
        calls[0].value,
        (nlohmann::json{
            {"item_id", "com.kelvora.coins"}, {"currency", "USD"}, {"price", "1.99"}, {"value", "1.99"}}));
    EXPECT_EQ(calls[1].value,
              (nlohmann::json{{"where", "Win_5"}, {"network", ""}, {"rewarded", "True"}, {"n", "3"}}));
    EXPECT_EQ(calls[2].value, (nlohmann::json{{"a", "1"}, {"b", "2"}}));
    EXPECT_EQ(calls[3].name, AnalyticsService::EventLevelUp);
    // Unlike the dictionary events, the level-up event keeps its level as a number.
    EXPECT_EQ(calls[3].value, (nlohmann::json{{"level", 4}, {"character", "bus"}}));
}

TEST_F(BackendManagerTest, PushMessagesAreLoggedAndTheTokenNever) {
    StartManager();
    engine::PushMessage message;
    message.notification = engine::PushNotification{"Come back", "Your bus waits", "bus"};
    message.from = "studio";
    message.data = {{"reward", "coins"}};
    // The log is checked without a frame or a join in between, so the message has to be handled by
    // the time this returns.
    push->Deliver(message);
    push->DeliverToken("SECRET-TOKEN-123");
    EXPECT_TRUE(headless->log().Contains("FirebaseManager.OnMessageReceived Received a new message"));
    EXPECT_TRUE(headless->log().ContainsSubstring("Your bus waits"));
    EXPECT_TRUE(headless->log().ContainsSubstring("reward: coins"));
    // The arrival of a token is noted in the log, but its text must not appear there.
    EXPECT_TRUE(headless->log().ContainsSubstring("registration token"));
    EXPECT_FALSE(headless->log().ContainsSubstring("SECRET-TOKEN-123"));
}

TEST_F(BackendManagerTest, EmailLoginThroughTheSocialFaceLogsNoCredentials) {
    StartManager();
    CSocialManager* social = CSocialManager::Instance();
    ASSERT_NE(social, nullptr);
    social->LoginEmailPassword("player@example.com", "hunter2");
    // The completion handler must run once for this login. The count covers the whole log, so the
    // later check compares against the same total.
    EXPECT_EQ(headless->log().Count("SocialManager_OnLoginCompleted"), 1);
    EXPECT_FALSE(headless->log().ContainsSubstring("player@example.com"));
    EXPECT_FALSE(headless->log().ContainsSubstring("hunter2"));

    // After this the manager no longer listens for logins: the second login leaves the count at 1
    // instead of raising it to 2.
    CFirebaseManager::Instance()->OnDisableAuth();
    social->LoginEmailPassword("player@example.com", "hunter2");
    EXPECT_EQ(headless->log().Count("SocialManager_OnLoginCompleted"), 1);
}

TEST_F(BackendManagerTest, SocialFacesGiveTheirFixedAnswers) {
    StartManager();
    CPSocialManager* cloud = CPSocialManager::Instance();
    ASSERT_NE(cloud, nullptr);
    // Before any remote config arrives, sending is allowed and fetching is not.
    EXPECT_TRUE(cloud->IsAllowSendDataToServer());
    EXPECT_FALSE(cloud->IsAllowFetchDataFromServer());
    // The flags say what is prevented, so they read inverted: a false fetch flag allows fetching
    // and a true send flag stops sending. Both answers flip from their starting values.
    cloud->ReceiveRemoteConfig(R"({"_isPreventFetchFromServer":false,"_isPreventSendToServer":true})");
    EXPECT_TRUE(cloud->IsAllowFetchDataFromServer());
    EXPECT_FALSE(cloud->IsAllowSendDataToServer());
    cloud->ReceiveRemoteConfig("not json");
    EXPECT_TRUE(cloud->IsAllowFetchDataFromServer()) << "nothing read, nothing changed";

    int called = 0;
    cloud->AssignCallbackOnCompleteAuthenticate(this, [&] { ++called; });
    // The same owner registers twice and is still counted once.
    cloud->AssignCallbackOnCompleteAuthenticate(this, [&] { ++called; });
    EXPECT_EQ(cloud->CallbacksOnCompleteAuthenticate(), 1u);
    EXPECT_EQ(called, 0) << "never authenticated";
    int errors = 0;
    // The first callback is for success and the second for failure; the failure one runs before
    // the call returns.
    cloud->ApplyToGroup(
        "g", [&] { ++called; }, [&] { ++errors; });
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(called, 0);

    // The desktop has no game services: nobody is signed in, whatever is asked.
    CSocialManager* social = CSocialManager::Instance();
    ASSERT_NE(social, nullptr);
    EXPECT_FALSE(social->IsLogin());
    EXPECT_EQ(social->SocialUser(), nullptr);
    EXPECT_FALSE(social->IsLoginFacebook());
    EXPECT_EQ(social->ConvertAvatarToBase64(), "");
    // Installed while the manager is already running, so the user has to be read from the current
    // service on each request and not kept from the start.
    auto scripted = std::make_shared<engine::ScriptedGameServicesService>();
    scripted->user = {true, "g-17", "Ada"};
    engine::GameServicesService::Install(scripted);
    ASSERT_NE(social->SocialUser(), nullptr);
    EXPECT_EQ(social->SocialUser()->nickName, "Ada");
    EXPECT_EQ(social->SocialUser()->userId, "g-17");

    // For a list, one ALL_DATA entry among others is enough; a single key counts only if it is
    // that one.
    EXPECT_TRUE(CPlayfab_DataSync_DataKey::IsGetAllData(std::vector<std::string>{"GAME_DATA", "ALL_DATA"}));
    EXPECT_FALSE(CPlayfab_DataSync_DataKey::IsGetAllData("GAME_DATA"));
    // The fields are given as name, id, picture and amount, while the text puts the id first, so
    // swapping the first two would show.
    EXPECT_EQ((PlayfabLikedPlayerData{"Ada", "p1", "a.png", 4}.ToString()),
              "ID: p1, Name: Ada, Avatar: a.png, StarDust what?: 4");
}

}  // namespace

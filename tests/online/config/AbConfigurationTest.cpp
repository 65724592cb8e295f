// The data pool's file and facts, and the A/B download against a loopback gateway: the request
// body, the cached answer read as typed records, and every way the gateway can fail.
#include <gtest/gtest.h>

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>

#include "online/config/ConfigRecords.h"
#include "online/config/ConfigRequest.h"
#include "online/sdk/FDeviceInfo.h"
#include "online/sdk/FGenerics.h"
#include "online/sdk/OrvexAdvertisingId.h"
#include "online/sdk/PlayerParams.h"
#include "online/sdk/SeqWrap.h"
#include "platform/services/AdvertisingIdService.h"
#include "tests/online/config/ConfigTestKit.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

using configtest::ConfigTest;
using configtest::NewRun;
using nlohmann::ordered_json;

class Gateway {
public:
    Gateway() {
        // The handler runs on a server thread while the test thread reads the same members, so it
        // works under the mutex. It captures this, which ties the object to one address for as
        // long as the server runs.
        server.server().Post(ConfigRequest::Path,
                             [this](const httplib::Request& req, httplib::Response& res) {
                                 // A unique_lock rather than a lock_guard, because the wait below
                                 // has to give the mutex back; Bodies() and Release() can then
                                 // still take it while a request is held.
                                 std::unique_lock lock(mutex);
                                 // Recorded before the wait, so that a held request already shows
                                 // in Bodies() although it has had no answer.
                                 bodies.push_back(req.body);
                                 if (hold) released.wait(lock, [this] { return !hold; });
                                 res.status = status;
                                 res.set_content(answer, "application/json");
                             });
        server.Start();
        SdkSettings::SetGatewayHost(server.Url(""));
    }
    // Lets a handler that is still waiting finish. Without this the server could be torn down with
    // a thread parked on the condition variable.
    ~Gateway() { Release(); }
    void Release() {
        {
            // The flag changes under the mutex, so a handler cannot test it, miss the change and
            // then sleep through the notification that follows.
            std::lock_guard lock(mutex);
            hold = false;
        }
        released.notify_all();
    }
    std::vector<std::string> Bodies() {
        std::lock_guard lock(mutex);
        return bodies;
    }

    std::mutex mutex;
    std::condition_variable released;
    std::vector<std::string> bodies;
    // The two lists differ on purpose: both values reach the typed records, but only
    // f_ecpm_show_inter is named in abTestingFields, so only that one belongs in the A/B string
    // and in the next request's abTestingConfigs.
    std::string answer =
        R"({"runningAbTesting":"test_a","abTestingFields":["f_ecpm_show_inter"],)"
        R"("campaignMeta":{"spring":true},"configs":{"f_ecpm_show_inter":0.5,"f_reset_cmp":true}})";
    int status = 200;
    bool hold = false;
    // Declared last and therefore destroyed first, while the mutex, the condition variable and the
    // answer that its handler uses still exist.
    testkit::LoopbackHttpServer server;
};

class AbConfigurationTest : public ConfigTest {
protected:
    // Waits a fixed number of settled frames and not for a completion signal, so the tests can
    // read the state and the records straight afterwards. If the route gained more hops, the count
    // would have to grow with it.
    void Download() {
        OrvexConfig::FConfigInit::UpdateFromWeb();
        // The event goes through the scheduler to the pool and back to the main-thread queue.
        for (int i = 0; i < 6; ++i) FrameThenSettle();
    }
};

// Values are JSON text inside a JSON object: the integer 3 is written as the string "3", and the
// string abc keeps its own quotes inside the outer string. A bare number as a member is therefore
// not a valid pool file, which the damaged-file test relies on.
TEST_F(AbConfigurationTest, DataPoolFileHoldsEachValueAsJsonTextAndDropsNulls) {
    FDataPool::Instance().Save("n", 3);
    FDataPool::Instance().Save("t", std::string("abc"));
    FDataPool::Instance().SaveData();
    auto file = nlohmann::json::parse(*FFile(FDataPool::DataFile).Load());
    EXPECT_EQ(file["n"], "3");
    EXPECT_EQ(file["t"], "\"abc\"");

    // Written past the pool straight to its file, so only the reload inside NewRun can bring the
    // value 4 in.
    FFile(FDataPool::DataFile).Save(R"({"n":"4","gone":null})");
    NewRun();
    EXPECT_EQ(FDataPool::Instance().GetOrDefault<int>("n", 0), 4);
    EXPECT_FALSE(FDataPool::Instance().HasKey("gone"));
}

TEST_F(AbConfigurationTest, DamagedPoolFileIsKeptAsideAndAFreshPoolStarts) {
    // Three different kinds of damage: text that does not parse, valid JSON that is not an object,
    // and an object whose member is a number where the pool expects text.
    for (const char* damaged : {"{not json", "[1,2]", R"({"a":5})"}) {
        FFile(FDataPool::DataFile).Save(damaged);
        // Cleared in each round, so that the count of one below belongs to this file alone.
        headless->log().Clear();
        NewRun();
        EXPECT_FALSE(FDataPool::Instance().HasKey("a")) << damaged;
        EXPECT_TRUE(FDataPool::Instance().HasKey(FDeviceInfoRepo::DeviceIdKey)) << damaged;
        auto aside = engine::FileStorage().ReadText(FDataPool::DamagedFile);
        ASSERT_TRUE(aside && aside.value()) << damaged;
        EXPECT_EQ(*aside.value(), damaged);
        EXPECT_EQ(Logged("kept aside"), 1) << damaged;
    }
}

TEST_F(AbConfigurationTest, PoolReadsFallBackAndStoreAsThePartSays) {
    FDataPool& pool = FDataPool::Instance();
    pool.Save("k", std::string("text"));
    // The fallback is returned but not stored. Had 7 been written here, the GetOrSet on the next
    // line would find a readable integer and answer 7 instead of 9.
    EXPECT_EQ(pool.GetOrDefault<int>("k", 7), 7);
    EXPECT_EQ(pool.GetOrSet<int>("k", 9), 9);  // unreadable as int: overwritten
    EXPECT_EQ(pool.GetOrDefault<int>("k", 0), 9);
    // An empty result from Compute removes the key, whereas ComputeIfPresent further down stores
    // an empty result as the text null and keeps the key.
    EXPECT_EQ((pool.Compute<std::optional<int>>(
                  "k", [](bool, std::optional<int>) { return std::optional<int>(); })),
              std::nullopt);
    EXPECT_FALSE(pool.HasKey("k"));
    pool.Save("p", 1);
    pool.ComputeIfPresent<std::optional<int>>("p", [](std::optional<int>) { return std::optional<int>(); });
    EXPECT_EQ(pool.RawText("p"), "null");
}

TEST_F(AbConfigurationTest, PlayerFactsCountAndKeepAsThePartSays) {
    // Asked twice because reading must not count: the number stays 1 within a run and becomes 2
    // only after the NewRun at the end.
    EXPECT_EQ(FPlayerInfoRepo::SessionId(), 1);
    EXPECT_EQ(FPlayerInfoRepo::SessionId(), 1);
    FPlayerInfoRepo::SetMaxPassedLevel(5);
    FPlayerInfoRepo::SetMaxPassedLevel(3);
    EXPECT_EQ(FPlayerInfoRepo::MaxPassedLevel(), 5);
    FPlayerInfoRepo::InApp::Update(0.99, "EUR");
    FPlayerInfoRepo::InApp::Update(4.99, "EUR");
    // The first purchase fixes the currency, so this one in USD is left out entirely: the total is
    // 0.99 + 4.99 = 5.98, the largest is 4.99 and the count is 2.
    FPlayerInfoRepo::InApp::Update(9.99, "USD");
    InAppData ltv = FPlayerInfoRepo::InApp::InAppLtv();
    EXPECT_EQ(ltv.isoCurrencyCode, "EUR");
    EXPECT_NEAR(ltv.total, 5.98, 1e-9);
    EXPECT_DOUBLE_EQ(ltv.max, 4.99);
    EXPECT_EQ(ltv.count, 2);
    EXPECT_EQ(FPlayerInfoRepo::Ad::IncrementAdCount(AdType::Reward), 1);
    EXPECT_EQ(FPlayerInfoRepo::Ad::AdCountOf(AdType::Reward), 1);
    FPlayerInfoRepo::SelfDefine::AddProperty("advertisingId", "ad-1");
    FPlayerInfoRepo::SelfDefine::AddProperties({{"campaign", "c"}});
    EXPECT_EQ(FPlayerInfoRepo::SelfDefine::Properties().size(), 2u);

    // NewRun reloads the pool from its file, so the facts have to be saved first or the session
    // count would not carry over.
    FDataPool::Instance().SaveData();
    NewRun();
    EXPECT_EQ(FPlayerInfoRepo::SessionId(), 2);
}

TEST_F(AbConfigurationTest, TheSecondFacesReadAndWriteTheSameFacts) {
    PlayerParams::MaxPassedLevel(7);
    // A lower level through this face is ignored just as it is in
    // FPlayerInfoRepo::SetMaxPassedLevel, so 7 stays.
    PlayerParams::MaxPassedLevel(2);
    EXPECT_EQ(FPlayerInfoRepo::MaxPassedLevel(), 7) << "only a higher level is stored";
    PlayerParams::AccountID("acc-1");
    EXPECT_EQ(FPlayerInfoRepo::AccountID(), "acc-1");
    // Written through one face and read through the other, and the reward count below goes the
    // opposite way; a separate copy in either class would fail one of the two checks.
    PlayerParams::InterstitialAdCount(4);
    FPlayerInfoRepo::Ad::IncrementAdCount(AdType::Reward);
    EXPECT_EQ(FPlayerInfoRepo::Ad::AdCountOf(AdType::Interstitial), 4);
    EXPECT_EQ(PlayerParams::RewardAdCount(), 1);
    EXPECT_EQ(PlayerParams::SessionId(), FPlayerInfoRepo::SessionId());
    EXPECT_EQ(PlayerParams::FirstLoginDate(), FPlayerInfoRepo::FirstLoginDate());

    EXPECT_EQ(FDeviceInfo::DeviceId(), FDeviceInfoRepo::DeviceId);
    EXPECT_EQ(FDeviceInfo::Platform(), "android");
    EXPECT_EQ(FDeviceInfo::SdkCoreVersion(), "2.2.4");
    EXPECT_EQ(FDeviceInfo::ScreenWidth(), FDeviceInfoRepo::ScreenWidth);
}

TEST_F(AbConfigurationTest, DeviceIdFallsBackFromAnUnknownSecureIdToTheAdvertisingIdThenTheHash) {
    auto ads = std::make_shared<engine::ScriptedAdvertisingIdService>();
    engine::AdvertisingIdService::Install(ads);
    // The text "unknown" counts as having no secure id, so the advertising id is asked for next.
    FDeviceInfoRepo::Platform_().secureId = "unknown";
    ads->id = "ad-id-42";
    EXPECT_EQ(FDeviceInfoRepo::GetDeviceId(), "ad-id-42");
    // With the advertising id failing as well, the last resort is the 40-character text of
    // CreateUniqueString, which must come out the same on a second call.
    ads->fail = true;
    std::string hashed = FDeviceInfoRepo::GetDeviceId();
    EXPECT_EQ(hashed.size(), 40u);
    EXPECT_EQ(hashed, *FDeviceInfoRepo::CreateUniqueString());
    // The platform facts are shared state that outlives this test, so the override is taken back.
    FDeviceInfoRepo::Platform_().secureId.reset();
}

TEST_F(AbConfigurationTest, RequestCarriesTheSeventeenPropertiesInOrderThenTheGamesOwn) {
    // The name level is already one of the seventeen, so the game's value replaces the built-in
    // one in its old place. advertisingId is new and goes to the end as the eighteenth.
    FPlayerInfoRepo::SelfDefine::AddProperty("level", 99);
    FPlayerInfoRepo::SelfDefine::AddProperty("advertisingId", "ad");
    auto body = ConfigRequest().ToJson();
    std::vector<std::string> keys;
    // Collecting the names by iteration compares their order as well as their presence.
    for (const auto& [key, value] : body.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"runningAbTesting", "packageName", "abTestingConfigs",
                                              "campaignMeta", "properties"}));
    std::vector<std::string> props;
    for (const auto& [key, value] : body["properties"].items()) props.push_back(key);
    EXPECT_EQ(props,
              (std::vector<std::string>{"platform", "appversion", "deviceId", "deviceName", "deviceOs",
                                        "firstLogin", "installVersion", "accountId", "level", "adLtv",
                                        "interAdCount", "rewardAdCount", "inAppCount", "inAppMax",
                                        "inAppTotal", "inAppCurrency", "retentionDay", "advertisingId"}));
    EXPECT_EQ(body["properties"]["level"], 99);
    EXPECT_EQ(body["properties"]["platform"], "android");
    EXPECT_TRUE(body["properties"]["adLtv"].is_null());
    EXPECT_EQ(body["properties"]["inAppCurrency"], "unknown");
    EXPECT_EQ(body["properties"]["retentionDay"], 0);
    // Building a request only reads: an account id that was never set must not be stored as a side
    // effect.
    EXPECT_FALSE(FDataPool::Instance().HasKey(FPlayerInfoRepo::AccountIdKey));
}

TEST_F(AbConfigurationTest,
       GoodAnswerChangesTypedRecordsRaisesTheEventOnTheMainThreadAndFeedsTheNextRequest) {
    Gateway gateway;
    // Read before the download so that a record of defaults already exists; the 0.5 expected later
    // shows that this earlier record does not stay in use.
    EXPECT_DOUBLE_EQ(OrvexConfig::Instance<OrvexMediationConfig>().f_ecpm_show_inter, 0);
    int raised = 0;
    OrvexConfig::OnUpdateFromNet.Add(engine::EventKey::Tag(this), [&] {
        ++raised;
        // Checked inside the handler, because only there is the raising thread the current one.
        EXPECT_EQ(FThreadService::MainThreadId(), std::this_thread::get_id());
    });
    Download();
    EXPECT_EQ(OrvexConfig::UpdateFromNet, ExecState::Succeed);
    EXPECT_EQ(raised, 1);
    EXPECT_DOUBLE_EQ(OrvexConfig::Instance<OrvexMediationConfig>().f_ecpm_show_inter, 0.5);
    EXPECT_TRUE(OrvexConfig::Instance<OrvexUMPConfig>().f_reset_cmp);
    EXPECT_EQ(OrvexConfig::Instance<OrvexUMPConfig>().f_ump_consent, 1);  // no key: default
    EXPECT_EQ(OrvexConfig::AbTestingString(), "f_ecpm_show_inter:0.5");
    EXPECT_EQ(FPlayerInfoRepo::AbTestingVariable(), "test_a");

    // The second request has to send back what the first answer brought: the running test, the
    // values of its named fields and the campaign data.
    Download();
    auto second = ordered_json::parse(gateway.Bodies().at(1));
    EXPECT_EQ(second["runningAbTesting"], "test_a");
    EXPECT_EQ(second["abTestingConfigs"], (ordered_json{{"f_ecpm_show_inter", 0.5}}));
    EXPECT_EQ(second["campaignMeta"], (ordered_json{{"spring", true}}));
}

TEST_F(AbConfigurationTest, FailedDownloadsLeaveTheCacheAndLogOnce) {
    Gateway gateway;
    Download();
    ASSERT_DOUBLE_EQ(OrvexConfig::Instance<OrvexMediationConfig>().f_ecpm_show_inter, 0.5);
    // A copy of the raw stored text, so that each failure below can be shown to leave the cache
    // exactly as it was.
    const std::string cached = *FDataPool::Instance().RawText(FConfigRepo::Config);

    struct Case {
        const char* name;
        int status;
        std::string answer;
    };
    // The cases fail at different stages: the status, the parsing, the member types and the size.
    // The last one is well-formed JSON with a text of 10,485,760 characters, so only its length
    // can be the reason to refuse it.
    std::vector<Case> cases = {
        {"server error", 500, "oops"},
        {"not JSON", 200, "<html>"},
        {"wrong types", 200, R"({"abTestingFields":"f","configs":[1]})"},
        {"huge", 200, "{\"configs\":{\"x\":\"" + std::string(10 << 20, 'a') + "\"}}"},
    };
    for (const auto& c : cases) {
        gateway.status = c.status;
        gateway.answer = c.answer;
        headless->log().Clear();
        int raised = 0;
        // The handler refers to a variable of this round, so it is removed under the same tag
        // before that variable goes out of scope.
        OrvexConfig::OnUpdateFromNet.Add(engine::EventKey::Tag(&raised), [&] { ++raised; });
        Download();
        OrvexConfig::OnUpdateFromNet.Remove(engine::EventKey::Tag(&raised));
        EXPECT_EQ(OrvexConfig::UpdateFromNet, ExecState::Failed) << c.name;
        EXPECT_EQ(raised, 0) << c.name;
        EXPECT_EQ(*FDataPool::Instance().RawText(FConfigRepo::Config), cached) << c.name;
        EXPECT_DOUBLE_EQ(OrvexConfig::Instance<OrvexMediationConfig>().f_ecpm_show_inter, 0.5) << c.name;
        EXPECT_EQ(Logged("could not be updated"), 1) << c.name;
    }
}

TEST_F(AbConfigurationTest, RefusedAndTimedOutGatewaysNeverStopTheInitialisation) {
    auto module = std::make_shared<OrvexConfig::FConfigInit>();
    // The first round has a gateway that refuses the connection, the second one that accepts the
    // request and does not answer within the 300 ms timeout.
    for (bool refuse : {true, false}) {
        std::unique_ptr<Gateway> gateway;
        if (refuse) {
            SdkSettings::SetGatewayHost(testkit::LoopbackHttpServer::ClosedUrl(""));
        } else {
            gateway = std::make_unique<Gateway>();
            gateway->hold = true;
            ConfigRequest::Timeout = std::chrono::milliseconds(300);
        }
        // The first round leaves Failed behind; without the reset the check in the second round
        // could pass on that old state.
        OrvexConfig::UpdateFromNet = ExecState::NotStarted;
        auto routine = std::make_shared<SequenceWrap>(module->Init(), [](std::exception_ptr) {});
        FGameObj::Instance()->StartCoroutine(routine);
        // The limit is in real time, because the timeout is too. A routine that never ends then
        // shows as a failed check and not as a hanging test.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!routine->Done() && std::chrono::steady_clock::now() < until) app().Step();
        EXPECT_EQ(OrvexConfig::UpdateFromNet, ExecState::Failed) << refuse;
        if (gateway) gateway->Release();
        // The timeout is static, so the short value would otherwise carry over into later tests.
        ConfigRequest::Timeout = std::chrono::milliseconds(100000);
        EXPECT_DOUBLE_EQ(OrvexConfig::Instance<OrvexMediationConfig>().f_ecpm_show_inter, 0);
    }
}

TEST_F(AbConfigurationTest, TypedRecordOfTheWrongShapeIsTheRecordOfDefaultsWithAnErrorLine) {
    ConfigResponse response;
    response.configs = ordered_json{{"f_ump_consent", "not a number"}};
    FConfigRepo::Save(response);
    // Drops the records already built, so that the next read has to go back to the cache with the
    // bad value in it.
    OrvexConfig::ClearRecords();
    headless->log().Clear();
    EXPECT_EQ(OrvexConfig::Instance<OrvexUMPConfig>().f_ump_consent, 1);
    // The second read must give the same defaults without a second error line, so the fallback
    // record is kept and not built again on each read.
    EXPECT_EQ(OrvexConfig::Instance<OrvexUMPConfig>().f_ump_consent, 1);
    EXPECT_EQ(Logged("Cannot read the configuration record"), 1);
}

}  // namespace

// Warehouse records (names, marks, counters) and their sender against a loopback log endpoint.
#include <gtest/gtest.h>

#include <string_view>

#include "analytics/OrvexFirebase.h"
#include "online/sdk/FGameObj.h"
#include "online/sdk/FTime.h"
#include "online/sdk/SeqWrap.h"
#include "platform/services/AnalyticsService.h"
#include "tests/analytics/WarehouseTestKit.h"

namespace {

using namespace warehousetest;
using nlohmann::json;

// A wrapper holds its record as JSON text inside its own JSON, so the record needs a parse of its
// own. Malformed text throws and fails the test.
json Data(const DataWrapper& w) {
    return json::parse(w.data);
}

TEST_F(WarehouseTest, RecordJsonHasMarkedNamesEnumNamesNullAttributionAndNoEventMember) {
    FAdLog ad(AdType::Reward, "Shop", 3, std::nullopt);
    json j = Data(DataWrapper(ad));
    // The marks are part of the member name: one dollar sign on type and adWhere, two on
    // accountId, none on sdkVersion. Reading a record by the bare name would miss the marked ones.
    EXPECT_EQ(j["type$"], "Reward");
    EXPECT_EQ(j["adWhere$"], "Shop");
    EXPECT_EQ(j["accountId$$"], FDeviceInfoRepo::DeviceId);
    EXPECT_EQ(j["sdkVersion"], "2.3.0");
    EXPECT_TRUE(j["appsflyerId"].is_null());
    EXPECT_EQ(j["appsflyerIsFirstLaunch"], false);
    EXPECT_TRUE(j["adjustCostCurrency"].is_null());
    // contains is asked here because operator[] on a non-const json object would insert the
    // missing member as null.
    EXPECT_FALSE(j.contains("Event"));
    EXPECT_FALSE(j.contains("CreatedTime"));
    EXPECT_EQ(j["adCount"], 1);  // a rewarded ad counts itself
    EXPECT_EQ(Data(DataWrapper(FAdLog(AdType::Banner, "Home", 3, std::nullopt)))["adCount"], 1);

    // A negative price and an empty currency are both replaced: -3 becomes the text "0.00" in
    // price and the number 0 in localizedPrice, and the currency falls back to USD with one logged
    // message.
    FInAppLog purchase("gems", -3, "", "Store", "t", "p", 2);
    json p = Data(DataWrapper(purchase));
    EXPECT_EQ(p["price"], "0.00");
    EXPECT_EQ(p["currencyCode"], "USD");
    EXPECT_EQ(p["localizedPrice"], 0);
    EXPECT_EQ(Logged("considering it as USD"), 1);

    // The all-key mark no field carries yet names a field as the other two do.
    static_assert(std::string_view(ConvertContractResolver::ResolvePropertyName<FAllKey>("uuid").c_str()) ==
                  "uuid$$$");
}

TEST_F(WarehouseTest, LevelRecordsCountPassesReplaysFailsAndSequenceNumbers) {
    // Returns the record just sent, read from the back of the queue. The counters move with each
    // call, so the order of the calls below is part of the test.
    auto sent = [](LevelStatus status) {
        FLevelLog record = Level(status);
        record.Send();
        return Data(LogSendService::Instance().Queued().back());
    };
    json first = sent(LevelStatus::Pass);
    EXPECT_EQ(first["status$"], "Pass");
    EXPECT_EQ(first["apiId"], 0);
    EXPECT_EQ(first["playCount"], 1);
    // Level() passes 30.9 seconds; the record keeps whole seconds and cuts the rest, giving 30 and
    // not 31.
    EXPECT_EQ(first["duration"], 30);
    EXPECT_EQ(first["level"], 5);
    // The pass leaves a key made of level and difficulty in the data pool. The later failure on
    // the same level 5 EASY is reported as ReplayFail because of that earlier pass.
    EXPECT_TRUE(FDataPool::Instance().HasKey("HasPassedLevel_5_Difficulty_EASY"));
    json second = sent(LevelStatus::Fail);
    EXPECT_EQ(second["status$"], "ReplayFail");
    // Measured against the first record, because only the step of one matters; playCount goes from
    // 1 to 2 and apiId, which starts at zero, from 0 to 1.
    EXPECT_EQ(second["failCount"], first["failCount"].get<int>() + 1);
    EXPECT_EQ(second["playCount"], 2);
    EXPECT_EQ(second["apiId"], 1);
}

TEST_F(WarehouseTest, FunnelOutOfOrderLogsAndDatesFromToday) {
    // An out-of-order step is only logged. The record is still built and takes its day from the
    // test clock.
    FFunnelLog step(std::string("tutorial"), "open", 1, 0);
    EXPECT_EQ(Logged("not created in order"), 1);
    EXPECT_EQ(step.funnelDay, "2026-01-01");
}

TEST_F(WarehouseTest, QueuedRecordsReachTheBatchEndpointAsOneArrayOfWrapperTexts) {
    LogEndpoint endpoint;
    for (int i = 0; i < 3; ++i) FPropertyLog("p", "v", i, 0).Send();
    FlushPass();
    // The list holds one size per post, so {3} means a single request with three records, not
    // three requests.
    EXPECT_EQ(endpoint.Batches(), (std::vector<std::size_t>{3}));
    EXPECT_EQ(LogSendService::Instance().Count(), 0u);
    FlushPass();  // empty queue: nothing posted
    EXPECT_EQ(endpoint.Batches().size(), 1u);
}

TEST_F(WarehouseTest, OfflineQueueKeepsTheNewest101AndTheNextGoodFlushSendsThem) {
    LogEndpoint endpoint;
    endpoint.SetMode(Mode::Down);
    for (int i = 0; i < 150; ++i) FPropertyLog("p", std::to_string(i), 0, 0).Send();
    FlushPass();
    EXPECT_EQ(LogSendService::Instance().Count(), 101u);
    // Values 0 to 149 were queued and the oldest 49 dropped, which leaves 49 to 149: 101 records
    // with "49" in front.
    EXPECT_EQ(Data(LogSendService::Instance().Queued().front())["pValue$"], "49");
    endpoint.SetMode(Mode::Up);
    engine::Clock::Advance(16);
    FlushPass();
    // The failed post took nothing off the queue, so everything kept while offline goes out in one
    // batch.
    EXPECT_EQ(endpoint.Batches(), (std::vector<std::size_t>{101}));
    EXPECT_EQ(LogSendService::Instance().Count(), 0u);
}

TEST_F(WarehouseTest, StopStoresTheQueueAndContinueAppendsItOnce) {
    LogEndpoint endpoint;
    endpoint.SetMode(Mode::Down);
    // The sender loads a stored list when it is built. Building it before anything is saved makes
    // the later counts come from the explicit LoadRequests calls.
    LogSendService::Instance();
    for (int i = 0; i < 7; ++i) FPropertyLog("p", "v", 0, 0).Send();
    // Saving moves the records: the queue is empty afterwards and the data pool holds them as a
    // JSON array.
    LogSendService::Instance().SaveRequest();
    EXPECT_EQ(LogSendService::Instance().Count(), 0u);
    EXPECT_EQ(json::parse(*FDataPool::Instance().RawText(LogSendService::CachedRequestList)).size(), 7u);
    LogSendService::Instance().LoadRequests();
    // The first load uses up the stored list, so the second adds nothing and the count stays 7
    // instead of reaching 14.
    LogSendService::Instance().LoadRequests();
    EXPECT_EQ(LogSendService::Instance().Count(), 7u);

    // A cold start with the stored list appends it at the sender's construction.
    LogSendService::Instance().SaveRequest();
    // Reset drops the sender, and the next Instance() builds a new one that picks up the seven
    // saved records.
    LogSendService::Reset();
    EXPECT_EQ(LogSendService::Instance().Count(), 7u);
}

TEST_F(WarehouseTest, BatchAnswerErrorsAreLoggedAndTheRecordsStillLeaveTheQueue) {
    LogEndpoint endpoint;
    // The HTTP status is still 200 here; only the body reports a failed record. Such errors are
    // written to the log, with the data first and the exception last, and the record is not kept
    // for another try.
    endpoint.answer = R"({"successCount":1,"failCount":1,"errors":[{"exception":"x","data":"y"}]})";
    FPropertyLog("a", "1", 0, 0).Send();
    FPropertyLog("b", "2", 0, 0).Send();
    FlushPass();
    EXPECT_EQ(Logged("y has been sent failed with the response of: x"), 1);
    EXPECT_EQ(LogSendService::Instance().Count(), 0u);
}

// The event name comes from the class name, so renaming this class changes the event the test
// expects.
class TapRecord : public PlainFlexLog {
public:
    LogJson ToJson() const override { return {{"taps", 3}}; }
};

TEST_F(WarehouseTest, FreeFormRecordTravelsWithoutTheHeaderUnderItsClassName) {
    TapRecord record;
    EXPECT_EQ(record.CreatedTime(), FTime::CurrentTimeMillis());
    record.Send();
    const DataWrapper queued = LogSendService::Instance().Queued().back();
    EXPECT_EQ(queued.event, "TapRecord");
    // The wrapper's send time is taken from the record's creation date.
    EXPECT_EQ(queued.clientSendTime, record.clientCreateDate);
    EXPECT_EQ(Data(queued), json({{"taps", 3}})) << "no common header";
}

TEST_F(WarehouseTest, LogFacadeRaisesTheHighestLevelBeforeQueueingItsRecord) {
    ILog& log = DWHLog::Log();
    EXPECT_EQ(&DwhLogCache::Instance(), &DWHLog::Log());
    log.SessionLog(12, engine::TimeSpan::FromSeconds(40), "NORMAL");
    EXPECT_EQ(FPlayerInfoRepo::MaxPassedLevel(), 12);
    // Level 4 is below the 12 already stored, so the stored level must not move.
    log.ResourceLog(4, FlowType::Sink, "booster", "coin", "coin", 5);
    EXPECT_EQ(FPlayerInfoRepo::MaxPassedLevel(), 12) << "never lowered";
    const auto queued = LogSendService::Instance().Queued();
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_EQ(Data(queued[0])["sessionTime"], 40);
    EXPECT_EQ(Data(queued[1])["flowType$"], "Sink");
}

TEST_F(WarehouseTest, SingleRecordAnswerCheckDropsControlCharacters) {
    // The trailing carriage return and line feed are removed before the text is compared.
    // LogEndpoint answers single records with this same text.
    EXPECT_TRUE(DataWrapper::ValidateResponse("Request processed successfully.\r\n"));
    EXPECT_FALSE(DataWrapper::ValidateResponse("OK"));
}

TEST_F(WarehouseTest, SlowEndpointNeverBlocksTheFrameLoopAndRecordsQueuedMeanwhileStay) {
    LogEndpoint endpoint;
    // The hold is set before the first record is queued, so its post cannot finish until Release.
    endpoint.Hold();
    FPropertyLog("a", "1", 0, 0).Send();
    for (int i = 0; i < 5; ++i) app().Step();  // the flush is now waiting on the endpoint
    // The post travels on a pool thread: wait until the endpoint holds it, not merely until the
    // pool has some job, or a busy machine lets the second record join the same batch.
    EXPECT_TRUE(Eventually([&] { return endpoint.Held() > 0; }));
    const auto before = app().frameCount();
    for (int i = 0; i < 120; ++i) app().Step();
    EXPECT_EQ(app().frameCount(), before + 120);
    // This record joins the queue while the first batch is in flight. When that batch succeeds,
    // only the records it carried may be removed; clearing the whole queue would lose this one.
    FPropertyLog("b", "2", 0, 0).Send();
    endpoint.Release();
    Settle();
    EXPECT_EQ(endpoint.Batches(), (std::vector<std::size_t>{1}));
    ASSERT_EQ(LogSendService::Instance().Count(), 1u);
    EXPECT_EQ(Data(LogSendService::Instance().Queued().front())["pName$"], "b");
}

TEST_F(WarehouseTest, StopPostsTheSessionRecordUnlessTheSwitchSaysNot) {
    LogEndpoint endpoint;
    PlayTimeCheckService::Init();
    engine::Clock::Advance(42);
    PlayTimeCheckService::SaveTotalTime();
    // The session record is posted on a warehouse thread, so that thread must finish before
    // Singles() is read.
    WarehouseThreads::Join();
    ASSERT_EQ(endpoint.Singles().size(), 1u);
    json wrapper = json::parse(endpoint.Singles()[0]);
    EXPECT_EQ(wrapper["event"], "f_sdk_session_data");
    // The 42 seconds the clock moved after Init are the session time.
    EXPECT_EQ(json::parse(wrapper["data"].get<std::string>())["sessionTime"], 42);
    EXPECT_EQ(wrapper["URL"], SdkSettings::LogHost() + "/event-log-v2");
}

TEST_F(WarehouseTest, BannerRevenueSumsPerKeyIntoOneRecord) {
    auto& banners = BannerLogStatistic::Instance();
    banners.Log("home", "exact", "VN", 0.002, "net", "med", std::nullopt);
    // Same place, country and networks as the call above, so both sums fall under one key although
    // the last argument differs: 0.002 + 0.003 = 0.005.
    banners.Log("home", "exact", "VN", 0.003, "net", "med", 0.5);
    json batch = json::parse(banners.FlushCountMap().data);
    ASSERT_EQ(batch.size(), 1u);
    // Three layers are opened: the batch is an array of texts, each text is a wrapper, and the
    // wrapper's data is the record's own JSON text.
    json record = json::parse(json::parse(batch[0].get<std::string>())["data"].get<std::string>());
    EXPECT_NEAR(record["adRev"].get<double>(), 0.005, 1e-12);
    EXPECT_EQ(record["type$"], "Banner");
    // A flush empties the map, so a second one gives an empty array and no revenue is counted
    // twice.
    EXPECT_EQ(json::parse(banners.FlushCountMap().data), json::array());
}

TEST_F(WarehouseTest, RetentionRecordOnceOnTheFirstRunAndOnceOnEachNewDay) {
    // Counts what is in the queue in total; earlier retention records stay there, so the number
    // goes from 1 to 2 over the test.
    auto retentionRecords = [] {
        int n = 0;
        for (const auto& w : LogSendService::Instance().Queued()) n += w.event == "f_sdk_retention_data";
        return n;
    };
    OrvexMain::InitState = ExecState::Succeed;
    RetentionCheckService::Init();
    FlushPass();
    EXPECT_EQ(retentionRecords(), 1);
    RetentionCheckService::Init();
    FlushPass();
    EXPECT_EQ(retentionRecords(), 1);
    // Two days pass between runs, yet one record is added, not one for each day; its day field
    // carries the gap of 2.
    engine::Clock::Advance(engine::TimeSpan::FromDays(2));
    RetentionCheckService::Init();
    FlushPass();
    EXPECT_EQ(retentionRecords(), 2);
    EXPECT_EQ(Data(LogSendService::Instance().Queued().back())["day"], 2);
}

TEST_F(WarehouseTest, AnalyticsStartUpIdentifiesTheUserWhenTheServiceIsAvailable) {
    for (auto status : {engine::DependencyStatus::Available, engine::DependencyStatus::UnavailableMissing}) {
        auto service = std::make_shared<engine::LocalAnalyticsService>();
        service->status = status;
        service->answerAtOnce = true;
        engine::AnalyticsService::Install(service);
        // The flag is static, so it is cleared on each turn; otherwise the true from the available
        // service would still stand in the turn for the missing one.
        OrvexFirebase::isInitialize = false;
        auto routine = std::make_shared<SequenceWrap>(OrvexInitFirebase().Init(), [](std::exception_ptr) {});
        FGameObj::Instance()->StartCoroutine(routine);
        Frames(2);
        const bool available = status == engine::DependencyStatus::Available;
        EXPECT_EQ(OrvexFirebase::isInitialize.load(), available);
        auto calls = service->Calls();
        // With the service available there is one call, which carries the device id; without it
        // the service must not be called at all.
        ASSERT_EQ(calls.size(), available ? 1u : 0u);
        if (available) EXPECT_EQ(calls[0].value, FDeviceInfoRepo::DeviceId);
        EXPECT_TRUE(FDataPool::Instance().HasKey(OrvexFirebase::ORVEX_FIREBASE_TOKEN));
    }
}

}  // namespace

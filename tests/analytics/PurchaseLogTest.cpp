// The warehouse's purchase log fed by a scripted store through the price kinds' purchase path.
#include <gtest/gtest.h>

#include <filesystem>

#include "analytics/OrvexLogAnalytics.h"
#include "data/CostPlatform.h"
#include "data/IAPConfigs.h"
#include "online/sdk/OrvexMain.h"
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/services/StoreService.h"
#include "tests/analytics/WarehouseTestKit.h"

namespace {

using namespace warehousetest;
using nlohmann::json;
using Answer = engine::ScriptedStoreService::Answer;

// The store, the logger component and the SDK state are set up here, so a test only buys and then
// reads what the log queue holds.
class PurchaseLogTest : public WarehouseTest {
protected:
    void SetUp() override {
        WarehouseTest::SetUp();
        engine::Assets::SetRoot(std::filesystem::path(KELVORA_SOURCE_DIR) / "resources");
        store = engine::ScriptedStoreService::InstallNew();
        engine::GameObject::Create("OrvexLogAnalytics")->AddComponent<OrvexLogAnalytics>();
        // InitState is static and shared between tests. Succeed lets the logger write, and a test
        // about waiting sets Processing itself; TearDown puts NotStarted back so the next test
        // does not inherit a started SDK.
        OrvexMain::InitState = ExecState::Succeed;
    }
    void TearDown() override {
        OrvexMain::InitState = ExecState::NotStarted;
        WarehouseTest::TearDown();
    }
    // The queue also holds other events, so records are picked by event name. Each wrapper carries
    // its record as JSON text, parsed here, and queue order is kept: records[0] belongs to the
    // first purchase.
    std::vector<json> InAppRecords() {
        std::vector<json> records;
        for (const auto& w : LogSendService::Instance().Queued())
            if (w.event == "f_sdk_in_app_data") records.push_back(json::parse(w.data));
        return records;
    }
    // Buys through the purchase path and lets the store answer; the buyer's callback result.
    std::optional<bool> Buy(const std::string& key, const std::string& where) {
        // Three outcomes stay apart: true or false when the callback came, and an empty optional
        // when it was not called within the frames stepped below.
        std::optional<bool> answered;
        CostPlatform::BuyProduct(key, where, [&answered](bool ok) { answered = ok; });
        Frames(3);
        return answered;
    }

    std::shared_ptr<engine::ScriptedStoreService> store;
};

TEST_F(PurchaseLogTest, CompletedPurchaseSendsOneDollarRecordWithTheStoreTransaction) {
    std::vector<std::string> seen;
    CostPlatform::onPurchaseCompleted.Add(
        engine::EventKey::Tag(this), [&seen](bool ok, const std::optional<IAPPurchaseData>& d) {
            // A successful purchase with data becomes four fields joined by spaces; anything else
            // becomes the flag plus "record" or "none", so a failure that wrongly carried data
            // would show as "false record".
            seen.push_back(ok && d ? d->keyIAP + " " + d->where + " " + d->localizedPriceString + " " +
                                         d->transactionID
                                   : std::string(ok ? "true" : "false") + (d ? " record" : " none"));
        });
    // Only the medium pack gets a local price, in a form that does not read as a dollar amount.
    // The small pack keeps the store's "$0.99", so both kinds of price text pass through the
    // event.
    store->SetLocalPrice("com.kelvora.coins.medium", "4,99 €");
    EXPECT_EQ(Buy("com.kelvora.coins.medium", "Package_Coins"), true);
    EXPECT_EQ(Buy("com.kelvora.coins.small", "Shop"), true);
    // The listener writes to the local vector by reference, so it has to be gone before the test
    // body ends.
    CostPlatform::onPurchaseCompleted.Remove(engine::EventKey::Tag(this));
    EXPECT_EQ(seen, (std::vector<std::string>{"com.kelvora.coins.medium Package_Coins 4,99 € scripted-1",
                                              "com.kelvora.coins.small Shop $0.99 scripted-2"}));

    auto records = InAppRecords();
    ASSERT_EQ(records.size(), 2u);
    // The catalogue's dollars, never the store's local price text.
    EXPECT_EQ(records[0]["productId$"], "com.kelvora.coins.medium");
    // The price is a JSON number, not text: "4,99 €" in the purchase data still gives 4.99 in the
    // record.
    EXPECT_EQ(records[0]["localizedPrice"], 4.99);
    EXPECT_EQ(records[0]["currencyCode"], "USD");
    EXPECT_EQ(records[0]["isoCurrencyCode"], "USD");
    EXPECT_EQ(records[0]["where$"], "Package_Coins");
    EXPECT_EQ(records[0]["transactionId"], "scripted-1");
    EXPECT_EQ(records[0]["purchaseToken"], "");
    EXPECT_EQ(records[1]["localizedPrice"], 0.99);
    EXPECT_EQ(records[1]["transactionId"], "scripted-2");
}

TEST_F(PurchaseLogTest, FailedCancelledOrUnansweredPurchasesAreNotLogged) {
    std::vector<std::string> seen;
    CostPlatform::onPurchaseCompleted.Add(
        engine::EventKey::Tag(this), [&seen](bool ok, const std::optional<IAPPurchaseData>& d) {
            seen.push_back(std::string(ok ? "true" : "false") + (d ? " record" : " none"));
        });
    store->SetAnswer(Answer::Fail);
    EXPECT_EQ(Buy("com.kelvora.coins.medium", "Shop"), false);
    store->SetAnswer(Answer::Cancel);
    EXPECT_EQ(Buy("com.kelvora.coins.medium", "Shop"), false);
    store->SetAnswer(Answer::Never);
    EXPECT_EQ(Buy("com.kelvora.coins.medium", "Shop"), std::nullopt);
    CostPlatform::onPurchaseCompleted.Remove(engine::EventKey::Tag(this));
    // Three purchases leave two entries: failure and cancellation each raise the event with false
    // and no data, while the unanswered one raises nothing.
    EXPECT_EQ(seen, (std::vector<std::string>{"false none", "false none"}));
    EXPECT_TRUE(InAppRecords().empty());
}

TEST_F(PurchaseLogTest, NothingIsLoggedBeforeTheSdkHasStartedNorLaterForThatPurchase) {
    // The purchase itself does not depend on the SDK state and still answers true; only its record
    // is dropped.
    OrvexMain::InitState = ExecState::Processing;
    EXPECT_EQ(Buy("com.kelvora.coins.medium", "Shop"), true);
    OrvexMain::InitState = ExecState::Succeed;
    // A flush after the SDK has started would bring out a record that had been kept for later.
    // None appears, so a purchase made too early is skipped for good.
    FlushPass();
    EXPECT_TRUE(InAppRecords().empty());
}

TEST_F(PurchaseLogTest, DisabledLoggerStopsListening) {
    auto* logger = OrvexLogAnalytics::Instance();
    ASSERT_NE(logger, nullptr);
    logger->SetEnabled(false);
    EXPECT_EQ(Buy("com.kelvora.coins.medium", "Shop"), true);
    EXPECT_TRUE(InAppRecords().empty());
    // Enabling twice must not listen twice. The next purchase gives one record, not two, and the
    // one made while disabled is not made up for.
    logger->SetEnabled(true);
    logger->SetEnabled(true);
    EXPECT_EQ(Buy("com.kelvora.coins.medium", "Shop"), true);
    EXPECT_EQ(InAppRecords().size(), 1u);
}

TEST_F(PurchaseLogTest, TheOtherRecordsMapTheirNumbersAndWaitForTheSdk) {
    auto* logger = OrvexLogAnalytics::Instance();
    ASSERT_NE(logger, nullptr);
    auto events = [] {
        std::vector<std::string> names;
        for (const auto& w : LogSendService::Instance().Queued()) names.push_back(w.event);
        return names;
    };
    OrvexMain::InitState = ExecState::Processing;
    logger->AdsLog(3, 2, "Revive");
    logger->LevelLog(3, 40, 1, "EASY");
    logger->ResourceLog(3, 1, "Booster", "Coin", "Coin", 900);
    EXPECT_TRUE(events().empty()) << "these wait for the SDK";
    OrvexMain::InitState = ExecState::Succeed;
    // 0 is a banner and 2 a rewarded ad; 1 and the unlisted 7 both come out as Interstitial, the
    // fallback.
    const std::pair<int, const char*> adTypes[] = {{0, "Banner"}, {2, "Reward"}, {1, "Interstitial"}, {7, "Interstitial"}};
    for (const auto& [type, name] : adTypes) {
        // Each turn starts from an empty queue, so the count of one and the front record belong to
        // this ad type.
        LogSendService::Reset();
        logger->AdsLog(3, type, "Home");
        ASSERT_EQ(LogSendService::Instance().Count(), 1u) << type;
        EXPECT_NE(LogSendService::Instance().Queued().front().data.find(name), std::string::npos) << type;
    }
    LogSendService::Reset();
    // Flow 0 maps to Source, and 5 shows that another number maps to Sink.
    logger->ResourceLog(3, 0, "Booster", "Coin", "Coin", 900);
    logger->ResourceLog(3, 5, "Booster", "Coin", "Coin", 900);
    logger->SessionLog(30, "Normal");
    logger->PropertyLog(3, "name", "value", 1);
    EXPECT_EQ(events(), (std::vector<std::string>{"f_sdk_resource_data", "f_sdk_resource_data",
                                                  "f_sdk_session_data", "f_sdk_property_data"}));
    EXPECT_NE(LogSendService::Instance().Queued()[0].data.find("Source"), std::string::npos);
    EXPECT_NE(LogSendService::Instance().Queued()[1].data.find("Sink"), std::string::npos);
    // Text shorter than two characters gets two underscores in front, so "" becomes "__"; from two
    // characters on it stays as it is.
    EXPECT_EQ(OrvexLogAnalytics::CheckLengthData("a"), "__a");
    EXPECT_EQ(OrvexLogAnalytics::CheckLengthData(""), "__");
    EXPECT_EQ(OrvexLogAnalytics::CheckLengthData("ab"), "ab");
}

}  // namespace

// The behaviour counters over a fresh profile and the shipped designer data: what each handler
// logs (names, parameter order, text forms), the counters and the user properties that summarise
// them, and the warehouse resource records of gains and spendings, all seen through the
// analytics seam the catalogue fills in the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CostConfig.h"
#include "data/GameplaySignals.h"
#include "data/LogGameAnalyticsSeam.h"
#include "data/StoreConfigs.h"
#include "data/UserAdsBonusDatas.h"
#include "data/UserBattlePassDatas.h"
#include "data/UserBehaviorDatas.h"
#include "data/UserChestPointDatas.h"
#include "data/UserMissionDatas.h"
#include "data/UserStoreDatas.h"
#include "data/UserWheelDatas.h"
#include "shell/GameManager.h"
#include "tests/data/EconomyTestKit.h"

namespace {

using Pairs = LogGameAnalyticsSeam::Pairs;

// One logEvent call. The parameters are compared as a whole sequence, so a changed order fails a
// test just as a changed value does.
struct Logged {
    std::string name;
    Pairs parameters;
};

// Puts recorders in place of the analytics backend and keeps what the handlers send in three
// lists: events, user properties and resource records. Tests act through the counters or raise the
// game's own callbacks, then compare the lists.
class UserBehaviorDatasTest : public economytest::EconomyTest {
protected:
    // The recorders capture this, so what they collect belongs to one test's fixture object.
    UserBehaviorDatasTest() {
        LogGameAnalyticsSeam::Install({
            .logEvent =
                [this](const std::string& name, const Pairs& p) {
                    events.push_back({name, p});
                },
            .setUserProperties =
                [this](const Pairs& p) { properties.insert(properties.end(), p.begin(), p.end()); },
            .sendResourceLog = [this](const LogGameAnalyticsSeam::Resource& r) { resources.push_back(r); },
            .bindUpperHandlers = {},
        });
        counters = UserBehaviorDatas::Instance();
    }

    // Empties the recorded output and leaves the counters and the wallet as they are. Tests call
    // it after their setup so that setup traffic does not shift the indexes they check.
    void Clear() {
        events.clear();
        properties.clear();
        resources.clear();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : events) names.push_back(e.name);
        return names;
    }
    // Returns the value set last since Clear, or an empty string when the property was not set. A
    // check against a non-empty text therefore also proves that the property was sent.
    std::string Property(const std::string& name) const {
        std::string last;
        for (const auto& [key, value] : properties)
            if (key == name) last = value;
        return last;
    }
    // Reads the counter at the moment of the call, so the expected text follows any change a test
    // makes to the session number.
    std::string Session() const { return std::to_string(counters->_sessionSinceInstall); }
    std::string Level() const { return std::to_string(counters->UserLevel()); }

    UserBehaviorDatas* counters = nullptr;
    std::vector<Logged> events;
    Pairs properties;
    std::vector<LogGameAnalyticsSeam::Resource> resources;
};

TEST_F(UserBehaviorDatasTest, TheFirstRewardedAdOfTheThirdSessionSetsTheAdProperties) {
    // Set directly to get a session number whose average is not a whole number.
    counters->_sessionSinceInstall = 3;
    Clear();
    counters->WatchAds("Revive_Player");

    EXPECT_EQ(counters->_totalAdsWatch, 1);
    EXPECT_EQ(counters->_sessionFirstWatchAds, 3);
    EXPECT_EQ(Property("total_rew_ads"), "1");
    EXPECT_EQ(Property("session_first_ads"), "3");
    // One ad over session number 3 gives 1 / 3, written with seven digits. The second ad below, in
    // session 4, gives 2 / 4 = 0.5.
    EXPECT_EQ(Property("avg_rew_ads_day"), "0.3333333");
    EXPECT_FALSE(Property("last_rew_ads").empty());
    EXPECT_FALSE(Property("ads_loss").empty());
    // One ad logs two events in a fixed order: the general O_ADS first, then one with the place in
    // its name. The second also carries the game level.
    ASSERT_EQ(Names(), (std::vector<std::string>{"O_ADS", "ad_rewarded_Revive_Player"}));
    EXPECT_EQ(events[0].parameters,
              (Pairs{{"SESSION", "3"}, {"LOG_ADS_TYPE", "Reward"}, {"LOG_ADS_WHERE", "Revive_Player"}}));
    EXPECT_EQ(events[1].parameters, (Pairs{{"SESSION", "3"},
                                           {"game_level", Level()},
                                           {"LOG_ADS_TYPE", "Reward"},
                                           {"LOG_ADS_WHERE", "Revive_Player"}}));

    // the second ad keeps the first's session
    counters->_sessionSinceInstall = 4;
    counters->WatchAds("Wheel");
    EXPECT_EQ(counters->_sessionFirstWatchAds, 3);
    EXPECT_EQ(Property("avg_rew_ads_day"), "0.5");
}

TEST_F(UserBehaviorDatasTest, PurchasesSumTheCatalogueDollarsAndMarkThePlayerAsPaying) {
    Clear();
    // Income logged before any purchase is the baseline for the flag at index 1; the same call is
    // repeated after the purchases to see it turn to True.
    counters->ReceiveIncome("Popup_Win_Normal", "Booster", "Coin", 100);
    EXPECT_EQ(events.back().parameters[1], (std::pair<std::string, std::string>{"LOG_ISPURCHASED", "False"}));

    // The callback carries a product id and a place but no price, so the dollar amounts below have
    // to come from the catalogue.
    UserStoreDatas::onIAPPurchaseCallback.Invoke(1, "Package_Coin_Pack");  // 4.99
    UserStoreDatas::onIAPPurchaseCallback.Invoke(0, "Shop_Coins");         // 0.99
    // The sums are 4.99 + 0.99 = 5.98 and 5.98 / 2 = 2.99. The dearer product is bought first, so
    // the highest price also shows that a cheaper purchase does not lower it.
    EXPECT_EQ(Property("total_IAP_trans"), "2");
    EXPECT_EQ(Property("highest_IAP_price"), "4.99");
    EXPECT_EQ(Property("avg_IAP_price"), "2.99");
    EXPECT_EQ(Property("total_IAP_spend"), "5.98");
    EXPECT_EQ(Property("Session_first_IAP"), Session());
    // The event named after the place comes last, with O_IAP just before it, so both are found by
    // counting from the end of the list.
    const Logged& last = events.back();
    EXPECT_EQ(last.name, "iap_purchase_Shop_Coins");
    EXPECT_EQ(last.parameters, (Pairs{{"SESSION", Session()},
                                      {"game_level", Level()},
                                      {"LOG_IAP_ID", "0"},
                                      {"LOG_IAP_PRICE", "0.99"},
                                      {"LOG_IAP_WHERE", "Shop_Coins"}}));
    EXPECT_EQ(events[events.size() - 2].name, "O_IAP");

    counters->ReceiveIncome("Popup_Win_Normal", "Booster", "Coin", 100);
    EXPECT_EQ(events.back().parameters[1], (std::pair<std::string, std::string>{"LOG_ISPURCHASED", "True"}));

    // a product the catalogue does not know counts as a purchase of nothing
    UserStoreDatas::onIAPPurchaseCallback.Invoke(999, "Nowhere");
    EXPECT_EQ(counters->_totalIAPTransaction, 3);
    // The total is a sum of floats, so it is compared with a tolerance and not exactly.
    EXPECT_FLOAT_EQ(counters->_totalIAPMoney, 5.98f);
    EXPECT_EQ(Property("highest_IAP_price"), "4.99");
}

TEST_F(UserBehaviorDatasTest, WalletPaymentsLogTheirKindAndASinkRecord) {
    // The balances are set before Clear, so the lists hold just what the payments produce. They
    // also fix the remainders checked below: 100 - 30 = 70 gems and 500 - 200 = 300 coins.
    UserBoosters::Instance()->SetValueBooster(BoosterType::Gem, 100);
    UserBoosters::Instance()->SetValueBooster(BoosterType::SkipadsTicket, 2);
    UserBoosters::Instance()->SetValueBooster(BoosterType::Coin, 500);
    Clear();

    // Paying through CostConfig takes the gems from the wallet and raises the log on the way; the
    // test does not call the counters itself.
    CostConfig(CostType::BOOSTER, static_cast<int>(BoosterType::Gem), 30).Use("Shop_Booster_Sort", nullptr);
    ASSERT_EQ(Names(), (std::vector<std::string>{"O_GEM"}));
    EXPECT_EQ(events[0].parameters, (Pairs{{"SESSION", Session()},
                                           {"LOG_SOURCE_TYPE", "Sink"},
                                           {"LOG_VALUE_AMOUNT", "30"},
                                           {"LOG_WHERE", "Shop_Booster_Sort"},
                                           {"LOG_VALUE_REMAIN", "70"},
                                           {"LOG_ITEM_ID", "-1"}}));
    // With a single payment the total, the highest price and the average are all 30.
    EXPECT_EQ(counters->_totalGemSpent, 30);
    EXPECT_EQ(counters->_totalGemTransaction, 1);
    EXPECT_EQ(Property("total_gem_spend"), "30");
    EXPECT_EQ(Property("highest_gem_price"), "30");
    EXPECT_EQ(Property("avg_gem_price"), "30");
    // The same payment also writes one resource record. Its item type is the place where the gems
    // were spent, and both currency and item id carry the booster's name.
    ASSERT_EQ(resources.size(), 1u);
    EXPECT_TRUE(resources[0].sink);
    EXPECT_EQ(resources[0].itemType, "Shop_Booster_Sort");
    EXPECT_EQ(resources[0].currency, "Gem");
    EXPECT_EQ(resources[0].itemId, "Gem");
    EXPECT_EQ(resources[0].amount, 30);

    // a skip-ads ticket changes no counter; any other kind logs under its own name
    CostConfig(CostType::BOOSTER, static_cast<int>(BoosterType::SkipadsTicket), 1).Use("Revive", nullptr);
    CostConfig(CostType::BOOSTER, static_cast<int>(BoosterType::Coin), 200).Use("Revive", nullptr);
    ASSERT_EQ(Names(), (std::vector<std::string>{"O_GEM", "impression_exchange_reward", "O_Coin"}));
    // The ticket's event ends with an item id of -1, as the gem event does; the coin event below
    // has no such entry.
    EXPECT_EQ(events[1].parameters.back(), (std::pair<std::string, std::string>{"LOG_ITEM_ID", "-1"}));
    EXPECT_EQ(events[2].parameters, (Pairs{{"SESSION", Session()},
                                           {"LOG_SOURCE_TYPE", "Sink"},
                                           {"LOG_VALUE_AMOUNT", "200"},
                                           {"LOG_WHERE", "Revive"},
                                           {"LOG_VALUE_REMAIN", "300"}}));
    // Still 1: neither the ticket nor the coins count as a gem transaction, though each of them
    // wrote its own resource record.
    EXPECT_EQ(counters->_totalGemTransaction, 1);
    ASSERT_EQ(resources.size(), 3u);
    EXPECT_EQ(resources[1].currency, "SkipadsTicket");
    EXPECT_EQ(resources[2].currency, "Coin");
}

TEST_F(UserBehaviorDatasTest, GainsAndFreeClaimsWriteResourceRecords) {
    Clear();
    // The fraction shows where the two outputs differ. The event text keeps 12.9, while the
    // resource record holds the whole number 12.
    counters->ReceiveIncome("Popup_Win_Normal", "Booster", "Coin", 12.9);
    EXPECT_EQ(events[0].name, "LOG_INCOME_EVENT");
    EXPECT_EQ(events[0].parameters, (Pairs{{"SESSION", Session()},
                                           {"LOG_ISPURCHASED", "False"},
                                           {"LOG_SOURCE_TYPE", "Source"},
                                           {"LOG_WHERE", "Popup_Win_Normal"},
                                           {"LOG_VALUE_AMOUNT", "12.9"},
                                           {"LOG_CURRENCY", "Booster"},
                                           {"LOG_ITEM_ID", "Coin"}}));
    ASSERT_EQ(resources.size(), 1u);
    // Income is recorded as a source, so the sink flag is false here and true for the payments and
    // free claims.
    EXPECT_FALSE(resources[0].sink);
    EXPECT_EQ(resources[0].amount, 12) << "truncated";
    EXPECT_EQ(resources[0].currency, "Coin");

    // A free claim is logged as a sink of one unit of the currency "Free", so it appears among the
    // spendings although the wallet pays nothing.
    UserStoreDatas::onClaimFreeItemCallback.Invoke(104, "Shop_Free");
    EXPECT_EQ(events[1].name, "O_FREE");
    EXPECT_EQ(events[1].parameters, (Pairs{{"SESSION", Session()},
                                           {"LOG_SOURCE_TYPE", "Sink"},
                                           {"LOG_WHERE", "Shop_Free"},
                                           {"LOG_ITEM_ID", "104"}}));
    ASSERT_EQ(resources.size(), 2u);
    EXPECT_TRUE(resources[1].sink);
    EXPECT_EQ(resources[1].currency, "Free");
    EXPECT_EQ(resources[1].amount, 1);
}

TEST_F(UserBehaviorDatasTest, EachBoundEventLogsItsOwnRecord) {
    // These objects are declared before the table because its lambdas hold references to bought
    // and mission, which must outlive the calls in the loop.
    UserStoreData bought(100, 1);  // "Coin Pack Small"
    UserStoreData unknown(123456, 1);
    MissionData mission;
    mission.missionId = 7;
    // One row raises one game callback and states the single event it must produce. The label goes
    // into the failure trace, since several rows expect the same event name.
    struct Case {
        const char* label;
        std::function<void()> raise;
        std::string name;
        Pairs parameters;
    };
    // Read once for the whole table, which works because none of the rows is meant to move the
    // session number.
    const std::string s = Session();
    // The arguments do not always appear in the order they were raised. For the battle pass, (5,
    // true, 3) becomes step 5, purchased "True" and shop item 3. Where a source has no item or no
    // step, the record still carries the key with a filler: "-1" for the point chest's shop item
    // and the ads bonus item, "0" for the mission's step.
    const std::vector<Case> cases = {
        {"click",
         [] { GameManager::OnButtonClicked.Invoke("Play_Game_Normal"); },
         "impression_click_Play_Game_Normal",
         {{"SESSION", s}, {"game_level", Level()}}},
        {"impression",
         [] { GameManager::OnDialogShow.Invoke("Package_RemoveAdsOffer"); },
         "impression_Package_RemoveAdsOffer",
         {{"SESSION", s}, {"game_level", Level()}}},
        {"point chest",
         [] { UserChestPointDatas::onChangeProgress.Invoke(2); },
         "CLAIM_REWARDS_STEP",
         {{"SESSION", s},
          {"REW_STEP_INDEX", "2"},
          {"SHOP_ITEM_ID", "-1"},
          {"LOG_WHERE", "Popup_PointChest"},
          {"LOG_ISPURCHASED", "False"}}},
        {"battle pass",
         [] { UserBattlePassDatas::onClaimStepRewards.Invoke(5, true, 3); },
         "CLAIM_REWARDS_STEP",
         {{"SESSION", s},
          {"REW_STEP_INDEX", "5"},
          {"SHOP_ITEM_ID", "3"},
          {"LOG_WHERE", "Popup_BattlePass"},
          {"LOG_ISPURCHASED", "True"}}},
        {"ads bonus",
         [] { UserAdsBonusDatas::callbackAdsReward.Invoke(4); },
         "CLAIM_MISSION",
         {{"SESSION", s}, {"LOG_ITEM_ID", "-1"}, {"REW_STEP_INDEX", "4"}, {"LOG_WHERE", "Store_AdsBonus"}}},
        {"mission",
         [&mission] { UserMissionDatas::onClaimMissionCallback.Invoke(&mission); },
         "CLAIM_MISSION",
         {{"SESSION", s},
          {"LOG_ITEM_ID", "7"},
          {"REW_STEP_INDEX", "0"},
          {"LOG_WHERE", "Popup_DailyMission"}}},
        {"wheel",
         [] { UserWheelDatas::onWheelSpinCallback.Invoke(1); },
         "WHELL_SPIN",
         {{"SESSION", s}, {"SHOP_ITEM_ID", "1"}}},
        {"store item, spaces to underscores",
         [&bought] { UserStoreDatas::onStoreCallback.Invoke(bought); },
         "BUY_SHOP_ITEM",
         {{"SESSION", s}, {"LOG_ITEM_ID", "100"}, {"LOG_ITEM_NAME", "Coin_Pack_Small"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Cleared for each row, so the event is at index 0 and a handler that logs twice fails the
        // size check.
        Clear();
        c.raise();
        // The size is asserted before events[0] is read. A failure ends the test, so the remaining
        // rows do not run.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].name, c.name);
        EXPECT_EQ(events[0].parameters, c.parameters);
    }
    // A store item the catalogue lacks, no mission, and a started level log nothing.
    Clear();
    // All three callbacks are raised without a Clear between them, so a single check at the end
    // covers them together.
    UserStoreDatas::onStoreCallback.Invoke(unknown);
    UserMissionDatas::onClaimMissionCallback.Invoke(nullptr);
    GameplaySignals::OnStartGame.Invoke();
    EXPECT_TRUE(events.empty());
}

TEST_F(UserBehaviorDatasTest, BindingAgainReplacesTheHandlersInsteadOfAddingThem) {
    // Init binds the handlers to callbacks shared by the whole process. If each call added another
    // set, one spin would log two events or more after these two calls.
    counters->Init();
    counters->Init();
    Clear();
    UserWheelDatas::onWheelSpinCallback.Invoke(0);
    EXPECT_EQ(events.size(), 1u);
}

}  // namespace

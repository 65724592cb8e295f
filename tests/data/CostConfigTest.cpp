// Prices through the real player data: the registry, what each kind takes, the order of sounds,
// events, mission steps and callbacks, the silence of unpayable prices, the ticket path of ad
// prices, gem scaling, and prices with bad values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "data/CostActions.h"
#include "data/CostConfig.h"
#include "data/CostPlatform.h"
#include "data/PrivilegeBoostHandler.h"
#include "data/UnlockDetailCostViews.h"
#include "data/UserCardsDatas.h"
#include "data/UserGameDatas.h"
#include "data/UserStoreDatas.h"
#include "platform/services/AdsService.h"
#include "platform/services/StoreService.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"
#include "tests/data/EconomyTestKit.h"

namespace {

using Order = std::vector<std::string>;

// Pays prices and reads what happened from one ordered list of strings. The fixture hooks the
// sound player, the mission router and three store events so that each adds a line, and Pay adds
// the callback's answer, so a single comparison checks both the effects and their order. Ads and
// store purchases are answered by scripted services some frames later, so those tests must step
// the kit's frames before they look at the list.
class CostTest : public economytest::EconomyTest {
protected:
    CostTest() {
        // The service is installed and also kept here, so a test can script its answers and read
        // what it was asked to show. Until an answer is set, no ad is ready.
        ads = engine::ScriptedAdsService::InstallNew();
        store = engine::ScriptedStoreService::InstallNew();
        CostPlatform::Install(
            {.playSound = [this](const std::string& clip) { order.push_back("sound " + clip); }});
        MissionRouter::Install(
            [this](MissionType t, int64_t v) {
                order.push_back("mission " + std::string(engine::EnumName(t)) + " " + std::to_string(v));
            },
            {});
        // The tag made from this fixture is the key by which the destructor finds its own handlers
        // again.
        UserStoreDatas::onUseBoosterCallback.Add(
            engine::EventKey::Tag(this), [this](BoosterCommodity c, std::string w) {
                // The cast drops the decimals that to_string would print for a floating value: 50
                // rather than 50.000000.
                order.push_back("useBooster " + std::string(engine::EnumName(c.type)) + " " +
                                std::to_string(static_cast<int64_t>(c.value)) + " " + w);
            });
        UserStoreDatas::onClaimFreeItemCallback.Add(
            engine::EventKey::Tag(this),
            [this](int32_t id, std::string w) { order.push_back("free " + std::to_string(id) + " " + w); });
        UserStoreDatas::onIAPPurchaseCallback.Add(
            engine::EventKey::Tag(this),
            [this](int32_t id, std::string w) { order.push_back("iap " + std::to_string(id) + " " + w); });
    }
    // The store events are static and outlive the fixture. A handler left behind would write to
    // the order list of a destroyed object when the next test pays.
    ~CostTest() override {
        UserStoreDatas::onUseBoosterCallback.Remove(engine::EventKey::Tag(this));
        UserStoreDatas::onClaimFreeItemCallback.Remove(engine::EventKey::Tag(this));
        UserStoreDatas::onIAPPurchaseCallback.Remove(engine::EventKey::Tag(this));
    }

    // Pays and records the callback in the order log.
    void Pay(const CostConfig& cost, const std::string& where = "Test_Place") {
        cost.Use(where, [this](bool ok) { order.push_back(ok ? "callback true" : "callback false"); });
    }
    static void SetHeld(BoosterType kind, int64_t amount) {
        UserBoosters::Instance()->SetValueBooster(kind, amount);
    }
    // Resets first, so the boosts of successive cases don't pile up; a boost of 0 leaves none
    // registered at all.
    static void SetGemBoost(float boost) {
        PrivilegeBoostHandler::Reset();
        if (boost != 0)
            PrivilegeBoostHandler::InformMeYourBoosts({{PrivilegeBoostingType::Cost_Buy_Gold, boost}});
    }

    // Shared ownership keeps both services readable after a test has installed another one, or
    // none, in their place.
    std::shared_ptr<engine::ScriptedAdsService> ads;
    std::shared_ptr<engine::ScriptedStoreService> store;
    Order order;
};

// A price builds one behaviour and hands out the same one each time, and that behaviour points
// back to its price. A copy therefore needs its own: a shared one would go on reading the
// original, even after that is gone.
TEST_F(CostTest, RegistryMakesOneBehaviourPerRecordAndCopiesMakeTheirOwn) {
    const CostConfig booster(CostType::BOOSTER, 0, 5);
    EXPECT_NE(dynamic_cast<StoreCostBooster*>(booster.CostViewAction()), nullptr);
    EXPECT_EQ(booster.CostViewAction(), booster.CostViewAction());
    EXPECT_EQ(booster.CostViewAction()->config, &booster);

    const CostConfig copy(booster);
    ASSERT_NE(copy.CostViewAction(), nullptr);
    EXPECT_NE(copy.CostViewAction(), booster.CostViewAction());
    EXPECT_EQ(copy.CostViewAction()->config, &copy);

    // The temporary price lives until the end of the whole statement, so the pointer it hands out
    // is still valid inside the check.
    EXPECT_NE(dynamic_cast<StoreCostAds*>(CostConfig(CostType::ADS, 0, 0).CostViewAction()), nullptr);
    EXPECT_NE(dynamic_cast<StoreCostIAP*>(CostConfig(CostType::IAP, 0, 0).CostViewAction()), nullptr);
    EXPECT_NE(dynamic_cast<StoreCostFree*>(CostConfig(CostType::FREE, 0, 0).CostViewAction()), nullptr);
    EXPECT_NE(dynamic_cast<StoreCostCollect*>(CostConfig(CostType::COLLECT, 0, 0).CostViewAction()), nullptr);
    EXPECT_NE(dynamic_cast<StoreCostUnlock*>(CostConfig(CostType::UNLOCK, 0, 0).CostViewAction()), nullptr);
    EXPECT_NE(dynamic_cast<StoreCostCardSpecific*>(CostConfig(CostType::CARD, 0, 0).CostViewAction()),
              nullptr);
    EXPECT_NE(dynamic_cast<StoreCostCardTier*>(CostConfig(CostType::CARD_TIER, 0, 0).CostViewAction()),
              nullptr);
    EXPECT_NE(dynamic_cast<StoreCostLive*>(CostConfig(CostType::LIVE, 0, 0).CostViewAction()), nullptr);

    // A value no member has: no behaviour, never payable, silent.
    const CostConfig unknown(static_cast<CostType>(7), 0, 0);
    // Callers that use the behaviour directly must allow for null; the price's own methods do so
    // already.
    EXPECT_EQ(unknown.CostViewAction(), nullptr);
    EXPECT_FALSE(unknown.IsCanUse());
    EXPECT_EQ(unknown.GetCost(), "");
    Pay(unknown);
    EXPECT_TRUE(order.empty());
}

TEST_F(CostTest, UnpayableWalletPriceIsSilent) {
    SetHeld(BoosterType::Coin, 40);
    ClearRecords();
    const CostConfig price(CostType::BOOSTER, 0, 50);
    EXPECT_FALSE(price.IsCanUse());
    Pay(price);
    EXPECT_TRUE(order.empty());  // no sound, no store event, no callback with false
    EXPECT_EQ(Held(BoosterType::Coin), 40);
}

TEST_F(CostTest, WalletPricePaysThenRaisesTheStoreEventThenCallsBack) {
    SetHeld(BoosterType::Coin, 1000);
    const CostConfig price(CostType::BOOSTER, 0, 50);
    EXPECT_EQ(price.GetCost(), "<sprite name=coin> 50");
    // Progress reads as the amount held over the price.
    EXPECT_EQ(price.CostViewAction()->GetCostProgress(), "1000/50");
    EXPECT_EQ(price.GetCostNameNoLanguage(), "Coin");
    EXPECT_EQ(price.GetCostName(), "Coins");
    ASSERT_TRUE(price.IsCanUse());
    ClearRecords();
    Pay(price, "Refill_One_Live");
    // The callback comes last, so a caller that acts in it finds the coins taken and the mission
    // and store listeners already served.
    EXPECT_EQ(order, (Order{"sound snd_use_chips", "mission USING_COIN 50",
                            "useBooster Coin 50 Refill_One_Live", "callback true"}));
    EXPECT_EQ(Held(BoosterType::Coin), 950);
}

// The boost is added to 1 and multiplied with the price, so a negative boost makes it cheaper: 100
// gems at -0.25 cost 75, and at 0.333 they cost 133 once the fraction is gone.
TEST_F(CostTest, GemPricesScaleWithTheVipBoostAndCoinPricesNever) {
    struct Case {
        float boost;
        int64_t gems;
        const char* discount;
    };
    for (const Case& c : {Case{-0.25f, 75, "-25%"}, Case{0.333f, 133, "33.3%"}, Case{0, 100, ""}}) {
        SCOPED_TRACE(c.boost);
        SetGemBoost(c.boost);
        const CostConfig gems(CostType::BOOSTER, 1, 100);
        auto* view = dynamic_cast<StoreCostBooster*>(gems.CostViewAction());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->Cost().value, c.gems);
        EXPECT_EQ(view->GetDiscountByBoostString(), c.discount);
        // A profile starts with 10 gems, hence the left side; the right side ignores the boost
        // even though the payment does not.
        EXPECT_EQ(gems.CostViewAction()->GetCostProgress(), "10/100");  // the unscaled value
        const CostConfig coins(CostType::BOOSTER, 0, 100);
        EXPECT_EQ(dynamic_cast<StoreCostBooster*>(coins.CostViewAction())->Cost().value, 100);
        EXPECT_EQ(coins.CostViewAction()->GetDiscountByBoostString(), "");
    }
    // The scaled price is what is taken.
    SetGemBoost(-0.25f);
    // 80 gems cover the scaled price of 75 but not the written 100, so the check below passes only
    // if it uses the scaled price; 5 gems are left.
    SetHeld(BoosterType::Gem, 80);
    const CostConfig gems(CostType::BOOSTER, 1, 100);
    ASSERT_TRUE(gems.IsCanUse());
    // A price can be paid without a callback.
    gems.Use("Gems", nullptr);
    EXPECT_EQ(Held(BoosterType::Gem), 5);
}

TEST_F(CostTest, AdPriceWithATicketPaysTheTicketAndShowsNoAd) {
    // An ad stands ready and would succeed, so the empty list of shown ads proves that the ticket
    // was preferred.
    ads->SetAnswer(engine::ScriptedAdsService::Answer::Complete);
    SetHeld(BoosterType::SkipadsTicket, 2);
    const CostConfig price(CostType::ADS, 0, 0);
    EXPECT_EQ(price.GetCost(), "<sprite name=skipadsticket> 1");
    ClearRecords();
    Pay(price, "Revive");
    // No WATCH_VIDEO step is counted, and the event reports the ticket as the booster used.
    EXPECT_EQ(order, (Order{"sound snd_use_chips", "useBooster SkipadsTicket 1 Revive", "callback true"}));
    kit().Frames(5);
    EXPECT_TRUE(ads->shown().empty());
    EXPECT_EQ(Held(BoosterType::SkipadsTicket), 1);
}

TEST_F(CostTest, AdPriceAnswersAfterTheAdCallerFirst) {
    using A = engine::ScriptedAdsService::Answer;
    struct Case {
        A answer;
        Order after;
    };
    // On success the caller hears first, then come the sound and the mission step. Failing and
    // closing look the same to the caller, and an ad that never answers gives no callback at all.
    for (const Case& c :
         {Case{A::Complete, {"callback true", "sound purchase_success", "mission WATCH_VIDEO 1"}},
          Case{A::Fail, {"callback false"}}, Case{A::Close, {"callback false"}}, Case{A::Never, {}}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // The answer comes after three frames, so the list must still be empty after the two
        // stepped below.
        ads->SetAnswer(c.answer, 3);
        order.clear();
        const CostConfig price(CostType::ADS, 0, 0);
        ASSERT_TRUE(price.IsCanUse());
        Pay(price, "Bag_Skip");
        kit().Frames(2);
        EXPECT_TRUE(order.empty());  // the ad is still playing
        kit().Frames(200);
        EXPECT_EQ(order, c.after);
        // The list of shown ads grows from case to case, so only its last entry belongs to this
        // one.
        EXPECT_EQ(ads->shown().back(), "Bag_Skip");
    }
}

TEST_F(CostTest, NoAdReadyMeansNoCallbackUnlessOneArrivesWithinTheWait) {
    const CostConfig price(CostType::ADS, 0, 0);
    Pay(price);
    // Five seconds outlast the wait, which ends without even a false callback. It must be over
    // before the next payment, or the ad made ready below could answer both.
    kit().Seconds(5);
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(ads->shown().empty());

    // Ready again during the wait: the ad is shown then.
    Pay(price);
    kit().Seconds(1);
    // The ad becomes ready one second into the wait, and the payment made earlier picks it up
    // without being repeated.
    ads->SetAnswer(engine::ScriptedAdsService::Answer::Complete);
    kit().Seconds(2);
    EXPECT_EQ(order, (Order{"callback true", "sound purchase_success", "mission WATCH_VIDEO 1"}));

    // No service at all is no ad either.
    engine::AdsService::Install(nullptr);
    order.clear();
    Pay(price);
    kit().Seconds(5);
    EXPECT_TRUE(order.empty());
}

TEST_F(CostTest, AdPriceText) {
    const std::string ad = "<sprite name=ads> ";
    EXPECT_EQ(CostConfig(CostType::ADS, 0, 0).GetCost(),
              ad + LanguageManager::GetString("DES_CLAIM", LanguageCategory::Common));
    // A value above zero turns the label from the claim text into the time left, here 5.
    EXPECT_EQ(CostConfig(CostType::ADS, 0, 5).GetCost(),
              ad + LanguageManager::GetStringFormat("DES_MIN_LEFT", LanguageCategory::Common, 5.0));
    EXPECT_EQ(CostConfig(CostType::ADS, 0, 0).GetCostNameNoLanguage(), "Ads");
    EXPECT_EQ(CostConfig(CostType::ADS, 0, 0).GetCostName(), "");
}

TEST_F(CostTest, StorePurchasePlaysFirstAndFollowsUpAfterTheCaller) {
    using A = engine::ScriptedStoreService::Answer;
    const CostConfig price(CostType::IAP, 1, 0);
    EXPECT_EQ(price.GetCost(), "$4.99");
    // The price reported by the store replaces the catalogue's as soon as there is one.
    store->SetLocalPrice("com.kelvora.coins.medium", "4,99 €");
    EXPECT_EQ(price.GetCost(), "4,99 €");
    struct Case {
        A answer;
        Order after;
    };
    // Only a completed purchase brings the sound, the mission step and the store event, and all
    // three follow the callback.
    for (const Case& c :
         {Case{A::Buy,
               {"callback true", "sound HistoricalAntiquesCashRegisterOpenDing",
                "mission PURCHASE_ANY_ITEM 1", "iap 1 Package_Coins"}},
          Case{A::Fail, {"callback false"}}, Case{A::Cancel, {"callback false"}}, Case{A::Never, {}}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        store->SetAnswer(c.answer, 2);
        order.clear();
        ASSERT_TRUE(price.IsCanUse());
        Pay(price, "Package_Coins");
        // This sound belongs to the start of the purchase and is heard whatever the store answers
        // later. The list is then cleared so that it holds the answer alone.
        EXPECT_EQ(order, Order{"sound snd_use_chips"});
        order.clear();
        kit().Frames(10);
        EXPECT_EQ(order, c.after);
    }
    EXPECT_EQ(store->purchases().back(), "com.kelvora.coins.medium");
}

TEST_F(CostTest, StorePriceThatCannotStartIsSilent) {
    // No product has this id, so there is neither a price text nor anything to buy.
    const CostConfig noRow(CostType::IAP, 999, 0);
    EXPECT_FALSE(noRow.IsCanUse());
    EXPECT_EQ(noRow.GetCost(), "");
    Pay(noRow);

    // Takes the place of the fixture's store, and the pointer is kept to show at the end that no
    // purchase reached it.
    auto down = engine::ScriptedStoreService::InstallNew();
    down->SetInitializes(false);
    const CostConfig price(CostType::IAP, 1, 0);
    EXPECT_FALSE(price.IsCanUse());
    EXPECT_EQ(price.GetCost(), "$4.99");  // the catalogue price still shows
    engine::StoreService::Install(nullptr);
    EXPECT_FALSE(price.IsCanUse());
    Pay(price);
    kit().Frames(10);
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(down->purchases().empty());
}

TEST_F(CostTest, FreeCollectAndCardTier) {
    const CostConfig free(CostType::FREE, 300, 0);
    EXPECT_EQ(free.GetCost(), LanguageManager::GetString("DES_CLAIM", LanguageCategory::Common));
    Pay(free, "Daily_Deal");
    // Here the callback runs before the store event, the reverse of a wallet price; a caller that
    // relies on the event's effects can't expect them yet.
    EXPECT_EQ(order, (Order{"sound snd_use_chips", "callback true", "free 300 Daily_Deal"}));

    order.clear();
    const CostConfig collect(CostType::COLLECT, 0, 0);
    EXPECT_TRUE(collect.IsCanUse());
    EXPECT_EQ(collect.GetCost(), "Collect");
    // This price counts as payable, yet paying it does nothing: no sound and no callback, so a
    // caller must not wait for an answer.
    Pay(collect);
    kit().Frames(5);
    EXPECT_TRUE(order.empty());

    const CostConfig tier(CostType::CARD_TIER, 1, 1);
    // With no price text and no way to pay, this kind behaves like an unpayable price and stays
    // silent.
    EXPECT_FALSE(tier.IsCanUse());
    EXPECT_EQ(tier.GetCost(), "");
    Pay(tier);
    EXPECT_TRUE(order.empty());
}

TEST_F(CostTest, UnlockPricesAskTheirCondition) {
    // For this kind the id holds the sort of condition and the value its argument, here room 2.
    const CostConfig lockedRoom(CostType::UNLOCK, static_cast<int32_t>(UnlockType::ROOM), 2);
    EXPECT_FALSE(lockedRoom.IsCanUse());
    EXPECT_EQ(lockedRoom.GetCost(), "Unlock at Room 2");
    EXPECT_EQ(lockedRoom.GetSpriteButton(), nullptr);  // no catalogue sprite for conditions
    Pay(lockedRoom);
    EXPECT_TRUE(order.empty());

    const CostConfig firstRoom(CostType::UNLOCK, static_cast<int32_t>(UnlockType::ROOM), 0);
    ASSERT_TRUE(firstRoom.IsCanUse());
    Pay(firstRoom);
    // Nothing is taken when the condition is met; there is only the sound and the callback.
    EXPECT_EQ(order, (Order{"sound snd_use_chips", "callback true"}));

    order.clear();
    const CostConfig offer(CostType::UNLOCK, static_cast<int32_t>(UnlockType::OFFERS_PACKAGE), 12345);
    EXPECT_EQ(offer.GetCost(), "Purchase offer: ");
    ASSERT_TRUE(offer.IsCanUse());
    Pay(offer);
    EXPECT_EQ(order, (Order{"sound snd_use_chips", "callback true"}));

    const CostConfig none(CostType::UNLOCK, static_cast<int32_t>(UnlockType::NONE), 0);
    // With no condition named, the answer is no rather than yes.
    EXPECT_FALSE(none.IsCanUse());
}

TEST_F(CostTest, CardPricesTakeCopiesOfOneCard) {
    const CostConfig price(CostType::CARD, 100, 3);
    EXPECT_EQ(price.GetCost(), "x3");
    EXPECT_EQ(price.CostViewAction()->GetCostProgress(), "0/3");
    // Asking about a card the player does not have is answered with no and leaves a line in the
    // log.
    EXPECT_FALSE(price.IsCanUse());
    EXPECT_TRUE(log().Contains("Card 100 not unlock"));
    ASSERT_NE(UserCardsDatas::Instance()->UnlockCard(100, 4, nullptr), nullptr);
    // The left side may exceed the right. Paying takes 3 of the 4 copies, and the 1 left is too
    // few for a second payment.
    EXPECT_EQ(price.CostViewAction()->GetCostProgress(), "4/3");
    ASSERT_TRUE(price.IsCanUse());
    Pay(price);
    EXPECT_EQ(order, (Order{"sound snd_use_chips", "callback true"}));
    EXPECT_EQ(price.CostViewAction()->GetCostProgress(), "1/3");
    EXPECT_FALSE(price.IsCanUse());
}

TEST_F(CostTest, LifePriceTakesOneLifeWithoutASound) {
    UserLiveDatas* lives = UserLiveDatas::Instance();
    const int64_t before = lives->currentLive;
    // With no life left the price would be refused, and the checks below would say nothing about
    // paying.
    ASSERT_GT(before, 0);
    const CostConfig price(CostType::LIVE, 0, 1);
    ASSERT_TRUE(price.IsCanUse());
    Pay(price);
    EXPECT_EQ(order, Order{"callback true"});
    EXPECT_EQ(lives->currentLive, before - 1);

    // During an unlimited window the life count stays.
    lives->Reward(RewardConfig(RewardType::LIVE_UNLIMITED, 0, 600, 0));
    // Read again after the reward, so the comparison doesn't depend on whether the reward itself
    // changed the count.
    const int64_t during = lives->currentLive;
    order.clear();
    Pay(price);
    EXPECT_EQ(order, Order{"callback true"});
    EXPECT_EQ(lives->currentLive, during);
}

TEST_F(CostTest, BadAmountsAreRefusedAndNeverApplied) {
    SetHeld(BoosterType::Coin, 100);
    // NaN compares false with every number, so a test for less than zero would let it through, and
    // positive infinity isn't negative either; both need a check of their own.
    for (double bad : {-50.0, std::nan(""), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(bad);
        log().Clear();
        const CostConfig price(CostType::BOOSTER, 0, bad);
        EXPECT_FALSE(price.IsCanUse());
        Pay(price);
        EXPECT_TRUE(order.empty());
        EXPECT_EQ(Held(BoosterType::Coin), 100);
        // Nothing is heard or called back, but the log names the place, the kind and the id, which
        // leads to the bad record.
        EXPECT_TRUE(log().ContainsSubstring("Price refused at Test_Place: BOOSTER 0"));
        const CostConfig card(CostType::CARD, 100, bad);
        EXPECT_FALSE(card.IsCanUse());
    }
    // Far beyond the integer range: clamped, so simply too dear.
    SetGemBoost(1e30f);
    const CostConfig huge(CostType::BOOSTER, 1, 1e300);
    // 1e300 scaled by 1e30 is past the range of a double, and the price still ends at the largest
    // 32-bit number instead of wrapping to a small or negative one.
    EXPECT_EQ(dynamic_cast<StoreCostBooster*>(huge.CostViewAction())->Cost().value,
              std::numeric_limits<int32_t>::max());
    EXPECT_FALSE(huge.IsCanUse());
    // C++ leaves the conversion of an out-of-range double to an integer undefined, so the helpers
    // clamp to the nearest limit and turn NaN into 0.
    EXPECT_EQ(CostTruncToInt64(1e300), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(CostTruncToInt32(-1e300), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(CostTruncToInt32(std::nan("")), 0);
}

TEST(CostConfigJson, ReadsKindsByNameOrNumber) {
    CostConfig a = nlohmann::json::parse(R"({"type": "ADS", "id": 0, "value": 5})").get<CostConfig>();
    EXPECT_EQ(a.type, CostType::ADS);
    EXPECT_EQ(a.value, 5);
    // A number is taken as the member's own value, 22 for LIVE, and a fractional price such as 1.5
    // is kept whole.
    CostConfig b = nlohmann::json::parse(R"({"type": 22, "id": 3, "value": 1.5})").get<CostConfig>();
    EXPECT_EQ(b.type, CostType::LIVE);
    EXPECT_EQ(b.id, 3);
    EXPECT_EQ(b.value, 1.5);
    // A name that no member has throws instead of falling back to some default kind.
    EXPECT_THROW(nlohmann::json::parse(R"({"type": "GOLD"})").get<CostConfig>(), std::invalid_argument);
}

}  // namespace

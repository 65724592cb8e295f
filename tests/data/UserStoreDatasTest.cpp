// The shop's saved state over the shipped catalogue: purchases against daily limits, the new
// day, the daily deals, the first real-money pack, the remove-ads ticket and the ads loss rate.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "data/CostPlatform.h"
#include "data/RewardConfig.h"
#include "data/RoomConfigs.h"
#include "data/StoreConfigs.h"
#include "data/UserBoosters.h"
#include "data/UserRoomDatas.h"
#include "data/UserStoreDatas.h"
#include "platform/services/StoreService.h"
#include "tests/data/EconomyResources.h"
#include "tests/data/SaveRun.h"

namespace {

using savetest::SaveRun;

// Runs purchases and simulated restarts against the shop's saved state. The constructor brings the
// game to its first save and only then takes the store and the catalogue. Buy turns the answer of
// PurchaseItem into a number, and NextStart moves the clock before calling OpenGame, which is
// where a new day is noticed. The counters that the store hands out are its live records, so tests
// read them after a purchase and also write to them to set up a state.
class UserStoreDatasTest : public savetest::SaveFolderTest {
protected:
    UserStoreDatasTest() {
        run.UntilFirstWrite();
        store = UserStoreDatas::Instance();
        catalogue = StoreConfigs::Instance();
    }
    // Dereferences the lookup without a check, so the id has to be one the shipped catalogue
    // holds.
    const StoreConfig& Item(int32_t id) const { return *catalogue->TryGetStoreConfig(id); }
    double Wallet(BoosterType kind) const {
        return UserBoosters::Instance()->GetBoosterCommodity(kind).value;
    }
    // Opens the data again as the next start of the game would, `days` later.
    void NextStart(double days) {
        engine::Clock::Advance(days * 86400);
        store->OpenGame();
    }
    // Gives 1 for an accepted purchase, 0 for a refused one and -1 when the callback was not
    // called at all. The callback writes to a local of this method, so only purchases answered
    // before PurchaseItem returns may go through here; the real-money test calls PurchaseItem
    // itself and steps frames.
    int Buy(const StoreConfig& item) {
        int result = -1;
        store->PurchaseItem(item, [&](bool ok) { result = ok ? 1 : 0; });
        return result;
    }

    // Declared before run, so the resources are in place before the game starts and outlive it.
    economytest::ShippedResources resources;
    SaveRun run;
    UserStoreDatas* store = nullptr;
    std::shared_ptr<StoreConfigs> catalogue;
};

TEST_F(UserStoreDatasTest, ADailyLimitStopsTheFourthPurchaseUntilTheNextDay) {
    const StoreConfig& helicopter = Item(112);  // one for 20 gems, three a day
    ASSERT_EQ(helicopter.limitInDay, 3);
    UserBoosters::Instance()->SetValueBooster(BoosterType::Gem, 100);
    UserStoreData* counter = nullptr;
    // The result is false, yet the counter is made and handed back. From here on purchases of item
    // 112 are counted, which does not happen without this call.
    EXPECT_FALSE(store->TryAddUserStoreData(helicopter, counter));
    std::vector<std::string> sounds;
    // The installed function refers to the local list of sounds, so the empty platform is
    // installed again before the list goes away.
    CostPlatform::Install({.playSound = [&](const std::string& clip) { sounds.push_back(clip); }});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Buy(helicopter), 1);
    EXPECT_EQ(counter->currentReward, 3);
    EXPECT_EQ(counter->LimitInDay(), 0);
    // Three purchases at 20 gems take 100 down to 40.
    EXPECT_EQ(Wallet(BoosterType::Gem), 40);
    EXPECT_EQ(Wallet(BoosterType::Helicopter), 3);
    sounds.clear();
    // The fourth purchase is refused through the callback, with the locked-item sound and no gems
    // spent.
    EXPECT_EQ(Buy(helicopter), 0);
    EXPECT_EQ(sounds, std::vector<std::string>{"ev_shop_select_locked_item"});
    EXPECT_EQ(Wallet(BoosterType::Gem), 40);
    CostPlatform::Install({});
    NextStart(1);
    // The new day resets the same record in place, so the pointer taken before the restart still
    // serves.
    EXPECT_EQ(counter->currentReward, 0);
    EXPECT_EQ(Buy(helicopter), 1);
    EXPECT_EQ(Wallet(BoosterType::Gem), 20);
}

TEST_F(UserStoreDatasTest, TheFirstRealMoneyPackComesDoubledAndTheSecondDoesNot) {
    engine::ScriptedStoreService::InstallNew()->SetAnswer(engine::ScriptedStoreService::Answer::Buy, 1);
    const StoreConfig& pack = Item(100);  // 1000 coins for real money
    const double coins = Wallet(BoosterType::Coin);
    store->PurchaseItem(pack, nullptr);
    // The purchase is given frames to finish before the wallet is read.
    run.kit.Frames(5);
    EXPECT_TRUE(store->isPurchased);
    EXPECT_EQ(Wallet(BoosterType::Coin), coins + 2000);
    store->PurchaseItem(pack, nullptr);
    run.kit.Frames(5);
    // The second pack adds the plain 1000 coins: 2000 from the first and 1000 from this one make
    // 3000.
    EXPECT_EQ(Wallet(BoosterType::Coin), coins + 3000);
}

TEST_F(UserStoreDatasTest, AnUnpayablePriceCallsNothingAndAnUncountedItemHasNoLimit) {
    const StoreConfig& helicopter = Item(112);
    UserBoosters::Instance()->SetValueBooster(BoosterType::Gem, 0);
    EXPECT_EQ(Buy(helicopter), -1);  // no gems: no answer at all
    UserBoosters::Instance()->SetValueBooster(BoosterType::Gem, 100);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Buy(helicopter), 1);  // no counter: nothing counts
    EXPECT_EQ(store->GetUserStoreData(112), nullptr);
}

TEST_F(UserStoreDatasTest, ANewDayIsANewDayOfTheYearOnly) {
    const StoreConfig& gems = Item(200);
    UserStoreData* counter = nullptr;
    store->TryAddUserStoreData(gems, counter);
    counter->currentReward = 2;
    // Only the day of the year is compared. 365 days on it is day 1 again, so the count of 2
    // stays; 364 days later it is day 365, which differs and clears the count; one more day goes
    // from 365 back to 1, which counts as new too.
    NextStart(365);  // 2027-01-01: the same day of the year as 2026-01-01
    EXPECT_EQ(counter->currentReward, 2);
    NextStart(364);  // 2027-12-31
    EXPECT_EQ(counter->currentReward, 0);
    counter->currentReward = 2;
    NextStart(1);  // 1 January after 31 December
    EXPECT_EQ(counter->currentReward, 0);
}

TEST_F(UserStoreDatasTest, TheDailyDealsAreSixDistinctDealsBySlotKind) {
    const std::vector<const StoreConfig*> deals = store->GetDailyDeals();
    ASSERT_EQ(deals.size(), 6u);
    // The slots have a fixed order of kinds: one free, two paid with boosters, three paid with
    // ads.
    const std::vector<CostType> kinds = {CostType::FREE, CostType::BOOSTER, CostType::BOOSTER,
                                         CostType::ADS,  CostType::ADS,     CostType::ADS};
    std::set<int32_t> ids;
    for (std::size_t i = 0; i < deals.size(); ++i) {
        EXPECT_EQ(deals[i]->cost.type, kinds[i]);
        EXPECT_TRUE(UserStoreDatas::IsDailyDealId(deals[i]->id));
        ids.insert(deals[i]->id);
    }
    EXPECT_EQ(ids.size(), 6u);
    store->RefreshDailyDeal();
    EXPECT_EQ(store->GetDailyDeals().size(), 6u);
}

TEST(StoreConfigs, ASlotWhoseKindHasNoDealLeftStaysEmpty) {
    testkit::HeadlessApp kit;
    StoreConfigs pool;
    StoreConfig booster;
    booster.id = 301;
    booster.cost = CostConfig(CostType::BOOSTER, 0, 10);
    StoreConfig ad;
    ad.id = 304;
    ad.cost = CostConfig(CostType::ADS, 0, 1);
    pool.randomdeals = {booster, ad};
    const auto deals = pool.GetNewRandomDeal();
    // Kinds that run out leave no null in the list. With no free deal, one booster deal and one ad
    // deal the result has two entries, the booster one still ahead of the ad.
    ASSERT_EQ(deals.size(), 2u);
    EXPECT_EQ(deals[0]->id, 301);
    EXPECT_EQ(deals[1]->id, 304);
}

// The shipped bag catalogue holds bags 1, 2 and 3; the store here sells bags 1, 2 and 4.
TEST_F(UserStoreDatasTest, TheStoresBagRowsStartOneBagLaterForAnOwnerOfRoomThree) {
    StoreConfigs shop;
    for (int32_t bagId : {1, 2, 4}) {
        StoreBagConfig bag;
        bag.id = 200 + bagId;
        bag.rewards = {RewardConfig(RewardType::Bag, bagId, 1, 0)};
        shop.bags.push_back(bag);
    }
    // Asks the shop afresh at each call, so the same lambda shows the rows before and after the
    // unlock; -1 stands for a null row.
    auto ids = [&shop] {
        std::vector<int32_t> rows;
        for (const StoreBagConfig* row : shop.GetBagsInStore()) rows.push_back(row ? row->id : -1);
        return rows;
    };
    // Without room 3 the three rows stand for bags 1, 2 and 3. The shop does not sell bag 3, so
    // its row is null and keeps its place.
    EXPECT_EQ(ids(), (std::vector<int32_t>{201, 202, -1}));
    RoomConfig third;
    third.roomId = 3;
    UserRoomDatas::Instance()->UnlockRoom(third, false);
    // With room 3 unlocked the rows stand for bags 2, 3 and 4, and the gap for bag 3 moves to the
    // middle.
    EXPECT_EQ(ids(), (std::vector<int32_t>{202, -1, 204}));
    // The shipped store sells no bags.
    for (const StoreBagConfig* row : catalogue->GetBagsInStore()) EXPECT_EQ(row, nullptr);
}

TEST_F(UserStoreDatasTest, TheFreeDealIsTakenOnceADay) {
    const StoreConfig& freeDeal = Item(300);
    // Unlike item 112, the free deal has a counter without TryAddUserStoreData being called by the
    // test.
    UserStoreData* counter = store->GetUserStoreData(300);
    ASSERT_NE(counter, nullptr);
    const double coins = Wallet(BoosterType::Coin);
    int completed = 0;
    static int tag;
    UserStoreDatas::onStoreCallback.Add(engine::EventKey::Tag(&tag), [&](UserStoreData& d) {
        EXPECT_EQ(d.id, 300);
        ++completed;
    });
    EXPECT_EQ(Buy(freeDeal), 1);
    EXPECT_EQ(Buy(freeDeal), 0);
    UserStoreDatas::onStoreCallback.Remove(engine::EventKey::Tag(&tag));
    // The refused second purchase does not fire the callback and adds no coins.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Wallet(BoosterType::Coin), coins + 100);
}

TEST_F(UserStoreDatasTest, ARemoveAdsOwnerGetsOneTicketAtTheFirstStartOfEachNewDay) {
    const double tickets = Wallet(BoosterType::SkipadsTicket);
    store->RemoveAds(true);
    store->OpenGame();  // the same day: nothing
    EXPECT_EQ(Wallet(BoosterType::SkipadsTicket), tickets);
    NextStart(1);
    EXPECT_EQ(Wallet(BoosterType::SkipadsTicket), tickets + 1);
    // A second start on the same day must not grant another ticket.
    store->OpenGame();
    EXPECT_EQ(Wallet(BoosterType::SkipadsTicket), tickets + 1);
}

TEST_F(UserStoreDatasTest, TheAdsLossRateStaysBetweenOneAndThree) {
    EXPECT_FLOAT_EQ(store->GetAdsLossRate(), 1);
    float rate = 0;
    for (int i = 0; i < 10; ++i) rate = store->IncreaseAdsLossRate();
    EXPECT_FLOAT_EQ(rate, 3);
    EXPECT_FLOAT_EQ(store->IncreaseAdsLossRate(), 3);
    // Written straight to the field, below the lower bound, to show that reading the rate applies
    // the bound as well.
    store->_adsLossRate = 0.2f;
    EXPECT_FLOAT_EQ(store->GetAdsLossRate(), 1);
}

TEST_F(UserStoreDatasTest, AnItemTheCatalogueLacksCannotBeBoughtAgain) {
    StoreConfig gone;
    gone.id = 999;
    UserStoreData* counter = nullptr;
    store->TryAddUserStoreData(gone, counter);
    EXPECT_EQ(counter->Config(), nullptr);
    // A negative LimitInDay does not by itself mean that the item can be bought: this one reports
    // -1 and is refused, while an item without a limit is also negative and sells. LimitPurchase
    // is what tells them apart.
    EXPECT_FALSE(counter->LimitPurchase());
    EXPECT_EQ(counter->LimitInDay(), -1);
    EXPECT_EQ(Buy(gone), 0);
}

TEST_F(UserStoreDatasTest, AnItemWithoutALimitAlwaysSells) {
    const UserStoreData counter(400, 3);  // the remove-ads product has no daily limit
    EXPECT_TRUE(counter.LimitPurchase());
    // Negative means that there is no limit, whereas 0 is what a used-up daily limit reports.
    EXPECT_LT(counter.LimitInDay(), 0);
}

TEST_F(UserStoreDatasTest, ThePaymentIsPlacedByTheItemsNameAndTheGrantByItsId) {
    const StoreConfig* deal = nullptr;
    for (const StoreConfig& candidate : catalogue->randomdeals)
        if (candidate.storeName == "Deal Ad Coins") deal = &candidate;
    ASSERT_NE(deal, nullptr);
    ASSERT_EQ(deal->cost.type, CostType::ADS);
    UserBoosters::Instance()->SetValueBooster(BoosterType::SkipadsTicket, 0);
    std::vector<std::string> adPlacements, grantPlacements;
    // The video answers at once, inside the call, so Buy has its result before PurchaseItem
    // returns.
    CostPlatform::Install({.showVideoReward =
                               [&](const std::string& where, CostPlatform::Done done) {
                                   adPlacements.push_back(where);
                                   done(true);
                               },
                           .playSound = [](const std::string&) {}});
    static int tag;
    RewardConfig::_onRewardsIncomeCallback.Add(
        engine::EventKey::Tag(&tag),
        [&](std::string where, std::string, std::string, double) { grantPlacements.push_back(where); });
    EXPECT_EQ(Buy(*deal), 1);
    RewardConfig::_onRewardsIncomeCallback.Remove(engine::EventKey::Tag(&tag));
    CostPlatform::Install({});
    // The spaces of the store name become underscores in the ad placement, while the grant below
    // is placed by the numeric id.
    EXPECT_EQ(adPlacements, (std::vector<std::string>{"Deal_Ad_Coins"}));
    ASSERT_FALSE(grantPlacements.empty());
    for (const std::string& where : grantPlacements)
        EXPECT_EQ(where, "Popup_Shop_" + std::to_string(deal->id));
    EXPECT_FALSE(store->isPurchased) << "only a real-money purchase marks the shop as bought from";
}

}  // namespace

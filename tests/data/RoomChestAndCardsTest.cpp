// The room chest draw (rows walked in list order, the first row when the draw runs past the
// end), the room rewards of a win and a loss, and the card catalogue's lookup by id.
#include <gtest/gtest.h>

#include <vector>

#include "data/CardsConfigs.h"
#include "data/RoomConfigs.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace {

std::vector<RoomChestRandomDrop> Rows(std::initializer_list<float> rates) {
    std::vector<RoomChestRandomDrop> out;
    int32_t bag = 1;
    for (float rate : rates) out.push_back({bag++, rate});
    return out;
}

TEST(RoomChest, RowsAreWalkedInListOrderAndTheFirstTakesWhatIsLeft) {
    const auto rows = Rows({0.5f, 0.3f, 0.1f});  // sum 0.9
    struct Case {
        float r;
        int32_t bag;
    };
    for (const Case& c : {Case{0.95f, 1}, Case{0.6f, 2}, Case{0.0f, 1}, Case{0.5f, 1}, Case{0.85f, 3}})
        EXPECT_EQ(RoomChestRandomDrops::PickChest(rows, c.r)->bagID, c.bag) << "r = " << c.r;
    EXPECT_EQ(RoomChestRandomDrops::PickChest({}, 0.5f), nullptr);
    std::optional<RewardConfig> chest;
    EXPECT_FALSE(RoomChestRandomDrops::TryDropRandomChest({}, chest));
    EXPECT_FALSE(chest);
}

TEST(RoomChest, AWinAddsTheWinRewardsAndOneChestALossOnlyThePlayRewards) {
    RoomConfig room;
    room.rewardsPlayGame = {RewardConfig(RewardType::Booster, 0, 50, 0)};
    room.rewardsWinGame = {RewardConfig(RewardType::Booster, 0, 200, 0)};
    room.chestDrops.chestCanDrops = Rows({0.5f, 0.5f});
    engine::Random::InitState(3);
    std::optional<RewardConfig> chest;
    const RewardList lost = room.GetCanReward(false, chest);
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0].value, 50);
    EXPECT_FALSE(chest);
    const RewardList won = room.GetCanReward(true, chest);
    ASSERT_EQ(won.size(), 3u);
    ASSERT_TRUE(chest);
    EXPECT_EQ(won[2].type, RewardType::Bag);
    EXPECT_EQ(won[2].id, chest->id);
    EXPECT_EQ(won[2].value, 0);
    // The rule dialog's lists: win then play rewards; one bag per chest row that can drop.
    room.chestDrops.chestCanDrops.push_back({9, 0});
    EXPECT_EQ(room.GetPlayGameCanReward()[0].value, 200);
    EXPECT_EQ(room.GetAllChestCanReward().size(), 2u);
}

TEST(CardCatalogue, TheFirstCardOfAnIdIsFoundAndAMissingIdIsLogged) {
    CardsConfigs catalogue;
    CardConfig first;
    first.id = 7;
    first._name = "first";
    CardConfig second = first;
    second._name = "second";
    catalogue.cards = {first, second};
    ASSERT_NE(catalogue.GetCard(7), nullptr);
    EXPECT_EQ(catalogue.GetCard(7)->GetName(), "first");
    engine::LogCapture log;
    EXPECT_EQ(catalogue.GetCard(8), nullptr);
    EXPECT_TRUE(log.Contains("CARD NOT FOUND, YOU IMPORT CARD CONFIG YET?"));
}

// Without the player's data (no gems, the neutral ad loss rate 1: an ad stands for 50 gems).
TEST(RoomChest, TheUpgradeIsPricedAtTheDiscountedDifferenceOfTheOpenPrices) {
    StoreBagLookup::Install([](int32_t bagId) -> std::optional<StoreBagLookup::Entry> {
        StoreBagLookup::Entry entry;
        entry.costOpenWait = CostConfig(CostType::BOOSTER, 1, bagId == 1 ? 60 : 200);
        return entry;
    });
    RoomConfig room;
    room.chestDrops._upLuckyChests._chestUpLuckRate = {{2, 1.0f}};
    room.chestDrops._upLuckyChests._rateRollUpLucky = 0.5f;
    struct Case {
        float discount;
        bool offer;
    };
    // (200 - 60) x 0.5 = 70 gems, beyond an ad's worth: no offer; x 0.25 = 35: an ad.
    for (const Case& c : {Case{0.5f, false}, Case{0.25f, true}, Case{0.0f, false}}) {
        room.chestDrops._upLuckyChests._discount = c.discount;
        std::optional<RewardConfig> chest;
        std::optional<CostConfig> price, inStore;
        EXPECT_EQ(room.CheckIfUpSuperLucky(1, chest, price, inStore), c.offer) << c.discount;
        ASSERT_TRUE(chest);
        EXPECT_EQ(chest->id, 2);
        ASSERT_TRUE(inStore);
        EXPECT_EQ(inStore->value, 200);
        EXPECT_EQ(price.has_value(), c.offer);
        if (price) EXPECT_EQ(price->type, CostType::ADS);
    }
    // An upgrade roll of 0 offers nothing and draws nothing.
    room.chestDrops._upLuckyChests._rateRollUpLucky = 0;
    std::optional<RewardConfig> chest;
    std::optional<CostConfig> price, inStore;
    EXPECT_FALSE(room.CheckIfUpSuperLucky(1, chest, price, inStore));
    EXPECT_FALSE(chest);
}

}  // namespace

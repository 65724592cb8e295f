// The roll of a bag: each row drops on its own chance, guaranteed card-tier rows always come and
// merge into an entry of their kind, values come from a row's range and grow by the VIP chest
// boosts; and the drop chances hold over many seeded openings.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <vector>

#include "data/FeatureConfigs.h"
#include "data/PrivilegeBoostHandler.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "tests/support/TempDir.h"

namespace {

// Builds bags by hand from rows and rolls them, so each expected amount follows from numbers in
// the test itself. Rows with a chance of 1 or 0 give exact results, while fractional chances are
// counted over many openings and judged by chi-square. The last test goes through a JSON asset
// instead, to see which rows the reader keeps. Boosts and the random state are shared by the whole
// process, so the fixture resets the boosts and a test seeds the generator before it rolls.
BagRewardConfig Row(RewardType type, int32_t id, int64_t value, float dropRate, int64_t minValue = 0,
                    int64_t maxValue = 0) {
    BagRewardConfig row;
    row.type = type;
    row.id = id;
    row.value = value;
    row.dropRate = dropRate;
    row.minValue = minValue;
    row.maxValue = maxValue;
    return row;
}

// The id alone doesn't choose a boost: a Bag row with this same id gets none, because the row's
// type is looked at too.
constexpr int32_t kCoin = 0;
constexpr int32_t kGem = 1;

class BagRollTest : public ::testing::Test {
protected:
    // Boosts set by one test would otherwise raise the amounts another test expects.
    BagRollTest() { PrivilegeBoostHandler::Reset(); }
};

TEST_F(BagRollTest, ARowsValueComesFromItsRangeOnlyWithARealUpperBoundAndGrowsByItsBoost) {
    PrivilegeBoostHandler::InformMeYourBoosts({{PrivilegeBoostingType::Chest_Coin, 0.1f},
                                               {PrivilegeBoostingType::Gem_In_Chest, 0.5f},
                                               {PrivilegeBoostingType::Card_In_Chest, 0.25f}});
    struct Case {
        const char* what;
        BagRewardConfig row;
        int64_t value;
        int64_t added;
    };
    // The bonus is the row's value times its boost, truncated: 9 gems at 0.5 give 4.5, so 4 are
    // added and the reward is 13. In the first two rows the bounds 100 to 100 and 50 to 0 are no
    // range, so the value 7 stands.
    const Case cases[] = {
        {"equal bounds keep the row's value", Row(RewardType::Booster, 2, 7, 1, 100, 100), 7, 0},
        {"no upper bound keeps the row's value", Row(RewardType::Booster, 2, 7, 1, 50, 0), 7, 0},
        {"coins: 9.5 added is truncated to 9", Row(RewardType::Booster, kCoin, 95, 1), 104, 9},
        {"gems read their own boost", Row(RewardType::Booster, kGem, 9, 1), 13, 4},
        {"card tiers read the card boost", Row(RewardType::CardTier, 1, 8, 1), 10, 2},
        {"other kinds have no boost", Row(RewardType::Booster, 20, 40, 1), 40, 0},
        {"a bag inside a bag has no boost", Row(RewardType::Bag, kCoin, 3, 1), 3, 0},
    };
    for (const Case& c : cases) {
        // Starts at a value no case expects, so a call that leaves it unwritten fails even where 0
        // is added.
        int64_t added = -1;
        const RewardConfig reward = c.row.GetReward(added);
        EXPECT_EQ(reward.value, c.value) << c.what;
        EXPECT_EQ(added, c.added) << c.what;
        EXPECT_EQ(reward.type, c.row.type) << c.what;
        EXPECT_EQ(reward.id, c.row.id) << c.what;
    }
    EXPECT_FLOAT_EQ(Row(RewardType::Booster, kCoin, 1, 1).GetRatioBonusUI(), 0.1f);
    EXPECT_FLOAT_EQ(Row(RewardType::Booster, 3, 1, 1).GetRatioBonusUI(), 0.0f);
}

TEST_F(BagRollTest, RowsDropOnTheirOwnAndOnlyGuaranteedCardTiersAreAddedMergingWithTheirKind) {
    BagConfig bag;
    // Chances of 1 and 0 make the outcome independent of the seed: the first three rows always
    // drop and the gem row never does.
    bag.rewards = {Row(RewardType::CardTier, 0, 3, 1), Row(RewardType::Booster, kCoin, 50, 1),
                   Row(RewardType::Booster, kCoin, 20, 1), Row(RewardType::Booster, kGem, 5, 0)};
    // These rows carry a chance of 0 and the card tiers still come, so the drop chance plays no
    // part in a guarantee.
    bag.quaranteeReward = {Row(RewardType::CardTier, 0, 2, 0), Row(RewardType::CardTier, 0, 4, 0),
                           Row(RewardType::CardTier, 2, 1, 0), Row(RewardType::Booster, kGem, 99, 0)};
    engine::Random::InitState(3);
    const RewardList rolled = bag.GetRewardWhenOpen();
    // Two coin rows stay two entries; the guaranteed tier-0 cards join the dropped tier-0 entry,
    // tier 2 is appended, and the guaranteed gems are never given.
    ASSERT_EQ(rolled.size(), 4u);
    EXPECT_EQ(rolled[0].type, RewardType::CardTier);
    // The dropped entry keeps its place at the front and takes both guaranteed amounts, 9 cards in
    // all.
    EXPECT_EQ(rolled[0].value, 3 + 2 + 4);
    EXPECT_EQ(rolled[1].value, 50);
    EXPECT_EQ(rolled[2].value, 20);
    EXPECT_EQ(rolled[3].type, RewardType::CardTier);
    EXPECT_EQ(rolled[3].id, 2);
    EXPECT_EQ(rolled[3].value, 1);

    BagConfig empty;
    empty.rewards = {Row(RewardType::Booster, kCoin, 50, 0)};
    empty.quaranteeReward = {Row(RewardType::Booster, kGem, 9, 0)};
    EXPECT_TRUE(empty.GetRewardWhenOpen().empty());
    // This is true although the opening gave nothing: it tells that guaranteed rows are listed,
    // not that one of them will be given.
    EXPECT_TRUE(empty.IsHasQuarantee());
}

TEST_F(BagRollTest, SeededOpeningsFollowEachRowsDropChanceAndRange) {
    BagConfig bag;
    const std::vector<float> chances = {0.9f, 0.5f, 0.25f, 0.05f};
    // Each chance gets its own id, 10 to 13, so drops can be counted by id and stay apart from the
    // coins at id 0.
    for (std::size_t i = 0; i < chances.size(); ++i)
        bag.rewards.push_back(Row(RewardType::Booster, static_cast<int32_t>(10 + i), 1, chances[i]));
    bag.rewards.push_back(Row(RewardType::Booster, kCoin, 0, 1, 100, 104));  // always, 100 to 103
    // A fixed seed gives the same verdict on every run; with a changing one, a correct roll would
    // now and then pass the 0.999 bounds.
    engine::Random::InitState(2024);
    constexpr int kOpenings = 40000;
    std::map<int32_t, int> drops;
    std::map<int64_t, int> coins;
    for (int n = 0; n < kOpenings; ++n)
        for (const RewardConfig& r : bag.GetRewardWhenOpen()) {
            ++drops[r.id];
            if (r.id == kCoin) ++coins[r.value];
        }
    // Each chance row is a yes-or-no trial per opening: one degree of freedom each, four in all;
    // 18.47 is the 0.999 quantile.
    double chi2 = 0;
    // For the chance 0.05, 2000 drops and 38000 misses are expected; being 100 drops off would add
    // 10000/2000 + 10000/38000, about 5.26.
    for (std::size_t i = 0; i < chances.size(); ++i) {
        const double yes = chances[i] * kOpenings;
        const double no = kOpenings - yes;
        const double d = drops[static_cast<int32_t>(10 + i)] - yes;
        chi2 += d * d / yes + d * d / no;
    }
    EXPECT_LT(chi2, 18.47);
    // The range is drawn as a float and truncated: 100 to 103 equally, 104 only on its exact end.
    EXPECT_EQ(drops[kCoin], kOpenings);
    double chi2Range = 0;
    for (int64_t v = 100; v <= 103; ++v) {
        const double d = coins[v] - kOpenings / 4.0;
        chi2Range += d * d / (kOpenings / 4.0);
    }
    EXPECT_LT(chi2Range, 16.27);  // three degrees of freedom, 0.999 quantile
    // Reading a missing key of the map gives 0, so the check also holds when 104 was never drawn.
    EXPECT_LT(coins[104], 5);

    // The same seed opens the same bag.
    engine::Random::InitState(9);
    const RewardList first = bag.GetRewardWhenOpen();
    engine::Random::InitState(9);
    const RewardList again = bag.GetRewardWhenOpen();
    ASSERT_EQ(first.size(), again.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].value, again[i].value);
}

TEST(BagRowsOfTheAsset, NegativeAmountsAreLeftOutAndChancesOutsideZeroToOneAreNamed) {
    testkit::TempDir assets;
    engine::Assets::SetRoot(assets.Path());
    assets.WriteFile("Configs/BagConfigs.json", R"({"bags": [{"bagId": 4, "timeUnlock": 60, "rewards": [
        {"type": 0, "id": 0, "value": -50, "dropRate": 1},
        {"type": 0, "id": 1, "value": 5, "minValue": -3, "maxValue": 9, "dropRate": 1},
        {"type": 0, "id": 2, "value": 1, "dropRate": 30}],
        "quaranteeReward": [{"type": 4, "id": 0, "value": -2}]}]})");
    // Capturing starts before the configs are asked for, so the reader's messages are caught.
    engine::LogCapture log;
    auto configs = BagConfigs::Instance();
    ASSERT_TRUE(configs);
    const BagConfig* bag = configs->GetBagConfigById(4);
    ASSERT_NE(bag, nullptr);
    // The first row goes for its value of -50 and the second for its lower bound of -3, although
    // its value is 5. The chance of 30 is only reported and its row stays.
    ASSERT_EQ(bag->rewards.size(), 1u);
    EXPECT_EQ(bag->rewards[0].id, 2);
    // The only guaranteed row held -2 and was left out as well, so the list is empty.
    EXPECT_FALSE(bag->IsHasQuarantee());
    EXPECT_TRUE(log.ContainsSubstring("negative amount"));
    EXPECT_TRUE(log.ContainsSubstring("outside 0 to 1"));
}

}  // namespace

// The shortfall rule book: gem and ad prices for missing coins, gems, tickets and cards, the
// offers per shortfall, and prices turned into rewards.
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "data/CostConvertUltis.h"
#include "data/UserBoosters.h"
#include "data/UserStoreDatas.h"
#include "tests/data/EconomyTestKit.h"

namespace {

class CostConvertTest : public economytest::EconomyTest {
protected:
    // The saved rate is written before the reset, which drops the rate captured earlier; without
    // the reset a second call in one test would still be judged by the first rate.
    static void SetLossRate(float rate) {
        UserStoreDatas::Instance()->_adsLossRate = rate;
        CostConvertUltis::ResetForTests();
    }
    // The converted value, or none when nothing can be offered.
    static std::optional<double> Convert(CostConfig missing, CostType type, int32_t id) {
        // The out pointer has to agree with the returned flag: set on success, null on refusal. A
        // payment that is made must carry the type and id asked for.
        std::unique_ptr<CostConfig> out;
        const bool ok = CostConvertUltis::TryConvertCostMissingToCostPay(missing, type, id, out);
        EXPECT_EQ(ok, out != nullptr);
        if (!ok) return std::nullopt;
        EXPECT_EQ(out->type, type);
        EXPECT_EQ(out->id, id);
        return out->value;
    }
};

constexpr int32_t kCoin = 0, kGem = 1, kWheel = 20, kStar = 30;

// Coins become gems at 975 to the gem, rounded down but never below one: 1,949 gives 1, 1,950
// gives 2, and 0 still gives 1. Id 20 costs 20 gems apiece and id 30 costs 50, so 3 and 2 of them
// come to 60 and 100. At rate 1 an ad covers up to 48,750 coins, so 500 is offered and 50,000 is
// not.
TEST_F(CostConvertTest, ShortfallTable) {
    SetLossRate(1);
    struct Case {
        CostType type;
        int32_t id;
        double value;
        CostType askType;
        int32_t askId;
        std::optional<double> expected;
    };
    const CostType B = CostType::BOOSTER, ADS = CostType::ADS;
    const Case cases[] = {
        {B, kCoin, 500, B, kGem, 1},
        {B, kCoin, 1000, B, kGem, 1},
        {B, kCoin, 1949, B, kGem, 1},
        {B, kCoin, 1950, B, kGem, 2},
        {B, kCoin, 0, B, kGem, 1},
        {B, kWheel, 3, B, kGem, 60},
        {B, kStar, 2, B, kGem, 100},
        {B, kCoin, 500, ADS, 0, 0},
        {B, kCoin, 50000, ADS, 7, std::nullopt},
        {B, kGem, 10, ADS, 0, std::nullopt},
        {B, kWheel, 1, ADS, 0, std::nullopt},
        {B, kCoin, 500, CostType::IAP, 0, std::nullopt},
        {B, kGem, 10, B, kCoin, std::nullopt},
        {B, 2, 5, B, kGem, std::nullopt},
        {CostType::FREE, 0, 5, B, kGem, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << engine::EnumName(c.type) << " " << c.id << " " << c.value << " as "
                                        << engine::EnumName(c.askType) << " " << c.askId);
        // An expected 0 is an ad offer whose value is zero, while none means no offer at all;
        // comparing optionals keeps the two apart.
        EXPECT_EQ(Convert(CostConfig(c.type, c.id, c.value), c.askType, c.askId), c.expected);
    }
}

TEST_F(CostConvertTest, LossRateDecidesAdPrices) {
    SetLossRate(1.1f);
    EXPECT_EQ(Convert(CostConfig(CostType::BOOSTER, kCoin, 50000), CostType::ADS, 0), 0);  // 50,000 <= 53,625
    EXPECT_FALSE(CostConvertUltis::IsUserSpecialAdsTreament());
    EXPECT_EQ(Convert(CostConfig(CostType::BOOSTER, kGem, 10), CostType::ADS, 0), std::nullopt);
    // Ten gems are worth 9,750 coins, which is under the limit at 1.1 too, yet they were refused
    // there: the special treatment decides here, not the limit.
    SetLossRate(1.5f);
    EXPECT_TRUE(CostConvertUltis::IsUserSpecialAdsTreament());
    EXPECT_EQ(Convert(CostConfig(CostType::BOOSTER, kGem, 10), CostType::ADS, 0), 0);  // 9,750 <= 73,125
    // The rate is captured once: a later change of the saved rate is not seen.
    UserStoreDatas::Instance()->_adsLossRate = 1;
    // The field was written directly, since SetLossRate would also have dropped the captured rate
    // and let the 1 through.
    EXPECT_FLOAT_EQ(CostConvertUltis::AdsLossRate(), 1.5f);
    // The saved rate is clamped to [1, 3].
    SetLossRate(7);
    EXPECT_FLOAT_EQ(CostConvertUltis::AdsLossRate(), 3);
}

TEST_F(CostConvertTest, SameKindLogsAndGivesNothing) {
    EXPECT_EQ(Convert(CostConfig(CostType::BOOSTER, kCoin, 500), CostType::BOOSTER, kCoin), std::nullopt);
    EXPECT_TRUE(log().Contains("Input is same as Output"));
}

TEST_F(CostConvertTest, CardShortfallsAreValuedByTier) {
    SetLossRate(1);
    // The shipped catalogue: card 100 is common (tier 0), card 102 rare (tier 1), card 104 legendary.
    EXPECT_EQ(Convert(CostConfig(CostType::CARD, 100, 3), CostType::BOOSTER, kCoin), 3000);
    // Three common cards are worth 3,000 coins; at 975 to the gem that is 3.07, rounded down to 3.
    EXPECT_EQ(Convert(CostConfig(CostType::CARD, 100, 3), CostType::BOOSTER, kGem), 3);
    EXPECT_EQ(Convert(CostConfig(CostType::CARD, 102, 1), CostType::BOOSTER, kGem), 5);
    EXPECT_EQ(Convert(CostConfig(CostType::CARD, 102, 1), CostType::ADS, 0), 0);
    EXPECT_EQ(Convert(CostConfig(CostType::CARD, 104, 1), CostType::ADS, 0), std::nullopt);  // 50,000 > 48,750
    // A card without a catalogue record is worth nothing: still at least one gem, never coins.
    EXPECT_EQ(Convert(CostConfig(CostType::CARD, 99999, 1), CostType::BOOSTER, kCoin), std::nullopt);
}

// A zero shortfall still costs one gem, but a negative one is refused. The clamped price is
// compared as a double, where the largest 64-bit integer rounds up to 2 to the power 63.
TEST_F(CostConvertTest, BadAndHugeShortfalls) {
    SetLossRate(1);
    EXPECT_EQ(Convert(CostConfig(CostType::BOOSTER, kCoin, -500), CostType::BOOSTER, kGem), std::nullopt);
    // NaN compares false with every number, so a test for values below zero would not catch it on
    // its own.
    EXPECT_EQ(Convert(CostConfig(CostType::BOOSTER, kCoin, std::numeric_limits<double>::quiet_NaN()),
                      CostType::BOOSTER, kGem),
              std::nullopt);
    // Beyond the integer range the gem price is clamped, not undefined.
    EXPECT_EQ(Convert(CostConfig(CostType::BOOSTER, kStar, 1e300), CostType::BOOSTER, kGem),
              static_cast<double>(std::numeric_limits<int64_t>::max()));
}

TEST_F(CostConvertTest, OffersAndRewards) {
    using P = std::vector<std::pair<CostType, int32_t>>;
    const CostType B = CostType::BOOSTER;
    // The lists are compared in order, so the order of the offers is part of the rule. An offer is
    // not yet a price: ads are listed for missing gems, though at loss rate 1 the conversion above
    // refuses them.
    EXPECT_EQ(CostConvertUltis::GetAvailablePayMissing(CostConfig(B, kCoin, 1)),
              (P{{B, 1}, {CostType::ADS, 0}}));
    EXPECT_EQ(CostConvertUltis::GetAvailablePayMissing(CostConfig(B, kStar, 1)),
              (P{{B, 1}, {CostType::ADS, 0}}));
    EXPECT_EQ(CostConvertUltis::GetAvailablePayMissing(CostConfig(B, kGem, 1)),
              (P{{CostType::IAP, 0}, {CostType::ADS, 0}}));
    EXPECT_EQ(CostConvertUltis::GetAvailablePayMissing(CostConfig(CostType::CARD, 100, 1)),
              (P{{B, 1}, {CostType::ADS, 0}, {B, 0}}));
    EXPECT_TRUE(CostConvertUltis::GetAvailablePayMissing(CostConfig(B, 2, 1)).empty());
    EXPECT_TRUE(CostConvertUltis::GetAvailablePayMissing(CostConfig(CostType::ADS, 0, 0)).empty());

    std::unique_ptr<RewardConfig> reward;
    // The fraction is cut off, not rounded: 2.9 cards give a reward of 2.
    ASSERT_TRUE(CostConvertUltis::TryConvertToReward(CostConfig(CostType::CARD, 100, 2.9), reward));
    EXPECT_EQ(reward->type, RewardType::CardSpecific);
    EXPECT_EQ(reward->id, 100);
    EXPECT_EQ(reward->value, 2);
    ASSERT_TRUE(CostConvertUltis::TryConvertToReward(CostConfig(CostType::CARD_TIER, 1, 1), reward));
    EXPECT_EQ(reward->type, RewardType::CardTier);
    // The pointer still holds the tier reward from the call before, so the null below shows that a
    // refused conversion clears it.
    EXPECT_FALSE(CostConvertUltis::TryConvertToReward(CostConfig(CostType::ADS, 0, 1), reward));
    EXPECT_EQ(reward, nullptr);
    // The variable starts as Exp so that Booster afterwards can only come from the failed call.
    // Callers have to check the result, because the type alone looks valid.
    RewardType type = RewardType::Exp;
    EXPECT_FALSE(CostConvertUltis::TryConvertCostTypeToRewardType(CostType::LIVE, type));
    EXPECT_EQ(type, RewardType::Booster);
}

}  // namespace

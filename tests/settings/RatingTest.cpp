// The rating rule's count of asks, and the refill's coin price, over a running data layer.
#include <gtest/gtest.h>

#include "data/UserBoosters.h"
#include "data/UserGameDatas.h"
#include "data/UserLevelDatas.h"
#include "settings/RatingDialogs.h"
#include "tests/data/SaveRun.h"

namespace {

class RatingTest : public savetest::SaveFolderTest {
protected:
    RatingTest() { run.UntilFirstWrite(); }
    savetest::SaveRun run;
};

// IsUserShowRate is not a plain query: each call adds one to AskedTime, even when the answer is
// no. The level threshold is inclusive, with 7 refused and 8 accepted.
TEST_F(RatingTest, BelowTheLevelTheRuleSaysNoAndStillCounts) {
    UserLevelDatas::Instance()->SetCurrentLevelUi(7);
    EXPECT_FALSE(RateGameDialog::IsUserShowRate());
    EXPECT_EQ(RateGameDialog::AskedTime(), 1);
    UserLevelDatas::Instance()->SetCurrentLevelUi(8);
    EXPECT_TRUE(RateGameDialog::IsUserShowRate());
}

TEST_F(RatingTest, AfterADeclineOnlyEveryFifthAskSaysYes) {
    UserLevelDatas::Instance()->SetCurrentLevelUi(10);
    EXPECT_TRUE(RateGameDialog::IsUserShowRate());  // 1st
    EXPECT_TRUE(RateGameDialog::IsUserShowRate());  // 2nd
    RateGameDialog::UserRejectedOrRateLowStar();
    // The two asks before the decline count too, so the array starts at ask 3 and its true entries
    // fall on asks 5 and 10, the multiples of five.
    const bool expected[] = {false, false, true, false, false, false, false, true};  // asks 3 to 10
    for (bool yes : expected) EXPECT_EQ(RateGameDialog::IsUserShowRate(), yes) << RateGameDialog::AskedTime();
}

TEST_F(RatingTest, AFiveStarRatingEndsTheAsking) {
    UserLevelDatas::Instance()->SetCurrentLevelUi(10);
    RateGameDialog::UserRate();
    EXPECT_TRUE(RateGameDialog::IsUserRated());
    // Six asks include a fifth one, so a given rating also overrides the every-fifth rule.
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(RateGameDialog::IsUserShowRate());
}

TEST_F(RatingTest, TheRefillPricesAreEightHundredCoinsOrOneAd) {
    const CostConfig coins = ReFillLiveDialog::costBooster();
    EXPECT_EQ(coins.type, CostType::BOOSTER);
    EXPECT_EQ(coins.id, 0);
    EXPECT_EQ(coins.value, 800);
    const CostConfig ad = ReFillLiveDialog::costAds();
    EXPECT_EQ(ad.type, CostType::ADS);
    EXPECT_EQ(ad.value, 1);
    UserBoosters* wallet = UserBoosters::Instance();
    // Adding the negated balance brings the wallet to zero whatever the save started with. The
    // next two steps then make exactly 799, one short, and 800, which is enough.
    wallet->AddValueBooster(BoosterType::Coin,
                            -static_cast<int64_t>(wallet->GetBoosterCommodity(BoosterType::Coin).value));
    wallet->AddValueBooster(BoosterType::Coin, 799);
    EXPECT_FALSE(coins.IsCanUse());
    wallet->AddValueBooster(BoosterType::Coin, 1);
    EXPECT_TRUE(coins.IsCanUse());
}

}  // namespace

// How a booster's use is reported as paid: watched for (an ad with no skip-ads ticket) or owned.
#include <gtest/gtest.h>

#include "data/UserGameMatchLogDatas.h"
#include "tests/data/EconomyTestKit.h"

namespace {

using BoosterUsageSink = economytest::EconomyTest;

TEST_F(BoosterUsageSink, AnAdIsMonetisedOnlyWithoutATicket) {
    UserBoosters* wallet = UserBoosters::Instance();
    wallet->GetBoosterCommodity(BoosterType::SkipadsTicket).Set(0);
    EXPECT_EQ(LogMatch_BoosterUsage::HelperGetSink(CostType::ADS), "Monetize");
    for (CostType kind : {CostType::BOOSTER, CostType::IAP, CostType::FREE, CostType::LIVE})
        EXPECT_EQ(LogMatch_BoosterUsage::HelperGetSink(kind), "Own") << engine::EnumName(kind);
    wallet->AddValueBooster(BoosterType::SkipadsTicket, 1);
    EXPECT_EQ(LogMatch_BoosterUsage::HelperGetSink(CostType::ADS), "Own");
    wallet->GetBoosterCommodity(BoosterType::SkipadsTicket).Set(0.5);  // less than one ticket
    EXPECT_EQ(LogMatch_BoosterUsage::HelperGetSink(CostType::ADS), "Monetize");
}

}  // namespace

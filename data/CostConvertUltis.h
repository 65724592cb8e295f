#pragma once
// The rule book for paying a shortfall another way: values a missing amount of coins, tickets or
// cards in coins and turns it into a gem price or a single rewarded ad, lists the payment kinds
// to offer, and turns a price into the reward that would give the same items. Also the
// economy's exchange-rate sheet. Static; main thread only.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "data/CostConfig.h"
#include "data/RewardConfig.h"

class CostConvertUltis {
public:
    static constexpr int64_t RATE_CASH_TO_COIN = 975;
    static constexpr int64_t RATE_ADS_TO_COIN = 48750;
    static constexpr int64_t RATE_ADS_TO_CASH = 50;
    static constexpr int64_t RATE_WHEELNORMAL_TO_CASH = 20;
    static constexpr int64_t RATE_STARTICKET_TO_CASH = 50;
    static constexpr int64_t RATE_COMMONCARDTIER_TO_COIN = 100;
    static constexpr int64_t RATE_RARECARDTIER_TO_COIN = 500;
    static constexpr int64_t RATE_LEGENDCARDTIER_TO_COIN = 5000;
    static constexpr int64_t RATE_TIER_TO_SPECIFIC = 10;
    static constexpr int64_t RATE_MINUTE_TO_EXP = 1;
    static constexpr int64_t RATE_MINUTE_TO_CASH = 10;
    static constexpr int64_t RATE_ADS_TO_MINUTES = 10;
    static constexpr int64_t RATE_DOLLAR_TO_CASH = 1200;
    static constexpr int64_t RATE_DOLLAR_TO_COIN = 1170000;

    // The player's ads loss rate (clamped to [1, 3]), read from the store data at the first use
    // of the class and kept for the run.
    static float AdsLossRate();
    static float ThresholdOfSpecialAdsTreatment();
    static bool IsUserSpecialAdsTreament();

    // True with a new price in `outputCost` when the shortfall `missing` can be paid in the
    // asked kind; false with none ("Input is same as Output" is logged for the same kind).
    static bool TryConvertCostMissingToCostPay(const CostConfig& missing, CostType outputTargetType,
                                               int32_t outputID, std::unique_ptr<CostConfig>& outputCost);
    // The payment kinds to offer for the shortfall, in order.
    static std::vector<std::pair<CostType, int32_t>> GetAvailablePayMissing(const CostConfig& missing);
    static bool TryConvertCostTypeToRewardType(CostType inputType, RewardType& outputType);
    static bool TryConvertToReward(const CostConfig& cost, std::unique_ptr<RewardConfig>& rewardConfig);

    // Forgets the captured loss rate, so the next use reads the store data again (tests, and a
    // fresh profile in the same process).
    static void ResetForTests();
};

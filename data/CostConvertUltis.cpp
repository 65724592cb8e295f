/*
 * Works out what a shortfall is worth in coins and turns that worth into a gem price, a coin price
 * or a yes or no for one rewarded ad. TryConvertCostMissingToCostPay is the way in: it checks the
 * input, takes a raw amount from ConvertedAmount, truncates it and builds a new price only when at
 * least 1 is left. The ad answers depend on the loss rate, which is captured once from the store
 * data and kept until ResetForTests clears it. The reward conversions at the end use neither the
 * rate nor the coin values.
 */
#include "data/CostConvertUltis.h"

#include <algorithm>
#include <optional>

#include "data/CostActions.h"
#include "data/EconomyNumbers.h"
#include "data/UserBoosters.h"
#include "data/UserStoreDatas.h"
#include "platform/core/FreshGame.h"
#include "platform/core/Log.h"

namespace {

std::optional<float>& CapturedLossRate() {
    static std::optional<float> rate;
    return rate;
}

// The coin value of a card shortfall: the tier base of its specific-card cost, times ten per copy.
double CardCoinValue(const CostConfig& missing) {
    // The tier is read from the behaviour object, not from the price, so a price with another
    // behaviour or none is worth 0. Three copies of a tier 1 card are worth 3 * 500 * 10 = 15000
    // coins.
    auto* card = dynamic_cast<StoreCostCardSpecific*>(missing.CostViewAction());
    if (!card) return 0;
    double base = 0;
    switch (card->CardTier) {
        case 0:
            base = CostConvertUltis::RATE_COMMONCARDTIER_TO_COIN;
            break;
        case 1:
            base = CostConvertUltis::RATE_RARECARDTIER_TO_COIN;
            break;
        case 2:
            base = CostConvertUltis::RATE_LEGENDCARDTIER_TO_COIN;
            break;
        default:
            return 0;
    }
    return missing.value * base * static_cast<double>(CostConvertUltis::RATE_TIER_TO_SPECIFIC);
}

// The ad test, in single precision as the rule book computes it.
float AdTest(double coins) {
    // At a loss rate of 1 the limit is 48750 coins and at 3 it is 146250; a shortfall exactly at
    // the limit still passes. The result is a yes or no, not a number of ads.
    const float limit =
        CostConvertUltis::AdsLossRate() * static_cast<float>(CostConvertUltis::RATE_ADS_TO_COIN);
    return coins <= limit ? 1.0f : 0.0f;
}

// Gems and tickets take this stricter test: below the special threshold the answer is no, however
// small the shortfall.
float SpecialAdTest(double coins) {
    return CostConvertUltis::IsUserSpecialAdsTreament() ? AdTest(coins) : 0.0f;
}

// The floor of 1 keeps a small shortfall payable, because the caller truncates and refuses
// anything below 1: 100 coins cost 1 gem, not 0.1, and 2000 coins give 2.05, which becomes 2.
float Gems(double coins) {
    return std::max(1.0f,
                    static_cast<float>(coins) / static_cast<float>(CostConvertUltis::RATE_CASH_TO_COIN));
}

bool IsBooster(CostType type, int32_t id, BoosterType kind) {
    return type == CostType::BOOSTER && id == static_cast<int32_t>(kind);
}

// The amount A of the asked kind (before truncation) for the shortfall.
float ConvertedAmount(const CostConfig& missing, CostType outType, int32_t outID) {
    const bool askGems = IsBooster(outType, outID, BoosterType::Gem);
    const bool askCoins = IsBooster(outType, outID, BoosterType::Coin);
    const bool askAd = outType == CostType::ADS;
    constexpr double cash = CostConvertUltis::RATE_CASH_TO_COIN;

    // Cards are the one shortfall that can also be paid in coins. A worth of 15000 coins gives
    // 15.38 gems, later truncated to 15.
    if (missing.type == CostType::CARD) {
        const double v = CardCoinValue(missing);
        if (askGems) return Gems(v);
        if (askCoins) return static_cast<float>(v);
        if (askAd) return AdTest(v);
        return 0;
    }
    if (missing.type != CostType::BOOSTER) return 0;
    switch (static_cast<BoosterType>(missing.id)) {
        case BoosterType::Coin:
            if (askGems) return Gems(missing.value);
            return askAd ? AdTest(missing.value) : 0.0f;
        case BoosterType::Gem:
            return askAd ? SpecialAdTest(missing.value * cash) : 0.0f;
        // One wheel ticket is worth 1 * 20 * 975 = 19500 coins, which makes 20 gems.
        case BoosterType::WheelTicket: {
            const double v =
                missing.value * static_cast<double>(CostConvertUltis::RATE_WHEELNORMAL_TO_CASH) * cash;
            if (askGems) return Gems(v);
            return askAd ? SpecialAdTest(v) : 0.0f;
        }
        case BoosterType::STAR_TICKET: {
            const double v =
                missing.value * static_cast<double>(CostConvertUltis::RATE_STARTICKET_TO_CASH) * cash;
            if (askGems) return Gems(v);
            return askAd ? SpecialAdTest(v) : 0.0f;
        }
        default:
            return 0;
    }
}

}  // namespace

float CostConvertUltis::AdsLossRate() {
    auto& rate = CapturedLossRate();
    if (!rate) {
        UserStoreDatas* store = UserStoreDatas::Instance();
        // Without the player's data the neutral rate stands in, and is read again next time.
        if (!store) return 1.0f;
        rate = store->GetAdsLossRate();
    }
    return *rate;
}

float CostConvertUltis::ThresholdOfSpecialAdsTreatment() {
    return UserStoreDatas::ThresholdOfSpecialAdsTreatment;
}

bool CostConvertUltis::IsUserSpecialAdsTreament() {
    return AdsLossRate() >= ThresholdOfSpecialAdsTreatment();
}

bool CostConvertUltis::TryConvertCostMissingToCostPay(const CostConfig& missing, CostType outputTargetType,
                                                      int32_t outputID,
                                                      std::unique_ptr<CostConfig>& outputCost) {
    // Cleared first, so that no failing path leaves the caller with an earlier price.
    outputCost.reset();
    if (missing.type == outputTargetType && missing.id == outputID) {
        engine::Log::Error("Input is same as Output");
        return false;
    }
    // A shortfall that is negative or not a number has no price in any kind.
    if (!missing.IsValidAmount()) return false;
    const int64_t n = economy::TruncToInt64(ConvertedAmount(missing, outputTargetType, outputID));
    if (n < 1) return false;
    // For an ad the amount of 1 only meant yes, so the new price carries 0 instead.
    const double value = outputTargetType == CostType::ADS ? 0.0 : static_cast<double>(n);
    outputCost = std::make_unique<CostConfig>(outputTargetType, outputID, value);
    return true;
}

// The pairs are candidates: TryConvertCostMissingToCostPay may still refuse the ad, and it gives
// no price for the IAP pair offered for gems, since ConvertedAmount returns 0 there.
std::vector<std::pair<CostType, int32_t>> CostConvertUltis::GetAvailablePayMissing(
    const CostConfig& missing) {
    if (missing.type == CostType::CARD)
        return {{CostType::BOOSTER, 1}, {CostType::ADS, 0}, {CostType::BOOSTER, 0}};
    if (missing.type != CostType::BOOSTER) return {};
    switch (static_cast<BoosterType>(missing.id)) {
        case BoosterType::Coin:
        case BoosterType::WheelTicket:
        case BoosterType::STAR_TICKET:
            return {{CostType::BOOSTER, 1}, {CostType::ADS, 0}};
        case BoosterType::Gem:
            return {{CostType::IAP, 0}, {CostType::ADS, 0}};
        default:
            return {};
    }
}

bool CostConvertUltis::TryConvertCostTypeToRewardType(CostType inputType, RewardType& outputType) {
    switch (inputType) {
        case CostType::BOOSTER:
            outputType = RewardType::Booster;
            return true;
        case CostType::CARD:
            outputType = RewardType::CardSpecific;
            return true;
        case CostType::CARD_TIER:
            outputType = RewardType::CardTier;
            return true;
        default:
            // Written on failure too, so only the returned bool tells a real booster from a kind
            // that has no reward.
            outputType = RewardType::Booster;
            return false;
    }
}

bool CostConvertUltis::TryConvertToReward(const CostConfig& cost,
                                          std::unique_ptr<RewardConfig>& rewardConfig) {
    rewardConfig.reset();
    RewardType type = RewardType::Booster;
    if (!TryConvertCostTypeToRewardType(cost.type, type)) return false;
    rewardConfig = std::make_unique<RewardConfig>(type, cost.id, economy::TruncToInt64(cost.value), 0);
    return true;
}

void CostConvertUltis::ResetForTests() {
    CapturedLossRate().reset();
}

namespace {
// A fresh game works its conversion rate out again.
const engine::FreshGame::Entry freshGame{&CostConvertUltis::ResetForTests};
}  // namespace

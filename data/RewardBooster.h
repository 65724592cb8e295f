#pragma once
// The wallet reward: `id` is the BoosterType, `value` the amount. Made by the RewardType
// registry for its record, which owns it.
#include <string>

#include "data/RewardConfig.h"
#include "data/UserBoosters.h"

class BoosterConfig;

class RewardBooster : public RewardAction {
public:
    BoosterType GetBoosterType() const;
    // The kind's display record of the game asset catalogue; none without one.
    const BoosterConfig* Config() const;
    // A new entry {kind, amount} of the record.
    BoosterCommodity booster() const;

    std::optional<RewardList> OnClaim(const std::string& where) override;
    std::string GetRewardRichText() override;
    std::string GetRewardName() override;
    std::string GetRewardName_NoLanguage() override;
    std::string GetRewardValue() override;
    std::shared_ptr<engine::Sprite> GetRewardIcon() override;
    void ShowDetail() override;
};

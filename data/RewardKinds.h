#pragma once
// The reward kinds besides the wallet's (RewardBooster.h): one behaviour class per RewardType,
// made by the registry in RewardActions.cpp for its record, which owns it. Each says what a
// claim changes in the saved data, what it reports as income, and how the reward is named and
// drawn; what it does not replace behaves as RewardAction does. Main thread only.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "data/RewardConfig.h"
#include "data/UserRankingDatas.h"
#include "platform/math/Color.h"

class BagConfig;
struct CardTierConfig;
class AvatarFrameConfig;
class BoosterConfig;

// Stands for the home action queue's DoAnimatePiggyBank entries: a piggy-bank reward appends its
// record here, and the home screen's queue takes the entries when it runs them.
class PiggyBankAnimationQueue {
public:
    static void AddAction(const RewardConfig& record);
    static std::deque<RewardConfig> TakeAll();
    static std::size_t Count();
};

class RewardBag : public RewardAction {
public:
    int32_t BagId() const;
    const ::BagConfig* BagConfig() const;
    std::optional<RewardList> OnClaim(const std::string& where) override;
    std::string GetRewardName() override;
    std::string GetRewardValue() override;
    std::shared_ptr<engine::Sprite> GetRewardIcon() override;
};

class RewardExp : public RewardAction {
public:
    int64_t expEarn() const { return config ? config->value : 0; }
    std::optional<RewardList> OnClaim(const std::string& where) override;
    std::shared_ptr<engine::Sprite> GetRewardIcon() override;
};

class RewardBattlePass : public RewardAction {
public:
    int64_t Point() const { return config ? config->value : 0; }
    std::optional<RewardList> OnClaim(const std::string& where) override;
    std::string GetRewardName() override;
    std::string GetRewardValue() override;
    std::shared_ptr<engine::Sprite> GetRewardIcon() override;
};

class RewardCardTier : public RewardAction {
public:
    int32_t TierId() const { return config ? config->id : 0; }
    const ::CardTierConfig* TierConfig() const;
    // Two sample cards shown in the tier reward's place; nothing is granted.
    std::optional<RewardList> OnClaim(const std::string& where) override;
    std::string GetRewardName() override;
    std::string GetRewardValue() override;
    std::shared_ptr<engine::Sprite> GetRewardIcon() override;
    engine::Color GetRewardColor() const;
};

class RewardAvatar : public RewardAction {
public:
    int32_t avatarId() const { return config ? config->id : -1; }
    const ::AvatarFrameConfig* avatarConfig() const;
    std::optional<RewardList> OnClaim(const std::string& where) override;
    std::shared_ptr<engine::Sprite> GetRewardIcon() override;
};

class RewardAvatarFrame : public RewardAction {
public:
    int32_t frameId() const { return config ? config->id : -1; }
    const ::AvatarFrameConfig* frameConfig() const;
    std::optional<RewardList> OnClaim(const std::string& where) override;
    std::shared_ptr<engine::Sprite> GetRewardIcon() override;
};

class RewardNoAds : public RewardAction {
public:
    std::optional<RewardList> OnClaim(const std::string& where) override;
    std::shared_ptr<engine::Sprite> GetRewardIcon() override;
};

class RewardPiggyBank : public RewardAction {
public:
    const BoosterConfig* Config() const;  // the gem's
    std::optional<RewardList> OnClaim(const std::string& where) override;
    std::string GetRewardValue() override;
    std::shared_ptr<engine::Sprite> GetRewardIcon() override;
};

// The point chest's kind (the class name is the game's own).
class PointChessRewardAction : public RewardAction {
public:
    int64_t pointValue() const { return config ? config->value : 0; }
    std::optional<RewardList> OnClaim(const std::string& where) override;
};

class RewardCardSpecific : public RewardAction {
public:
    int32_t CardID() const { return config ? config->id : 0; }
    int32_t TierID() const { return 0; }
    int32_t Amount() const;
    std::optional<RewardList> OnClaim(const std::string& where) override;
};

class RewardVIPPoint : public RewardAction {
public:
    int64_t pointEarn() const { return config ? config->value : 0; }
    std::optional<RewardList> OnClaim(const std::string& where) override;
    std::shared_ptr<engine::Sprite> GetRewardIcon() override;
};

// Event points are counted by the event kinds themselves; the claim changes nothing.
class RewardEventPoint : public RewardAction {
public:
    int32_t EventType() const { return config ? config->id : 0; }
    int64_t TotalPoint() const { return config ? config->value : 0; }
};

class RewardLive : public RewardAction {
public:
    std::optional<RewardList> OnClaim(const std::string& where) override;
    std::string GetRewardValue() override;
    std::shared_ptr<engine::Sprite> GetRewardIcon() override;
};

class RewardLiveUnlimited : public RewardAction {
public:
    std::optional<RewardList> OnClaim(const std::string& where) override;
    std::string GetRewardValue() override;
    std::shared_ptr<engine::Sprite> GetRewardIcon() override;
};

class RewardTicketInGame : public RewardAction {
public:
    int64_t Point() const { return config ? config->value : 0; }
    std::optional<RewardList> OnClaim(const std::string& where) override;
    std::shared_ptr<engine::Sprite> GetRewardIcon() override;
};

class RewardDoublePassPoint : public RewardAction {
public:
    std::optional<RewardList> OnClaim(const std::string& where) override;
    std::string GetRewardValue() override;
    std::shared_ptr<engine::Sprite> GetRewardIcon() override;
    void ShowDetail() override;
};

class RewardRankingPoint : public RewardAction {
public:
    int64_t Point() const { return config ? config->value : 0; }
    RankingID Rank() const { return config ? static_cast<RankingID>(config->id) : RankingID::None; }
    std::optional<RewardList> OnClaim(const std::string& where) override;
    std::shared_ptr<engine::Sprite> GetRewardIcon() override;
};

// The daily challenge's reward is the play itself; the claim changes nothing.
class RewardDailyChallenge : public RewardAction {
public:
    std::shared_ptr<engine::Sprite> GetRewardIcon() override;
};

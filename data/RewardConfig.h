#pragma once
// One grant: what kind, which item of that kind and how much. Held by configuration assets, by
// the saved parts that keep a reward on offer and by lists features build at run time; whoever
// holds the record owns it. Claiming runs the behaviour class its kind names in the RewardType
// registry (one object per record, made on first use). Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/codec/SaveKeys.h"
#include "platform/core/AssetKinds.h"
#include "platform/core/Event.h"
#include "shell/EnumUtility.h"

enum class RewardType : int32_t {
    Booster = 0,
    Bag = 1,
    Exp = 2,
    BattlePass = 3,
    CardTier = 4,
    Avatar = 5,
    Avatar_Frame = 6,
    No_Ads = 7,
    Piggy_Bank = 8,
    Point_Chest = 9,
    CardSpecific = 10,
    VIP_Point = 11,
    Event_Point = 12,
    LIVE = 13,
    LIVE_UNLIMITED = 14,
    TICKET_INGAME = 15,
    Double_PassPoint = 16,
    Ranking_Point = 17,
    Daily_Challenge = 18,
};
ENUM_NAMES(RewardType, Booster, Bag, Exp, BattlePass, CardTier, Avatar, Avatar_Frame, No_Ads, Piggy_Bank,
           Point_Chest, CardSpecific, VIP_Point, Event_Point, LIVE, LIVE_UNLIMITED, TICKET_INGAME,
           Double_PassPoint, Ranking_Point, Daily_Challenge)

class RewardAction;
class RewardConfig;

// The kinds' behaviour classes; defined with the classes in RewardActions.cpp.
DECLARE_ENUM_TYPES(RewardType, RewardAction)

// Reward lists are values: every list operation hands back copies, so a list taken from a cached
// designer asset is never changed by a merge or a claim.
using RewardList = std::vector<RewardConfig>;

class RewardConfig {
public:
    RewardType type = RewardType::Booster;
    int32_t id = 0;  // meaning depends on the kind: a BoosterType value, a bag id, a card id...
    int64_t value = 0;
    int32_t bonusRate = 0;  // carried along and copied; no rule reads it
    SAVE_KEYS(RewardConfig, CTOR_KEY(0, type), CTOR_KEY(1, id), CTOR_KEY(2, value), CTOR_KEY(3, bonusRate))

    // The income report of every grant: (where, currencyType, specificID, value). Raised after
    // the kind's effect, by the kinds that report.
    static engine::Event<std::string, std::string, std::string, double> _onRewardsIncomeCallback;

    RewardConfig();
    RewardConfig(RewardType type, int32_t id, int64_t value, int32_t bonusRate);
    // Copies (and moves) take the four saved fields, never the behaviour object: a copy makes its
    // own, bound to the copy.
    RewardConfig(const RewardConfig& other);
    RewardConfig& operator=(const RewardConfig& other);
    virtual ~RewardConfig();

    int64_t Value() const { return value; }
    // The behaviour object, made on first use and kept; none (logged) for a kind without a class.
    RewardAction* Reward() const;

    virtual std::string GetNameReward() const;
    virtual std::string GetNameRewardNoLanguage() const;
    virtual std::string GetRewardValue() const;
    virtual std::shared_ptr<engine::Sprite> GetSpriteIconReward() const;
    virtual std::shared_ptr<engine::Sprite> GetSpritetBG() const;
    // Grants the reward (every call grants again: a record holds no claimed mark). Gives the
    // records to show in its place, or nothing when the record itself is shown.
    virtual std::optional<RewardList> ClaimReward(const std::string& where) const;
    virtual void ShowDetail() const;

    // Claims every record in order and gives what a reward pop-up shows: each record, or the
    // records its claim gave in its place.
    static RewardList GetUIFinalListReward(const RewardConfig& reward, const std::string& where);
    static RewardList GetUIFinalListReward(const RewardList& rewards, const std::string& where);
    // `a` then `b`, with records of the same type and id summed into the first of them. Works on
    // copies; an empty `a` gives the merge of `b` alone.
    static RewardList CombineListRewards(const RewardList& a, const RewardList& b);
    // A copy without the bag rewards.
    static RewardList GetRewardIgnoreBag(const RewardList& rewards);
    // A plain copy: nothing is removed.
    static RewardList GetRewardIgnoreStatItems(const RewardList& rewards);

private:
    // A cache of the behaviour, not part of the record's value (hence mutable).
    mutable std::unique_ptr<RewardAction> _reward;
};

// Base of the reward kinds: what a claim does and how the reward is named and drawn. Each kind
// keeps what the base does unless its kind says otherwise. `config` is the record it acts for
// (not owned: the record owns this object).
class RewardAction {
public:
    const RewardConfig* config = nullptr;
    bool isCompleteReward = false;  // no rule tests it

    virtual ~RewardAction() = default;

    void Init(const RewardConfig& owner);
    bool IsCompleteReward() const { return isCompleteReward; }

    virtual void CompleteReward();
    virtual std::optional<RewardList> OnClaim(const std::string& where);
    virtual std::string GetRewardRichText();
    virtual std::string GetRewardName();
    virtual std::string GetRewardName_NoLanguage();
    virtual std::string GetRewardValue();
    virtual std::shared_ptr<engine::Sprite> GetRewardIcon();
    virtual std::shared_ptr<engine::Sprite> GetBackground();
    virtual void ShowDetail();

protected:
    // Raises the income report when someone listens.
    void ReportIncome(const std::string& where, const std::string& currencyType,
                      const std::string& specificID, double value) const;
};

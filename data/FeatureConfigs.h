#pragma once
// The progression features' designer assets under "Configs/": achievements, battle pass, bags,
// wheels, ads bonus, VIP levels, piggy bank, idle income and the daily login calendar. Each is
// loaded by path on first use and kept by the asset loader; a missing or broken file gives none
// (the asset store names a broken file) and the feature that reads it stays closed. Asset checks
// that would otherwise divide by zero or loop for ever (a weight list summing to zero, a step goal
// of zero, a negative duration) are logged with the asset's name. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/CostConfig.h"
#include "data/MissionConfigs.h"
#include "data/PrivilegeBoostHandler.h"
#include "data/RewardConfig.h"
#include "data/RewardStepDatas.h"
#include "data/UserWheelDatas.h"
#include "platform/core/Event.h"
#include "platform/math/Color.h"
#include "shell/MonoSingleton.h"

// ---------------------------------------------------------------- achievements

class AchievementConfig : public MissionConfig {
public:
    std::vector<int64_t> goals;  // one per tier, rising
};

class AchievementConfigs {
public:
    static constexpr const char* PATH = "Configs/AchievementConfigs";
    std::vector<AchievementConfig> achievemets;  // spelling of the asset

    static std::shared_ptr<AchievementConfigs> Instance();
    const AchievementConfig* GetMissionById(int32_t id) const;
    std::vector<AchievementConfig> LoadAllAchievement() const { return achievemets; }
};

// ---------------------------------------------------------------- battle pass

class BattlePassConfig {
public:
    int32_t step = 0;
    int64_t goalValue = 0;
    RewardList proConfigs;
    RewardList freeConfigs;

    // The first reward of the track, or none for an empty list.
    const RewardConfig* GetFreeRewardView() const {
        return freeConfigs.empty() ? nullptr : &freeConfigs.front();
    }
    const RewardConfig* GetProRewardView() const {
        return proConfigs.empty() ? nullptr : &proConfigs.front();
    }
};

class BattlePassExtraReward {
public:
    int64_t goalValue = 0;
    RewardList rewards;
};

class BattlePassConfigs {
public:
    static constexpr const char* PATH = "Configs/BattlePassConfigs";
    int32_t passID = 0;
    std::string passName;
    int64_t dayActive = 0;
    CostConfig _price;
    std::vector<BattlePassConfig> batllePass;  // spelling of the asset
    std::optional<BattlePassExtraReward> extraReward;
    RewardList dailyBonus;
    std::string passIcon;
    std::string x2PointRewardIcon;

    static std::shared_ptr<BattlePassConfigs> Instance();
    // One bonus picked uniformly at random; none when the list is empty.
    std::optional<RewardConfig> GetDailyRewardBonus() const;
    // The first step configured with that number, or none.
    const BattlePassConfig* GetBattlePassConfigByStep(int32_t stepNumber) const;
    bool TryGetBattlePassByStep(int32_t stepNumber, const BattlePassConfig*& config) const {
        config = GetBattlePassConfigByStep(stepNumber);
        return config != nullptr;
    }
    double GetTotalSecondBattlePassActive() const { return static_cast<double>(dayActive) * 86400.0; }
    // False (logged with the asset's name) when a season could not run: no steps, a goal of
    // zero or less, or a season of no days.
    bool IsValid() const;
};

// ---------------------------------------------------------------- bags

class BagRewardConfig : public RewardConfig {
public:
    int64_t minValue = 0;
    int64_t maxValue = 0;
    float dropRate = 0;  // the chance, 0 to 1, that the row drops at an opening

    // The VIP boost fraction of the row: card tiers, coins and gems found in bags grow by it.
    float GetRatioBonusUI() const;
    // The row's reward with its value rolled in the range (when it has one) and boosted;
    // `valueAddingByBoost` is the part the boost added.
    RewardConfig GetReward(int64_t& valueAddingByBoost) const;
    // The drop test, then GetReward; false when the row did not drop.
    bool TryDropRateGetRewardWithChecked(RewardConfig& reward, int64_t& valueAddingByBoost) const;
};

class BagConfig {
public:
    int32_t bagId = 0;
    std::string bagName;
    std::string bagDescription;
    std::string sprIcon;
    std::string sprOpen;
    float timeUnlock = 0;  // seconds of the unlock wait
    std::vector<BagRewardConfig> rewards;
    std::vector<BagRewardConfig> quaranteeReward;  // spelling of the asset; may be empty

    bool IsHasQuarantee() const { return !quaranteeReward.empty(); }
    // Each row of `rewards` drops on its own chance (two rows of one kind give two entries);
    // then every guaranteed card-tier row adds to the entry of its kind or is appended. Guaranteed
    // rows of other kinds are only shown. Grants nothing.
    RewardList GetRewardWhenOpen() const;
    // Rolls, grants with the placement "Chest" and shows what was granted.
    RewardList OpenBag() const;
};

class BagConfigs {
public:
    static constexpr const char* PATH = "Configs/BagConfigs";
    std::vector<BagConfig> bags;

    static std::shared_ptr<BagConfigs> Instance();
    const BagConfig* GetBagConfigById(int32_t id) const;
    bool TryGetBagConfig(int32_t bagId, const BagConfig*& config) const;
};

// Opens won bags: at once, or after the bag dialog showing now has closed (first in, first out).
// The queue lives in the save (UserBagDatas::queuedBags) while there is one, so bags won and not
// yet opened survive the game closing; the home screen's start opens what a previous run left.
class BagHandler : public MonoSingleton<BagHandler> {
public:
    static void OpenBag(int32_t bagId, const RewardConfig& reward);
    // The bag dialog tells the handler whether one is showing; closing it opens the next queued bag.
    static void SetDialogShowing(bool showing);
    // Opens the next queued bag when no bag dialog is showing (bags a previous run left queued).
    static void OpenWaitingBags();
    static std::size_t WaitingCount();
    static void Reset();
    // How an opened bag is shown: the bag screens install the opening dialog; until then (and in
    // tests of the data alone) the rewards go to the reward pop-up.
    using Presenter = std::function<void(int32_t bagId, const RewardList& rewards)>;
    static void SetPresenter(Presenter presenter);
    static bool HasPresenter();
    static void ShowOpenedBag(int32_t bagId, const RewardList& rewards);
};

// ---------------------------------------------------------------- wheels

class WheelSectionConfig {
public:
    RewardConfig reward;
    float weight = 0;          // the slice's win rate, not normalised
    int32_t indexInWheel = 0;  // the slice's position on the wheel (its place in `sections`)
};

// The detail dialog's words on one wheel type: text-key suffixes, looked up in the Feature terms.
class WheelTypeDescriptionConfig {
public:
    std::string title;  // "WHEEL_TITLE_" + title
    engine::Color titleColor = engine::Color::white;
    std::vector<std::string> topDescription;  // each "WHEEL_DETAIL_" + entry
    std::vector<std::string> botDescription;
};

class WheelTypePanelConfig {
public:
    EventWheelType wheelType = EventWheelType::LUCKY_SPIN;
    CostConfig spinCost;  // the price of one spin besides a ticket
    std::vector<WheelSectionConfig> sections;
    WheelTypeDescriptionConfig description;

    // The index of a weighted section; -1 (logged) when the weights sum to zero or less.
    int32_t PickSection() const;
};

// One wheel type as the detail dialog describes it: copies of its slices' rewards in slice order.
class WheelDescriptionData {
public:
    EventWheelType wheelType = EventWheelType::LUCKY_SPIN;
    RewardList rewardConfigs;
    WheelTypeDescriptionConfig wheelTypeDescriptionConfig;
};

class WheelConfigs {
public:
    static constexpr const char* PATH = "Configs/WheelConfigs";
    int32_t durationSectionByDay = 0;
    int32_t lvPass2ClaimFreeSpin = 0;
    std::vector<WheelTypePanelConfig> wheelTypePanels;

    // Fetched through the loader on every access.
    static std::shared_ptr<WheelConfigs> Instance();
    const WheelTypePanelConfig* GetWheelTypePanelConfig(EventWheelType type) const;
    // The local date of the section start plus `durationSectionByDay` days is not after now.
    bool IsEndSection(int64_t timeBeginWheelSection) const;
    // One slice drawn with one random number: the slices ordered by weight (lightest first,
    // equal weights in configured order) and walked down from the draw; the heaviest takes what
    // is left. None (logged) for an unconfigured type, no slices or weights summing to zero or
    // less, so such a wheel never spins.
    const WheelSectionConfig* GetRandomReward(EventWheelType type) const;
    // The walk of that draw for a given r in [0, 1]; none for no slices.
    static const WheelSectionConfig* PickByWinRate(const std::vector<WheelSectionConfig>& sections, float r);
    // The price of a ticket spin of the type; none when the type is not configured.
    std::optional<CostConfig> CostToSpin(EventWheelType type) const;
    // One description per configured wheel type, in configuration order.
    std::vector<WheelDescriptionData> GetWheelDescriptionDatas() const;
};

// The wheel controller: the saved wheel data and the ticket price of each type, the change
// callbacks of the wheel screens, and the spin itself (recorded, then drawn).
class WheelHandler : public MonoSingleton<WheelHandler> {
public:
    using Callback = std::function<void()>;
    // Every callback of the type: the one set below, then those assigned by listener.
    static void OnWheelChangeDataInvoke(EventWheelType type);
    static void SetCanSpinCallback(EventWheelType type, Callback callback);
    // One callback per listener and type: assigning again replaces nothing and adds nothing twice.
    static void AssignOnWheelDataChangeCallback(EventWheelType type, engine::EventKey key, Callback cb);
    static void UnassignOnWheelDataChangeCallback(EventWheelType type, engine::EventKey key);
    // Section reset from the wheel controller: the next section starts tomorrow.
    static void OnResetWheelDatas();

    // The saved data of the type (a fresh record when the save has none); none before the data.
    static UserWheelData* GetWheelData(EventWheelType type);
    static std::optional<CostConfig> CostToSpinFree(EventWheelType type);
    static bool IsCanSpinFree(EventWheelType type);
    // What the home icon's badge asks: a ticket spin can be paid, or a bonus ticket waits.
    static bool IsCanSpin(EventWheelType type);
    // Records the spin (before anything is paid), then draws its slice; none when the wheel
    // cannot be drawn from.
    static const WheelSectionConfig* OnStartSpinWheel(bool isFree, EventWheelType type);
};

// ---------------------------------------------------------------- ads bonus

class AdsBonusConfig {
public:
    int32_t step = 0;
    RewardConfig reward;
    CostConfig cost;
    // False for a step the designers left without a reward (its reward is then the empty one).
    bool hasReward = false;
};

class AdsBonusConfigs {
public:
    static constexpr const char* PATH = "Configs/AdsBonusConfigs";
    float adsBonusResetTime = 0;  // seconds
    std::vector<AdsBonusConfig> configs;

    static std::shared_ptr<AdsBonusConfigs> Instance();
    // A negative time logs "Invalid ads bonus reset time - negative value" and gives 0.
    float GetAdsBonusResetTime() const;
};

// ---------------------------------------------------------------- VIP

class VIPLevelConfig : public RewardStepConfig {
public:
    std::vector<PrivilegeBoostingData> privileges;
};

class VIPConfigs {
public:
    static constexpr const char* PATH = "Configs/VIPConfigs";
    std::vector<VIPLevelConfig> configs;
    std::string sprIcon;

    static std::shared_ptr<VIPConfigs> Instance();
    const VIPLevelConfig* GetVIPLevel(int32_t level) const;
};

// "{0}%" of the boost as a percentage.
std::string GetBoostString(const PrivilegeBoostingData& data);

// ---------------------------------------------------------------- piggy bank

class PiggyBankLevelConfig {
public:
    RewardConfig reward;     // the gems of the level
    float bonusPercent = 0;  // fraction added on purchase (0.2 is +20%)
    CostConfig cost;
};

class PiggyBankConfig {
public:
    static constexpr const char* PATH = "Configs/PiggyBankConfig";
    int64_t duringTimeByDay = 0;
    std::vector<PiggyBankLevelConfig> levelEarnes;  // spelling of the asset
    std::vector<std::string> fullGemDes;
    std::vector<std::string> canClaimDes;
    std::vector<std::string> cannotClaimDes;
    std::optional<RewardConfig> vippoint;  // added to every buy when configured
    std::vector<std::string> detail;       // keys of the detail dialog's text

    static std::shared_ptr<PiggyBankConfig> Instance();
    int64_t GetDuringTotalSecound() const { return duringTimeByDay * 86400; }
    // The level's price; none off the list.
    const CostConfig* GetCost(int32_t level) const;
    // The `detail` texts ("PIGGY_BANK_" + key, Feature) joined by line breaks; empty without keys.
    std::string GetDetail() const;
    // The gems of the last buy level.
    int32_t GetBankCapacity() const;
    // A copy of the level's reward with its value times (1 + bonus), truncated; none off the list.
    std::optional<RewardConfig> GetReward(int32_t level) const;
};

// ---------------------------------------------------------------- idle income

class IdleIncomeSource {
public:
    RewardConfig reward;     // what one period yields (value per period)
    float periodSecond = 0;  // seconds of one period
};

// A source earning at a rate per idle second.
class IdleIncomeConfig {
public:
    float _rateChangeValuePerSecond = 0;
    RewardConfig _reward;  // kind and id of what is earned; its value is not used

    int64_t RateChangeValuePerMinute() const;
    // 0 for any source but coins: the VIP idle-income boost fraction.
    float BoostPrivilege() const;
    float BoostPrivilegeUsage() const { return 1.0f + BoostPrivilege(); }
    // "{icon} {n}/m", then " +{p}%" of the coin boost when there is one.
    std::string GetStringIncome() const;
};

class IdleIncomeConfigs {
public:
    static constexpr const char* PATH = "Configs/IdleIncomeConfigs";
    enum class IdleIncomeAdsBuffMode : int32_t { NONE = 0, DOUBLE = 1, SPECIFY = 2 };
    float defaultMaxStackSecond = 0;
    std::vector<IdleIncomeSource> sources;  // sources paying per whole period
    std::vector<IdleIncomeConfig> rewards;  // sources paying per second
    IdleIncomeAdsBuffMode _adsBuffMode = IdleIncomeAdsBuffMode::DOUBLE;
    RewardList rewardsAdsEarn;
    bool isValid = true;  // false (logged) for a rate that is negative or not finite: nothing accrues

    // The first per-second source of that kind and id, or none.
    const IdleIncomeConfig* GetConfig(RewardType type, int32_t id) const;
    // DOUBLE: a copy of `current`; SPECIFY: the configured bonus; NONE: nothing.
    RewardList GenerateRewardByAdsWatch(const RewardList& current) const;

    static std::shared_ptr<IdleIncomeConfigs> Instance();
    // One reward per source that yields something for that idle time: whole periods only, coins
    // raised by the VIP idle-income boost. A source of no period yields nothing (logged).
    RewardList GenerateRewardByTimeIdle(float timeIdleInSecond) const;
};
ENUM_NAMES(IdleIncomeConfigs::IdleIncomeAdsBuffMode, NONE, DOUBLE, SPECIFY)

// ---------------------------------------------------------------- daily reward

enum class MissingDayActionType : int32_t {
    MISSING_1_DAY_RESET_ALL = 0,
    CLAIM_ADS_MISSING_DAY_NOT_RESET = 1,
    CLAIM_CONTINUE_OLD_DAY_NO_ADS_NOT_RESET = 2,
};
ENUM_NAMES(MissingDayActionType, MISSING_1_DAY_RESET_ALL, CLAIM_ADS_MISSING_DAY_NOT_RESET,
           CLAIM_CONTINUE_OLD_DAY_NO_ADS_NOT_RESET)

class DailyRewardDayConfig {
public:
    RewardList rewards;
};

class DailyRewardConfigs {
public:
    static constexpr const char* PATH = "Configs/DailyRewardConfigs";
    MissingDayActionType missingActionType = MissingDayActionType::MISSING_1_DAY_RESET_ALL;
    std::vector<DailyRewardDayConfig> dailyReward;  // its count is the calendar's length

    static std::shared_ptr<DailyRewardConfigs> Instance();
};

// The daily reward controller's view of the saved calendar.
class DailyRewardHandler : public MonoSingleton<DailyRewardHandler> {
public:
    static bool IsCanClaim();
    // The missed-day policy is the ad one: earlier unclaimed days are claimed after an ad.
    static bool IsCanClaimMissingByAds();
    // Marks the day claimed and grants its rewards with the placement "Popup_DailyLogin";
    // false when the day cannot be claimed.
    static bool ClaimDay(int32_t dayIndex);
    static engine::Event<int32_t> _cbOnDailyChangeDataCb;
};

void from_json(const nlohmann::json& json, AchievementConfigs& configs);
void from_json(const nlohmann::json& json, BattlePassConfigs& configs);
void from_json(const nlohmann::json& json, BagConfigs& configs);
void from_json(const nlohmann::json& json, WheelConfigs& configs);
void from_json(const nlohmann::json& json, AdsBonusConfigs& configs);
void from_json(const nlohmann::json& json, VIPConfigs& configs);
void from_json(const nlohmann::json& json, PiggyBankConfig& configs);
void from_json(const nlohmann::json& json, IdleIncomeConfigs& configs);
void from_json(const nlohmann::json& json, DailyRewardConfigs& configs);

#pragma once
// The battle pass: the season's steps with their free and paid items, the three pass mission
// lists, the daily bonus and the double-points window. Owned by GameDatas (key 1).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/BaseUserData.h"
#include "data/RewardConfig.h"
#include "data/RewardStepDatas.h"
#include "data/UserMissionDatas.h"
#include "platform/codec/SaveKeys.h"
#include "platform/core/Event.h"

class BattlePassConfig;
class BattlePassConfigs;

enum class BattlePassMissionType : int32_t {
    DAILY = 0,
    WEEK = 1,
    PURCHASE = 2,
};
ENUM_NAMES(BattlePassMissionType, DAILY, WEEK, PURCHASE)

// One reward item of a step; the decoder builds it from its step number.
class BattlePassStepItem {
public:
    int32_t step = 0;
    RewardStepStatus status{};
    bool isPro = false;
    SAVE_KEYS(BattlePassStepItem, CTOR_KEY(0, step), KEY(1, status), KEY(2, isPro))

    explicit BattlePassStepItem(int32_t step) : step(step) {}
    BattlePassStepItem(int32_t step, RewardStepStatus status, bool isPro)
        : step(step), status(status), isPro(isPro) {}

    RewardList rewards;  // from the config at every opening; not saved

    bool IsCanClaim(int32_t currentStep) const;
    bool IsClaimed() const { return status == RewardStepStatus::CLAIM; }
    bool IsLock() const { return status == RewardStepStatus::LOCK; }
    const RewardConfig* GetViewReward() const { return rewards.empty() ? nullptr : &rewards.front(); }
    void ParseReward(const RewardList& list) { rewards = list; }
    // Grants with the placement "Popup_PassItem" and shows them when claimable; else nothing.
    void ClaimReward(int32_t currentStep);
};

class BattlePassData {
public:
    int32_t step = 0;
    // Held in the step itself (a season has hundreds of steps); either may be null.
    std::optional<BattlePassStepItem> free;
    std::optional<BattlePassStepItem> pro;
    SAVE_KEYS(BattlePassData, KEY(0, step), KEY(1, free), KEY(2, pro))

    std::shared_ptr<const BattlePassConfig> Config;  // not saved

    int64_t GoalValue() const;
    bool IsCanClaim() const;
    bool IsFullClaimed() const;
    void UnlockPro();
    void ParseConfig(std::shared_ptr<const BattlePassConfig> config);
    void ClaimReward(const BattlePassStepItem& item, int32_t currentStep);
};

class UserBattlePassMissionDatas : public UserMissionDatas {
public:
    BattlePassMissionType missionType = BattlePassMissionType::DAILY;
    int64_t timeStart = 0;  // when the list was drawn; 0 = never
    SAVE_KEYS(UserBattlePassMissionDatas, KEY(0, missions), KEY(1, missionType), KEY(2, timeStart))

    UserBattlePassMissionDatas() = default;
    explicit UserBattlePassMissionDatas(BattlePassMissionType type) : missionType(type) {
        missions.emplace();
    }

    // "Configs/BattlePassMissions", "Configs/WeeklyMissionConfigs", "Configs/PurchasePassMissionConfigs".
    std::string CONFIG_PATH() const;
    void Init() override {}
    void OpenGame() override;
    // Seconds to the end of the list's window: the next local midnight (daily) or Saturday 00:00.
    double GetTotalTimeRemain() const override;
    void CreateMission();
};

class UserBattlePassDatas : public BaseUserData {
public:
    // The running game\'s part (made fresh when missing); none before the root exists.
    static UserBattlePassDatas* Instance();
    // The purchase grant's name for the paid track (no argument).
    static constexpr const char* kPurchaseGrant = "battlepass";

    int32_t currentStep = 0;
    int64_t currentValue = 0;
    int64_t timeStartPass = 0;  // 0 = no season yet
    // Steps are held by value: the list only grows on loading and right after a new season
    // emptied it, so no step is pointed at across its growth.
    engine::save::ValueList<BattlePassData> battlePass{std::in_place};
    bool isPurchase = false;
    std::unique_ptr<UserBattlePassMissionDatas> dailyMissionDatas =
        std::make_unique<UserBattlePassMissionDatas>(BattlePassMissionType::DAILY);
    std::unique_ptr<UserBattlePassMissionDatas> weekMissionDatas =
        std::make_unique<UserBattlePassMissionDatas>(BattlePassMissionType::WEEK);
    bool isClaimDaily = false;
    int64_t timeClaimDaily = 0;
    std::unique_ptr<RewardConfig> dailyRewardBonus;  // drawn by the fresh profile
    bool isUnlock = false;
    std::unique_ptr<UserBattlePassMissionDatas> purchaseMissionDatas =
        std::make_unique<UserBattlePassMissionDatas>(BattlePassMissionType::PURCHASE);
    float totalTimeX2PassPoint = 0;  // seconds
    int64_t currentTimeDoublePoint = 0;
    SAVE_KEYS(UserBattlePassDatas, KEY(0, currentStep), KEY(1, currentValue), KEY(2, timeStartPass),
              KEY(3, battlePass), RETIRED(4), KEY(5, isPurchase), KEY(6, dailyMissionDatas),
              KEY(7, weekMissionDatas), KEY(8, isClaimDaily), KEY(9, timeClaimDaily),
              KEY(10, dailyRewardBonus), KEY(11, isUnlock), KEY(12, purchaseMissionDatas),
              KEY(13, totalTimeX2PassPoint), KEY(14, currentTimeDoublePoint))

    static constexpr int TOTAL_TIME_WAITING_BONUS = 4;  // hours of the daily-bonus period

    static engine::Event<float> onCallbackX2Key;
    static engine::Event<bool> onUnlockCallback;
    static engine::Event<> onBattePassChangeProgress;
    static engine::Event<int32_t, bool, int32_t> onClaimStepRewards;
    static engine::Event<bool> onClaimDailyBonus;

    std::shared_ptr<BattlePassConfigs> Configs();
    int32_t CurrentStep() const { return currentStep; }
    int64_t GoalValue();
    float ProgressFill();
    std::string Progress();
    bool IsUnlock() const { return isUnlock; }
    bool IsPurchasePro() const { return isUnlock && isPurchase; }
    RewardStepStatus proPassStatus() const;
    bool IsUnlockExtraReward();
    std::vector<std::optional<BattlePassData>>& GetBattlePassStep();
    BattlePassData* GetBattlePassDataByStep(int32_t step);
    bool TryGetBattlePassDataByStep(int32_t step, BattlePassData*& data);
    const BattlePassConfig* GetNextBattlePassConfig();
    double GetTotalTime() const;
    double GetTotalTimeRemain();
    bool IsEndSession();
    double TotalTimeDoublePointRemain() const;
    float TimeRemainDoublePoint() const;
    bool IsDoublePoint() const { return TimeRemainDoublePoint() > 0; }
    double totalTimeDailyBonus() const;
    double timeRemainDailyBonus() const { return 14400.0 - totalTimeDailyBonus(); }
    double TotalSecond() const { return 14400.0; }
    bool IsCanClaimMission() const;
    bool IsCanClaimRewardStep() const;
    bool ShowNewPassDialog() const { return showNewPassDialog; }
    int32_t LastestClaimedIndex() const;

    void Init() override;
    void OpenGame() override;
    // Pass points (doubled in a double-points window); passes every step they cover.
    void AddBattlePassPoint(int64_t value);
    // `config.value` seconds of double points on top of what is left of the window.
    void AddTimeDoublePoint(const RewardConfig& config);
    void ClaimReward(const BattlePassStepItem& item);
    void ClaimDailyBonus();
    bool Unlock(bool isOn);
    void PurchaseBattlePass();
    void DoMission(MissionType type, int64_t value);
    void SetMission(MissionType type, int64_t value);
    void SetShowNewPassSession() { showNewPassDialog = true; }
    void CheckCreateBattlePass();
    void CheckTimeDoublePassPoint();
    void CreateBattlePass();
    void CreateRewardDailyBonus();

    // Queues the new-season and step-detail pop-ups on the home screen; the home layer installs it.
    static void SetNewSeasonPresenter(std::function<void()> presenter);
    static bool HasNewSeasonPresenter();

private:
    void StartBattlePass();
    void SetupStepFromConfig();

    std::shared_ptr<BattlePassConfigs> configs_;
    bool showNewPassDialog = false;  // not saved: the new-season pop-ups were queued this run
};

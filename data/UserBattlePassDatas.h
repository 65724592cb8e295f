#pragma once
// The battle pass: the season's steps with their free and paid items, the three pass mission
// lists, the daily bonus and the double-points window. Owned by GameDatas (key 1).
#include <cstdint>
#include <memory>

#include "data/BaseUserData.h"
#include "data/RewardConfig.h"
#include "data/RewardStepDatas.h"
#include "data/UserMissionDatas.h"
#include "platform/codec/SaveKeys.h"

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
};

class BattlePassData {
public:
    int32_t step = 0;
    std::unique_ptr<BattlePassStepItem> free;
    std::unique_ptr<BattlePassStepItem> pro;
    SAVE_KEYS(BattlePassData, KEY(0, step), KEY(1, free), KEY(2, pro))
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
};

class UserBattlePassDatas : public BaseUserData {
public:
    // The running game\'s part (made fresh when missing); none before the root exists.
    static UserBattlePassDatas* Instance();
    // The paid track is owned.
    bool IsPurchasePro() const { return isPurchase; }

    int32_t currentStep = 0;
    int64_t currentValue = 0;
    int64_t timeStartPass = 0;  // 0 = no season yet
    engine::save::List<BattlePassData> battlePass{std::in_place};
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
};

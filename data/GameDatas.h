#pragma once
// The root of the player's saved data: 24 parts, one per feature area, in the fixed key order of
// the save file. Owned by the save manager, which loads it or makes a fresh profile, opens it
// once per run and writes it whole. Each part is reached through its root accessor, which makes a
// missing part fresh (constructor, then Init).
#include <memory>

#include "data/BaseUserData.h"
#include "data/UserAchievementDatas.h"
#include "data/UserAdsBonusDatas.h"
#include "data/UserBagDatas.h"
#include "data/UserBattlePassDatas.h"
#include "data/UserBehaviorDatas.h"
#include "data/UserBoosters.h"
#include "data/UserCardsDatas.h"
#include "data/UserChestPointDatas.h"
#include "data/UserDailyModeDatas.h"
#include "data/UserDailyRewardDatas.h"
#include "data/UserEventDatas.h"
#include "data/UserGameDatas.h"
#include "data/UserIdleIncomeDatas.h"
#include "data/UserInfoDatas.h"
#include "data/UserLevelDatas.h"
#include "data/UserMissionDatas.h"
#include "data/UserPackageDatas.h"
#include "data/UserPiggyBankData.h"
#include "data/UserProfileDatas.h"
#include "data/UserRankingDatas.h"
#include "data/UserRoomDatas.h"
#include "data/UserStoreDatas.h"
#include "data/UserVIPDatas.h"
#include "data/UserWheelDatas.h"
#include "platform/codec/SaveKeys.h"

// Some accessors share their part's class name, so the classes are named with :: in here.
class GameDatas : public BaseUserData {
public:
    std::unique_ptr<::UserBoosters> userBooster;
    std::unique_ptr<UserBattlePassDatas> battelPass;  // spelling of the save file
    std::unique_ptr<UserDailyMissionDatas> missions;
    std::unique_ptr<UserWheelDatas> wheels;
    std::unique_ptr<UserBagDatas> bags;
    std::unique_ptr<UserLevelDatas> level;
    std::unique_ptr<::UserInfoDatas> userInfo;
    std::unique_ptr<UserAchievementDatas> achievement;
    std::unique_ptr<UserDailyRewardDatas> dailyRewards;
    std::unique_ptr<UserRoomDatas> roomDatas;  // not built with the root: made on first use
    std::unique_ptr<UserStoreDatas> storeDatas;
    std::unique_ptr<UserProfileDatas> profileDatas;
    std::unique_ptr<UserAdsBonusDatas> adsBonusDatas;
    std::unique_ptr<UserEventDatas> eventDatas;
    std::unique_ptr<UserPackageDatas> packageDatas;
    std::unique_ptr<UserChestPointDatas> pointChestDatas;
    std::unique_ptr<::UserGameDatas> userGameDatas;
    std::unique_ptr<UserRankingDatas> userRankDatas;
    std::unique_ptr<::UserPiggyBankData> userPiggyBankData;
    std::unique_ptr<UserIdleIncomeDatas> userIdleIncomeData;
    std::unique_ptr<UserVIPDatas> userVIPData;
    std::unique_ptr<UserCardsDatas> userCardsData;
    std::unique_ptr<UserBehaviorDatas> userBehaviorData;
    std::unique_ptr<UserDailyModeDatas> userDailyModeData;
    SAVE_KEYS(GameDatas, KEY(0, userBooster), KEY(1, battelPass), KEY(2, missions), KEY(3, wheels),
              KEY(4, bags), KEY(5, level), KEY(6, userInfo), KEY(7, achievement), KEY(8, dailyRewards),
              KEY(9, roomDatas), KEY(10, storeDatas), KEY(11, profileDatas), KEY(12, adsBonusDatas),
              KEY(13, eventDatas), KEY(14, packageDatas), KEY(15, pointChestDatas), KEY(16, userGameDatas),
              KEY(17, userRankDatas), KEY(18, userPiggyBankData), KEY(19, userIdleIncomeData),
              KEY(20, userVIPData), KEY(21, userCardsData), KEY(22, userBehaviorData),
              KEY(23, userDailyModeData))

    // Builds 23 parts (all but the rooms), without Init. The decoder starts from this too, so a
    // saved root shorter than 24 elements keeps these parts for the keys it lacks.
    GameDatas();
    // A fresh profile: a new root and its Init.
    static std::unique_ptr<GameDatas> Create();
    // The save manager's root; none before its load step.
    static GameDatas* Instance();

    // A part whose Init throws is logged and replaced by a fresh one.
    void Init() override;
    // Once per run, after load or creation: opens every part but the rooms (creating missing
    // ones), then asks for a write. A part that throws is logged and replaced by a fresh one, so
    // the start of the game always goes on.
    void OpenGame() override;

    // Root accessors: the part, made fresh (constructor and Init) when missing.
    ::UserBoosters* UserBoosters();
    UserBattlePassDatas* BattlePassDatas();
    UserDailyMissionDatas* MissionDatas();
    UserWheelDatas* WheelDatas();
    UserBagDatas* BagDatas();
    UserLevelDatas* LevelDatas();
    ::UserInfoDatas* UserInfoDatas();
    UserAchievementDatas* AchievementDatas();
    UserDailyRewardDatas* DailyRewardDatas();
    UserRoomDatas* RoomDatas();
    UserStoreDatas* StoreData();
    UserProfileDatas* ProfileDatas();
    UserAdsBonusDatas* AdsBonusDatas();
    UserEventDatas* EventDatas();
    UserPackageDatas* PackageDatas();
    UserChestPointDatas* PointChestDatas();
    ::UserGameDatas* UserGameDatas();
    UserRankingDatas* UserRankDatas();
    ::UserPiggyBankData* UserPiggyBankData();
    UserIdleIncomeDatas* UserIdleData();
    UserVIPDatas* UserVIPData();
    UserCardsDatas* UserCardsData();
    UserBehaviorDatas* UserBehaviorData();
    UserDailyModeDatas* UserDailyModeData();
};

#include "data/GameDatas.h"

#include <array>

namespace {

template <class Part>
Part* Ensure(std::unique_ptr<Part>& part) {
    if (!part) {
        part = std::make_unique<Part>();
        part->Init();
    }
    return part.get();
}

// The order of construction, Init and opening: the wallet and the user info first, then keys 1 to
// 5, 7, 8 and 10 to 23. The rooms (key 9) take part in none of them.
using Field = BaseUserData* (*)(GameDatas&);
using Accessor = BaseUserData* (*)(GameDatas&);

const std::array<Field, 23> kFields = {
    [](GameDatas& g) -> BaseUserData* { return g.userBooster.get(); },
    [](GameDatas& g) -> BaseUserData* { return g.userInfo.get(); },
    [](GameDatas& g) -> BaseUserData* { return g.battelPass.get(); },
    [](GameDatas& g) -> BaseUserData* { return g.missions.get(); },
    [](GameDatas& g) -> BaseUserData* { return g.wheels.get(); },
    [](GameDatas& g) -> BaseUserData* { return g.bags.get(); },
    [](GameDatas& g) -> BaseUserData* { return g.level.get(); },
    [](GameDatas& g) -> BaseUserData* { return g.achievement.get(); },
    [](GameDatas& g) -> BaseUserData* { return g.dailyRewards.get(); },
    [](GameDatas& g) -> BaseUserData* { return g.storeDatas.get(); },
    [](GameDatas& g) -> BaseUserData* { return g.profileDatas.get(); },
    [](GameDatas& g) -> BaseUserData* { return g.adsBonusDatas.get(); },
    [](GameDatas& g) -> BaseUserData* { return g.eventDatas.get(); },
    [](GameDatas& g) -> BaseUserData* { return g.packageDatas.get(); },
    [](GameDatas& g) -> BaseUserData* { return g.pointChestDatas.get(); },
    [](GameDatas& g) -> BaseUserData* { return g.userGameDatas.get(); },
    [](GameDatas& g) -> BaseUserData* { return g.userRankDatas.get(); },
    [](GameDatas& g) -> BaseUserData* { return g.userPiggyBankData.get(); },
    [](GameDatas& g) -> BaseUserData* { return g.userIdleIncomeData.get(); },
    [](GameDatas& g) -> BaseUserData* { return g.userVIPData.get(); },
    [](GameDatas& g) -> BaseUserData* { return g.userCardsData.get(); },
    [](GameDatas& g) -> BaseUserData* { return g.userBehaviorData.get(); },
    [](GameDatas& g) -> BaseUserData* { return g.userDailyModeData.get(); },
};

const std::array<Accessor, 23> kAccessors = {
    [](GameDatas& g) -> BaseUserData* { return g.UserBoosters(); },
    [](GameDatas& g) -> BaseUserData* { return g.UserInfoDatas(); },
    [](GameDatas& g) -> BaseUserData* { return g.BattlePassDatas(); },
    [](GameDatas& g) -> BaseUserData* { return g.MissionDatas(); },
    [](GameDatas& g) -> BaseUserData* { return g.WheelDatas(); },
    [](GameDatas& g) -> BaseUserData* { return g.BagDatas(); },
    [](GameDatas& g) -> BaseUserData* { return g.LevelDatas(); },
    [](GameDatas& g) -> BaseUserData* { return g.AchievementDatas(); },
    [](GameDatas& g) -> BaseUserData* { return g.DailyRewardDatas(); },
    [](GameDatas& g) -> BaseUserData* { return g.StoreData(); },
    [](GameDatas& g) -> BaseUserData* { return g.ProfileDatas(); },
    [](GameDatas& g) -> BaseUserData* { return g.AdsBonusDatas(); },
    [](GameDatas& g) -> BaseUserData* { return g.EventDatas(); },
    [](GameDatas& g) -> BaseUserData* { return g.PackageDatas(); },
    [](GameDatas& g) -> BaseUserData* { return g.PointChestDatas(); },
    [](GameDatas& g) -> BaseUserData* { return g.UserGameDatas(); },
    [](GameDatas& g) -> BaseUserData* { return g.UserRankDatas(); },
    [](GameDatas& g) -> BaseUserData* { return g.UserPiggyBankData(); },
    [](GameDatas& g) -> BaseUserData* { return g.UserIdleData(); },
    [](GameDatas& g) -> BaseUserData* { return g.UserVIPData(); },
    [](GameDatas& g) -> BaseUserData* { return g.UserCardsData(); },
    [](GameDatas& g) -> BaseUserData* { return g.UserBehaviorData(); },
    [](GameDatas& g) -> BaseUserData* { return g.UserDailyModeData(); },
};

}  // namespace

GameDatas::GameDatas() {
    userBooster = std::make_unique<::UserBoosters>();
    userInfo = std::make_unique<::UserInfoDatas>();
    battelPass = std::make_unique<UserBattlePassDatas>();
    missions = std::make_unique<UserDailyMissionDatas>();
    wheels = std::make_unique<UserWheelDatas>();
    bags = std::make_unique<UserBagDatas>();
    level = std::make_unique<UserLevelDatas>();
    achievement = std::make_unique<UserAchievementDatas>();
    dailyRewards = std::make_unique<UserDailyRewardDatas>();
    storeDatas = std::make_unique<UserStoreDatas>();
    profileDatas = std::make_unique<UserProfileDatas>();
    adsBonusDatas = std::make_unique<UserAdsBonusDatas>();
    eventDatas = std::make_unique<UserEventDatas>();
    packageDatas = std::make_unique<UserPackageDatas>();
    pointChestDatas = std::make_unique<UserChestPointDatas>();
    userGameDatas = std::make_unique<::UserGameDatas>();
    userRankDatas = std::make_unique<UserRankingDatas>();
    userPiggyBankData = std::make_unique<::UserPiggyBankData>();
    userIdleIncomeData = std::make_unique<UserIdleIncomeDatas>();
    userVIPData = std::make_unique<UserVIPDatas>();
    userCardsData = std::make_unique<UserCardsDatas>();
    userBehaviorData = std::make_unique<UserBehaviorDatas>();
    userDailyModeData = std::make_unique<UserDailyModeDatas>();
}

std::unique_ptr<GameDatas> GameDatas::Create() {
    auto root = std::make_unique<GameDatas>();
    root->Init();
    return root;
}

void GameDatas::Init() {
    BaseUserData::Init();
    for (Field field : kFields) {
        if (BaseUserData* part = field(*this)) part->Init();
    }
}

void GameDatas::OpenGame() {
    BaseUserData::OpenGame();
    for (Accessor accessor : kAccessors) accessor(*this)->OpenGame();
    Save();
}

::UserBoosters* GameDatas::UserBoosters() {
    return Ensure(userBooster);
}
UserBattlePassDatas* GameDatas::BattlePassDatas() {
    return Ensure(battelPass);
}
UserDailyMissionDatas* GameDatas::MissionDatas() {
    return Ensure(missions);
}
UserWheelDatas* GameDatas::WheelDatas() {
    return Ensure(wheels);
}
UserBagDatas* GameDatas::BagDatas() {
    return Ensure(bags);
}
UserLevelDatas* GameDatas::LevelDatas() {
    return Ensure(level);
}
::UserInfoDatas* GameDatas::UserInfoDatas() {
    return Ensure(userInfo);
}
UserAchievementDatas* GameDatas::AchievementDatas() {
    return Ensure(achievement);
}
UserDailyRewardDatas* GameDatas::DailyRewardDatas() {
    return Ensure(dailyRewards);
}
UserRoomDatas* GameDatas::RoomDatas() {
    return Ensure(roomDatas);
}
UserStoreDatas* GameDatas::StoreData() {
    return Ensure(storeDatas);
}
UserProfileDatas* GameDatas::ProfileDatas() {
    return Ensure(profileDatas);
}
UserAdsBonusDatas* GameDatas::AdsBonusDatas() {
    return Ensure(adsBonusDatas);
}
UserEventDatas* GameDatas::EventDatas() {
    return Ensure(eventDatas);
}
UserPackageDatas* GameDatas::PackageDatas() {
    return Ensure(packageDatas);
}
UserChestPointDatas* GameDatas::PointChestDatas() {
    return Ensure(pointChestDatas);
}
::UserGameDatas* GameDatas::UserGameDatas() {
    return Ensure(userGameDatas);
}
UserRankingDatas* GameDatas::UserRankDatas() {
    return Ensure(userRankDatas);
}
::UserPiggyBankData* GameDatas::UserPiggyBankData() {
    return Ensure(userPiggyBankData);
}
UserIdleIncomeDatas* GameDatas::UserIdleData() {
    return Ensure(userIdleIncomeData);
}
UserVIPDatas* GameDatas::UserVIPData() {
    return Ensure(userVIPData);
}
UserCardsDatas* GameDatas::UserCardsData() {
    return Ensure(userCardsData);
}
UserBehaviorDatas* GameDatas::UserBehaviorData() {
    return Ensure(userBehaviorData);
}
UserDailyModeDatas* GameDatas::UserDailyModeData() {
    return Ensure(userDailyModeData);
}

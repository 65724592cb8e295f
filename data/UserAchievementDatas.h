#pragma once
// Achievements: mission records with tiers. Owned by GameDatas (key 7).
#include <cstdint>

#include "data/BaseUserData.h"
#include "data/UserMissionDatas.h"
#include "platform/codec/SaveKeys.h"

// Keeps the mission record's keys 0-4 and adds the tier being worked on.
class AchievementData : public MissionData {
public:
    int32_t step = 0;
    SAVE_KEYS(AchievementData, KEY(0, missionId), KEY(1, type), KEY(2, currentValue), KEY(3, isClaim),
              KEY(4, guidId), KEY(5, step))
};

class UserAchievementDatas : public BaseUserData {
public:
    // The running game\'s part (made fresh when missing); none before the root exists.
    static UserAchievementDatas* Instance();

    engine::save::List<AchievementData> achievements;
    SAVE_KEYS(UserAchievementDatas, KEY(0, achievements))
};

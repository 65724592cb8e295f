#pragma once
// The wheels: one state per wheel type and the current section. Owned by GameDatas (key 3).
// UserWheelMissionsData is a per-wheel mission list that no saved part holds.
#include <cstdint>

#include "data/BaseUserData.h"
#include "data/UserMissionDatas.h"
#include "platform/codec/SaveKeys.h"

// Types below 100 are ticket wheels.
enum class EventWheelType : int32_t {
    LUCKY_SPIN = 0,
    SUPER_SPIN = 100,
};
ENUM_NAMES(EventWheelType, LUCKY_SPIN, SUPER_SPIN)

class UserWheelData : public BaseUserData {
public:
    EventWheelType eventWheelType = EventWheelType::LUCKY_SPIN;
    int32_t spinedNumber = 0;
    int32_t maxSpinedNumber = 0;
    int32_t claimFreeSpinBonus = 0;
    int64_t timeAddSpinFree = 0;
    SAVE_KEYS(UserWheelData, KEY(0, eventWheelType), KEY(1, spinedNumber), KEY(2, maxSpinedNumber),
              RETIRED(3), KEY(4, claimFreeSpinBonus), RETIRED(5), KEY(6, timeAddSpinFree))
};

class UserWheelDatas : public BaseUserData {
public:
    // The running game\'s part (made fresh when missing); none before the root exists.
    static UserWheelDatas* Instance();

    engine::save::List<UserWheelData> userWheelDatas;  // made by the fresh profile
    int64_t timeBeginWheelSection = 0;
    bool isUnlock = false;
    SAVE_KEYS(UserWheelDatas, RETIRED(0), KEY(1, userWheelDatas), KEY(2, timeBeginWheelSection),
              KEY(3, isUnlock))
};

class UserWheelMissionsData : public UserMissionDatas {
public:
    EventWheelType wheelType = EventWheelType::LUCKY_SPIN;
    SAVE_KEYS(UserWheelMissionsData, KEY(0, missions), KEY(1, wheelType))
};

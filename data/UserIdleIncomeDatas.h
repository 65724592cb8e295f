#pragma once
// Idle income: when it was last collected. Owned by GameDatas (key 19).
#include <cstdint>

#include "data/BaseUserData.h"
#include "platform/codec/SaveKeys.h"

class UserIdleIncomeDatas : public BaseUserData {
public:
    // The running game\'s part (made fresh when missing); none before the root exists.
    static UserIdleIncomeDatas* Instance();

    int64_t lastClaimTimeStamp = -1;  // -1: never
    bool isUnlock = false;
    SAVE_KEYS(UserIdleIncomeDatas, KEY(0, lastClaimTimeStamp), KEY(1, isUnlock))
};

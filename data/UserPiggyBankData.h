#pragma once
// The piggy bank: gems banked in the current period. Owned by GameDatas (key 18).
#include <cstdint>

#include "data/BaseUserData.h"
#include "data/UserEventDatas.h"
#include "platform/codec/SaveKeys.h"

class UserPiggyBankData : public BaseUserData {
public:
    // The running game\'s part (made fresh when missing); none before the root exists.
    static UserPiggyBankData* Instance();

    int32_t currentGem = 0;
    int64_t timeStart = 0;  // local midnight of the day the period began
    EventState state = EventState::WAITING;
    SAVE_KEYS(UserPiggyBankData, KEY(0, currentGem), KEY(1, timeStart), KEY(2, state))
};

#pragma once
// Bags waiting in the player's four slots. Owned by GameDatas (key 4).
#include <cstdint>

#include "data/BaseUserData.h"
#include "platform/codec/SaveKeys.h"

enum class BagState : int32_t {
    TAP_TO_UNLOCK = 0,
    WAITING = 1,
    OPEN = 2,
};
ENUM_NAMES(BagState, TAP_TO_UNLOCK, WAITING, OPEN)

// One bag in a slot; the decoder builds it from its slot and bag id.
class UserBagData {
public:
    int32_t slotIndex = 0;
    int32_t bagId = 0;
    int64_t timeStartUnlock = 0;  // UTC file time; 0 before the timer starts
    BagState state = BagState::TAP_TO_UNLOCK;
    float timeWatchs = 0;  // seconds taken off the wait by ads
    SAVE_KEYS(UserBagData, CTOR_KEY(0, slotIndex), CTOR_KEY(1, bagId), KEY(2, timeStartUnlock), KEY(3, state),
              KEY(4, timeWatchs))

    UserBagData(int32_t slotIndex, int32_t bagId) : slotIndex(slotIndex), bagId(bagId) {}
};

class UserBagDatas : public BaseUserData {
public:
    // The running game\'s part (made fresh when missing); none before the root exists.
    static UserBagDatas* Instance();

    engine::save::List<UserBagData> bags;  // at most one per occupied slot
    SAVE_KEYS(UserBagDatas, KEY(0, bags))
};

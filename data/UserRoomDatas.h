#pragma once
// The rooms the player has unlocked. Owned by GameDatas (key 9), which unlike every other part
// is not built with the root: it is made on first use.
#include <cstdint>

#include "data/BaseUserData.h"
#include "platform/codec/SaveKeys.h"

class UserRoomData {
public:
    int32_t roomId = 0;
    bool isShowUnlock = true;  // the unlock effect is still to be shown
    SAVE_KEYS(UserRoomData, KEY(0, roomId), KEY(1, isShowUnlock))
};

class UserRoomDatas : public BaseUserData {
public:
    // The running game\'s part (made fresh when missing); none before the root exists.
    static UserRoomDatas* Instance();

    engine::save::List<UserRoomData> rooms;  // in unlock order
    SAVE_KEYS(UserRoomDatas, KEY(0, rooms))
};

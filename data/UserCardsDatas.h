#pragma once
// The collectible cards the player owns and how many copies of each. Owned by GameDatas (key 21).
#include <cstdint>

#include "data/BaseUserData.h"
#include "platform/codec/SaveKeys.h"

class UserCardData {
public:
    int32_t _cardID = 0;
    int32_t _amountOwned = 0;
    SAVE_KEYS(UserCardData, KEY(0, _cardID), KEY(1, _amountOwned))
};

class UserCardsDatas : public BaseUserData {
public:
    // The running game\'s part (made fresh when missing); none before the root exists.
    static UserCardsDatas* Instance();

    engine::save::List<UserCardData> _cards;  // in unlock order; made by the fresh profile
    SAVE_KEYS(UserCardsDatas, KEY(0, _cards))
};

#pragma once
// The player's owned avatars and frames and the profile statistics. Owned by GameDatas (key 11).
#include <cstdint>
#include <memory>

#include "data/BaseUserData.h"
#include "data/UserStatsDatas.h"
#include "platform/codec/SaveKeys.h"

// One owned avatar or frame (ids 100-299 are avatars, 300 and above frames). The decoder builds it
// from its id, which marks it new, so a record without its second element reads as new.
class UserAvatarFrameData : public BaseUserData {
public:
    int32_t _id = 0;
    bool isNew = true;
    SAVE_KEYS(UserAvatarFrameData, CTOR_KEY(0, _id), KEY(1, isNew))

    explicit UserAvatarFrameData(int32_t id) : _id(id), isNew(true) {}
};

class UserProfileDatas : public BaseUserData {
public:
    // The running game\'s part (made fresh when missing); none before the root exists.
    static UserProfileDatas* Instance();

    engine::save::List<UserAvatarFrameData> avatarDatas;
    engine::save::List<UserAvatarFrameData> frameDatas;
    std::unique_ptr<UserStatsDatas> statsDatas;  // made on first use when missing
    SAVE_KEYS(UserProfileDatas, KEY(0, avatarDatas), KEY(1, frameDatas), RETIRED(2), RETIRED(3),
              KEY(4, statsDatas))
};

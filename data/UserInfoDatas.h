#pragma once
// Who the player is: id, name, chosen avatar and frame, and when the profile was made. Owned by
// GameDatas (key 6).
#include <cstdint>
#include <optional>
#include <string>

#include "data/BaseUserData.h"
#include "platform/codec/SaveKeys.h"

class UserInfoDatas : public BaseUserData {
public:
    // The running game\'s part (made fresh when missing); none before the root exists.
    static UserInfoDatas* Instance();

    std::optional<std::string> userId;
    std::optional<std::string> nickname;
    std::optional<std::string> avatarUrl;  // the avatar id as decimal text, never a URL
    int64_t timeInstall = 0;               // UTC file time of the fresh profile
    int32_t avatarFrame = 0;
    SAVE_KEYS(UserInfoDatas, KEY(0, userId), KEY(1, nickname), KEY(2, avatarUrl), KEY(3, timeInstall),
              KEY(4, avatarFrame))
};

#pragma once
// Who the player is: id, name, chosen avatar and frame, and when the profile was made. Owned by
// GameDatas (key 6).
#include <cstdint>
#include <optional>
#include <string>

#include "data/BaseUserData.h"
#include "platform/codec/SaveKeys.h"
#include "platform/core/AssetKinds.h"
#include "platform/core/Event.h"

class PlayerJoinGameModel;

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

    // After every rename, with the new name.
    static engine::Event<const std::string&> _onNameChangeCb;

    void Init() override;
    void Save() override { BaseUserData::Save(); }

    std::string CurAvatarID() const { return avatarUrl.value_or(std::string()); }
    int32_t CurFrameID() const { return avatarFrame; }
    std::shared_ptr<engine::Sprite> SprAvatar() const { return nullptr; }
    // Fill "default_789" / "default_name" in memory when unset or empty.
    std::string GetUserId();
    std::string GetUserName();
    void SetUserName(const std::string& _newName);
    void OnNameChangeCallback(const std::string& _newName);
    bool SetUserAvatarId(const std::string& _avatarIdUrl);
    bool SetUserFrameId(int32_t _frameId);
    void ResetUserAvatarId();
    void ResetUserFrameId();
    void GetUserInfos(std::optional<std::string>& name, std::optional<std::string>& url,
                      int32_t& frameId) const;
    // The player's join-game participant, built from the stored fields; it stands for the local
    // player (isPlayer set), so screens show the player's own record and profile.
    std::unique_ptr<PlayerJoinGameModel> CreateMainUser() const;
    // A generated opponent's record: never part of the saved data.
    static std::unique_ptr<UserInfoDatas> CreateRandomBotData();
};

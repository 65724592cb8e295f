#pragma once
// The in-memory face of a participant shown next to a score or a match: the local player or a
// generated opponent, with id, name, avatar, frame and level. Never saved. A model owns its
// caches; the player's records belong to GameDatas and are only referenced, while an opponent's
// generated records belong to its model alone. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/AssetKinds.h"

class AvatarFrameConfig;
class AvatarFrameConfigs;
class UserInfoDatas;
class UserProfileDatas;

class PlayerModel {
public:
    std::optional<std::string> userId;
    std::optional<std::string> nickname;
    std::optional<std::string> avatarUrl;  // the avatar id as decimal text; empty: not chosen
    int32_t avatarFrameId = 0;             // below 300: not chosen
    int32_t level = 0;
    bool isPlayer = false;

    PlayerModel() = default;
    PlayerModel(const PlayerModel&) = delete;
    PlayerModel& operator=(const PlayerModel&) = delete;
    virtual ~PlayerModel();

    int32_t AvatarFrameId();
    std::string AvatarUrl();
    const AvatarFrameConfig* AvatarConfig();
    const AvatarFrameConfig* AvatarFrameConfig();
    std::shared_ptr<engine::Sprite> AvatarSpr();
    std::shared_ptr<engine::Sprite> AvatarFrameSpr();
    virtual ::UserInfoDatas* InfoData();
    virtual ::UserProfileDatas* ProfileData();

    // A generated opponent: "Tarvek_" and a number from 100 to 999, a random avatar and frame.
    static std::unique_ptr<PlayerModel> CreateRandomBotData();

private:
    // The entries point into these; the loader's cache keeps them too, but only while it runs.
    std::shared_ptr<AvatarFrameConfigs> avatarCatalogue;
    std::shared_ptr<AvatarFrameConfigs> frameCatalogue;
    const ::AvatarFrameConfig* avatarCf = nullptr;
    const ::AvatarFrameConfig* frameCf = nullptr;
    ::UserInfoDatas* infoData = nullptr;  // the player's, or ownedInfo's
    ::UserProfileDatas* profileData = nullptr;
    std::unique_ptr<::UserInfoDatas> ownedInfo;
    std::unique_ptr<::UserProfileDatas> ownedProfile;
};

// A participant of a joined game: the player, or a local opponent of a room game. The join
// records share one model between copies of a record, hence the shared pointers.
class PlayerJoinGameModel : public PlayerModel {
public:
    // The player (UserInfoDatas::CreateMainUser); none before the player's data exists.
    static std::shared_ptr<PlayerJoinGameModel> CreateMainPlayer();
    // n from 0 to 9998: user id n, nickname "user_{n}", nothing else set.
    static std::shared_ptr<PlayerJoinGameModel> CreateRandomOpponent();
};

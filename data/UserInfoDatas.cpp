/*
 * Keeps the player's identity fields and builds participant records from them. Changes go through
 * the setters, which save at once; the avatar and frame setters skip the save and return false
 * when the value is already the current one. A rename also notifies listeners through a static
 * event.
 */
#include "data/UserInfoDatas.h"

#include "data/PlayerModel.h"
#include "data/ProfileConfigs.h"
#include "data/UserLevelDatas.h"
#include "data/UserProfileDatas.h"
#include "platform/core/Random.h"
#include "shell/GameUtils.h"

engine::Event<const std::string&> UserInfoDatas::_onNameChangeCb;

void UserInfoDatas::Init() {
    BaseUserData::Init();
    avatarUrl = std::to_string(AvatarFrameConfigs::DEFAULT_AVATAR_ID);
    avatarFrame = AvatarFrameConfigs::DEFAULT_FRAME_ID;
    timeInstall = GameUtils::GetUTCLongTimeNow();
}

std::string UserInfoDatas::GetUserId() {
    // Only fills the field; nothing is saved until some later Save.
    if (!userId || userId->empty()) userId = "default_789";
    return *userId;
}

std::string UserInfoDatas::GetUserName() {
    if (!nickname || nickname->empty()) nickname = "default_name";
    return *nickname;
}

void UserInfoDatas::SetUserName(const std::string& _newName) {
    nickname = _newName;
    // Listeners run before the save and already find the new name in nickname.
    OnNameChangeCallback(_newName);
    Save();
}

void UserInfoDatas::OnNameChangeCallback(const std::string& _newName) {
    if (_onNameChangeCb.Count() > 0) _onNameChangeCb.Invoke(_newName);
}

bool UserInfoDatas::SetUserAvatarId(const std::string& _avatarIdUrl) {
    // An unset avatar counts as different, so the first choice is stored.
    if (avatarUrl && *avatarUrl == _avatarIdUrl) return false;
    avatarUrl = _avatarIdUrl;
    Save();
    return true;
}

bool UserInfoDatas::SetUserFrameId(int32_t _frameId) {
    if (_frameId == avatarFrame) return false;
    avatarFrame = _frameId;
    Save();
    return true;
}

void UserInfoDatas::ResetUserAvatarId() {
    avatarUrl = std::to_string(AvatarFrameConfigs::DEFAULT_AVATAR_ID);
    Save();
}

void UserInfoDatas::ResetUserFrameId() {
    avatarFrame = AvatarFrameConfigs::DEFAULT_FRAME_ID;
    Save();
}

void UserInfoDatas::GetUserInfos(std::optional<std::string>& name, std::optional<std::string>& url,
                                 int32_t& frameId) const {
    name = nickname;
    url = avatarUrl;
    frameId = avatarFrame;
}

std::unique_ptr<PlayerJoinGameModel> UserInfoDatas::CreateMainUser() const {
    auto model = std::make_unique<PlayerJoinGameModel>();
    // Copies the raw fields: an id or name still unset stays unset here, as the defaults come only
    // from GetUserId and GetUserName.
    model->userId = userId;
    model->nickname = nickname;
    model->avatarUrl = avatarUrl;
    model->avatarFrameId = avatarFrame;
    UserLevelDatas* track = UserLevelDatas::Instance();
    model->level = track ? track->CurrentLevel() : 0;
    model->isPlayer = true;
    return model;
}

std::unique_ptr<UserInfoDatas> UserInfoDatas::CreateRandomBotData() {
    auto bot = std::make_unique<UserInfoDatas>();
    const int n = engine::Random::Range(0, 9999);
    // Name and id share the number: 42 gives "Tarvek_42" and "42". Init is not run, so avatarUrl
    // stays unset and avatarFrame 0, and two bots may draw the same number.
    bot->nickname = "Tarvek_" + std::to_string(n);
    // The number alone: the profile card writes the "ID: " before any id it shows.
    bot->userId = std::to_string(n);
    return bot;
}

/*
 * Fills avatar, frame and name widgets from the profile. The avatar and frame images subscribe
 * while enabled and also read the current sprite, so a change missed while disabled is picked up
 * on the next enable. The name widget subscribes the same way but reads the current name in Start.
 * PlayerUI subscribes to nothing and shows what ParseData was last given.
 */
#include "widgets/ProfileWidgets.h"

#include "data/PlayerModel.h"
#include "data/UserInfoDatas.h"
#include "widgets/UserProfileHandlerSeam.h"

namespace {

// With no image or no sprite nothing happens, so a profile without a sprite ready keeps the
// picture already shown.
void ShowSprite(engine::Image* image, std::shared_ptr<engine::Sprite> sprite) {
    if (image && sprite) image->SetSprite(engine::SpriteRef(std::move(sprite)));
}

}  // namespace

void AvatarUI::OnEnable() {
    engine::Ref<AvatarUI> self(this);
    UserProfileHandlerSeam::AssignOnAvatarChangeCallback(this,
                                                         [self](UserProfileHandlerSeam::SpritePtr sprite) {
                                                             if (self) self->OnChangeIcon(std::move(sprite));
                                                         });
    OnChangeIcon(UserProfileHandlerSeam::sprAvatar());
}

void AvatarUI::OnDisable() {
    UserProfileHandlerSeam::_onAvatarChangeCb.Remove(this);
}

void AvatarUI::OnChangeIcon(std::shared_ptr<engine::Sprite> sprite) {
    ShowSprite(imgIcon.Get(), std::move(sprite));
}

void FrameUI::OnEnable() {
    engine::Ref<FrameUI> self(this);
    UserProfileHandlerSeam::AssignOnAvatarFrameChangeCallback(
        this, [self](UserProfileHandlerSeam::SpritePtr sprite) {
            if (self) self->OnChangeIcon(std::move(sprite));
        });
    OnChangeIcon(UserProfileHandlerSeam::sprFrameAvatar());
}

void FrameUI::OnDisable() {
    UserProfileHandlerSeam::_onAvatarFrameChangeCb.Remove(this);
}

void FrameUI::OnChangeIcon(std::shared_ptr<engine::Sprite> sprite) {
    ShowSprite(imgIcon.Get(), std::move(sprite));
}

// A missing id or nickname becomes an empty string, so a reused card does not keep the previous
// player's. The sprites are set without ShowSprite's null check.
void PlayerUI::ParseData(PlayerModel& player) {
    userId = player.userId.value_or(std::string());
    if (avatarUI) avatarUI->SetSprite(engine::SpriteRef(player.AvatarSpr()));
    if (frameUI) frameUI->SetSprite(engine::SpriteRef(player.AvatarFrameSpr()));
    if (txtNickname) txtNickname->SetText(player.nickname.value_or(std::string()));
}

void PlayerUI::ParseData(const std::string& id, const std::string& avatarUrl, const std::string& nickname) {
    (void)avatarUrl;
    userId = id;
    if (txtNickname) txtNickname->SetText(nickname);
}

void UserNameUI::OnEnable() {
    engine::Ref<UserNameUI> self(this);
    UserInfoDatas::_onNameChangeCb.Remove(this);
    UserInfoDatas::_onNameChangeCb.Add(this, [self](const std::string& name) {
        if (self) self->OnChangeName(name);
    });
}

void UserNameUI::OnDisable() {
    UserInfoDatas::_onNameChangeCb.Remove(this);
}

void UserNameUI::Start() {
    // Until the profile has loaded, the text stays as it is and the first rename fills it.
    if (!UserProfileHandlerSeam::IsLoadDone()) return;
    if (UserInfoDatas* info = UserInfoDatas::Instance()) OnChangeName(info->GetUserName());
}

void UserNameUI::OnChangeName(const std::string& name) {
    if (tmpName) tmpName->SetText(name);
}

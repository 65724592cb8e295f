#pragma once
// The player's face on screen: the avatar and frame images that follow the profile's changes, the
// name text that follows renames, and a player card filled from a player model (the local player
// or a generated opponent). Components on template objects; none of them owns profile data.
#include <memory>
#include <optional>
#include <string>

#include "platform/core/AssetKinds.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class PlayerModel;

class AvatarUI : public engine::Behaviour {
public:
    engine::Ref<engine::Image> imgIcon;

    FIELDS(AvatarUI, engine::Behaviour, imgIcon)

    // A missing sprite leaves the image as it was.
    virtual void OnChangeIcon(std::shared_ptr<engine::Sprite> sprite);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class FrameUI : public engine::Behaviour {
public:
    engine::Ref<engine::Image> imgIcon;

    FIELDS(FrameUI, engine::Behaviour, imgIcon)

    virtual void OnChangeIcon(std::shared_ptr<engine::Sprite> sprite);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class PlayerUI : public engine::Behaviour {
public:
    engine::Ref<engine::Image> avatarUI;
    engine::Ref<engine::Image> frameUI;
    engine::Ref<engine::Text> txtNickname;
    std::string userId;

    FIELDS(PlayerUI, engine::Behaviour, avatarUI, frameUI, txtNickname, userId)

    void ParseData(PlayerModel& player);
    // Id and name only: both images stay, and the avatar link is not used.
    void ParseData(const std::string& id, const std::string& avatarUrl, const std::string& nickname);
};

// A row that holds one player card; no behaviour of its own.
class UserItemUI : public engine::Behaviour {
public:
    engine::Ref<PlayerUI> avatarUI;

    FIELDS(UserItemUI, engine::Behaviour, avatarUI)
};

// Shows nothing until a rename arrives, unless the profile had loaded when it started.
class UserNameUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> tmpName;

    FIELDS(UserNameUI, engine::Behaviour, tmpName)

    virtual void OnChangeName(const std::string& name);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
};

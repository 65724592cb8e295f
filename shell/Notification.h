#pragma once
// Notification: the toast that drops in, stays a second and fades ("Coming soon" and the like).
// A new toast replaces one still on screen: the older one's tweens are stopped and the new one
// runs in full. A MonoSingleton of the first scene, its parts set by "Prefabs/NotificationCanvas";
// main thread only.
#include <string>

#include "platform/core/AssetRef.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "shell/MonoSingleton.h"

class Notification : public MonoSingleton<Notification> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/NotificationCanvas";
    static constexpr const char* kSound = "snd_noti";

    engine::Ref<engine::CanvasGroup> canNoti;
    engine::Ref<engine::Transform> panel;
    engine::Ref<engine::Text> tmpMessage;
    engine::Ref<engine::ContentSizeFitter> contentSize;
    engine::Ref<engine::GameObject> panelIcon;
    engine::Ref<engine::Image> imgIcon;
    engine::AssetRef<engine::Sprite> sprIcon;

    FIELDS(Notification, engine::Behaviour, canNoti, panel, tmpMessage, contentSize, panelIcon, imgIcon,
           sprIcon)

    void ShowNotificationIcon(const std::string& message);
    // Without an icon when sprIcon is none.
    void ShowNotification(const std::string& message, engine::SpriteRef icon);

private:
    engine::Routine ShowToast(std::string message, engine::SpriteRef icon);
    engine::Coroutine running_;
};

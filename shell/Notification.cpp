/*
 * Runs each toast as a coroutine that sets text and icon, gives the layout two frames to settle,
 * then starts a tween sequence of 0.2 s in, 1 s hold and 0.2 s out. A newer toast stops the older
 * coroutine through running_ if it is still waiting, or its sequence through DOKill if it is
 * already playing.
 */
#include "shell/Notification.h"

#include "platform/tween/DOTween.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/ShortcutExtensions.h"
#include "shell/SoundManager.h"

void Notification::ShowNotificationIcon(const std::string& message) {
    ShowNotification(message, sprIcon.empty() ? nullptr : engine::Sprites::Load(sprIcon.path()));
}

void Notification::ShowNotification(const std::string& message, engine::SpriteRef icon) {
    if (running_) StopCoroutine(running_);
    running_ = StartCoroutine(ShowToast(message, std::move(icon)));
}

engine::Routine Notification::ShowToast(std::string message, engine::SpriteRef icon) {
    if (tmpMessage) tmpMessage->SetText(message);
    if (icon && imgIcon) imgIcon->SetSprite(icon);
    if (panelIcon) panelIcon->SetActive(icon != nullptr);
    engine::Transform* box = panel.Get();
    if (box) {
        box->SetLocalPosition({box->localPosition().x, 100.0f, 0.0f});
        box->SetLocalScale({0.5f, 0.5f, 0.0f});
    }
    engine::CanvasGroup* group = canNoti.Get();
    if (group) {
        group->gameObject()->SetActive(true);
        // Invisible but active, so the layout can be measured before anything shows.
        group->SetAlpha(0.0f);
    }
    co_await engine::WaitForEndOfFrame();
    // Off for a frame and on again: the fitter then measures the new text.
    if (contentSize) contentSize->SetEnabled(false);
    co_await engine::WaitForEndOfFrame();
    if (contentSize) contentSize->SetEnabled(true);
    if (group) engine::DOKill(group);
    if (box) engine::DOKill(box);
    engine::Sequence toast = engine::DOTween::Sequence();
    if (group) toast.Append(engine::DOFade(group, 1.0f, 0.2f));
    if (box) {
        // Join starts the drop and the scaling together with the fade-in, so all three fill the
        // same 0.2 s.
        toast.Join(engine::DOLocalMoveY(box, 0.0f, 0.2f).SetEase(engine::Ease::OutBack));
        toast.Join(engine::DOScale(box, 1.0f, 0.2f).SetEase(engine::Ease::OutBack));
    }
    toast.AppendInterval(1.0f);
    if (group) toast.Append(engine::DOFade(group, 0.0f, 0.2f).SetEase(engine::Ease::Linear));
    engine::Ref<engine::CanvasGroup> target(group);
    // Makes the group the target of the whole sequence, which is how DOKill(group) in the next
    // toast finds it.
    toast.SetTarget(group).OnComplete([target] {
        if (target) target->gameObject()->SetActive(false);
    });
    if (SoundManager* sound = SoundManager::Instance()) sound->Play(kSound);
    running_ = {};
}

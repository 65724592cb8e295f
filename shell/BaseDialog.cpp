#include "shell/BaseDialog.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/tween/ShortcutExtensions.h"
#include "shell/GameManager.h"
#include "shell/SoundManager.h"

void BaseDialog::OnShow(std::any showData, std::function<void()> callback, bool isSkipAnimationShow) {
    gameObject()->SetActive(true);
    UpdateBackground();
    data = std::move(showData);
    callbackShow = std::move(callback);
    if (isSkipAnimationShow) {
        SetPanelScale(1.0f);
        SetAlpha(1.0f);
        OnCompleteShow();
    } else {
        // A touch meant for what lay under the dialog must not press a button that is still
        // growing in under the finger: the buttons take input once the show has completed.
        opening_ = true;
        SetButtonsTakeInput(false);
        AnimationShow();
    }
    // Raised last, so with the animation skipped the callback and OnShowed come before it.
    OnShowing.Invoke();
}

void BaseDialog::AnimationShow() {
    SetPanelScale(0.0f);
    if (canvasGroup) canvasGroup->SetAlpha(0.0f);
    engine::Ref<BaseDialog> self(this);
    auto done = [self] {
        if (self) self->OnCompleteShow();
    };
    if (!panel) {
        // A template without a panel has nothing to scale; the show must still complete.
        done();
    } else {
        engine::DOScale(panel.Get(), 1.0f, transitionTime).SetEase(engine::Ease::OutBack).OnComplete(done);
    }
    if (canvasGroup) engine::DOFade(canvasGroup.Get(), 1.0f, transitionTime);
}

void BaseDialog::OnCompleteShow() {
    opening_ = false;
    SetButtonsTakeInput(true);
    auto callback = std::exchange(callbackShow, nullptr);
    ++completedShows_;
    if (callback) callback();
    OnShowed.Invoke(this);
}

void BaseDialog::OnHide() {
    AnimationHide();
}

void BaseDialog::AnimationHide() {
    engine::Ref<BaseDialog> self(this);
    auto done = [self] {
        if (self) self->OnCompleteHide();
    };
    if (!panel) {
        done();
    } else {
        engine::DOScale(panel.Get(), 0.0f, transitionTime).SetEase(engine::Ease::Linear).OnComplete(done);
    }
    if (canvasGroup) engine::DOFade(canvasGroup.Get(), 0.0f, transitionTime);
}

void BaseDialog::OnCompleteHide() {
    gameObject()->SetActive(false);
    OnClosed.Invoke();
    OnClosed.Clear();
}

void BaseDialog::OnCloseDialog() {
    OnClosing.Invoke();
    OnClosing.Clear();
    if (GameManager* manager = GameManager::Instance()) manager->OnHideDialog(this);
}

void BaseDialog::ClickCloseDialog() {
    OnCloseDialog();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
}

void BaseDialog::SetPanelScale(float scale) {
    if (panel) panel->SetLocalScale(engine::Vector3(scale, scale, scale));
}

void BaseDialog::SetButtonsTakeInput(bool on) {
    // A clear cover over the dialog's own content takes the touches: the buttons keep their look
    // (no disabled tint while they grow in) and nothing under the dialog is reached either.
    if (on) {
        if (inputCover_) inputCover_->SetActive(false);
        return;
    }
    if (!inputCover_) {
        engine::GameObject* cover = engine::CreateUIObject("OpeningInputCover", gameObject());
        auto* rect = dynamic_cast<engine::RectTransform*>(cover->transform());
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
        cover->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
        auto* image = cover->AddComponent<engine::Image>();
        image->SetColor(engine::Color(0, 0, 0, 0));
        image->SetRaycastTarget(true);
        inputCover_.Reset(cover);
    }
    inputCover_->transform()->SetAsLastSibling();
    inputCover_->SetActive(true);
}

void BaseDialog::SetAlpha(float alpha) {
    if (canvasGroup) canvasGroup->SetAlpha(alpha);
}

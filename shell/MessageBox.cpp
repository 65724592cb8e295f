/*
 * Fills the one box, shows the buttons that fit and animates it in; a click then runs the stored
 * callback, closes the box and plays the click sound. ShowMessageBox hides all three buttons, so
 * one of the SetEvent calls has to come after it. The OK button and the yes button share
 * callbackYes, and the no button has callbackNo. Animate serves both directions and stops any
 * running tween first.
 */
#include "shell/MessageBox.h"

#include "platform/tween/ShortcutExtensions.h"
#include "platform/ui/Button.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"
#include "shell/SoundManager.h"

namespace {

// A part without an object or Button is skipped and gets no handler. The lambda holds a Ref,
// tested at click time, so a click after the box is gone does nothing.
void Listen(engine::GameObject* object, MessageBox* box, void (MessageBox::*handler)()) {
    auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    engine::Ref<MessageBox> self(box);
    button->onClick.AddListener(box, [self, handler] {
        if (self) (self.Get()->*handler)();
    });
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void MessageBox::Init() {
    Listen(btnOk.Get(), this, &MessageBox::OnClickOk);
    Listen(btnRight.Get(), this, &MessageBox::OnClickYes);
    Listen(btnLeft.Get(), this, &MessageBox::OnClickCancel);
}

MessageBox& MessageBox::ShowMessageBox(const std::string& newTitle, const std::string& newContent) {
    Animate(true);
    title = newTitle;
    content = newContent;
    if (txtTitle) txtTitle->SetText(title);
    if (txtContent) txtContent->SetText(content);
    SetActive(btnOk, false);
    SetActive(btnLeft, false);
    SetActive(btnRight, false);
    return *this;
}

MessageBox& MessageBox::SetEvent(std::function<void()> callback) {
    callbackYes = std::move(callback);
    SetActive(btnLeft, false);
    SetActive(btnRight, false);
    SetActive(btnOk, true);
    return *this;
}

MessageBox& MessageBox::SetEvent(std::function<void()> yes, std::function<void()> no) {
    callbackYes = std::move(yes);
    callbackNo = std::move(no);
    SetActive(btnLeft, true);
    SetActive(btnRight, true);
    SetActive(btnOk, false);
    return *this;
}

// Empty text gives the fixed word "OK"; the yes and no setters look theirs up in the language
// table instead.
MessageBox& MessageBox::SetButtonOk(const std::string& msg) {
    if (txtOk) txtOk->SetText(msg.empty() ? std::string("OK") : msg);
    return *this;
}

MessageBox& MessageBox::SetButtonYes(const std::string& msg) {
    if (txtYes)
        txtYes->SetText(msg.empty() ? LanguageManager::GetString("TITLE_YES", LanguageCategory::Common)
                                    : msg);
    return *this;
}

MessageBox& MessageBox::SetButtonNo(const std::string& msg) {
    if (txtNo)
        txtNo->SetText(msg.empty() ? LanguageManager::GetString("TITLE_NO", LanguageCategory::Common) : msg);
    return *this;
}

void MessageBox::OnClickOk() {
    // Taken before the call: a callback may open the next box and set a new one.
    auto callback = std::exchange(callbackYes, nullptr);
    if (callback) callback();
    CloseMessageBox();
    PlayClick();
}

void MessageBox::OnClickYes() {
    if (callbackYes) {
        // The copy keeps the function alive while it runs: a callback that calls SetEvent or
        // CloseMessageBox replaces callbackYes, which would otherwise destroy the function in
        // mid-call.
        auto callback = callbackYes;
        callback();
    }
    CloseMessageBox();
    PlayClick();
}

void MessageBox::OnClickCancel() {
    auto callback = std::exchange(callbackNo, nullptr);
    if (callback) callback();
    CloseMessageBox();
    PlayClick();
}

void MessageBox::CloseMessageBox() {
    callbackYes = nullptr;
    Animate(false);
}

void MessageBox::Animate(bool show) {
    engine::CanvasGroup* group = canvasGroup.Get();
    engine::Transform* box = panel.Get();
    // An earlier fade-out left running would work against a new fade-in, and its completion would
    // switch the reopened box off.
    if (group) engine::DOKill(group);
    if (box) engine::DOKill(box);
    if (show) {
        if (box) box->SetLocalScale({0, 0, 0});
        if (group) {
            group->SetAlpha(0.0f);
            group->gameObject()->SetActive(true);
            engine::DOFade(group, 1.0f, duration).SetEase(engine::Ease::Linear);
        }
        if (box) engine::DOScale(box, 1.0f, duration).SetEase(engine::Ease::Linear);
        return;
    }
    // Closing shrinks to half size while fading out. With duration 0.2, the scale is 0.75 and the
    // alpha 0.5 after 0.1 s.
    if (box) engine::DOScale(box, 0.5f, duration).SetEase(engine::Ease::Linear);
    if (!group) return;
    engine::Ref<engine::CanvasGroup> target(group);
    // The object stays active until the fade ends, or the animation would not be seen.
    engine::DOFade(group, 0.0f, duration).SetEase(engine::Ease::Linear).OnComplete([target] {
        if (target) target->gameObject()->SetActive(false);
    });
}

void MessageBox::PlayClick() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
}

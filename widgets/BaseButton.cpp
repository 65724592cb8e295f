/*
 * Hooks the click of the Button on the same object to the virtual ClickButton, so a derived
 * button's override runs without registering its own listener.
 */
#include "widgets/BaseButton.h"

#include "platform/ui/Button.h"
#include "shell/SoundManager.h"

void BaseButton::Awake() {
    auto* button = gameObject()->GetComponent<engine::Button>();
    if (!button) return;
    engine::Ref<BaseButton> self(this);
    button->onClick.AddListener(this, [self] {
        if (self) self->ClickButton();
    });
}

void BaseButton::ClickButton() {
    if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
}

void BaseButton::ShowNoti(bool isOn) {
    if (panelNoti) panelNoti->SetActive(isOn);
}

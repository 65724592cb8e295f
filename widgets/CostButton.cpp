/*
 * Shows a price as text and plays the click sound; the CostConfig overload of ParseData keeps the
 * cost and passes its text to the string overload, which leaves cost unchanged.
 */
#include "widgets/CostButton.h"

#include "shell/SoundManager.h"

void CostButton::Awake() {
    if (!_btn) return;
    engine::Ref<CostButton> self(this);
    _btn->onClick.AddListener(this, [self] {
        if (self) self->ClickStatus();
    });
}

void CostButton::ParseData(const CostConfig& value) {
    cost = value;
    ParseData(cost.GetCost());
}

void CostButton::ParseData(const std::string& value) {
    if (txtValue) txtValue->SetText(value);
}

void CostButton::SetInteractable(bool interactable) {
    if (_btn) _btn->SetInteractable(interactable);
}

void CostButton::ClickStatus() {
    if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
}

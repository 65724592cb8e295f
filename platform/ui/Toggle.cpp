/*
 * Keeps a toggle's state, its checkmark and its group in step. Changes of isOn_ go through Set,
 * which settles the group first, then the checkmark, then onValueChanged; the group calls back
 * into Set on the other toggles.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/ToggleGroup.h"

namespace engine {

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (auto* g = group_.Get()) {
        g->RegisterToggle(this);
        if (isOn_ && g->isActiveAndEnabled()) g->NotifyToggleOn(this);
    }
    // On enabling, the checkmark jumps to its state without a fade.
    PlayEffect(true);
}

void Toggle::OnDisable() {
    if (auto* g = group_.Get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::SetGraphic(Graphic* value) {
    graphic_.Reset(value);
    PlayEffect(true);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (auto* old = group_.Get()) old->UnregisterToggle(this);
    group_.Reset(group);
    if (!group) return;
    if (isActiveAndEnabled()) group->RegisterToggle(this);
    if (isOn_ && isActiveAndEnabled() && group->isActiveAndEnabled()) group->NotifyToggleOn(this);
}

void Toggle::Set(bool value, bool sendCallback) {
    const bool was = isOn_;
    // Stored before the group is asked: the others can then go off because AnyTogglesOn already
    // finds this one. Switching off the last one finds none on, is put back to on, and ends as no
    // change.
    isOn_ = value;
    ToggleGroup* g = group_.Get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // The last toggle on in a group that forbids switching off stays on.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
            isOn_ = true;
            if (!was) g->NotifyToggleOn(this, sendCallback);
        }
    }
    if (isOn_ == was) return;
    PlayEffect(toggleTransition == ToggleTransition::None);
    if (sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::PlayEffect(bool instant) {
    Graphic* g = graphic_.Get();
    if (!g) return;
    g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

}  // namespace engine

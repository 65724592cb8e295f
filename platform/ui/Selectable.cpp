/*
 * Derives one visual state from the interactable flag, the canvas groups, the press and the
 * selection, and applies its look to the target graphic. Events and the per-frame Update all go
 * through EvaluateAndTransitionToSelectionState, which acts only when the state differs from
 * shownState_. hasState_ set to false means that no look has been applied yet and forces the next
 * evaluation through.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UISystem.h"

namespace engine {

void Selectable::Awake() {
    EnsureRectTransform(gameObject());
    // A graphic assigned beforehand is kept; the one on this object is only the fallback.
    if (!targetGraphic_) targetGraphic_.Reset(GetComponent<Graphic>());
}

void Selectable::OnEnable() {
    UISystem::Ensure();
    hasState_ = false;
    // Instant, so the control appears in its proper look instead of fading into it.
    EvaluateAndTransitionToSelectionState(true);
}

void Selectable::OnDisable() {
    // A release may not arrive while disabled; clearing the press keeps the control from coming
    // back pressed.
    pointerDown_ = false;
    hasState_ = false;
    // Takes the state's look off the graphic, so it is left untinted or with its own sprite.
    if (transition == Transition::ColorTint)
        if (auto* g = targetGraphic()) g->SetTintColor(Color::white);
    if (transition == Transition::SpriteSwap)
        if (auto* img = image()) img->SetOverrideSprite(nullptr);
}

void Selectable::Update() {
    // Polled because a canvas group above can change without telling this control.
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    // Ends the press, so enabling again under the same finger shows the normal look.
    if (!value) pointerDown_ = false;
    EvaluateAndTransitionToSelectionState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && gameObject() && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_.Reset(graphic);
    // The new graphic has not had the current look applied, so the unchanged state must be applied
    // again.
    hasState_ = false;
    EvaluateAndTransitionToSelectionState(true);
}

Image* Selectable::image() const {
    // Null for a graphic that is not an Image; a sprite swap then does nothing.
    return dynamic_cast<Image*>(targetGraphic());
}

// The order is the priority: disabled hides a press, and a press hides selection. Highlighted is
// not produced here.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (IsSelectedForTransition()) return SelectionState::Selected;
    return SelectionState::Normal;
}

void Selectable::EvaluateAndTransitionToSelectionState(bool instant) {
    // Leaves the recorded state alone while inactive; OnEnable evaluates afresh.
    if (!isActiveAndEnabled()) return;
    const SelectionState state = currentSelectionState();
    // Without this the polling in Update would restart the fade each frame.
    if (hasState_ && state == shownState_) return;
    hasState_ = true;
    shownState_ = state;
    DoStateTransition(state, instant);
}

// None and Animation change nothing here.
void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (transition == Transition::ColorTint) {
        Color c = colors.normalColor;
        switch (state) {
            case SelectionState::Highlighted:
                c = colors.highlightedColor;
                break;
            case SelectionState::Pressed:
                c = colors.pressedColor;
                break;
            case SelectionState::Selected:
                c = colors.selectedColor;
                break;
            case SelectionState::Disabled:
                c = colors.disabledColor;
                break;
            case SelectionState::Normal:
                break;
        }
        if (auto* g = targetGraphic())
            g->CrossFadeColor(c * colors.colorMultiplier, instant ? 0 : colors.fadeDuration, true, true);
    } else if (transition == Transition::SpriteSwap) {
        // Stays empty for Normal, which removes the override and shows the image's own sprite.
        SpriteRef s;
        switch (state) {
            case SelectionState::Highlighted:
                s = spriteState.highlightedSprite;
                break;
            case SelectionState::Pressed:
                s = spriteState.pressedSprite;
                break;
            case SelectionState::Selected:
                s = spriteState.selectedSprite;
                break;
            case SelectionState::Disabled:
                s = spriteState.disabledSprite;
                break;
            case SelectionState::Normal:
                break;
        }
        if (auto* img = image()) img->SetOverrideSprite(s);
    }
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pointerDown_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Cleared even when not interactable, so a control disabled during a press does not stay
    // pressed.
    pointerDown_ = false;
    EvaluateAndTransitionToSelectionState();
}

}  // namespace engine

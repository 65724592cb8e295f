/*
 * Keeps a value within a range, shows it through the anchors of a fill and a handle, and turns
 * pointer positions back into values. Changes pass through Set, which clamps, redraws and then
 * notifies. Pointer input goes through UpdateDrag, which measures along the current axis and sets
 * the normalized value, using the offset_ that OnPointerDown recorded.
 */
#include "platform/ui/Slider.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransformUtility.h"

namespace engine {

// The result indexes Vector2 components: 0 is x, 1 is y.
int Slider::Axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings a stored value into range without notifying listeners.
    Set(value_, false);
    // Set returns early when the value is unchanged, so the visuals need their own refresh.
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_.Reset(rect);
    UpdateVisuals();
}
void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_.Reset(rect);
    UpdateVisuals();
}
void Slider::SetDirection(Direction value) {
    direction_ = value;
    UpdateVisuals();
}
void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
    // The same value sits elsewhere in a new range, so this is needed even when Set changed
    // nothing.
    UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    // The limits may be given in descending order; they are swapped for the clamp.
    float clamped = minValue_ <= maxValue_ ? Mathf::Clamp(v, minValue_, maxValue_)
                                           : Mathf::Clamp(v, maxValue_, minValue_);
    if (wholeNumbers_) clamped = Mathf::Round(clamped);
    return clamped;
}

float Slider::normalizedValue() const {
    // An empty range has no proportion to compute.
    if (Mathf::Approximately(minValue_, maxValue_)) return 0;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float v) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, v));
}

void Slider::Set(float input, bool sendCallback) {
    const float v = ClampValue(input);
    // Compared after clamping, so pushing further past a limit raises no event.
    if (v == value_) return;
    value_ = v;
    // Drawn before the event, so listeners see the slider already in its new position.
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(v);
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float nv = normalizedValue();
    if (RectTransform* fill = fillRect_.Get()) {
        auto* fillImage = fill->gameObject()->GetComponent<Image>();
        Vector2 mn = Vector2::zero, mx = Vector2::one;
        // A filled image shows the value by its fill amount and keeps the full area; other fills
        // are resized by moving one anchor. At 0.25 they span 0..0.25, or 0.75..1 when reversed.
        if (fillImage && fillImage->type() == Image::Type::Filled) {
            fillImage->SetFillAmount(nv);
        } else if (Reversed()) {
            mn[axis] = 1 - nv;
        } else {
            mx[axis] = nv;
        }
        fill->SetAnchorMin(mn);
        fill->SetAnchorMax(mx);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        Vector2 mn = Vector2::zero, mx = Vector2::one;
        // Both anchors meet at one point on the axis, so the handle moves without stretching;
        // across it they span the whole parent.
        mn[axis] = mx[axis] = Reversed() ? 1 - nv : nv;
        handle->SetAnchorMin(mn);
        handle->SetAnchorMax(mx);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* handle = handleRect_.Get();
    RectTransform* fill = fillRect_.Get();
    // The handle's parent is the track to measure along; the fill's parent serves when there is no
    // handle.
    RectTransform* area = handle ? handle->parentRect() : fill ? fill->parentRect() : nullptr;
    if (!area) return;
    const int axis = Axis();
    const Rect r = area->rect();
    if (r.size()[axis] <= 0) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, local)) return;
    // Measures from the area's low corner. In an area 200 wide starting at -100, a local x of 60
    // becomes 160; with a grab offset of 10 that is 150 / 200 = 0.75, or 0.25 when reversed.
    local -= r.position();
    const float v = Mathf::Clamp01((local - offset_)[axis] / r.size()[axis]);
    SetNormalizedValue(Reversed() ? 1 - v : v);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    Selectable::OnPointerDown(e);
    // Clears the previous grab, so a press on the track centres on the finger.
    offset_ = Vector2();
    RectTransform* handle = handleRect_.Get();
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(handle, e.position)) {
        // Grabbed by the handle: the value does not jump to the finger.
        Vector2 inHandle;
        // Kept for the whole drag, so the handle stays under the finger at the point where it was
        // caught.
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, e.position, inHandle))
            offset_ = inHandle;
        return;
    }
    // A press outside the handle moves the value at once, before a drag starts.
    UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) {
    // Lets the drag start with the first movement, so small adjustments are not swallowed.
    e.useDragThreshold = false;
}

}  // namespace engine

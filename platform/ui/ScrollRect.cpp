/*
 * Moves a content rectangle under a view in response to drags, the wheel and leftover velocity.
 * Each of these follows one path: UpdateBounds measures view and content in the view's space,
 * CalculateOffset finds the correction that keeps the edges covered, and
 * SetContentAnchoredPosition applies the move. viewBounds_ and contentBounds_ are a shared cache,
 * so they must be refreshed before CalculateOffset reads them. During a drag the pointer sets the
 * position and LateUpdate only measures velocity_; after release LateUpdate spends that velocity.
 * Changes are found by comparing with the last recorded snapshot.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UISystem.h"

namespace engine {
namespace {

// How far a stretch past the edge shows: diminishing with the overshoot, never past the view.
float RubberDelta(float overStretching, float viewSize) {
    // A view with no size would divide by zero below.
    if (viewSize == 0) return 0;
    // With a view of 400 and an overshoot of 100: 100 * 0.55 / 400 = 0.1375, and (1 - 1 / 1.1375)
    // * 400 shows about 48.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           Mathf::Sign(overStretching);
}

bool Same(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
}

}  // namespace

// Null when there is no viewport and this object's transform is not a RectTransform; the bounds
// code tests for that.
RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

void ScrollRect::OnEnable() {
    EnsureRectTransform(gameObject());
    UISystem::Ensure();
    // Without a snapshot the next LateUpdate that has content counts as a change, so listeners get
    // the position once after enabling.
    hasPrev_ = false;
}

void ScrollRect::OnDisable() {
    // OnEndDrag ignores a release once this is cleared, so a drag cut short by disabling raises no
    // onEndDrag.
    dragging_ = false;
    scrolling_ = false;
    velocity_ = Vector2();
}

// The axis-aligned box, in view space, around the content's transformed corners; rotated or scaled
// content is therefore measured by its enclosing box.
Bounds ScrollRect::GetContentBounds() const {
    RectTransform* c = content_.Get();
    RectTransform* v = viewRect();
    if (!c || !v) return Bounds();
    const Matrix4x4 toView = v->worldToLocalMatrix() * c->localToWorldMatrix();
    Vector3 mn, mx;
    bool first = true;
    for (const Vector3& corner : c->GetLocalCorners()) {
        const Vector3 p = toView.MultiplyPoint3x4(corner);
        // The first corner seeds both extremes; starting from zero would pull the view's origin
        // into the box.
        mn = first ? p : Vector3::Min(mn, p);
        mx = first ? p : Vector3::Max(mx, p);
        first = false;
    }
    Bounds b;
    b.SetMinMax(mn, mx);
    return b;
}

void ScrollRect::UpdateBounds() {
    RectTransform* v = viewRect();
    if (!v) return;
    const Rect r = v->rect();
    viewBounds_ = Bounds(Vector3(r.center()), Vector3(r.size()));
    contentBounds_ = GetContentBounds();
    RectTransform* c = content_.Get();
    if (!c) return;
    // Content smaller than the view counts as the view's size, placed by the content's pivot, so
    // that short content rests at its pivot's side instead of floating.
    Vector3 size = contentBounds_.size();
    Vector3 centre = contentBounds_.center;
    const Vector2 pivot = c->pivot();
    const Vector3 excess = viewBounds_.size() - size;
    if (excess.x > 0) {
        // Keeps the pivot's side in place while the box grows. With a view of 400, content of 100
        // and pivot 0, the excess is 300 and the centre moves by +150: the left edge stays and the
        // right one goes out by 300.
        centre.x -= excess.x * (pivot.x - 0.5f);
        size.x = viewBounds_.size().x;
    }
    if (excess.y > 0) {
        centre.y -= excess.y * (pivot.y - 0.5f);
        size.y = viewBounds_.size().y;
    }
    contentBounds_ = Bounds(centre, size);
}

// Returns the correction to add to the move, not the overshoot itself. With the view at 0..400 and
// content at 0..1000, a delta of 30 opens a gap on the left and gives -30; a delta of -650 puts
// the right edge at 350 and gives +50. A locked axis gives 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 mn = contentBounds_.min().xy(), mx = contentBounds_.max().xy();
    const Vector2 vmn = viewBounds_.min().xy(), vmx = viewBounds_.max().xy();
    if (horizontal) {
        mn.x += delta.x;
        mx.x += delta.x;
        const float maxOffset = vmx.x - mx.x, minOffset = vmn.x - mn.x;
        // The tolerance keeps rounding noise from counting as overshoot, which would keep the
        // spring in LateUpdate running.
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        mn.y += delta.y;
        mx.y += delta.y;
        const float maxOffset = vmx.y - mx.y, minOffset = vmn.y - mn.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content_.Get();
    if (!c) return;
    const Vector2 current = c->anchoredPosition();
    // The one place where axis locks are applied to drag, wheel and inertia, so callers may pass
    // both components.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position.x == current.x && position.y == current.y) return;
    c->SetAnchoredPosition(position);
    // The cache has to follow the move, since LateUpdate compares and reports these bounds
    // afterwards.
    UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // Stops a glide before the drag begins; OnBeginDrag does not clear the velocity itself.
    velocity_ = Vector2();
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content_) return;
    UpdateBounds();
    pointerStartLocalCursor_ = Vector2();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position,
                                                             pointerStartLocalCursor_);
    // OnDrag works from this position and the starting cursor rather than adding up steps, so a
    // pointer that went past a clamped edge must come back the same distance before the content
    // follows.
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
    onBeginDrag.Invoke(e);
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !isActiveAndEnabled() || !content_) return;
    Vector2 localCursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, localCursor))
        return;
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (localCursor - pointerStartLocalCursor_);
    // contentBounds_ describes the content where it is now, so the offset is asked for the step
    // from there, not from the drag's start.
    const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        // The line above has put the content exactly on the edge; this lets it back out by the
        // damped part of the overshoot.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (!dragging_) return;
    dragging_ = false;
    onEndDrag.Invoke(e);
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content_) return;
    UpdateBounds();
    Vector2 delta = e.scrollDelta;
    // The wheel's "down" is positive; content moves up for it.
    delta.y *= -1;
    if (vertical && !horizontal) {
        // With one axis free, the stronger wheel component drives it, so a sideways wheel still
        // scrolls a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    scrolling_ = true;
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity;
    // Elastic content may leave the edge here; LateUpdate springs it back.
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.Get();
    if (!c) return;
    UpdateBounds();
    const float dt = static_cast<float>(Time::unscaledDeltaTime());
    Vector2 offset = CalculateOffset(Vector2());
    // With no time passed there is nothing to move, and the velocity measurement below would
    // divide by zero.
    if (dt > 0) {
        if (!dragging_ && (offset.sqrMagnitude() > 0 || velocity_.sqrMagnitude() > 0)) {
            Vector2 position = c->anchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                if (movementType == MovementType::Elastic && offset[axis] != 0) {
                    float speed = velocity_[axis];
                    // Wheel input since the last LateUpdate makes the spring three times softer
                    // for this frame, so it fights the wheel less.
                    const float smoothTime = scrolling_ ? elasticity * 3 : elasticity;
                    position[axis] = Mathf::SmoothDamp(c->anchoredPosition()[axis],
                                                       c->anchoredPosition()[axis] + offset[axis], speed,
                                                       smoothTime, Mathf::Infinity, dt);
                    // Snaps slow motion to rest; the decay alone would never quite reach zero.
                    if (std::fabs(speed) < 1) speed = 0;
                    velocity_[axis] = speed;
                } else if (inertia) {
                    // The power of dt makes the decay independent of frame rate: at 0.135, a speed
                    // of 1000 is 135 after one second, however many frames that took.
                    velocity_[axis] *= std::pow(decelerationRate, dt);
                    if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
                    position[axis] += velocity_[axis] * dt;
                } else {
                    velocity_[axis] = 0;
                }
            }
            if (movementType == MovementType::Clamped) {
                offset = CalculateOffset(position - c->anchoredPosition());
                position += offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia) {
            const Vector2 measured = (c->anchoredPosition() - prevPosition_) / dt;
            // Blends in the new sample to smooth uneven pointer input: a frame of 0.02 s takes 20%
            // of it.
            velocity_ = Vector2::Lerp(velocity_, measured, dt * 10);
        }
    }
    const bool changed = !hasPrev_ || !Same(viewBounds_, prevViewBounds_) ||
                         !Same(contentBounds_, prevContentBounds_) ||
                         !(c->anchoredPosition() == prevPosition_);
    if (changed) {
        onValueChanged.Invoke(normalizedPosition());
        // Taken after the event, so a move made by a listener through SetNormalizedPosition is
        // already in the snapshot and does not raise another event.
        UpdatePrevData();
    }
    scrolling_ = false;
}

void ScrollRect::UpdatePrevData() {
    prevPosition_ = content_ ? content_->anchoredPosition() : Vector2();
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    hasPrev_ = true;
}

float ScrollRect::horizontalNormalizedPosition() const {
    // The getter rewrites the cached bounds despite being const, so it also sees content moved
    // from outside.
    const_cast<ScrollRect*>(this)->UpdateBounds();
    const float cs = contentBounds_.size().x, vs = viewBounds_.size().x;
    // Content that fits has no range to divide by, so the result is one end or the other.
    if (cs <= vs || Mathf::Approximately(cs, vs))
        return viewBounds_.min().x > contentBounds_.min().x ? 1.0f : 0.0f;
    // A view starting at 0 and 400 wide over content from -150 and 1000 wide gives 150 / 600 =
    // 0.25. Stretched past an edge, the result leaves 0..1.
    return (viewBounds_.min().x - contentBounds_.min().x) / (cs - vs);
}

float ScrollRect::verticalNormalizedPosition() const {
    const_cast<ScrollRect*>(this)->UpdateBounds();
    const float cs = contentBounds_.size().y, vs = viewBounds_.size().y;
    if (cs <= vs || Mathf::Approximately(cs, vs))
        return viewBounds_.min().y > contentBounds_.min().y ? 1.0f : 0.0f;
    return (viewBounds_.min().y - contentBounds_.min().y) / (cs - vs);
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPositionOnAxis(value.x, 0);
    SetNormalizedPositionOnAxis(value.y, 1);
}

// The inverse of the getters: value 0.25 with 600 hidden puts the content's low edge 150 before
// the view's. The value is not clamped and axis locks are not consulted. No event is raised here;
// LateUpdate notices the move.
void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
    RectTransform* c = content_.Get();
    if (!c) return;
    UpdateBounds();
    const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    const float contentMin = viewBounds_.min()[axis] - value * hidden;
    Vector3 local = c->localPosition();
    const float target = local[axis] + contentMin - contentBounds_.min()[axis];
    if (std::fabs(local[axis] - target) > 0.01f) {
        local[axis] = target;
        c->SetLocalPosition(local);
        // Otherwise leftover inertia would carry the content away from the requested place.
        velocity_[axis] = 0;
        UpdateBounds();
    }
}

}  // namespace engine

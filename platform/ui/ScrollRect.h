#pragma once
// A scroll view: the player drags the content rectangle inside the viewport (horizontally,
// vertically or both). Past the content's edges the movement is unrestricted, clamped, or
// elastic (it stretches with resistance and springs back over about `elasticity` seconds). On
// release the content keeps its velocity and slows down by decelerationRate per second
// (inertia). normalizedPosition is 0..1 per axis (0 = left/bottom). onValueChanged is raised in
// the frame the content moved, the view or the content resized; onBeginDrag and onEndDrag frame
// a drag. Motion runs in LateUpdate on unscaled time. Owned by its object; the viewport defaults
// to this object's rectangle.
#include "platform/core/Ref.h"
#include "platform/math/Bounds.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIEvent.h"
#include "platform/ui/UiFields.h"

namespace engine {

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    UIEvent<Vector2> onValueChanged;
    UIEvent<const PointerEventData&> onBeginDrag;
    UIEvent<const PointerEventData&> onEndDrag;

    RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* value) { content_.Reset(value); }
    RectTransform* viewport() const { return viewport_.Get(); }
    void SetViewport(RectTransform* value) { viewport_.Reset(value); }
    // The viewport, or this object's rectangle without one.
    RectTransform* viewRect() const;

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 value) { velocity_ = value; }
    void StopMovement() { velocity_ = Vector2(); }
    bool isDragging() const { return dragging_; }

    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 0); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 1); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Content and view in the viewport's local space.
    void UpdateBounds();
    const Bounds& viewBounds() const { return viewBounds_; }
    const Bounds& contentBounds() const { return contentBounds_; }
    void SetContentAnchoredPosition(Vector2 position);
    // How far the content (moved by delta) is past the view's edges, per axis.
    Vector2 CalculateOffset(Vector2 delta) const;

private:
    void SetNormalizedPositionOnAxis(float value, int axis);
    Bounds GetContentBounds() const;
    void UpdatePrevData();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    Vector2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    Bounds viewBounds_, contentBounds_;
    Bounds prevViewBounds_, prevContentBounds_;
    Vector2 prevPosition_;
    bool hasPrev_ = false;

    UI_FIELDS(ScrollRect)
};

}  // namespace engine

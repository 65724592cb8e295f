#pragma once
// The transform of every UI object: a rectangle placed relative to its parent's rectangle by
// anchors (fractions of the parent's rectangle), a pivot (the fraction of its own rectangle the
// position refers to), the anchored position (pivot relative to the anchor reference point) and
// the size delta (own size minus the anchors' span). Swapped in on a UI object with
// GameObject::ReplaceTransform<RectTransform>() (or made by CreateUIObject), owned by its object.
//
// The anchored values are the truth; the transform's local position is kept in step whenever
// they or the parent's rectangle change, so world queries (position, TransformPoint, world
// corners) are always current. Game code that sets the local (or world) position directly, as
// tweens do, is honoured: the anchored position is read back from it.
#include <array>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Rect.h"

namespace engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 value);
    Vector2 pivot() const { return pivot_; }
    // Keeps the anchored position: the rectangle moves around the new pivot.
    void SetPivot(Vector2 value);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& value);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 value);
    // The lower-left and upper-right corners relative to the anchors' corners.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);

    // The rectangle in this object's local space (the pivot at the origin).
    Rect rect() const;
    // Corners in the order bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one edge of the parent and places the rectangle at an inset from it.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Anchors, anchored position and size delta at once (one recomputation; layout groups use it).
    void SetPlacement(Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition, Vector2 sizeDelta);
    // Recomputes this rectangle (and its children's) from the parent's now.
    void ForceUpdateRectTransforms();

    // The parent's rect transform, or none.
    RectTransform* parentRect() const;

protected:
    void OnBeforeParentChange(GameObject* newParent, bool worldPositionStays) override;
    void OnAfterParentChange(bool worldPositionStays) override;

private:
    friend class Canvas;

    // The parent's rectangle (a zero rectangle at the origin without a parent rect transform).
    Rect ParentRect() const;
    Vector2 AnchorReference(const Rect& parent) const;
    // Picks up a local position set from outside since this transform last wrote it.
    void SyncFromTransform() const;
    void EnsureInit() const;
    // Recomputes the rectangle and the local position; children follow a change of the rectangle.
    void Recalculate();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchoredPosition_;
    mutable Vector2 writtenLocal_;
    mutable bool written_ = false;  // writtenLocal_ holds what this transform last wrote
    bool initialized_ = false;
    Rect rect_{-50.0f, -50.0f, 100.0f, 100.0f};
    Ref<GameObject> oldParent_;
};

// A new active UI object (a rect transform in place of the plain transform) under parent.
GameObject* CreateUIObject(const std::string& name, GameObject* parent = nullptr);
// The object's rect transform, swapping one in when it still has a plain transform.
RectTransform* EnsureRectTransform(GameObject* object);

}  // namespace engine

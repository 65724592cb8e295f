/*
 * Derives a rectangle and a local position from anchors, pivot, anchored position and size delta,
 * measured against the parent's rectangle. A setter first initializes and syncs, then changes its
 * fields and recalculates. The position is held twice, in the transform and as anchoredPosition_;
 * writtenLocal_ keeps the x and y last accounted for, so a move made through the plain transform
 * is noticed and folded back. Recalculate carries changes down to child rectangles and reports new
 * sizes to the UISystem.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UISystem.h"

namespace engine {

RectTransform* RectTransform::parentRect() const {
    return dynamic_cast<RectTransform*>(parent());
}

Rect RectTransform::ParentRect() const {
    RectTransform* p = parentRect();
    // Without a parent rectangle the anchors add nothing: the size is sizeDelta_ alone and
    // positions count from the parent's origin.
    return p ? p->rect() : Rect();
}

// The point anchoredPosition_ is measured from, in the parent's space. With a parent from x -100
// to 100, anchors 0.25 and 0.75 and pivot 0, it lies at -100 + 200 * 0.25 = -50.
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    const Vector2 along = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return parent.position() + Vector2::Scale(parent.size(), along);
}

// Must run before an anchor, the pivot or the parent changes, since it turns an outside move into
// an anchored position by the values now in force. Before the first write there is nothing to
// compare with.
void RectTransform::SyncFromTransform() const {
    if (!written_) return;
    const Vector2 local = localPosition().xy();
    if (local.x == writtenLocal_.x && local.y == writtenLocal_.y) return;
    anchoredPosition_ = local - AnchorReference(ParentRect());
    writtenLocal_ = local;
}

void RectTransform::EnsureInit() const {
    if (!initialized_ && gameObject()) const_cast<RectTransform*>(this)->Recalculate();
}

void RectTransform::Recalculate() {
    // Set first, so a rect() call made during the work does not start the initialization again.
    initialized_ = true;
    SyncFromTransform();
    const Rect parent = ParentRect();
    // A parent 200 wide with anchors 0 and 1 and a delta of -20 gives a width of 180; a pivot of
    // 0.5 then puts the left edge at -90.
    const Vector2 size = Vector2::Scale(parent.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    const Rect r(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
    const Vector2 ref = AnchorReference(parent);
    Vector3 local = localPosition();
    local.x = ref.x + anchoredPosition_.x;
    local.y = ref.y + anchoredPosition_.y;
    SetLocalPosition(local);
    writtenLocal_ = local.xy();
    written_ = true;

    const bool sizeChanged = r.width != rect_.width || r.height != rect_.height;
    const bool rectChanged = sizeChanged || r.x != rect_.x || r.y != rect_.y;
    rect_ = r;
    // Children depend on this rectangle in local space, not on where it sits, so a mere move stops
    // here. A pivot change reaches them, but is not reported as a new size.
    if (rectChanged && gameObject()) {
        for (auto& child : gameObject()->children())
            if (auto* rt = dynamic_cast<RectTransform*>(child->transform())) rt->Recalculate();
    }
    if (sizeChanged) UISystem::RectSizeChanged(this);
}

void RectTransform::SetAnchorMin(Vector2 v) {
    EnsureInit();
    SyncFromTransform();
    anchorMin_ = v;
    Recalculate();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    EnsureInit();
    SyncFromTransform();
    anchorMax_ = v;
    Recalculate();
}

void RectTransform::SetPivot(Vector2 v) {
    EnsureInit();
    SyncFromTransform();
    pivot_ = v;
    Recalculate();
}

Vector2 RectTransform::anchoredPosition() const {
    EnsureInit();
    SyncFromTransform();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    EnsureInit();
    SyncFromTransform();
    anchoredPosition_ = v;
    Recalculate();
}

Vector3 RectTransform::anchoredPosition3D() const {
    return Vector3(anchoredPosition(), localPosition().z);
}

void RectTransform::SetAnchoredPosition3D(const Vector3& v) {
    Vector3 local = localPosition();
    local.z = v.z;
    SetLocalPosition(local);
    if (written_) {
        writtenLocal_ = local.xy();  // the z change is not an outside move of x and y
    }
    SetAnchoredPosition(v.xy());
}

void RectTransform::SetSizeDelta(Vector2 v) {
    EnsureInit();
    SyncFromTransform();
    sizeDelta_ = v;
    Recalculate();
}

// Distance from the lower left anchor to the lower left corner; offsetMax is the same for the
// upper right.
Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one - pivot_);
}

// Moves the lower left corner while the upper right one stays. With delta 100, pivot 0.5 and
// position 0, going from -50 to -30 gives delta 80 and position 10, so offsetMax is still 50.
// Calling offsetMin() also does the initializing and syncing.
void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vector2::Scale(offset, Vector2::one - pivot_);
    Recalculate();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - offsetMax();
    sizeDelta_ += offset;
    // Shifting by the pivot's share holds offsetMin still while the size grows.
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
    Recalculate();
}

Rect RectTransform::rect() const {
    EnsureInit();
    return rect_;
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin()), Vector3(r.xMin(), r.yMax()), Vector3(r.xMax(), r.yMax()),
            Vector3(r.xMax(), r.yMin())};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    const Matrix4x4 m = localToWorldMatrix();
    for (auto& c : corners) c = m.MultiplyPoint3x4(c);
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    EnsureInit();
    SyncFromTransform();
    const int i = static_cast<int>(axis);
    const Rect parent = ParentRect();
    // The size formula solved for the delta: a size of 150 in a parent of 200 with anchors 0 and 1
    // needs -50.
    sizeDelta_[i] = size - parent.size()[i] * (anchorMax_[i] - anchorMin_[i]);
    Recalculate();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    EnsureInit();
    SyncFromTransform();
    const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    // With both anchors on the one edge the parent's size drops out and the delta is the size
    // itself. The other axis is left alone.
    anchorMin_[i] = anchor;
    anchorMax_[i] = anchor;
    sizeDelta_[i] = size;
    // Inset 10, size 40 and pivot 0.5 give 30 from the left edge and -30 from the right.
    anchoredPosition_[i] = fromEnd ? -inset - size * (1.0f - pivot_[i]) : inset + size * pivot_[i];
    Recalculate();
}

// Sets the four values with a single recalculation, so children and the UISystem do not see a
// half-set placement.
void RectTransform::SetPlacement(Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition,
                                 Vector2 sizeDelta) {
    EnsureInit();
    SyncFromTransform();
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    anchoredPosition_ = anchoredPosition;
    sizeDelta_ = sizeDelta;
    Recalculate();
}

void RectTransform::ForceUpdateRectTransforms() {
    Recalculate();
}

void RectTransform::OnBeforeParentChange(GameObject* newParent, bool worldPositionStays) {
    // An outside move has to be folded in while the old parent's rectangle still applies.
    EnsureInit();
    SyncFromTransform();
    oldParent_.Reset(gameObject() ? gameObject()->parent() : nullptr);
    Transform::OnBeforeParentChange(newParent, worldPositionStays);
}

void RectTransform::OnAfterParentChange(bool worldPositionStays) {
    Transform::OnAfterParentChange(worldPositionStays);
    // Otherwise the anchored position is kept, and Recalculate moves the transform to fit the new
    // parent.
    if (worldPositionStays) {
        // The world pose was kept: the anchored position is what that pose means under the new
        // parent's rectangle.
        anchoredPosition_ = localPosition().xy() - AnchorReference(ParentRect());
    }
    // Without this the sync in Recalculate would take the change of parent for an outside move and
    // overwrite the anchored position.
    writtenLocal_ = localPosition().xy();
    Recalculate();
    if (auto* old = oldParent_.Get()) {
        if (auto* rt = dynamic_cast<RectTransform*>(old->transform()))
            LayoutRebuilder::MarkLayoutForRebuild(rt);
    }
    oldParent_.Reset();
    // The old parent was marked on its own, as climbing from here reaches only the new one.
    LayoutRebuilder::MarkLayoutForRebuild(this);
}

GameObject* CreateUIObject(const std::string& name, GameObject* parent) {
    GameObject* go = GameObject::Create(name, parent);
    EnsureRectTransform(go);
    return go;
}

RectTransform* EnsureRectTransform(GameObject* object) {
    if (!object) return nullptr;
    if (auto* rt = dynamic_cast<RectTransform*>(object->transform())) return rt;
    auto* rt = object->ReplaceTransform<RectTransform>();
    // A fresh transform gets its rectangle and position worked out before the caller sees it; an
    // existing one is returned untouched.
    rt->ForceUpdateRectTransforms();
    return rt;
}

}  // namespace engine

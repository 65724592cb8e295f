/*
 * Registers enabled canvases with the UI system, finds the root of a canvas tree by walking up the
 * parents, and fits a root canvas to the screen. UpdateRootRect keeps the factor it settled on in
 * appliedScale_, and scaleFactor reads it back, so a nested canvas reports what its root last
 * applied. Disabled canvases are passed over in the walk up.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UISystem.h"

namespace engine {

void Canvas::Awake() {
    EnsureRectTransform(gameObject());
}

void Canvas::OnEnable() {
    UISystem::RegisterCanvas(this);
    if (isRootCanvas()) UpdateRootRect();
}

void Canvas::OnDisable() {
    UISystem::UnregisterCanvas(this);
}
void Canvas::OnDestroy() {
    UISystem::UnregisterCanvas(this);
}

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

bool Canvas::isRootCanvas() const {
    for (GameObject* g = gameObject() ? gameObject()->parent() : nullptr; g; g = g->parent())
        for (auto* c : g->GetComponents<Canvas>())
            if (c->enabled()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (GameObject* g = gameObject() ? gameObject()->parent() : nullptr; g; g = g->parent())
        for (auto* c : g->GetComponents<Canvas>())
            if (c->enabled()) root = c;
    return const_cast<Canvas*>(root);
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    // The outermost canvas is its own root, so this recursion ends after one step.
    return root == this ? appliedScale_ : root->scaleFactor();
}

void Canvas::SetScaleFactor(float value) {
    if (value > 0) scaleFactor_ = value;
}

void Canvas::UpdateRootRect() {
    RectTransform* rt = rectTransform();
    if (!rt || renderMode_ == RenderMode::WorldSpace) return;
    const int w = Screen::width(), h = Screen::height();
    const auto* scaler = GetComponent<CanvasScaler>();
    float s = scaler && scaler->enabled() ? scaler->ComputeScaleFactor(w, h) : scaleFactor_;
    // Written as a negation so that a NaN factor, as well as zero or a negative one, becomes 1
    // before the divisions below.
    if (!(s > 0)) s = 1.0f;
    appliedScale_ = s;

    // The canvas stands on the screen whatever its parents are: centre on the screen's centre,
    // no rotation, and one canvas unit = s pixels.
    rt->EnsureInit();
    rt->anchorMin_ = Vector2::zero;
    rt->anchorMax_ = Vector2::zero;
    rt->pivot_ = Vector2(0.5f, 0.5f);
    // With both anchors on one point the size delta is the whole size: 1080 pixels at s = 2 give
    // 540 units, which the local scale turns back into 1080.
    rt->sizeDelta_ = Vector2(w / s, h / s);
    const Vector3 centre(w * 0.5f, h * 0.5f, 0.0f);
    Transform* parent = rt->parent();
    if (parent) {
        rt->SetRotation(Quaternion::identity);
        const Vector3 ps = parent->lossyScale();
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        // Cancels the parent's scale: s = 2 under a parent scaled by 4 gives 0.5. For a zero
        // parent scale s is used undivided.
        rt->SetLocalScale({div(s, ps.x), div(s, ps.y), div(s, ps.z)});
        const Vector3 local = parent->InverseTransformPoint(centre);
        rt->anchoredPosition_ = local.xy() - rt->AnchorReference(rt->ParentRect());
        Vector3 lp = rt->localPosition();
        lp.z = local.z;
        rt->SetLocalPosition(lp);
    } else {
        rt->SetLocalRotation(Quaternion::identity);
        rt->SetLocalScale({s, s, s});
        rt->anchoredPosition_ = centre.xy();
        Vector3 lp = rt->localPosition();
        lp.z = 0.0f;
        rt->SetLocalPosition(lp);
    }
    rt->writtenLocal_ = rt->localPosition().xy();
    rt->written_ = true;
    rt->Recalculate();
}

void Canvas::ForceUpdateCanvases() {
    UISystem::Update();
}

}  // namespace engine

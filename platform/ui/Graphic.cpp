/*
 * Keeps a graphic's colour, tint and dirty state, and answers whether a screen point hits it.
 * Changes do not rebuild at once: they mark the layout or queue the graphic with UISystem, which
 * calls Rebuild later. A fade needs no update per frame, because tintColor works out the present
 * tint from the stored start time and duration.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RaycastFilter.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UISystem.h"

namespace engine {
namespace {

int64_t NowNs(bool unscaled) {
    Application* app = Application::Current();
    if (!app) return 0;
    return unscaled ? app->unscaledTimeNs() : app->timeNs();
}

}  // namespace

void Graphic::Awake() {
    EnsureRectTransform(gameObject());
}

void Graphic::OnEnable() {
    UISystem::Ensure();
    UISystem::NoteEnabled(this, true);
    SetAllDirty();
}

void Graphic::OnDisable() {
    UISystem::NoteEnabled(this, false);
    SetLayoutDirty();
}

void Graphic::SetColor(const Color& value) {
    if (color_ == value) return;
    color_ = value;
    SetVerticesDirty();  // a mesh graphic bakes the colour into its vertices
}

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::canvas() const {
    for (GameObject* g = gameObject(); g; g = g->parent())
        for (auto* c : g->GetComponents<Canvas>())
            if (c->enabled()) return c;
    return nullptr;
}

Color Graphic::tintColor() const {
    // Zero duration means a steady tint, which also keeps the division below from dividing by
    // zero. For a 0.5 second fade, 250,000,000 ns after the start gives t = 0.5.
    if (fadeDurationNs_ <= 0) return tintTo_;
    const double t =
        static_cast<double>(NowNs(fadeUnscaled_) - fadeStartNs_) / static_cast<double>(fadeDurationNs_);
    return Color::Lerp(tintFrom_, tintTo_, static_cast<float>(t));
}

void Graphic::SetTintColor(const Color& value) {
    tintFrom_ = tintTo_ = value;
    fadeDurationNs_ = 0;
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha,
                             bool useRGB) {
    // Starting from the tint as it is now lets a new fade interrupt a running one without a jump.
    // Channels that are switched off keep this value as their target.
    const Color current = tintColor();
    Color to = target;
    if (!useRGB) to.r = current.r, to.g = current.g, to.b = current.b;
    if (!useAlpha) to.a = current.a;
    tintFrom_ = current;
    tintTo_ = to;
    fadeUnscaled_ = ignoreTimeScale;
    fadeStartNs_ = NowNs(ignoreTimeScale);
    // Without an application the clock reads a constant 0 and a fade would never advance, so the
    // target applies at once, as it does for a duration of zero or less.
    fadeDurationNs_ = duration > 0 && Application::Current() ? static_cast<int64_t>(duration * 1e9) : 0;
    if (fadeDurationNs_ == 0) tintFrom_ = to;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // The white passed here has no effect, since useRGB is false.
    CrossFadeColor(Color(1, 1, 1, alpha), duration, ignoreTimeScale, true, false);
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    if (!isActiveAndEnabled()) return false;
    if (!RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint)) return false;
    for (const GameObject* g = gameObject(); g; g = g->parent()) {
        bool stop = false;
        for (auto& c : g->components()) {
            if (c->IsDestroyed()) continue;
            auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(c.get());
            if (!filter) continue;
            // A disabled behaviour does not filter, but a filter component that is not a Behaviour
            // has no enabled state and always counts.
            if (auto* b = dynamic_cast<const Behaviour*>(c.get()); b && !b->enabled()) continue;
            if (!filter->IsRaycastLocationValid(screenPoint)) return false;
        }
        // Checked after the filters, so those on the sorting canvas's own object still apply and
        // those above it do not.
        for (auto* canvas : g->GetComponents<Canvas>())
            if (canvas->enabled() && canvas->overrideSorting()) stop = true;
        if (stop) break;
    }
    return true;
}

void Graphic::SetLayoutDirty() {
    if (auto* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void Graphic::SetVerticesDirty() {
    verticesDirty_ = true;
    UISystem::QueueGraphicRebuild(this);
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
}

}  // namespace engine

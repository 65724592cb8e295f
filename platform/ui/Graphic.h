#pragma once
// Base of everything the UI draws: a colour, whether it catches touches (raycastTarget), and a
// tint that transitions and cross-fades drive on top of the colour (the selectables' colour
// tint). The renderer reads the final colour from the UI system's draw list; derived graphics
// (Image, Text, MeshGraphic) add what is drawn. Owned by its object, which carries a
// RectTransform.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFields.h"

namespace engine {

class Canvas;

class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    void SetColor(const Color& value);
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    RectTransform* rectTransform() const;
    // The nearest enabled canvas on this object or above.
    Canvas* canvas() const;

    // The transition tint, now. White unless a selectable or a cross-fade set it.
    Color tintColor() const;
    void SetTintColor(const Color& value);
    // Fades the tint to target over duration seconds (scaled time unless ignoreTimeScale).
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha,
                        bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // Whether a touch at this screen point hits this graphic: inside its rectangle, and every
    // raycast filter on it and above (up to its sorting canvas) accepts the point.
    virtual bool Raycast(Vector2 screenPoint) const;

    // Dirty marks: the layout of this object changed (sizes it reports), or what it draws changed
    // (rebuilt in the frame's layout phase, after layout).
    void SetLayoutDirty();
    void SetVerticesDirty();
    void SetAllDirty();
    // Called by the UI system for a graphic marked dirty.
    virtual void Rebuild() {}

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Set by SetVerticesDirty; a graphic that builds geometry clears it when it rebuilds.
    mutable bool verticesDirty_ = true;

private:
    friend class UISystem;
    bool rebuildQueued_ = false;
    Color color_ = Color::white;
    bool raycastTarget_ = true;

    Color tintFrom_ = Color::white;
    Color tintTo_ = Color::white;
    int64_t fadeStartNs_ = 0;
    int64_t fadeDurationNs_ = 0;
    bool fadeUnscaled_ = true;

    UI_FIELDS(Graphic)
};

}  // namespace engine

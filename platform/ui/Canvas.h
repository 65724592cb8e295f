#pragma once
// A canvas: the root of a UI tree that is drawn and hit-tested on the screen. A root canvas (no
// enabled canvas above it) covers the whole screen: its rect transform is driven to the screen
// size divided by the scale factor (a CanvasScaler on the same object decides the factor), so
// its world space is screen pixels, origin bottom-left, y up. A nested canvas with
// overrideSorting draws (and catches touches) in its own order among the canvases, by
// sortingOrder; without it, it belongs to its parent canvas's order. Owned by its object.
//
// The screen-space camera mode is drawn as the overlay is (the game's camera does not move the
// UI); a world-space canvas is not driven, its rectangle is what the template sets.
#include "platform/core/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFields.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int value) { sortingOrder_ = value; }
    // The factor from canvas units to screen pixels (a root canvas; nested ones report their root's).
    float scaleFactor() const;
    // The factor used when there is no CanvasScaler.
    void SetScaleFactor(float value);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // Whether this canvas starts a drawing order of its own (a root, or overrideSorting).
    bool SortsOnItsOwn() const { return isRootCanvas() || overrideSorting_; }
    RectTransform* rectTransform() const;

    // Runs the UI's layout work now (canvas sizes, layout rebuilds, graphic rebuilds), as the
    // frame's layout phase does.
    static void ForceUpdateCanvases();

    // Drives a root canvas's rectangle to the screen (called by the UI system every frame).
    void UpdateRootRect();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    bool overrideSorting_ = false;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1.0f;
    float appliedScale_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;

    UI_FIELDS(Canvas)
};

}  // namespace engine

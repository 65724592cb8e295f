#pragma once
// Clips everything below its object to its graphic's rectangle, for drawing and for touches.
// showMaskGraphic false keeps the mask's own graphic invisible (it still shapes the clip and
// catches touches). The renderer clips to the rectangle the draw list gives (the bounding box of
// the mask's rectangle on the screen). Needs a Graphic on the same object. Owned by its object.
#include "platform/core/Component.h"
#include "platform/ui/RaycastFilter.h"
#include "platform/ui/UiFields.h"

namespace engine {

class Mask : public Behaviour, public ICanvasRaycastFilter {
public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool value) { showMaskGraphic_ = value; }
    // Masks only with an enabled graphic beside it.
    bool MaskEnabled() const;
    bool IsRaycastLocationValid(Vector2 screenPoint) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool showMaskGraphic_ = true;

    UI_FIELDS(Mask)
};

}  // namespace engine

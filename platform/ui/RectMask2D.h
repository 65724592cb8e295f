#pragma once
// Clips everything below its object to its rectangle, for drawing and for touches, without
// needing a graphic (the usual scroll-view viewport). Owned by its object.
#include "platform/core/Component.h"
#include "platform/ui/RaycastFilter.h"
#include "platform/ui/UiFields.h"

namespace engine {

class RectMask2D : public Behaviour, public ICanvasRaycastFilter {
public:
    bool IsRaycastLocationValid(Vector2 screenPoint) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    UI_FIELDS(RectMask2D)
};

}  // namespace engine

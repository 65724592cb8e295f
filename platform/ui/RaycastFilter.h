#pragma once
// A component that narrows where the graphics on its object and below catch touches: a mask
// (only inside its rectangle), a custom graphic's hit filter (a polygon, a hole), and game
// components with their own rule. Every filter from the hit graphic up to its sorting canvas must
// accept the screen point.
#include "platform/math/Vector.h"

namespace engine {

class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};

}  // namespace engine

#pragma once
// One graphic under a screen point, as the UI's hit test reports it (topmost first).
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"

namespace engine {

class Graphic;

struct RaycastResult {
    Ref<GameObject> gameObject;  // none: nothing was hit
    Ref<Graphic> graphic;
    Vector2 screenPosition;
    int sortingOrder = 0;
    int depth = 0;  // place in the drawing order; higher is drawn later (on top)

    bool isValid() const { return static_cast<bool>(gameObject); }
};

}  // namespace engine

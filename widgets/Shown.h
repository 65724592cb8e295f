#pragma once
// Showing or hiding a part a template may have left out: an absent or destroyed part is passed
// over, so a screen needs no check of its own before each switch.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace widgets {

inline void Show(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}
inline void Show(const engine::Component* part, bool on) {
    if (part) Show(part->gameObject(), on);
}
template <class T>
void Show(const engine::Ref<T>& ref, bool on) {
    Show(ref.Get(), on);
}

}  // namespace widgets

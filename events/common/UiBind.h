#pragma once
// The event screens' one way of wiring a template's button to a handler of the screen that owns
// it: the handler goes with the owner, and a button that is none is left alone.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace eventsui {

template <class Owner>
void Bind(const engine::Ref<engine::Button>& button, Owner* owner, void (Owner::*handler)()) {
    if (!button) return;
    engine::Ref<Owner> self(owner);
    button->onClick.RemoveListener(owner);
    button->onClick.AddListener(owner, [self, handler] {
        if (self) (self.Get()->*handler)();
    });
}

}  // namespace eventsui

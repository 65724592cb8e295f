#pragma once
// The one way a screen wires a template's button to a handler of the component that owns it, and
// the click sound its handlers play (and the same for a toggle's change). The handler goes with its owner (a
// destroyed owner's handler never runs), binding again replaces the owner's earlier handler on that button
// instead of being dropped, and a button the template left out binds nothing.
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "shell/SoundManager.h"

namespace widgets {

inline void PlayClick() {
    if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
}

inline void Bind(engine::Button* button, engine::Behaviour* owner, std::function<void()> handler) {
    if (!button || !owner) return;
    button->onClick.RemoveListener(engine::EventKey(owner));
    button->onClick.AddListener(engine::EventKey(owner), std::move(handler));
}

inline void Bind(const engine::Ref<engine::Button>& button, engine::Behaviour* owner,
                 std::function<void()> handler) {
    Bind(button.Get(), owner, std::move(handler));
}

// `handler` may be a member of one of the owner's bases (a dialog's ClickCloseDialog).
template <class Owner, class Base>
requires std::is_base_of_v<Base, Owner>
void Bind(const engine::Ref<engine::Button>& button, Owner* owner, void (Base::*handler)()) {
    engine::Ref<Owner> self(owner);
    Bind(button.Get(), owner, [self, handler] {
        if (self) (self.Get()->*handler)();
    });
}

// A toggle's new state goes to `handler` while the owner lives; the same rules as a button's.
template <class T, class Owner, class Base>
requires std::is_base_of_v<engine::Toggle, T> && std::is_base_of_v<Base, Owner>
void Bind(const engine::Ref<T>& toggle, Owner* owner, void (Base::*handler)(bool)) {
    if (!toggle || !owner) return;
    engine::Ref<Owner> self(owner);
    toggle->onValueChanged.RemoveListener(engine::EventKey(owner));
    toggle->onValueChanged.AddListener(engine::EventKey(owner), [self, handler](bool isOn) {
        if (self) (self.Get()->*handler)(isOn);
    });
}

}  // namespace widgets

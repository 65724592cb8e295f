#pragma once
// Small helpers the progression screens share: the click sound, binding a template button to a
// member of a live component, and null-safe writes to optional template references.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/LanguageDefine.h"
#include "shell/SoundManager.h"

namespace progression {

inline void PlayClick() {
    if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
}

// The handler runs only while the owner lives; a button the template left out binds nothing.
template <class Owner>
void Bind(engine::Ref<engine::Button>& button, Owner* owner, void (Owner::*handler)()) {
    if (!button) return;
    engine::Ref<Owner> self(owner);
    button->onClick.AddListener(owner, [self, handler] {
        if (self) (self.Get()->*handler)();
    });
}

template <class T>
void Show(const engine::Ref<T>& ref, bool on) {
    if (ref) ref->gameObject()->SetActive(on);
}
inline void Show(const engine::Ref<engine::GameObject>& ref, bool on) {
    if (ref) ref->SetActive(on);
}

inline void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// A copy of an inactive prototype row of the same template, active, under `parent`.
template <class T>
T* MakeRow(const engine::Ref<T>& prototype, engine::GameObject* parent) {
    if (!prototype) return nullptr;
    engine::GameObject* copy = engine::Instantiate(prototype->gameObject(), parent);
    if (!copy) return nullptr;
    copy->SetActive(true);
    return copy->GetComponent<T>();
}

}  // namespace progression

#pragma once
// Small helpers the progression screens share: the shared button binder and click sound, and
// null-safe writes to optional template references.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/LanguageDefine.h"
#include "widgets/Shown.h"
#include "widgets/UiBind.h"

namespace progression {

// The binder and click sound every feature screen shares.
using widgets::Bind;
using widgets::PlayClick;
using widgets::Show;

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

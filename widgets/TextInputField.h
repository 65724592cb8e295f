#pragma once
// The toolkit's text entry with its text view, placeholder and limits set from a template.
#include "platform/core/Fields.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

class TextInputField : public engine::InputField {
public:
    engine::Ref<engine::Text> textView;
    engine::Ref<engine::Graphic> placeholderView;
    int limit = 0;  // in code points; 0 for none

    FIELDS(TextInputField, engine::InputField, textView, placeholderView, limit)

protected:
    void Awake() override {
        engine::InputField::Awake();
        SetTextComponent(textView.Get());
        SetPlaceholder(placeholderView.Get());
        SetCharacterLimit(limit);
    }
};

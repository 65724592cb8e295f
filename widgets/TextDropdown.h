#pragma once
// The toolkit's drop-down with its caption text and its entries set from a template.
#include <string>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"

class TextDropdown : public engine::Dropdown {
public:
    engine::Ref<engine::Text> captionView;
    std::vector<std::string> entries;

    FIELDS(TextDropdown, engine::Dropdown, captionView, entries)

protected:
    void Awake() override {
        engine::Dropdown::Awake();
        SetCaptionText(captionView.Get());
        AddOptions(entries);
    }
};

#pragma once
// Keeps one label translated and in the current language's font: it shows the package term
// `mKey` (as the package names it, "Common/PLAY") and re-translates on every language switch.
// A term the package does not hold leaves the label as it is. Lives on the label's object or
// beside it; `txtTarget` and `mKey` are set in the template.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

class CLanguageLocalizeItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> txtTarget;
    std::string mKey;
    std::string mContent;  // the last translation applied

    // The package's current language name.
    std::string currentLanguage() const;
    // The label's font.
    std::string currentFont() const;
    void SetText();
    void SetFont() {}
    // Re-translates: only a term the package holds, with a text in the current language.
    void OnLocalize();

    FIELDS(CLanguageLocalizeItem, engine::Behaviour, txtTarget, mKey, mContent)

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void RefreshFont();
};

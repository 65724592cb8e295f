/*
 * Builds a live label from a text component and a CLanguageLocalizeItem, and reads its state back
 * through plain functions, so tests need only a forward declaration of the item.
 */
#include "tests/shell/LocalizedLabel.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "shell/CLanguageLocalizeItem.h"

namespace langtest {

CLanguageLocalizeItem* MakeLabel(const std::string& term, const std::string& shown) {
    auto* object = engine::GameObject::Create("Label " + term);
    auto* text = object->AddComponent<engine::Text>();
    text->SetText(shown);
    engine::CreationBatch batch;  // fields are set before its hooks run, as in a template
    auto* item = object->AddComponent<CLanguageLocalizeItem>();
    item->txtTarget = text;
    item->mKey = term;
    // The batch closes as the function returns, after both fields are set; hooks run earlier would
    // find no target and no term. The game object owns the item, not the caller.
    return item;
}

std::string TextOf(const CLanguageLocalizeItem* item) {
    return item->txtTarget->text();
}

std::string FontOf(const CLanguageLocalizeItem* item) {
    return item->currentFont();
}

std::string ContentOf(const CLanguageLocalizeItem* item) {
    return item->mContent;
}

std::string LanguageOf(const CLanguageLocalizeItem* item) {
    return item->currentLanguage();
}

void SetActive(CLanguageLocalizeItem* item, bool active) {
    item->gameObject()->SetActive(active);
}

}  // namespace langtest

/*
 * Keeps a label's text and font in step with the current language through two subscriptions. The
 * package's onLocalize event, held only while the item is enabled, re-translates the text. The
 * LanguageManager's reload event, added in Start, refreshes the font, and that refresh translates
 * again.
 */
#include "shell/CLanguageLocalizeItem.h"

#include "platform/services/Localization.h"
#include "shell/LanguageManager.h"

std::string CLanguageLocalizeItem::currentLanguage() const {
    return engine::Localization::Shared().CurrentLanguage();
}

std::string CLanguageLocalizeItem::currentFont() const {
    return txtTarget ? txtTarget->font() : std::string();
}

void CLanguageLocalizeItem::SetText() {
    if (txtTarget) txtTarget->SetText(mContent);
}

void CLanguageLocalizeItem::OnLocalize() {
    if (mKey.empty()) return;
    auto& package = engine::Localization::Shared();
    if (!package.HasTerm(mKey)) return;
    std::string translation = package.GetTranslation(mKey);
    if (translation.empty()) return;
    mContent = std::move(translation);
    SetText();
}

void CLanguageLocalizeItem::OnEnable() {
    auto& refresh = engine::Localization::Shared().onLocalize;
    // Removing first keeps one handler per item even if it is already subscribed.
    refresh.Remove(this);
    refresh.Add(this, [this] { OnLocalize(); });
    RefreshFont();
}

void CLanguageLocalizeItem::Start() {
    // Handlers keyed on this item go when it is destroyed.
    LanguageManager* manager = LanguageManager::Instance();
    if (!manager) return;
    manager->OnLanguageReloaded.Remove(this);
    manager->OnLanguageReloaded.Add(this, [this] { RefreshFont(); });
}

void CLanguageLocalizeItem::OnDisable() {
    // The reload handler from Start stays, so a disabled item can still have its font and text
    // refreshed.
    engine::Localization::Shared().onLocalize.Remove(this);
}

void CLanguageLocalizeItem::RefreshFont() {
    LanguageManager* manager = LanguageManager::Instance();
    if (!manager) return;
    manager->ApplyFontAsset([this](const std::string& font) {
        // An empty font name or a missing label ends the refresh here, without a new translation.
        if (font.empty() || !txtTarget) return;
        txtTarget->SetFont(font);
        OnLocalize();
    });
}

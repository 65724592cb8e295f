/*
 * Looks up and formats translated texts, switches the language, and picks the font that goes with
 * it. Lookups build a term name from category and key and ask the shared Localization object,
 * which holds the language in force; the formatting variants all go through GetString first.
 * ChangeLanguage updates that object and then notifies the registered handlers. Font requests go
 * from the current language's name to a LanguageDefine value and on to LanguageConfigs.
 */
#include "shell/LanguageManager.h"

#include "platform/services/Localization.h"
#include "platform/ui/Text.h"
#include "shell/EnumUtility.h"
#include "shell/LanguageConfigs.h"
#include "shell/LanguageDefine.h"

namespace {

// Key "PLAY" in Common gives "Common/PLAY". A category value without a member name falls back to
// its number, so 9 gives "9/PLAY".
std::string TermName(std::string_view key, LanguageCategory category) {
    std::string_view name = engine::EnumName(category);
    const std::string prefix =
        name.empty() ? std::to_string(static_cast<int32_t>(category)) : std::string(name);
    return prefix + "/" + std::string(key);
}

}  // namespace

std::string LanguageManager::GetString(std::string_view key, LanguageCategory category) {
    // Shaped for display, digits kept in reading order, no line limit.
    std::string text = engine::Localization::Shared().GetTranslation(TermName(key, category));
    return text.empty() ? std::string(key) : text;
}

std::string LanguageManager::GetStringFormat(std::string_view key, LanguageCategory category,
                                             engine::FormatArg arg0) {
    return engine::FormatText(GetString(key, category), {arg0});
}

std::string LanguageManager::GetStringFormat(std::string_view key, LanguageCategory category,
                                             engine::FormatArg arg0, engine::FormatArg arg1) {
    return engine::FormatText(GetString(key, category), {arg0, arg1});
}

std::string LanguageManager::GetStringFormat(std::string_view key, LanguageCategory category,
                                             engine::FormatArg arg0, engine::FormatArg arg1,
                                             engine::FormatArg arg2) {
    return engine::FormatText(GetString(key, category), {arg0, arg1, arg2});
}

std::string LanguageManager::GetStringFormatColor(std::string_view key, LanguageCategory category,
                                                  std::string_view color) {
    // With color "red", the text "Get {0}5{1}" becomes "Get <color=red>5</color>".
    return GetStringFormat(key, category, "<color=" + std::string(color) + ">", "</color>");
}

void LanguageManager::ChangeLanguage(LanguageDefine language) {
    Language = language;
    // The switch comes before the event, so handlers that call GetString already get texts in the
    // new language.
    engine::Localization::Shared().SetCurrentLanguage(engine::EnumName(language));
    if (OnLanguageReloaded.Count() > 0) OnLanguageReloaded.Invoke();
}

void LanguageManager::SaveLanguage(LanguageDefine /*language*/) {}

void LanguageManager::SetCallback_UpdateLanguage(const engine::EventKey& key, std::function<void()> handler) {
    OnLanguageReloaded.Add(key, std::move(handler));
}

void LanguageManager::RemoveCallback_UpdateLanguage(const engine::EventKey& key) {
    OnLanguageReloaded.Remove(key);
}

bool LanguageManager::IsLanguage(std::string_view name) const {
    return engine::Localization::Shared().CurrentLanguage() == name;
}

std::vector<std::string> LanguageManager::AllLanguage() const {
    return engine::Localization::Shared().GetAllLanguages();
}

// Built from the enumeration and not from the localisation package, so it can differ from
// AllLanguage().
std::vector<std::string> LanguageManager::FakeAllLanguage() const {
    std::vector<std::string> names;
    for (LanguageDefine language : GetAllLanguage()) names.emplace_back(engine::EnumName(language));
    return names;
}

std::vector<LanguageDefine> LanguageManager::GetAllLanguage() const {
    return EnumUtility::GetList<LanguageDefine>();
}

void LanguageManager::ApplyFontAsset(const std::function<void(const std::string& font)>& callback) const {
    // Asks the package and not the Language field, which only ChangeLanguage sets here, so the
    // font follows the language the texts are really in.
    const LanguageDefine current =
        EnumUtility::GetEnumType(engine::Localization::Shared().CurrentLanguage(), LanguageDefine::English);
    if (auto configs = LanguageConfigs::Instance()) configs->GetFont(current, callback);
}

void LanguageManager::ApplyFontAsset(engine::Text& label) const {
    // Capturing the label by reference is fine because GetFont calls back before it returns and
    // does not keep the callback. An empty font leaves the label's present one.
    ApplyFontAsset([&label](const std::string& font) {
        if (!font.empty()) label.SetFont(font);
    });
}

#pragma once
// LanguageManager: the game's facade over the localisation package. Texts are looked up by a
// category and a key (the term "Common/PLAY"), fall back to the key when the current language
// has no text, and take composite-format arguments. Switching the language re-translates every
// live CLanguageLocalizeItem and raises OnLanguageReloaded; the choice is not stored. A
// MonoSingleton of the first scene; main thread only.
//
// The enumerations are only declared here (shell/LanguageDefine.h has their members), so that
// component headers with serialised fields can include this one.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/TextFormat.h"
#include "shell/MonoSingleton.h"

enum class LanguageDefine : int32_t;
enum class LanguageCategory : int32_t;

namespace engine {
class Text;
}

class LanguageManager : public MonoSingleton<LanguageManager> {
public:
    // The last language chosen through ChangeLanguage (English, value 0, until then).
    LanguageDefine Language{};
    engine::Event<> OnLanguageReloaded;

    // The current language's text of "<category>/<key>", or the key when there is none (or it
    // is empty); right-to-left languages come shaped for display.
    static std::string GetString(std::string_view key, LanguageCategory category);
    // GetString as a composite format ("{0}", "{1:N0}"); engine::FormatError when the text
    // asks for more places than there are arguments.
    static std::string GetStringFormat(std::string_view key, LanguageCategory category,
                                       engine::FormatArg arg0);
    static std::string GetStringFormat(std::string_view key, LanguageCategory category,
                                       engine::FormatArg arg0, engine::FormatArg arg1);
    static std::string GetStringFormat(std::string_view key, LanguageCategory category,
                                       engine::FormatArg arg0, engine::FormatArg arg1,
                                       engine::FormatArg arg2);
    // "{0}" opens a <color=...> tag and "{1}" closes it.
    static std::string GetStringFormatColor(std::string_view key, LanguageCategory category,
                                            std::string_view color);

    void ChangeLanguage(LanguageDefine language);
    void SaveLanguage(LanguageDefine language);  // the choice is not stored: nothing
    void SetCallback_UpdateLanguage(const engine::EventKey& key, std::function<void()> handler);
    void RemoveCallback_UpdateLanguage(const engine::EventKey& key);

    bool IsLanguage(std::string_view name) const;
    // The package's enabled languages.
    std::vector<std::string> AllLanguage() const;
    // Every LanguageDefine member's name, in value order.
    std::vector<std::string> FakeAllLanguage() const;
    std::vector<LanguageDefine> GetAllLanguage() const;

    // The current language's font (a font file path; empty when its entry names none); the
    // callback is not called when the language has no entry. A current language that is not a
    // LanguageDefine member uses English's entry.
    void ApplyFontAsset(const std::function<void(const std::string& font)>& callback) const;
    void ApplyFontAsset(engine::Text& label) const;
};

#pragma once
// The localisation package: terms by name ("Common/PLAY"), their translations per language, the
// current language, which languages are enabled, and an event that every live translated label
// joins to refresh itself. Process-wide, main thread only; the game's facade is LanguageManager.
//
// Package data under the resources folder:
//   Texts/Languages.json   {"languages": [{"name": "English", "code": "en"},
//                                         {"name": "Arabic", "code": "ar", "rtl": true},
//                                         {"name": "Thai", "code": "th", "enabled": false}, ...]}
//   Texts/<name>.json      {"Common/PLAY": "Play", "Feature/SETTINGS_TITLE": "Settings", ...}
// A term file that is missing or not a JSON object of texts leaves that language without terms
// (logged, naming the file). The starting language is the enabled one whose code matches the
// device's language, else the first enabled one. The package is read on first use and again
// when the resources folder or the running application changes; the current language is not
// stored.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"

namespace engine {

struct TranslationOptions {
    bool fixForRTL = true;         // shape and order right-to-left languages for display
    bool ignoreRTLnumbers = true;  // digit runs keep their reading order
};

class Localization {
public:
    static constexpr const char* kIndexPath = "Texts/Languages";
    static constexpr const char* kTextsFolder = "Texts";

    static Localization& Shared();

    const std::string& CurrentLanguage();
    // Switches to a language the package has (enabled or not) and raises onLocalize; a name the
    // package does not have changes nothing (logged) and gives false.
    bool SetCurrentLanguage(std::string_view language);
    // Language names in the index's order.
    std::vector<std::string> GetAllLanguages(bool onlyEnabled = true);
    bool HasLanguage(std::string_view language);
    bool IsRightToLeft(std::string_view language);

    // The source holds a term of that name (in any language).
    bool HasTerm(std::string_view term);
    // In the current language; empty when the language has no text for the term.
    std::string GetTranslation(std::string_view term, const TranslationOptions& options = {});
    std::string GetTranslation(std::string_view term, std::string_view language,
                               const TranslationOptions& options = {});

    // Raised after each language switch: labels re-translate.
    Event<> onLocalize;

    // Reads the package data again now (the current language is kept when it is still there).
    void Reload();

private:
    struct Language {
        std::string name;
        std::string code;
        bool rtl = false;
        bool enabled = true;
        std::map<std::string, std::string, std::less<>> terms;
    };

    void EnsureLoaded();
    void Load();
    Language* Find(std::string_view name);
    static void ReadTerms(Language& language);
    std::string StartingLanguage() const;

    bool loaded_ = false;
    std::string root_;
    uint64_t applicationSerial_ = 0;
    std::vector<Language> languages_;
    std::map<std::string, int, std::less<>> termNames_;  // every term of every language
    std::string current_;
};

}  // namespace engine

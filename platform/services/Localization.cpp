/*
 * Reads the language index and each language's term table into memory and answers lookups from
 * there. Lookups pass through EnsureLoaded, which runs Load again when the resources root or the
 * application serial differs from the last read. Load refills languages_ and termNames_ together
 * but leaves current_ to its caller, which must then pick a name from the new list. Pointers given
 * by Find point into languages_, so they must not be kept across a Load.
 */
#include "platform/services/Localization.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/services/DeviceLocale.h"
#include "platform/services/RtlText.h"

namespace engine {
namespace {

constexpr std::string_view kJson[] = {"json"};

// The file's JSON, or discarded when it is missing (`missing` set) or not JSON.
nlohmann::json ReadJsonFile(std::string_view path, std::string& file, bool& missing) {
    // Set before the search, so the caller can name the file in its log line even when it is
    // missing.
    file = std::string(path) + ".json";
    auto found = Assets::Locate(path, kJson);
    missing = !found;
    if (missing) return nlohmann::json(nlohmann::json::value_t::discarded);
    std::ifstream in(*found, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions turned off, bad JSON comes back as a discarded value that the caller tests
    // for, the same kind of value a missing file gives; only `missing` tells the two apart.
    return nlohmann::json::parse(text.str(), nullptr, false);
}

uint64_t RunningApplication() {
    const Application* app = Application::Current();
    // 0 stands for no running application, so starting one with another serial makes the next
    // lookup read the data again.
    return app ? app->serial() : 0;
}

}  // namespace

Localization& Localization::Shared() {
    static Localization package;
    return package;
}

void Localization::EnsureLoaded() {
    if (loaded_ && root_ == Assets::Root().string() && applicationSerial_ == RunningApplication()) return;
    Load();
    // A read caused by a changed root or application goes back to the starting language, unlike
    // Reload, which tries to keep the current one.
    current_ = StartingLanguage();
}

void Localization::Reload() {
    const std::string kept = current_;
    Load();
    // The kept name is looked up in the new list, since the language may have left the index. No
    // onLocalize is raised here.
    current_ = Find(kept) ? kept : StartingLanguage();
}

void Localization::Load() {
    // Marked as loaded before any early return, so a missing or broken index is not read and
    // logged again on every lookup.
    loaded_ = true;
    root_ = Assets::Root().string();
    applicationSerial_ = RunningApplication();
    languages_.clear();
    termNames_.clear();

    std::string file;
    bool missing = false;
    nlohmann::json index = ReadJsonFile(kIndexPath, file, missing);
    if (missing) return;  // a game without texts: every lookup falls back
    if (index.is_discarded() || !index.is_object() ||
        !index.value("languages", nlohmann::json()).is_array()) {
        Log::Error("Localization: " + file + " is not a list of languages");
        return;
    }
    for (const auto& entry : index["languages"]) {
        if (!entry.is_object() || !entry.value("name", nlohmann::json()).is_string()) {
            Log::Error("Localization: " + file + " has a language without a name");
            continue;
        }
        Language language;
        language.name = entry["name"].get<std::string>();
        language.code = entry.value("code", std::string());
        language.rtl = entry.value("rtl", false);
        language.enabled = entry.value("enabled", true);
        // The first entry of a name wins. The test comes before ReadTerms, so a repeated entry
        // neither reads its file nor counts its terms twice.
        if (Find(language.name)) continue;
        ReadTerms(language);
        // Counts the languages that have the term: one found in English and Arabic gets 2. HasTerm
        // only looks at whether the entry exists.
        for (const auto& [term, text] : language.terms) ++termNames_[term];
        languages_.push_back(std::move(language));
    }
}

void Localization::ReadTerms(Language& language) {
    std::string file;
    bool missing = false;
    // The name becomes part of a file path, so it is checked first. A refused language still joins
    // the list, without terms.
    if (!Assets::IsValidPath(language.name)) {
        Log::Error("Localization: the language name '" + language.name + "' cannot name a term file");
        return;
    }
    nlohmann::json table = ReadJsonFile(std::string(kTextsFolder) + "/" + language.name, file, missing);
    if (missing) {
        Log::Warning("Localization: " + file + " is missing; " + language.name + " has no terms");
        return;
    }
    if (table.is_discarded() || !table.is_object()) {
        Log::Error("Localization: " + file + " is not valid JSON (an object of terms); " + language.name +
                   " has no terms");
        return;
    }
    for (const auto& [term, text] : table.items()) {
        if (!text.is_string()) {
            Log::Warning("Localization: " + file + ": the term " + term + " is not a text; left out");
            continue;
        }
        language.terms.emplace(term, text.get<std::string>());
    }
}

// A disabled language is passed over even when its code matches: with the device on "th", Thai
// disabled and English the first enabled entry, the result is English. If every language is
// disabled the first in the index is taken, and an empty index gives an empty name.
std::string Localization::StartingLanguage() const {
    const std::string device = DeviceLocale::LanguageCode();
    for (const auto& l : languages_)
        if (l.enabled && !l.code.empty() && l.code == device) return l.name;
    for (const auto& l : languages_)
        if (l.enabled) return l.name;
    return languages_.empty() ? std::string() : languages_.front().name;
}

Localization::Language* Localization::Find(std::string_view name) {
    auto it =
        std::find_if(languages_.begin(), languages_.end(), [&](const Language& l) { return l.name == name; });
    return it == languages_.end() ? nullptr : &*it;
}

// The reference is to current_ itself, so its text changes with a later switch or reload; copy it
// to remember the old language.
const std::string& Localization::CurrentLanguage() {
    EnsureLoaded();
    return current_;
}

bool Localization::SetCurrentLanguage(std::string_view language) {
    EnsureLoaded();
    if (!Find(language)) {
        Log::Warning("Localization: there is no language named " + std::string(language));
        return false;
    }
    current_ = std::string(language);
    // Raised after current_ is set, so that handlers already read the new language. Choosing the
    // language that is already current raises it too.
    onLocalize.Invoke();
    return true;
}

std::vector<std::string> Localization::GetAllLanguages(bool onlyEnabled) {
    EnsureLoaded();
    std::vector<std::string> names;
    for (const auto& l : languages_)
        if (l.enabled || !onlyEnabled) names.push_back(l.name);
    return names;
}

bool Localization::HasLanguage(std::string_view language) {
    EnsureLoaded();
    return Find(language) != nullptr;
}

bool Localization::IsRightToLeft(std::string_view language) {
    EnsureLoaded();
    const Language* found = Find(language);
    return found && found->rtl;
}

bool Localization::HasTerm(std::string_view term) {
    EnsureLoaded();
    return termNames_.find(term) != termNames_.end();
}

std::string Localization::GetTranslation(std::string_view term, const TranslationOptions& options) {
    EnsureLoaded();
    return GetTranslation(term, current_, options);
}

std::string Localization::GetTranslation(std::string_view term, std::string_view language,
                                         const TranslationOptions& options) {
    EnsureLoaded();
    const Language* found = Find(language);
    // An unknown language and an absent term both give an empty string, so HasTerm can be true for
    // a term whose translation here is empty.
    if (!found) return {};
    auto it = found->terms.find(term);
    if (it == found->terms.end()) return {};
    if (options.fixForRTL && found->rtl) return RtlText::Fix(it->second, options.ignoreRTLnumbers);
    return it->second;
}

}  // namespace engine

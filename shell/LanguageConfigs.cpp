/*
 * Turns the font configuration from JSON into a list of language entries and answers which font
 * file a language uses. Instance() fetches the shared object through LoaderUtility, and GetFont
 * scans its entries and joins the file name found to FontFolder(). The folder comes from a
 * process-wide setting, then the environment, then a constant, and is worked out anew on each
 * lookup, so a change applies to later GetFont calls only.
 */
#include "shell/LanguageConfigs.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "platform/core/FreshGame.h"
#include "shell/LoaderUtility.h"

namespace {

std::optional<std::filesystem::path>& FontFolderSetting() {
    static engine::Fresh<std::optional<std::filesystem::path>> folder;
    return folder;
}

}  // namespace

void from_json(const nlohmann::json& json, LangiageConfig& config) {
    config = LangiageConfig{};
    if (auto language = json.find("language"); language != json.end()) {
        if (language->is_string()) {
            // A name must match a member exactly, otherwise the whole read throws; a number takes
            // the other branch and is cast as it stands, so 3 gives Persian.
            auto member = engine::EnumFromName<LanguageDefine>(language->get_ref<const std::string&>());
            if (!member)
                throw std::invalid_argument("unknown language '" + language->get<std::string>() + "'");
            config.language = *member;
        } else {
            config.language = static_cast<LanguageDefine>(language->get<int32_t>());
        }
    }
    config.localFontAssets = json.value("localFontAssets", std::string());
    config.isLocal = json.value("isLocal", false);
    config.urlDownload = json.value("urlDownload", std::string());
}

void to_json(nlohmann::json& json, const LangiageConfig& config) {
    json = {{"language", std::string(engine::EnumName(config.language))},
            {"localFontAssets", config.localFontAssets},
            {"isLocal", config.isLocal},
            {"urlDownload", config.urlDownload}};
}

void from_json(const nlohmann::json& json, LanguageConfigs& configs) {
    configs.languages = json.value("languages", std::vector<LangiageConfig>{});
}

std::shared_ptr<LanguageConfigs> LanguageConfigs::Instance() {
    // A weak pointer, so this function does not keep the configuration alive: once the last holder
    // lets go, the next call asks the loader again. A failed load leaves it empty too and is
    // retried.
    static std::weak_ptr<LanguageConfigs> held;
    if (auto configs = held.lock()) return configs;
    auto configs = LoaderUtility::GetAsset<LanguageConfigs>(PATH);
    held = configs;
    return configs;
}

void LanguageConfigs::GetFont(LanguageDefine language,
                              const std::function<void(const std::string& font)>& callbackDone) const {
    if (!callbackDone) return;
    for (const auto& entry : languages) {
        if (entry.language != language) continue;
        callbackDone(entry.localFontAssets.empty() ? std::string()
                                                   : (FontFolder() / entry.localFontAssets).string());
        return;
    }
}

std::filesystem::path LanguageConfigs::FontFolder() {
    if (FontFolderSetting()) return *FontFolderSetting();
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("KELVORA_FONTS"); env && *env) return env;
    return DEFAULT_FONT_FOLDER;
}

void LanguageConfigs::SetFontFolder(std::filesystem::path folder) {
    if (folder.empty())
        FontFolderSetting().reset();
    else
        FontFolderSetting() = std::move(folder);
}

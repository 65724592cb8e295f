#pragma once
// The font of each language, a configuration asset ("Configs/LanguageConfigs"). A font is named
// by its file in the font folder (a setting; Debian's fonts-dejavu-core by default), and handed
// on as the file's path, the way text labels name fonts. Loaded through the asset loader on
// first use; held while the loader keeps it.
//
//   {"languages": [{"language": "English", "localFontAssets": "DejaVuSans.ttf"}, ...]}
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "shell/LanguageDefine.h"

// The spelling is the configuration's own.
struct LangiageConfig {
    LanguageDefine language = LanguageDefine::English;
    std::string localFontAssets;  // a font file name; empty: the language has no font
    bool isLocal = false;         // not used
    std::string urlDownload;      // not used
};
// "language" is a member name or its number.
void from_json(const nlohmann::json& json, LangiageConfig& config);
void to_json(nlohmann::json& json, const LangiageConfig& config);

class LanguageConfigs {
public:
    static constexpr const char* PATH = "Configs/LanguageConfigs";
    static constexpr const char* DEFAULT_FONT_FOLDER = "/usr/share/fonts/truetype/dejavu";

    std::vector<LangiageConfig> languages;

    static std::shared_ptr<LanguageConfigs> Instance();

    // Calls back with the font of the first entry for the language (empty when it names none);
    // calls nothing when no entry has the language.
    void GetFont(LanguageDefine language,
                 const std::function<void(const std::string& font)>& callbackDone) const;

    // Where font files are found: the folder set (an empty one unsets it), else $KELVORA_FONTS,
    // else DEFAULT_FONT_FOLDER.
    static std::filesystem::path FontFolder();
    static void SetFontFolder(std::filesystem::path folder);
};
void from_json(const nlohmann::json& json, LanguageConfigs& configs);

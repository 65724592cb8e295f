#pragma once
// The developers' test levels ("Games/TestLevelsConfigs"): per tester key, a list of text assets
// named "Level {0}" by their level number, each the Base64 text of Brotli-compressed level JSON.
// Loaded through the asset loader on first use and kept in a static; nothing of the game reads
// them yet.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/AssetKinds.h"
#include "platform/core/AssetRef.h"

class TestLevelsConfig_Tester {
public:
    std::string gameKey;
    std::vector<engine::AssetRef<engine::TextAsset>> levels;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TestLevelsConfig_Tester, gameKey, levels)

class TestLevelsConfigs {
public:
    static constexpr const char* PATH = "Games/TestLevelsConfigs";
    // Logged when a key or a level is not there; the text is the designers' own.
    static constexpr const char* kMissingLevel = "KHÔNG TÌM THẤY LEVEL. CHỈ CÓ CONFIG LEVEL TỪ 2-20 THÔI";

    std::vector<TestLevelsConfig_Tester> games;

    static std::shared_ptr<TestLevelsConfigs> Instance();
    // The level's JSON; empty (with the error above) when the key, its levels or the level are
    // missing, and empty when the asset cannot be decoded.
    std::string GetJsonLevelContentUnzipped(const std::string& gameKey, int lvID) const;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TestLevelsConfigs, games)

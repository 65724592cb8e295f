/*
 * Finds a tester's level asset by key and number and unpacks its text to JSON. A failed search and
 * a failed decode each log their own error, and both return an empty string.
 */
#include "shell/TestLevelsConfigs.h"

#include "platform/core/Log.h"
#include "shell/BinaryUtility.h"
#include "shell/LoaderUtility.h"

namespace {

std::string_view AssetName(const engine::AssetRef<engine::TextAsset>& ref) {
    std::string_view path = ref.path();
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::shared_ptr<TestLevelsConfigs> TestLevelsConfigs::Instance() {
    // Only a successful load is kept; after a failure the next call tries again.
    static std::shared_ptr<TestLevelsConfigs> kept;
    if (!kept) kept = LoaderUtility::GetAsset<TestLevelsConfigs>(PATH);
    return kept;
}

std::string TestLevelsConfigs::GetJsonLevelContentUnzipped(const std::string& gameKey, int lvID) const {
    // Level 7 looks for "Level 7" by whole name, so "Level 70" does not match.
    const std::string name = "Level " + std::to_string(lvID);
    for (const TestLevelsConfig_Tester& tester : games) {
        if (tester.gameKey != gameKey) continue;
        for (const auto& level : tester.levels) {
            if (AssetName(level) != name) continue;
            const auto asset = level.Get();
            // Leaves the level loop and then, through the break below it, the tester loop, ending
            // at the missing-level error. Only the first tester with the key is searched.
            if (!asset) break;
            auto text = BinaryUtility::DecompressBase64ToText(asset->text);
            if (!text) {
                engine::Log::Error("Test level " + level.path() + " cannot be read: " + text.error());
                return {};
            }
            return std::move(text).value();
        }
        break;
    }
    engine::Log::Error(kMissingLevel);
    return {};
}

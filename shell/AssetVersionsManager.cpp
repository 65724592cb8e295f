/*
 * Resolves an app version to its asset version, then uses that version as the ceiling when picking
 * filters from the full version list. Both lookups clear their output first, so a failed call
 * leaves nothing from an earlier one.
 */
#include "shell/AssetVersionsManager.h"

#include <algorithm>

bool AssetVersionsManager::TryGetLatestVersionAvailable(std::string_view appVersion,
                                                        std::string& latestVersionAvailable) const {
    latestVersionAvailable.clear();
    auto row = std::find_if(m_AppToAssetVersionConfigs.begin(), m_AppToAssetVersionConfigs.end(),
                            [&](const AssetVersionConfig& c) { return c.AppVersion() == appVersion; });
    if (row != m_AppToAssetVersionConfigs.end()) latestVersionAvailable = row->AssetVerion();
    // A row whose asset version is blank counts as no match, just like a missing row.
    return !latestVersionAvailable.empty();
}

bool AssetVersionsManager::TryGetAssetVersionFilters(
    std::string_view appVersion, std::string_view assetKey,
    std::vector<std::pair<std::string, std::string>>& filters) const {
    filters.clear();
    std::string latest;
    if (!TryGetLatestVersionAvailable(appVersion, latest)) return false;
    for (const std::string& version : m_AllAssetVersions) {
        // With latest "1.9", text order keeps "1.8" and "1.10" and drops "2.0".
        if (version > latest) continue;
        filters.emplace_back(std::string(assetKey), version);
    }
    std::stable_sort(filters.begin(), filters.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return !filters.empty();
}

#pragma once
// The version table of the remote asset catalogue: every asset version published, and which
// asset version each app version should take. A configuration asset; the catalogue itself is not
// fetched by this build, so the table only answers lookups.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

struct AssetVersionConfig {
    std::string m_AppVersion;
    std::string m_AssetVersion;

    const std::string& AppVersion() const { return m_AppVersion; }
    const std::string& AssetVerion() const { return m_AssetVersion; }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AssetVersionConfig, m_AppVersion, m_AssetVersion)

class AssetVersionsManager {
public:
    std::vector<std::string> m_AllAssetVersions;
    std::vector<AssetVersionConfig> m_AppToAssetVersionConfigs;

    // The asset version of the first row for this app version; false (and empty) without one.
    bool TryGetLatestVersionAvailable(std::string_view appVersion, std::string& latestVersionAvailable) const;
    // [assetKey, version] for every version up to the latest available one, greatest first.
    // Versions compare as text, so "1.10" sorts below "1.9".
    bool TryGetAssetVersionFilters(std::string_view appVersion, std::string_view assetKey,
                                   std::vector<std::pair<std::string, std::string>>& filters) const;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AssetVersionsManager, m_AllAssetVersions,
                                                m_AppToAssetVersionConfigs)
